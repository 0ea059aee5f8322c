// The placement plan of the first standard sheet's cross sections: down the column from the first
// section's place, then next columns to the right, then sheets of their own.
#include "Standard/StandardSectionSheets.h"

#include <algorithm>
#include <limits>

namespace
{
// clang-format off
constexpr double kFirstX       = 450.0; // paper mm: the first section's left edge
constexpr double kFirstBottom  = 330.0; // paper mm: the first section's lower edge
constexpr double kSectionGap   = 50.0;  // paper mm between a section and the next one below
constexpr double kGap          = kStandardFrameClearance;
constexpr double kFrameBottom  = 10.0;
constexpr double kFrameTop     = 584.0;
constexpr double kSheetLeft    = 40.0;
constexpr double kEps          = 1e-6;
// clang-format on

SPaperArea Union(const SPaperArea& a, const SPaperArea& b)
{
  return {std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.bottom, b.bottom),
          std::max(a.top, b.top)};
}

SPaperArea Bounds(const SSectionGroup& g)
{
  const SPaperArea r = Union(g.section, g.title);
  return g.bNote ? Union(r, g.note) : r;
}

SPaperArea Moved(const SPaperArea& a, double x, double y)
{
  return {a.left + x, a.right + x, a.bottom + y, a.top + y};
}

// Whether a comes nearer to b than the clearance.
bool TooNear(const SPaperArea& a, const SPaperArea& b)
{
  return a.left < b.right + kGap - kEps && b.left - kGap < a.right - kEps && a.bottom < b.top + kGap - kEps &&
         b.bottom - kGap < a.top - kEps;
}
} // namespace

SPaperArea StandardTitleBlock()
{
  return {kStandardTitleBlockLeft, kStandardFrameRight, kFrameBottom, kStandardTitleBlockTop};
}

SPaperArea SectionSheetArea()
{
  return {kSheetLeft, kStandardFrameRight - kGap, kFrameBottom + kGap, kFrameTop - kGap};
}

std::vector<SPlacedSection> FlowStandardSections(const std::vector<SSectionGroup>& groups,
                                                 const SPaperArea& firstArea,
                                                 const std::vector<SPaperArea>& firstBlocks)
{
  std::vector<SPlacedSection> plan;
  LONG nSheet = 0;
  SPaperArea area = firstArea;
  std::vector<SPaperArea> blocks = firstBlocks;
  bool bFirstColumn = true; // the first sheet's first column keeps the first section's place
  double colLeft = area.left;
  double colRight = -std::numeric_limits<double>::infinity();
  bool bColumnEmpty = true;
  const SSectionGroup* pPrev = nullptr;
  double prevY = 0.0;
  SPaperArea prevBounds;
  for (const SSectionGroup& g : groups)
  {
    const SPaperArea R = Bounds(g);
    for (;;)
    {
      const bool bPartPlace = nSheet == 0 && bFirstColumn;
      const double x = bPartPlace ? std::max(area.left - R.left, std::min(kFirstX, area.right - R.right))
                                  : colLeft - R.left;
      double y = 0.0;
      if (!pPrev)
        y = bPartPlace ? std::min(kFirstBottom, area.top - R.top) : area.top - R.top;
      else
        y = std::min(prevY + pPrev->section.bottom - kSectionGap - g.section.top,
                     prevBounds.bottom - kGap - R.top);
      // Below whatever block it comes near; each move goes further down.
      bool bFits = x + R.right <= area.right + kEps && x + R.left >= area.left - kEps;
      for (bool bMoved = bFits; bMoved;)
      {
        bMoved = false;
        const SPaperArea here = Moved(R, x, y);
        for (const SPaperArea& b : blocks)
          if (TooNear(here, b))
          {
            y = b.bottom - kGap - R.top;
            bMoved = true;
            break;
          }
      }
      bFits = bFits && y + R.bottom >= area.bottom - kEps;
      // A section larger than a whole sheet of its own stands at its top left all the same.
      const bool bOversize = !bFits && nSheet > 0 && bColumnEmpty && colLeft <= area.left + kEps;
      if (bFits || bOversize)
      {
        const double px = bOversize ? area.left - R.left : x;
        const double py = bOversize ? area.top - R.top : y;
        plan.push_back({g.nSection, nSheet, CDPoint(px, py)});
        pPrev = &g;
        prevY = py;
        prevBounds = Moved(R, px, py);
        colRight = std::max(colRight, prevBounds.right);
        bColumnEmpty = false;
        break;
      }
      pPrev = nullptr;
      if (!bColumnEmpty)
      {
        // The next column to the right of this one.
        colLeft = colRight + kGap;
        bFirstColumn = false;
        bColumnEmpty = true;
        continue;
      }
      ++nSheet;
      area = SectionSheetArea();
      blocks = {StandardTitleBlock()};
      bFirstColumn = false;
      colLeft = area.left;
      colRight = -std::numeric_limits<double>::infinity();
    }
  }
  return plan;
}

LONG CountSectionSheets(const std::vector<SPlacedSection>& plan)
{
  LONG n = 0;
  for (const SPlacedSection& p : plan)
    n = std::max(n, p.nSheet);
  return n;
}
