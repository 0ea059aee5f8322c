// The pile drilling tables (kind 4): the site's side piles one column each with their station,
// levels, drilled lengths per ground class, pile lengths and counts, split into tables by the
// column count, each with its sub-total column and the last with the total; with the section drawn
// above them, one table whose columns follow the piles on the section.
#include "General/PileTables.h"

#include "General/GeneralScales.h"
#include "General/KsarPageGeneral.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "PelmoOptionStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"
#include "Units/LengthUnits.h"
#include "ZorazBorder.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr LONG   kScaleKindPileTable = 6;
constexpr LONG   kEnvTable   = 52;
constexpr LONG   kEnvFrame   = 53; // the outline, as every sheet table draws it
constexpr int    kRows       = 12;
constexpr double kTableGap   = 1000.0; // drawing units between stacked tables
constexpr LONG   kDefaultCols = 60;
// clang-format on

const char* const kHeadRows[kRows] = {"측점", "지반고", "굴착면고", "토사", "풍화암",     "연암",
                                      "경암", "계",     "파일길이", "본수", "파일총길이", "매몰길이"};

const CKsarPile* PileAt(const CKsarObj& site, LONG i)
{
  return i >= 0 && i < site.GetPileSize() ? static_cast<const CKsarPile*>(site.m_arrPile.GetAt(i)) : nullptr;
}

// The twelve values of a column in row order.
void ColumnValues(const CKsarPile& pile, double (&v)[kRows])
{
  v[0] = pile.m_dStation;
  v[1] = pile.m_dElevGround;
  v[2] = pile.m_dElevDig;
  for (int k = 0; k < CKsarPile::kLengths; ++k)
    v[3 + k] = pile.m_dLength[k];
  v[8] = pile.m_dPileLength;
  v[9] = pile.m_dCount;
  v[10] = pile.m_dPileLengthTotal;
  v[11] = pile.m_dBuried;
}

CString Fixed3(double value)
{
  CString text;
  text.Format("%.3f", value);
  return text;
}

// Rows from nFrom: "%.3f", "-" for 0 below row 2; the texts moved right by the offset.
void WriteColumn(CGridSkedraEx& grid, int col, const CKsarPile& pile, int nFrom, double offset = 0.0)
{
  double v[kRows];
  ColumnValues(pile, v);
  for (int r = nFrom; r < kRows; ++r)
    grid.SetTextMatrixElevation(r, col, r <= 2 || v[r] != 0.0 ? Fixed3(v[r]) : CString("-"), 17, offset);
}

// The text offset of pile i: a quarter of the difference of its two spacings (model length, mm), so
// that its texts lean towards the wider neighbour; 0 for the first and the last pile.
double TextOffset(const CKsarObj& site, LONG i)
{
  const CKsarPile* a = PileAt(site, i - 1);
  const CKsarPile* b = PileAt(site, i);
  const CKsarPile* c = PileAt(site, i + 1);
  if (!a || !b || !c)
    return 0.0;
  const double p = b->m_dStation - a->m_dStation;
  const double q = c->m_dStation - b->m_dStation;
  return std::abs(p - q) > 0.00001 ? (p - q) / 4.0 * kMmPerM : 0.0;
}
} // namespace

LONG RebuildPileRecords(CKsarObj& site, LONG nProfile)
{
  for (INT_PTR i = 0; i < site.m_arrPile.GetSize(); ++i)
    delete site.m_arrPile[i];
  site.m_arrPile.RemoveAll();
  return site.ComputePile(nProfile);
}

std::vector<SPileTable> SplitPileTables(LONG n, LONG c, BOOL bOneTable)
{
  std::vector<SPileTable> tables;
  if (n <= 0)
    return tables;
  if (bOneTable)
  {
    tables.push_back({0, n + 2, TRUE});
    return tables;
  }
  c = std::min(std::max(c, kMinPileTableCols), n + 2);
  const LONG step = c - 1;
  const LONG count = (n + step - 1) / step + (n % step == 0 ? 1 : 0);
  for (LONG t = 0, f = 0; t < count; ++t, f += step)
  {
    const LONG remaining = n - f;
    const LONG m = remaining < step ? remaining + 2 : c;
    tables.push_back({f, m, f + m == n + 2});
  }
  return tables;
}

