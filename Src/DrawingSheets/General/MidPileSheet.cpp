// Kind 5: the middle-pile plan and, under it, the middle-pile drilling tables: one column per middle
// pile of the site and of its decks with its levels, drilled lengths per ground class and lengths,
// split by the option's column count, with the sub-total and total columns.
#include "General/GeneralScales.h"
#include "General/KsarPageGeneral.h"
#include "General/PileTables.h"
#include "General/PlanComposer.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "BoringData.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
#include "PelmoOptionStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Skedra/Skedra.h"
#include "Support/KsarTMidPile.h"
#include "Table/GridSkedraEx.h"
#include "Wall/KsarRetainingWall.h"
#include "ZorazBorder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// clang-format off
constexpr DWORD  kGeneralMidPileTable = 1u << 16;
constexpr double kMidPilePlanX        = 100.0; // paper mm: the plan's place on the sheet
// The least height: DrawMidPileSheet raises the plan above it when the tables need more room, but
// does not go below it.
constexpr double kMidPilePlanY        = 350.0;
constexpr double kMidPileTableDrop    = 50.0;  // paper mm from the plan's lower side to the tables
// The sum of the 20 and 7 mm that DrawMidPileDigHeader hands to FillDrillTableHead. The body
// starts this far to the right, so the values have to change together.
constexpr double kMidPileHeaderWidth  = 27.0;  // paper mm: a table's label columns
constexpr double kMidPileColumnWidth  = 15.0;  // paper mm: a pile's (or a sum's) column
// The layout counts on this height, while the header and body methods write 20.0 themselves; a
// change has to be made in all three places.
constexpr double kMidPileRowHeight    = 20.0;  // paper mm: a table row
constexpr double kMidPileTableGap     = 10.0;  // paper mm between two tables
constexpr LONG   kScaleKindMidPilePlan = 9, kScaleKindPileTable = 6;
constexpr LONG   kEnvTable     = 52;
constexpr LONG   kEnvFrame     = 53; // the outline, as every sheet table draws it
constexpr LONG   kEnvDimension = 40;
constexpr LONG   kDefaultCols  = 60;
// Row 0 holds the pile's name and rows 1 to 11 its values, so a table is 12 * 20 = 240 mm high.
constexpr int    kRows         = 12;
constexpr LONG   kGeoSitePiles = 1, kGeoDeckPiles = 2;
// clang-format on

// One middle pile of the sheet measured, or nothing when it has no positions, no wall at its point
// or no geological column.
std::optional<CKsarPile> MeasureMidPile(CKsarObj& site, CKsarDataStd& data, const CKsarSmartData& pile,
                                        const CString& strGeoKey, double dGroundTop, double dBuried,
                                        LONG nGeoCode, const CString& strOwner, const CString& strKey)
{
  // A pile needs two distinct end points; their distance is its length further down.
  CVector a, b;
  if (!pile.GetBeamPosStt(a) || !pile.GetBeamPosEnd(b) || (a - b).GetLength() <= 0.0)
    return std::nullopt;
  // Shared by two lookups: the wall search works out the place on the wall, and the excavation
  // level is then read at that place.
  double dDist = 0.0;
  const CKsarRetainingWall* pWall =
      site.GetRetainingWall(site.GetPerPointSoilWall(CString(), CDPoint(a), dDist));
  if (!pWall)
    return std::nullopt;
  // Has to precede the column query on the same data object, since that query is given no geology
  // key. Measuring can therefore change the data's geology setting, even when the piles are just
  // being counted.
  if (strGeoKey.IsEmpty())
    data.SetGeoEttAtStand(&site, nGeoCode, strOwner, strKey);
  const std::unique_ptr<CKsarGeologicColSec> pCol = data.GetGeoColSecInfo(a, 1, dGroundTop);
  if (!pCol || !pCol->GetBoringDataEx())
    return std::nullopt;
  CDoubleArray values;
  data.GetHeightSecDig(pCol.get(), CDPoint(0.0, a.z), CDPoint(0.0, b.z), &values);
  CKsarPile row;
  row.m_dElevGround = pCol->GetBoringDataEx()->m_dELTop;
  row.m_dElevDig = pWall->GetDistVectorByType(2, dDist, 0.0).z;
  // At most four ground classes are taken and their sum goes into slot 4: 2.0, 3.5, 1.0 and 0.5
  // give 7.0. With fewer values the remaining slots keep their initial state.
  double dSum = 0.0;
  for (int k = 0; k < 4 && k < values.GetSize(); ++k)
  {
    row.m_dLength[k] = values[k];
    dSum += values[k];
  }
  row.m_dLength[4] = dSum;
  row.m_dPileLength = (a - b).GetLength();
  // A row stands for one pile, so its total equals its length; larger counts arise when rows are
  // added into the sums.
  row.m_dCount = 1.0;
  row.m_dPileLengthTotal = row.m_dPileLength * row.m_dCount;
  row.m_dBuried = dBuried;
  return row;
}

