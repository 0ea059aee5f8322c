// The steel material table of the second standard sheet: the site's take-off merged by member in
// blocks of rows side by side, each a header and a body with the class sub-totals.
#include "Standard/KsarPagePyojun.h"
#include "Standard/StandardPileSheets.h"

#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Shared/MaterialRows.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"
#include "Units/MassUnits.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr LONG   kDefaultRows   = 30;
// With this cap the last block gets id 23099, just below 23100, where the anchor drilling tables
// begin.
constexpr LONG   kMaxBlocks     = 100;    // ids 23000 + k stay below the next range
constexpr LONG   kFirstBlockId  = 23000;
constexpr double kFirstBlockX   = 40.0;   // paper mm
constexpr double kBlockTop      = 500.0;  // paper mm
constexpr double kBlockGap      = 10.0;   // paper mm
constexpr int    kColumns       = 8;
// clang-format on

// The site's take-off merged by member, built when empty.
const CObArray& MaterialList(CKsarObj& site)
{
  // The list is kept in the site and reused while it holds anything, so a later change to the site
  // shows up only after the list has been emptied.
  if (site.m_arrJewonBuje.GetSize() == 0)
  {
    site.MakeJewonListAll(0);
    site.MakeJewonListBuje();
  }
  return site.m_arrJewonBuje;
}

LONG MaterialRows(const CObArray& list)
{
  // Each group adds one sub-total row to its records: 40 records in 5 groups need 45 rows.
  return list.GetSize() == 0 ? 0 : static_cast<LONG>(list.GetSize()) + CountMaterialGroups(list);
}

// Head and body are separate grids, so both take their columns from here; otherwise their vertical
// lines would not meet. The widths add up to 50 + 7 x 30 = 260 mm.
void SetColumns(CGridSkedraEx& grid, double s)
{
  grid.SetColumnCount(kColumns);
  for (int c = 0; c < kColumns; ++c)
    grid.SetColumnWidth(c, (c == 1 ? 50.0 : 30.0) * s);
}
} // namespace

// Draws the heading at the cursor and moves the cursor down by its height, which is where the body
// then starts. Returns the number of columns.
LONG CKsarPagePyojun::DrawMaterialTableHead(CSkedra* pDom, CDPoint& cursor)
{
  const double s = pDom->GetScaleDim();
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  grid.SetBasePoint(cursor);
  grid.SetRowCount(1);
  SetColumns(grid, s);
  const char* const heads[kColumns] = {"공    종",       "규    격",     "길    이(M)", "수    량(EA)",
                                       "단위중량(Kg/m)", "중    량(Ton)", "할 증 률",    "매몰수량"};
  for (int c = 0; c < kColumns; ++c)
    grid.SetTextMatrix(0, c, heads[c], 9);
  grid.SetRowHeight(0, 13.0 * s);
  grid.SetGridLines(3);
  FinishGrid(grid, *pDom);
  // Must equal the row height set above, or the body overlaps the heading or leaves a gap.
  cursor.y -= 13.0 * s;
  return kColumns;
}

// Fills nRows rows from where the series stands. The caller passes the same series to each block,
// so the listing runs on from one block to the next and the blocks must be drawn in order.
void CKsarPagePyojun::DrawMaterialTableBody(CSkedra* pDom, LONG nRows, const CObArray& list, SMaterialSeries& series,
                                            CDPoint& cursor)
{
  const double s = pDom->GetScaleDim();
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  grid.SetBasePoint(cursor);
  grid.SetRowCount(static_cast<int>(nRows));
  SetColumns(grid, s);
  for (int r = 0; r < grid.GetRowCount(); ++r)
    grid.SetRowHeight(r, 10.0 * s);
  FillGroupedMaterialRows(grid, static_cast<int>(nRows), list, series,
                          [&grid](int row, const CTempJewon& rec)
                          {
                            grid.SetTextMatrix(row, 0, rec.GetStringClassBig(), 9);
                            grid.SetTextMatrix(row, 1, rec.GetStringJewon(), 9);
                            grid.SetTextMatrix(row, 2, FormatFixed3(rec.m_dLength), 9);
                            grid.SetTextMatrix(row, 3, FormatFixed3(rec.m_dCount), 9);
                            // The unit weight is held in tonnes and shown in kg, while the total
                            // weight in the next column stays in tonnes.
                            grid.SetTextMatrix(row, 4, FormatFixed3(rec.m_dUnitWeight * kKgPerTon), 9);
                            grid.SetTextMatrix(row, 5, FormatFixed3(rec.m_dWeight), 9);
                            // The extra-rate factor itself, as this sheet has always shown it.
                            grid.SetTextMatrix(row, 6, FormatFixed3(rec.m_dExtraFactor), 9);
                            grid.SetTextMatrix(row, 7, FormatFixed3(rec.m_dLengthBurying), 9);
                          });
  grid.SetGridLines(3);
  FinishGrid(grid, *pDom);
  // Follows the uniform 10 mm row height, so both change together.
  cursor.y -= 10.0 * s * static_cast<double>(nRows);
}

void CKsarPagePyojun::DrawMaterialTable(CSkedra* pDom)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt)
    return;
  const CObArray& list = MaterialList(*pSite);
  const LONG nTotal = MaterialRows(list);
  if (nTotal == 0)
    return;
  const LONG nPerBlock = GetTableCount(pOpt->m_nIndicatorRows, 1, kDefaultRows);
  const double S = pDom->GetScaleDim();
  double x = kFirstBlockX;
  SMaterialSeries series;
  for (LONG nDone = 0, k = 0; nDone < nTotal && k < kMaxBlocks; ++k)
  {
    // The last block takes only what is left: 45 rows at 30 per block give blocks of 30 and 15.
    const LONG nRows = std::min(nPerBlock, nTotal - nDone);
    CSkedra block = NewPieceCanvas(*pDom, S);
    CDPoint cursor(0.0, 0.0);
    DrawMaterialTableHead(&block, cursor);
    DrawMaterialTableBody(&block, nRows, list, series, cursor);
    CString name;
    name.Format("재료표-%d", static_cast<int>(k + 1));
    // Each block right of the one before, 10 mm apart.
    const CDRect e = PlaceMovedPiece(set, *pDom, block, CDPoint(x * S, kBlockTop * S), kFirstBlockId + k, name);
    // The extent is in drawing units, so it is divided by the scale to keep x in paper mm. A block
    // 260 mm wide moves x from 40 to 310.
    x += (e.right - e.left) / S + kBlockGap;
    nDone += nRows;
  }
}

// Gives the number of blocks DrawMaterialTable will place, for planning before anything is drawn,
// and may build the site's list on the way. Rows per block and the cap must stay the same in both.
LONG CountMaterialBlocks(CKsarObj& site, const COutDrawingOptionData& opt)
{
  const LONG nTotal = MaterialRows(MaterialList(site));
  const LONG nPerBlock = GetTableCount(opt.m_nIndicatorRows, 1, kDefaultRows);
  // Division rounded up: 45 rows at 30 give 74 / 30 = 2, and no rows give 29 / 30 = 0.
  return std::min(kMaxBlocks, (nTotal + nPerBlock - 1) / nPerBlock);
}
