// The pile drilling tables of the second standard sheet: the site's pile records split into tables
// by the general sheets' splitter and filled by their column writer, stacked one below the other.
#include "General/PileTables.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Skedra/Skedra.h"
#include "Standard/KsarPagePyojun.h"
#include "Table/GridSkedraEx.h"

#include <vector>

namespace
{
// clang-format off
constexpr LONG   kDefaultCols  = 60;
constexpr LONG   kMaxTables    = 100;    // ids 23400 + k stay below the next range
constexpr LONG   kFirstTableId = 23400;
constexpr double kTableX       = 530.0;  // paper mm
constexpr double kTableTop     = 500.0;  // paper mm
constexpr double kTableGap     = 1000.0; // drawing units between stacked tables
// clang-format on
} // namespace

void CKsarPagePyojun::DrawPileDrillTable(CSkedra* pDom, void*, CDPoint start)
{
  const CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt)
    return;
  CKsarOutDrawStd& set = *GetSet();
  const std::vector<SPileTable> tables = SplitPileTables(
      pSite->GetPileSize(), GetTableCount(pOpt->m_nPileTableCols, 1, kDefaultCols), pOpt->m_bDrawProPile);
  const double S = pDom->GetScaleDim();
  CKsarPile total;
  double dDown = 0.0;
  for (std::size_t t = 0; t < tables.size() && static_cast<LONG>(t) < kMaxTables; ++t)
  {
    CSkedra table = NewPieceCanvas(*pDom, S);
    CDPoint cursor(start.x, start.y - dDown);
    DrawPileDrillTableHead(&table, cursor);
    DrawPileDrillTableBody(&table, tables[t].nFirst, tables[t].nCols, cursor, total);
    const CDRect e = PlaceMovedPiece(set, *pDom, table, CDPoint(kTableX * S, kTableTop * S),
                                     kFirstTableId + static_cast<LONG>(t), "파일 천공표");
    dDown += e.bottom - e.top + kTableGap;
  }
}

void CKsarPagePyojun::DrawPileDrillTableHead(CSkedra* pDom, CDPoint& cursor)
{
  const CKsarObj* pSite = GetSite();
  if (!pDom || !pSite || pSite->GetPileSize() == 0)
    return;
  const double s = pDom->GetScaleDim();
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  FillDrillTableHead(grid, "측점", 16.0 * s, 5.0 * s, 20.0 * s);
  grid.SetBasePoint(cursor);
  FinishGrid(grid, *pDom);
  cursor.x += 25.0 * s;
}

void CKsarPagePyojun::DrawPileDrillTableBody(CSkedra* pDom, LONG nFirst, LONG nCols, CDPoint& cursor,
                                             CKsarPile& total)
{
  const CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt || nCols <= 0)
    return;
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  const double width = FillDrillTableBody(
      grid, *pSite, nFirst, nCols, pOpt->m_bDrawProPile ? EPileColumns::UnderProfileCentred : EPileColumns::Fixed,
      total);
  grid.SetGridLines(1);
  grid.SetBasePoint(cursor);
  FinishGrid(grid, *pDom);
  cursor.x += width;
}