// Every middle pile of the sheet in its order: the site's sorted keys, then each deck's piles.
std::vector<std::optional<CKsarPile>> MeasureMidPiles(CKsarObj& site, CKsarDataStd& data)
{
  // A pile that cannot be measured keeps an empty entry, so the size and the order depend on the
  // keys alone. The page count, the table split and the table bodies each call this anew and rely
  // on getting the same positions.
  std::vector<std::optional<CKsarPile>> piles;
  CStringArray keys;
  site.GetMidPileGroupSort(&keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarTMidPile* pPile = site.GetDataMidPile(keys[i]);
    piles.push_back(pPile ? MeasureMidPile(site, data, *pPile, pPile->GetKeyGeo(), pPile->GetGroundTopEL(),
                                           pPile->GetTakeOffValue(), kGeoSitePiles, CString(), keys[i])
                          : std::nullopt);
  }
  // The deck piles follow the site's in map order. A deck that is not found adds no entries,
  // whereas a missing pile of a known deck adds an empty one.
  for (const CMapStringToPtr::CPair* d = site.m_mapLinning.PGetFirstAssoc(); d;
       d = site.m_mapLinning.PGetNextAssoc(d))
  {
    const CKsarLinning* pDeck = site.GetLining(d->key);
    if (!pDeck)
      continue;
    for (const CMapStringToPtr::CPair* p = pDeck->GetMapMidPile().PGetFirstAssoc(); p;
         p = pDeck->GetMapMidPile().PGetNextAssoc(p))
    {
      const CKsarLMidPile* pPile = pDeck->GetMidPile(p->key);
      piles.push_back(pPile ? MeasureMidPile(site, data, *pPile, pPile->GetKeyGeo(), pPile->GetGroundTopEL(),
                                             pPile->GetTakeOffValue(), kGeoDeckPiles, d->key, p->key)
                            : std::nullopt);
    }
  }
  return piles;
}

// Only an exact zero becomes a dash; 0.0004 is printed as 0.000.
CString Fixed3OrDash(double value)
{
  CString text = "-";
  if (value != 0.0)
    text.Format("%.3f", value);
  return text;
}

// Rows 1-11 of a column; rows 1 and 2 are levels.
void WriteMidPileColumn(CGridSkedraEx& grid, int col, const CKsarPile& pile)
{
  // The leading 0.0 is a filler that makes the index equal to the grid row. The order has to match
  // the row labels of the table head.
  const double v[kRows] = {0.0,
                           pile.m_dElevGround,
                           pile.m_dElevDig,
                           pile.m_dLength[0],
                           pile.m_dLength[1],
                           pile.m_dLength[2],
                           pile.m_dLength[3],
                           pile.m_dLength[4],
                           pile.m_dPileLength,
                           pile.m_dCount,
                           pile.m_dPileLengthTotal,
                           pile.m_dBuried};
  for (int r = 1; r < kRows; ++r)
    grid.SetTextMatrixElevation(r, col, Fixed3OrDash(v[r]), 17);
}

// The tables' left edge (paper mm): 10 mm inside the frame's binding margin, as the pile tables'.
double MidPileTableX()
{
  return kZorazFrameLeft + 10.0;
}
} // namespace