void CKsarPageGeneral::DrawPileTableSheet(CSkedra& sheet, const CKsarPageInfo& info)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj& site = *GetSite();
  const COutDrawingOptionData& opt = *GetOption();
  const double S = m_dSheetScale;
  const LONG k = info.m_nIndex;
  if (RebuildPileRecords(site, k) == 0)
    return;
  const double s = GetScaleByKind(kScaleKindPileTable);
  // Without the section the table's label column starts 10 mm inside the frame.
  CDPoint origin((kZorazFrameLeft + 10.0) * S, 550.0 * S);
  if (opt.m_bDrawProPile)
  {
    CSkedra section = NewPieceCanvas(sheet, s);
    CDRect rc;
    DrawProfile(rc, &section, 0, k);
    MoveLowerLeftToOrigin(section);
    const CDRect e = PlaceSheetPiece(set, sheet, section, s, S, CDPoint(100.0, 350.0), 10051, "종단면도");
    CString title;
    if (site.m_arrOptProfile.GetSize() > 0)
      title.Format("%s 종단면도-%s", site.GetName().GetString(), info.m_strTitle.GetString());
    else
      title.Format("%s 종단면도", site.GetName().GetString());
    CSkedra titleCanvas = NewPieceCanvas(sheet, S);
    PlaceSheetTitle(set, sheet, titleCanvas, title, s, 1, CDPoint(e.left / S, e.bottom / S + 20.0), S, 11051,
                    "종단면도 제목");
    origin = CDPoint(e.left, e.top - 30.0 * S);
  }
  GetScaleByKind(kScaleKindPileTable);
  DrawPileTable(&sheet, k, origin.x, origin.y);
}

CKsarObj* CKsarPageGeneral::DrawPileTable(CSkedra* pDom, LONG, double x, double y)
{
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSite || !pOpt || !pDom)
    return nullptr;
  CKsarOutDrawStd& set = *GetSet();
  const double S = GetScaleByKind(kScaleKindSheet);
  const double s = GetScaleByKind(kScaleKindPileTable);
  const LONG n = pSite->GetPileSize();
  const std::vector<SPileTable> tables =
      SplitPileTables(n, GetTableCount(pOpt->m_nPileTableCols, 1, kDefaultCols), pOpt->m_bDrawProPile);
  const CProgressSteps steps(static_cast<int>(tables.size()), 0, 100);
  CKsarPile total;
  double dDown = 0.0;
  for (std::size_t t = 0; t < tables.size(); ++t)
  {
    CSkedra table = NewPieceCanvas(*pDom, s);
    CDPoint p(0.0, 0.0);
    DrawPileTableHead(&table, p);
    DrawPileTableBody(&table, tables[t].nFirst, tables[t].nCols, p, total);
    table.RedrawByScale(S / s, 1);
    table.SetCalcExtRect();
    const CDRect e = table.GetExtRect();
    // The table's upper-left corner at the origin, each next table below the one before.
    const CDRect placed = PlaceMovedPiece(set, *pDom, table, CDPoint(x - e.left, y - dDown - e.bottom),
                                          10130 + static_cast<LONG>(t), "파일 천공표");
    dDown += placed.bottom - placed.top + kTableGap;
    CString text;
    text.Format("측면파일%d_천공표 출력완료", static_cast<int>(t + 1));
    set.GetPageMng().SetProgressData(text, steps.Percent(static_cast<int>(t + 1)));
  }
  return pSite;
}

void FillDrillTableHead(CGridSkedraEx& grid, const char* szFirstRow, double rowHeight, double w0, double w1)
{
  grid.SetGridLines(3);
  grid.SetRowCount(kRows);
  grid.SetColumnCount(2);
  for (int r = 0; r < kRows; ++r)
    grid.SetRowHeight(r, rowHeight);
  grid.SetColumnWidth(0, w0);
  grid.SetColumnWidth(1, w1);
  for (int r = 0; r < kRows; ++r)
  {
    if (r >= 3 && r <= 7)
      grid.SetTextMatrix(r, 1, kHeadRows[r], 9);
    else
    {
      grid.SetTextMatrix(r, 0, r == 0 ? szFirstRow : kHeadRows[r], 9);
      grid.SetMergeCol(r, 0, 1, 1);
    }
  }
  grid.SetTextMatrix(3, 0, "천\n \n \n공\n \n \n길\n \n \n이", 9);
  grid.SetMergeRow(3, 7, 0, 1);
}

