// The geological column the ground checks read at the analysed side.
#pragma once

#include <memory>

class CKsarAnalysisSoilInfo;
class CKsarDataStd;
class CKsarGeologicColSec;

struct CSideColumn
{
  std::unique_ptr<CKsarGeologicColSec> pEnclosing; // the column made at the side, owned
  const CKsarGeologicColSec* pColumn = nullptr;    // that one, else the nearest; null without any
};

// The column enclosing the side's crossing, topped at the side's ground level so that its depths are
// measured from the same ground as the excavation depth; else the nearest column of the project.
CSideColumn FindSideColumn(const CKsarDataStd& root, const CKsarAnalysisSoilInfo& side);