// Two columns are set aside for the sub-total and the total. A room of 777 mm holds (777 - 27) /
// 15 = 50 columns, so 48 piles: an option of 60 is cut to 48, one of 40 stays. nOption must be at
// least 1, because std::clamp needs its bounds in order.
LONG FitMidPileColumns(LONG nOption, double dRoomMm)
{
  const double dFit = std::floor((dRoomMm - kMidPileHeaderWidth) / kMidPileColumnWidth) - 2.0;
  const double dColumns = std::isfinite(dFit) ? std::clamp(dFit, 1.0, static_cast<double>(nOption)) : nOption;
  return std::max(LONG{1}, static_cast<LONG>(dColumns));
}

// Works out in paper mm how the tables are spread over the sheets: the first sheet has one row of
// them under the plan, the later ones have nRows rows. Counting the pages and drawing them both go
// through here, which keeps the two in step.
SMidPileSheetPlan PlanMidPileSheets(LONG N, LONG nOptionColumns)
{
  SMidPileSheetPlan plan;
  const double x0 = MidPileTableX(), right = kZorazSheetWidth - kZorazFrameMargin - kFrameCornerGap;
  plan.nPilesPerTable = FitMidPileColumns(GetTableCount(nOptionColumns, 1, kDefaultCols), right - x0);
  const std::vector<SMidPileTable> tables = SplitMidPileTables(N, plan.nPilesPerTable);
  // Without piles the columns per table are set and the other members keep their initial values.
  if (tables.empty())
    return plan;
  // All tables are reckoned at the width of the first, which has the most piles, with both sum
  // columns: 20 piles take 27 + 15 * 22 = 357 mm.
  const double w = kMidPileHeaderWidth + kMidPileColumnWidth * static_cast<double>(tables[0].nPiles + 2);
  // n tables have n - 1 gaps, so one gap is added to the room before dividing. With 777 mm of room
  // and 357 mm tables, 787 / 367 gives 2 across, which take 724 mm.
  plan.nAcross = std::max(
      LONG{1}, static_cast<LONG>(std::floor((right - x0 + kMidPileTableGap) / (w + kMidPileTableGap))));
  const LONG nAcross = std::min(plan.nAcross, static_cast<LONG>(tables.size()));
  // The right end of a full row, less the gap after its last table. A row that reaches over the
  // title block must stay above it; a shorter one may go down to the frame margin.
  const double span = x0 + static_cast<double>(nAcross) * (w + kMidPileTableGap) - kMidPileTableGap;
  plan.dFloorMm = (span > kZorazTitleBlockLeft ? kZorazTitleBlockTop : kZorazFrameMargin) + kFrameCornerGap;
  const double h = kMidPileRowHeight * kRows;
  const double top = kZorazSheetHeight - kZorazFrameMargin - kFrameCornerGap;
  // Counted like the columns: 700 mm of height and 240 mm tables give 710 / 250, so 2 rows.
  plan.nRows = std::max(LONG{1}, static_cast<LONG>(std::floor((top - plan.dFloorMm + kMidPileTableGap) /
                                                              (h + kMidPileTableGap))));
  // The first sheet takes one row, the rest is divided by full sheets and rounded up. Seven tables
  // at 2 across and 2 rows leave 5, which need 2 more sheets, 3 in all.
  const LONG nRest = std::max(LONG{0}, static_cast<LONG>(tables.size()) - plan.nAcross);
  const LONG nPerSheet = plan.nAcross * plan.nRows;
  plan.nSheets = 1 + (nRest + nPerSheet - 1) / nPerSheet;
  return plan;
}

// Measures the piles just as the drawing does, so the number of pages agrees with the tables to be
// placed.
LONG CountMidPileSheets(CKsarObj& site, CKsarDataStd& data, LONG nOptionColumns)
{
  return PlanMidPileSheets(static_cast<LONG>(MeasureMidPiles(site, data).size()), nOptionColumns).nSheets;
}