void CKsarPageGeneral::DrawPileTableHead(CSkedra* pDom, CDPoint& origin)
{
  const CKsarObj* pSite = GetSite();
  if (!pSite || pSite->GetPileSize() == 0)
    return;
  CGridSkedraEx grid(pDom);
  GetSet()->m_pPelmoOptionStd->SetEnvType(&grid, kEnvTable, 0, -1);
  const double u = grid.GetScaleDim();
  FillDrillTableHead(grid, "측점", 16.0 * u, 5.0 * u, 20.0 * u);
  grid.SetBasePoint(origin);
  grid.Draw(1, 1);
  origin.x += 25.0 * u;
  *pDom << grid;
}

void CKsarPageGeneral::DrawPileTableBody(CSkedra* pDom, LONG nFirst, LONG nCols, CDPoint& origin,
                                         CKsarPile& total)
{
  const CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSite || !pOpt || nCols <= 0)
    return;
  CGridSkedraEx grid(pDom);
  GetSet()->m_pPelmoOptionStd->SetEnvType(&grid, kEnvTable, 0, -1);
  const double width = FillDrillTableBody(grid, *pSite, nFirst, nCols,
                                          pOpt->m_bDrawProPile ? EPileColumns::UnderProfile : EPileColumns::Fixed, total);
  grid.SetBasePoint(origin);
  grid.Draw(1, 1);
  GetSet()->m_pPelmoOptionStd->SetEnvType(&grid, kEnvFrame, 0, -1);
  grid.DrawOutLine();
  origin.x += width;
  *pDom << grid;
}

double FillDrillTableBody(CGridSkedraEx& grid, const CKsarObj& site, LONG nFirst, LONG nCols, EPileColumns layout,
                          CKsarPile& total)
{
  const bool bProPile = layout != EPileColumns::Fixed;
  if (nCols <= 0)
    return 0.0;
  const LONG n = site.GetPileSize();
  const int k = nFirst + nCols == n + 2 ? 2 : 1;
  const int p = static_cast<int>(nCols) - k;
  const double u = grid.GetScaleDim();
  grid.SetRowCount(kRows);
  grid.SetColumnCount(static_cast<int>(nCols));
  CKsarPile sub;
  for (int i = 0; i < p; ++i)
  {
    const CKsarPile* pPile = PileAt(site, nFirst + i);
    if (!pPile)
      continue;
    WriteColumn(grid, i, *pPile, 0, layout == EPileColumns::UnderProfileCentred ? TextOffset(site, nFirst + i) : 0.0);
    sub += *pPile;
  }
  total += sub;
  grid.SetTextMatrix(0, p, "소\n \n \n계", 9);
  WriteColumn(grid, p, sub, 1);
  if (k == 2)
  {
    grid.SetTextMatrix(0, p + 1, "합\n \n \n계", 9);
    WriteColumn(grid, p + 1, total, 1);
  }
  for (int r = 0; r < kRows; ++r)
    grid.SetRowHeight(r, 16.0 * u);
  for (int c = 0; c < nCols; ++c)
    grid.SetColumnWidth(c, 10.0 * u);
  // With the section above, the columns follow the piles' spacings (model length, mm); a single
  // pile has no spacing and keeps the default width.
  const CKsarPile* p0 = PileAt(site, 0);
  const CKsarPile* p1 = PileAt(site, 1);
  const double first = p0 && p1 ? p1->m_dStation - p0->m_dStation : 0.0;
  if (bProPile && first > 0.0)
  {
    for (int c = 0; c < nCols; ++c)
      grid.SetColumnWidth(c, first * kMmPerM);
    double previous = first;
    for (int j = 1; j < p; ++j)
    {
      const CKsarPile* a = PileAt(site, nFirst + j - 1);
      const CKsarPile* b = PileAt(site, nFirst + j);
      double spacing = a && b ? b->m_dStation - a->m_dStation : 0.0;
      if (spacing <= 0.0)
        spacing = previous;
      if (layout == EPileColumns::UnderProfileCentred)
      {
        // The pile's own two spacings; the site's last pile keeps the first width.
        const CKsarPile* c = PileAt(site, nFirst + j + 1);
        if (!b || !c)
          break;
        double after = c->m_dStation - b->m_dStation;
        if (after <= 0.0)
          after = spacing;
        grid.SetColumnWidth(j, (spacing + after) / 2.0 * kMmPerM);
        previous = after;
        continue;
      }
      grid.SetColumnWidth(j, (previous + spacing) / 2.0 * kMmPerM);
      previous = spacing;
    }
  }
  double width = 0.0;
  for (int c = 0; c < nCols; ++c)
    width += grid.GetColumnWidth(c);
  return width;
}
