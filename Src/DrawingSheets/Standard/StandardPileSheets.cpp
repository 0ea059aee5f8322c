// The placement plan of the standard pile drilling tables: the second sheet's corner when they fit
// it, else sheets of their own filled row by row inside the frame.
#include "Standard/StandardPileSheets.h"

#include "General/AnchorDrillTables.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr LONG   kDefaultCols = 60;
constexpr int    kRows        = 12;
constexpr double kTableGapX   = 10.0;   // paper mm between tables of a row
constexpr double kTableGapY   = 1000.0; // drawing units between rows
constexpr double kEps         = 1e-6;
// The A1 frame's title block at its lower right reaches 100 mm; tables keep their clearance from it.
constexpr double kTitleBlockTop  = 100.0;
// The second sheet's corner: right of the anchor drilling tables at 530 mm, from the top row at
// 500 mm down to above the anchor length tally's title (at 250 + 20 mm).
constexpr double kCornerLeft     = 530.0;
constexpr double kCornerTop      = 500.0;
constexpr double kCornerBottom   = 290.0;
// A sheet of its own: from the material table's left edge, with its title above the first row.
constexpr double kSheetLeft      = 40.0;
constexpr double kSheetTop       = 540.0;
// clang-format on

double HeadWidth()
{
  return kPileHeadWidth0 + kPileHeadWidth1;
}

// One table of all piles with the columns following their spacings, in paper mm at 1 : S.
double ProportionalWidth(const CKsarObj& site, double S)
{
  CSkedra canvas;
  canvas.SetScaleDim(S);
  CGridSkedraEx grid(&canvas);
  grid.SetScaleDim(S);
  CKsarPile total;
  const LONG n = site.GetPileSize();
  return HeadWidth() + FillDrillTableBody(grid, site, 0, n + 2, EPileColumns::UnderProfileCentred, total) / S;
}

std::vector<SPlacedPileTable> Plan(const CKsarObj& site, const COutDrawingOptionData& opt, double S,
                                   const SPaperArea& area, LONG nFirstSheet)
{
  const LONG n = site.GetPileSize();
  const double rowHeight = kPileRowHeight * kRows;
  const double rowGap = kTableGapY / S;
  if (opt.m_bDrawProPile)
  {
    // One piece as the option asks, unless the sheet is too narrow for it: there is no section on
    // this sheet for the columns to follow, so it is then cut like the others.
    const double width = ProportionalWidth(site, S);
    if (width <= area.right - area.left + kEps)
    {
      std::vector<SPlacedPileTable> plan =
          FlowPileTables(SplitPileTables(n, n + 2, TRUE), {width}, area, rowHeight, rowGap, nFirstSheet);
      for (SPlacedPileTable& p : plan)
        p.layout = EPileColumns::UnderProfileCentred;
      return plan;
    }
  }
  const std::vector<SPileTable> tables =
      SplitPileTablesToWidth(n, GetTableCount(opt.m_nPileTableCols, 1, kDefaultCols), area.right - area.left);
  std::vector<double> widths;
  for (const SPileTable& t : tables)
    widths.push_back(HeadWidth() + kPileColWidth * static_cast<double>(t.nCols));
  return FlowPileTables(tables, widths, area, rowHeight, rowGap, nFirstSheet);
}
} // namespace

SPaperArea SecondSheetPileArea()
{
  return {kCornerLeft, kStandardFrameRight - kStandardFrameClearance, kCornerBottom, kCornerTop};
}

SPaperArea PileSheetArea()
{
  return {kSheetLeft, kStandardFrameRight - kStandardFrameClearance, kTitleBlockTop + kStandardFrameClearance,
          kSheetTop};
}

std::vector<SPlacedPileTable> FlowPileTables(const std::vector<SPileTable>& tables,
                                             const std::vector<double>& widths, const SPaperArea& area,
                                             double rowHeight, double rowGap, LONG nFirstSheet)
{
  std::vector<SPlacedPileTable> plan;
  LONG nSheet = nFirstSheet;
  double x = area.left;
  double top = area.top;
  bool bRowStarted = false;
  for (std::size_t i = 0; i < tables.size() && i < widths.size(); ++i)
  {
    if (bRowStarted && x + widths[i] > area.right + kEps)
    {
      x = area.left;
      top -= rowHeight + rowGap;
      bRowStarted = false;
    }
    // A row below the area opens the next sheet; the first row of a sheet stays whatever its height.
    if (top - rowHeight < area.bottom - kEps && top < area.top - kEps)
    {
      ++nSheet;
      top = area.top;
    }
    plan.push_back({tables[i], EPileColumns::Fixed, nSheet, CDPoint(x, top)});
    x += widths[i] + kTableGapX;
    bRowStarted = true;
  }
  return plan;
}

std::vector<SPileTable> SplitPileTablesToWidth(LONG n, LONG c, double width)
{
  const LONG nFit = static_cast<LONG>(std::floor((width - HeadWidth()) / kPileColWidth + kEps));
  return SplitPileTables(n, std::max<LONG>(2, std::min(c, nFit)), FALSE);
}

bool SecondSheetCornerFree(CKsarObj& site, const COutDrawingOptionData& opt)
{
  if ((opt.m_dwStandard & kStandardMaterial) && CountMaterialBlocks(site, opt) > 1)
    return false;
  if ((opt.m_dwStandard & kStandardAnchorDrill) && site.IsAnchor(-1))
  {
    const SAnchorDrillRows rows = CollectAnchorDrillRows(site, 0);
    if (!rows.walls.empty() && SplitAnchorTables(rows, opt.m_nAnchorTableRows).size() > 1)
      return false;
  }
  return true;
}

std::vector<SPlacedPileTable> PlanStandardPileTables(const CKsarObj& site, const COutDrawingOptionData& opt,
                                                     double S, bool bCornerFree)
{
  if (site.GetPileSize() <= 0 || S <= 0.0)
    return {};
  if (bCornerFree)
  {
    std::vector<SPlacedPileTable> corner = Plan(site, opt, S, SecondSheetPileArea(), 0);
    if (std::all_of(corner.begin(), corner.end(), [](const SPlacedPileTable& p) { return p.nSheet == 0; }))
      return corner;
  }
  return Plan(site, opt, S, PileSheetArea(), 1);
}

LONG CountPileSheets(const std::vector<SPlacedPileTable>& plan)
{
  LONG n = 0;
  for (const SPlacedPileTable& p : plan)
    n = std::max(n, p.nSheet);
  return n;
}

std::vector<SPlacedPileTable> RebuildAndPlanPileTables(CKsarObj& site, const COutDrawingOptionData& opt,
                                                       double S)
{
  if (!(opt.m_dwStandard & kStandardPileDrill))
    return {};
  RebuildPileRecords(site, site.m_arrOptProfile.GetSize() > 0 ? 0 : -1);
  return PlanStandardPileTables(site, opt, S, SecondSheetCornerFree(site, opt));
}