// The members are the first pile, the number of piles, the sub-total flag and the last-table flag.
// 130 piles at 60 give 0-59, 60-119 and 120-129, each with a sub-total and the third also with the
// total; 40 piles give one table with the total alone.
std::vector<SMidPileTable> SplitMidPileTables(LONG N, LONG C)
{
  std::vector<SMidPileTable> tables;
  if (N <= 0)
    return tables;
  // A column count below 1 would keep the loop from moving on.
  C = std::max<LONG>(C, 1);
  for (LONG first = 0; first < N; first += C)
  {
    const LONG count = std::min(C, N - first);
    const BOOL bLast = first + count >= N;
    tables.push_back({first, count, !bLast || first != 0, bLast});
  }
  return tables;
}

// Finds the place of the site's option plan without relying on an earlier page: it takes the last
// option record and the first layer in it marked 1.0. Without such a layer the rectangle is zero
// and the middle-pile plan is not shifted.
CDRect CKsarPlanComposer::GetOptionPlanReference()
{
  if (!m_pSite || !m_pOpt || !m_pOpt->m_bOptionLayer || m_pSite->GetOptLayerSize() == 0)
    return CDRect();
  const CKsarOptionLayer* pOption = m_pSite->GetOptLayer(static_cast<LONG>(m_pSite->GetOptLayerSize() - 1));
  if (!pOption || pOption->m_strName.IsEmpty())
    return CDRect();
  for (INT_PTR i = 0; i < pOption->m_arrLayer.GetSize(); ++i)
    if (pOption->m_arrLayer[i] == 1.0)
    {
      // The drawing itself is thrown away; it is made because it sets m_rcPlan. The layer is
      // passed as both first and last, since no other is drawn with it.
      CSkedra scratch;
      scratch.SetScaleDim(GeneralScaleOfKind(m_pOpt, kScaleKindPlan, 100.0));
      DrawLevelPlanByOption(&scratch, *pOption, CString(), static_cast<LONG>(i), TRUE, TRUE);
      return m_rcPlan;
    }
  return CDRect();
}

// Draws the walls of the first level with their dimensions, then the middle piles, turns the whole
// and shifts it by the option plan's corner. The merge makes no further move, so the returned
// extent is where the plan lies on pDom.
CDRect CKsarPlanComposer::DrawMidPilePlan(CSkedra* pDom)
{
  if (!m_pSite || !m_pOpt || !pDom)
    return CDRect();
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);
  const CStringArray levels = FirstLevelKeys();
  const CString L0 = levels.GetSize() > 0 ? levels[0] : CString();
  const CStringArray walls = WallKeys();
  LONG row = 0;
  CDrawnSidePiles sidePiles;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    wall.DrawSoilWall_Plane(&dom, walls[w], L0, 0, CKsarDrawSoilWall::kCutNone);
    wall.DrawSidePile_Plan(&dom, walls[w], CKsarDrawSoilWall::kCutNone, &sidePiles);
    wall.DrawSoilWale_Plane(&dom, walls[w], L0, 1, 0);
    SetEnv(dom, kEnvDimension);
    wall.DimSidePile_Plane(&dom, walls[w], L0, row);
    wall.DimSoilWall_Plane(&dom, walls[w], L0, row);
  }
  m_std.m_pDrawDoubleStand->DrawMiddlePile_Plane_Table(&dom);
  RotatePlanByWall(&dom);
  // Over the option plans of the site, whichever pages were drawn before.
  const CDRect reference = GetOptionPlanReference();
  // top is the lower side, so the reference's lower-left corner goes to the origin. The plan's own
  // corner may lie elsewhere, which is why DrawMidPileSheet works with its lower and upper sides.
  dom.Move(-reference.left, -reference.top);
  dom.SetCalcExtRect();
  const CDRect extent = dom.GetExtRect();
  *pDom << dom;
  return extent;
}

CDRect CKsarPageGeneral::DrawMidPilePlan(CSkedra* pDom)
{
  return MakeComposer().DrawMidPilePlan(pDom);
}

