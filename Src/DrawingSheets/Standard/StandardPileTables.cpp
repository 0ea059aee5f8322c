// The pile drilling tables of the standard sheets: the site's pile records in the tables of their
// plan (Standard/StandardPileSheets.h), filled by the general sheets' column writer, each at its
// place on its sheet.
#include "General/PileTables.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Skedra/Skedra.h"
#include "Standard/KsarPagePyojun.h"
#include "Standard/StandardPileSheets.h"
#include "Table/GridSkedraEx.h"

namespace
{
// clang-format off
constexpr LONG kMaxTables    = 100; // ids 23400 + k stay below the next range
constexpr LONG kFirstTableId = 23400;
// clang-format on

// The piles of a table drawn on an earlier sheet, added to the running total as its body adds them.
void AddToTotal(const CKsarObj& site, const SPileTable& table, CKsarPile& total)
{
  CKsarPile sub;
  const LONG nPiles = table.nCols - (table.bTotal ? 2 : 1);
  for (LONG i = table.nFirst; i < table.nFirst + nPiles && i < site.GetPileSize(); ++i)
    sub += *static_cast<const CKsarPile*>(site.m_arrPile.GetAt(i));
  total += sub;
}
} // namespace

void CKsarPagePyojun::DrawPileDrillTable(CSkedra* pDom, const std::vector<SPlacedPileTable>& plan,
                                         LONG nSheet, CDPoint shift)
{
  const CKsarObj* pSite = GetSite();
  if (!pDom || !pSite)
    return;
  CKsarOutDrawStd& set = *GetSet();
  const double S = pDom->GetScaleDim();
  CKsarPile total;
  LONG k = 0;
  for (const SPlacedPileTable& placed : plan)
  {
    if (placed.nSheet < nSheet)
      AddToTotal(*pSite, placed.table, total);
    if (placed.nSheet != nSheet || k >= kMaxTables)
      continue;
    CSkedra table = NewPieceCanvas(*pDom, S);
    CDPoint cursor(0.0, 0.0);
    DrawPileDrillTableHead(&table, cursor);
    DrawPileDrillTableBody(&table, placed.table.nFirst, placed.table.nCols, placed.layout, cursor, total);
    PlaceMovedPiece(set, *pDom, table,
                    CDPoint(placed.topLeft.x * S + shift.x, placed.topLeft.y * S + shift.y),
                    kFirstTableId + k++, "파일 천공표");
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
  FillDrillTableHead(grid, "측점", kPileRowHeight * s, kPileHeadWidth0 * s, kPileHeadWidth1 * s);
  grid.SetBasePoint(cursor);
  FinishGrid(grid, *pDom);
  cursor.x += (kPileHeadWidth0 + kPileHeadWidth1) * s;
}

void CKsarPagePyojun::DrawPileDrillTableBody(CSkedra* pDom, LONG nFirst, LONG nCols, EPileColumns layout,
                                             CDPoint& cursor, CKsarPile& total)
{
  const CKsarObj* pSite = GetSite();
  if (!pDom || !pSite || nCols <= 0)
    return;
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  const double width = FillDrillTableBody(grid, *pSite, nFirst, nCols, layout, total);
  grid.SetGridLines(1);
  grid.SetBasePoint(cursor);
  FinishGrid(grid, *pDom);
  cursor.x += width;
}
