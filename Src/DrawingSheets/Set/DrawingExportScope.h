// CDrawingExportScope: which sheets a whole-set export writes.
#pragma once

#include "Types.h"

#include <vector>

enum class EDrawingExportKind : LONG
{
  All = 0,   // every page
  Site = 1,  // the pages of one site (nSite; -1 the project-wide pages)
  Page = 2,  // one page number (pages[0])
  Pages = 3, // the listed page numbers
};

struct CDrawingExportScope
{
  EDrawingExportKind kind = EDrawingExportKind::All;
  LONG nSite = 0;
  std::vector<LONG> pages;
};