void CKsarPageGeneral::DrawMidPileSheet(CSkedra& sheet, const CKsarPageInfo& info)
{
  if (!(GetOption()->m_dwGeneral & kGeneralMidPileTable))
    return;
  CKsarOutDrawStd& set = *GetSet();
  const double S = m_dSheetScale;
  // A negative index counts as sheet 0, the one with the plan.
  const LONG m = std::max(LONG{0}, info.m_nIndex); // the sheet's number among the kind's sheets
  const SMidPileSheetPlan layout = PlanMidPileSheets(CountMidPiles(), GetOption()->m_nMidPileTableCols);
  GetScaleByKind(kScaleKindPileTable);
  // Each sheet draws all tables and then picks its own, because the totals run through them in
  // order and the last table shows the sum of all.
  std::vector<CSkedra> tables = DrawMidPileDigTableCanvases(sheet, layout.nPilesPerTable);
  // With 2 across and 2 rows, sheet 0 takes tables 0-1, sheet 1 takes 2-5 and sheet 2 takes 6-9.
  // The end is cut to the number of tables, so the last sheet may be partly filled.
  const std::size_t nFirst =
      m == 0 ? 0 : static_cast<std::size_t>(layout.nAcross + (m - 1) * layout.nAcross * layout.nRows);
  const std::size_t nEnd =
      std::min(tables.size(), m == 0 ? static_cast<std::size_t>(layout.nAcross)
                                     : nFirst + static_cast<std::size_t>(layout.nAcross * layout.nRows));
  std::vector<CSkedra> mine;
  for (std::size_t t = nFirst; t < nEnd; ++t)
    mine.push_back(std::move(tables[t]));
  const double top = kZorazSheetHeight - kZorazFrameMargin - kFrameCornerGap;
  // Later sheets have no plan, and their tables start at the top of the frame.
  if (m > 0)
  {
    PlaceMidPileDigTables(sheet, mine, CDPoint(MidPileTableX() * S, top * S), layout.nAcross);
    return;
  }
  // The plan, at the next standard scale when it is too high for the row of tables under it, stands
  // at 350 mm, higher when the row would otherwise reach below its floor, but never leaving the frame.
  const double h = mine.empty() ? 0.0 : kMidPileRowHeight * kRows;
  // The height left for the plan in paper mm. The table row and the drop above it are deducted
  // only if this sheet has tables.
  const double dRoom = top - layout.dFloorMm - (mine.empty() ? 0.0 : h + kMidPileTableDrop);
  double s = GetScaleByKind(kScaleKindMidPilePlan);
  CSkedra plan = NewPieceCanvas(sheet, s);
  DrawMidPilePlan(&plan);
  // Entries up to the current scale are passed over, and for each larger one the height is checked
  // again. The plan is drawn anew at the new scale, not just resized, until it fits or the list
  // ends.
  for (const double next : kStandardScales)
  {
    plan.SetCalcExtRect();
    if (next <= s || (plan.GetExtRect().bottom - plan.GetExtRect().top) / s <= dRoom)
      continue;
    s = next;
    plan = NewPieceCanvas(sheet, s);
    DrawMidPilePlan(&plan);
  }
  plan.SetCalcExtRect();
  const CDRect raw = plan.GetExtRect(); // at 1 : s, before the redraw onto the sheet
  // The plan's sides in paper mm relative to its own origin; lower is negative when the plan
  // reaches below it.
  const double lower = raw.top / s, upper = raw.bottom / s;
  // The origin height that leaves the tables and the drop above the floor. With floor 30, tables
  // of 240, a drop of 50 and lower at -60 it is 380, and y becomes 380 if highest allows. With
  // lower at -20 it is 340, and the plan stays at 350.
  const double needed = layout.dFloorMm + h + kMidPileTableDrop - lower;
  const double highest = top - upper;
  const double y = std::max(kMidPilePlanY, std::min(needed, highest));
  const CDRect e =
      PlaceSheetPiece(set, sheet, plan, s, S, CDPoint(kMidPilePlanX, y), 10151, "중간파일 평면도");
  // e.top is the lower side of the placed plan, so the tables hang 50 mm under the place it really
  // took.
  PlaceMidPileDigTables(sheet, mine, CDPoint(MidPileTableX() * S, e.top - kMidPileTableDrop * S),
                        layout.nAcross);
}

