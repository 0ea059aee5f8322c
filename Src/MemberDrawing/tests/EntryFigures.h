// The figures of the drawing entry, the shapes and the beam views, each drawn on its own canvas at the
// drawing scale 1:10: the one list behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"

#include <functional>
#include <vector>

class CKsarDBDrawStd;

namespace ksar::test
{

struct CEntryFigure
{
  const char* pszName; // <routine>-<case>, the dump's name
  std::function<void(CKsarDBDrawStd&, CSkedra&)> draw;
};

// The drawing scale of the figures (dimension scale of their canvases).
inline constexpr double kFigureScale = 10.0;

const std::vector<CEntryFigure>& EntryFigures();
// A fresh canvas at the figure scale in the member environment (4), with the figure drawn on it.
CSkedra DrawEntryFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);

} // namespace ksar::test