// Places all tables from the given origin in rows, without dividing them among sheets.
void CKsarPageGeneral::DrawMidPileDigTables(CSkedra* pDom, LONG, CDPoint origin)
{
  if (!pDom || !GetOption())
    return;
  const SMidPileSheetPlan layout = PlanMidPileSheets(CountMidPiles(), GetOption()->m_nMidPileTableCols);
  std::vector<CSkedra> tables = DrawMidPileDigTableCanvases(*pDom, layout.nPilesPerTable);
  PlaceMidPileDigTables(*pDom, tables, origin, layout.nAcross);
}

// Measures all piles on each call rather than keeping a count, so the result follows the current
// data.
LONG CKsarPageGeneral::CountMidPiles() const
{
  CKsarObj* pSite = GetSite();
  CKsarOutDrawStd* pSet = GetSet();
  return pSite && pSet && pSet->m_pDataStd
             ? static_cast<LONG>(MeasureMidPiles(*pSite, *pSet->m_pDataStd).size())
             : 0;
}

// Each table is drawn at its own origin and at the table scale s, then redrawn by S / s: a factor
// of 2 for S = 200 and s = 100. The second scale lookup leaves the table scale as the page scale.
std::vector<CSkedra> CKsarPageGeneral::DrawMidPileDigTableCanvases(const CSkedra& parent, LONG C)
{
  std::vector<CSkedra> canvases;
  CKsarObj* pSite = GetSite();
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSite || !pSet || !pSet->m_pDataStd)
    return canvases;
  const double S = GetScaleByKind(kScaleKindSheet);
  const double s = GetScaleByKind(kScaleKindPileTable);
  const LONG N = static_cast<LONG>(MeasureMidPiles(*pSite, *pSet->m_pDataStd).size());
  const std::vector<SMidPileTable> tables = SplitMidPileTables(N, C);
  const CProgressSteps steps(static_cast<int>(tables.size()), 0, 100);
  // Shared by all tables, which must therefore be drawn in order and once each.
  CKsarPile totals;
  for (std::size_t t = 0; t < tables.size(); ++t)
  {
    CSkedra table = NewPieceCanvas(parent, s);
    CDPoint p(0.0, 0.0);
    // The header moves p to its right edge, where the body then begins.
    DrawMidPileDigHeader(&table, p);
    DrawMidPileDigBody(&table, 0, tables[t].nFirst, tables[t].nPiles, N, p, totals);
    table.RedrawByScale(S / s, 1);
    canvases.push_back(std::move(table));
    CString text;
    text.Format("중간파일%d_천공표 출력완료", static_cast<int>(t + 1));
    pSet->GetPageMng().SetProgressData(text, steps.Percent(static_cast<int>(t + 1)));
  }
  return canvases;
}

// Sizes are read from the finished canvases, so tables of different width stand side by side
// without overlapping. Block numbers count within the given list and start at 10300 again on each
// sheet.
void CKsarPageGeneral::PlaceMidPileDigTables(CSkedra& dom, std::vector<CSkedra>& tables, CDPoint origin,
                                             LONG nAcross)
{
  CKsarOutDrawStd& set = *GetSet();
  const double S = m_dSheetScale;
  // Rows of nAcross tables from the origin (the first table's upper-left corner), 10 mm apart.
  double x = origin.x, y = origin.y, lowest = origin.y;
  for (std::size_t t = 0; t < tables.size(); ++t)
  {
    // A new row starts below the lowest side reached so far, not below the table just placed.
    if (t > 0 && nAcross > 0 && t % static_cast<std::size_t>(nAcross) == 0)
    {
      x = origin.x;
      y = lowest - kMidPileTableGap * S;
    }
    CSkedra& table = tables[t];
    table.SetCalcExtRect();
    const CDRect e = table.GetExtRect();
    // Shifts the table so that its upper-left corner, left and bottom of the extent, falls on (x,
    // y).
    const CDRect placed = PlaceMovedPiece(set, dom, table, CDPoint(x - e.left, y - e.bottom),
                                          10300 + static_cast<LONG>(t), "파일 천공표");
    x = placed.right + kMidPileTableGap * S;
    lowest = std::min(lowest, placed.top);
  }
}

void CKsarPageGeneral::DrawMidPileDigHeader(CSkedra* pDom, CDPoint& point)
{
  if (!GetSite())
    return;
  CGridSkedraEx grid(pDom);
  GetSet()->m_pPelmoOptionStd->SetEnvType(&grid, kEnvTable, 0, -1);
  const double s = grid.GetScaleDim();
  FillDrillTableHead(grid, "NO.", 20.0 * s, 7.0 * s, 20.0 * s);
  grid.SetBasePoint(point);
  grid.Draw(1, 1);
  point.x += kMidPileHeaderWidth * s;
  *pDom << grid;
}

void CKsarPageGeneral::DrawMidPileDigBody(CSkedra* pDom, LONG, LONG nFirst, LONG nCount, LONG N,
                                          CDPoint& point, CKsarPile& totals)
{
  CKsarObj* pSite = GetSite();
  CKsarOutDrawStd* pSet = GetSet();
  if (!pDom || !pSite || !pSet || !pSet->m_pDataStd || nCount < 0)
    return;
  // The same conditions as in SplitMidPileTables, worked out again from the range. They decide the
  // number of columns and have to agree with the split the layout was made from.
  const BOOL bTotal = nFirst + nCount >= N;
  const BOOL bSub = nFirst + nCount != N || nFirst != 0;
  const int nCols = static_cast<int>(nCount) + (bSub ? 1 : 0) + (bTotal ? 1 : 0);
  CGridSkedraEx grid(pDom);
  pSet->m_pPelmoOptionStd->SetEnvType(&grid, kEnvTable, 0, -1);
  const double s = grid.GetScaleDim();
  grid.SetGridLines(3);
  grid.SetRowCount(kRows);
  grid.SetColumnCount(nCols);

  const std::vector<std::optional<CKsarPile>> piles = MeasureMidPiles(*pSite, *pSet->m_pDataStd);
  CKsarPile sub;
  int col = 0;
  int number = 1;
  for (std::size_t i = 0; i < piles.size() && col < nCount; ++i)
  {
    // The piles of earlier tables are numbered but get no column here.
    if (static_cast<LONG>(i) < nFirst)
    {
      ++number;
      continue;
    }
    if (!piles[i])
      continue;
    CString name;
    name.Format("M%2d", number++);
    grid.SetTextMatrix(0, col, name, 17);
    WriteMidPileColumn(grid, col, *piles[i]);
    // The sums carry the levels of the last pile measured.
    for (CKsarPile* pSum : {&sub, &totals})
    {
      *pSum += *piles[i];
      // The levels are replaced, not added up, as a sum of elevations would mean nothing.
      pSum->m_dElevGround = piles[i]->m_dElevGround;
      pSum->m_dElevDig = piles[i]->m_dElevDig;
    }
    ++col;
  }
  // The sums stand after the nCount pile columns. With 10 piles the sub-total is column 10 and the
  // total column 11; without a sub-total the total moves to column 10.
  int c = static_cast<int>(nCount);
  if (bSub)
  {
    grid.SetTextMatrix(0, c, "소\n \n \n계", 9);
    WriteMidPileColumn(grid, c++, sub);
  }
  // By the last table totals holds the piles of the earlier ones too, since the caller passes the
  // same object each time.
  if (bTotal)
  {
    grid.SetTextMatrix(0, c, "합\n \n \n계", 9);
    WriteMidPileColumn(grid, c, totals);
  }
  for (int r = 0; r < kRows; ++r)
    grid.SetRowHeight(r, 20.0 * s);
  for (int i = 0; i < nCols; ++i)
    grid.SetColumnWidth(i, kMidPileColumnWidth * s);
  grid.SetBasePoint(point);
  grid.Draw(1, 1);
  // Switched after the grid's content is drawn, so that the new environment applies to the outline
  // alone.
  pSet->m_pPelmoOptionStd->SetEnvType(&grid, kEnvFrame, 0, -1);
  grid.DrawOutLine();
  // Counts the sum columns as well, so the caller's point ends at the table's right edge.
  point.x += kMidPileColumnWidth * s * nCols;
  *pDom << grid;
}
