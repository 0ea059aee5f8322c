// CKsarDrawDBData::DrawBMTable: the fabrication items of one catalogue member as a grid: one row per
// item (work, size, length or mark, count, unit, total and surcharged weights) and the total row
// when the list ends in the table.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Fabrication/VolumnBM.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr LONG kTableTextEnv = 55;
constexpr LONG kTableFrameEnv = 53;

// "%.3f" of a finite value above 0; empty otherwise, so a damaged weight never prints "nan".
CString Positive3(double value)
{
  CString text;
  if (std::isfinite(value) && value > 0.0)
    text.Format("%.3f", value);
  return text;
}

double FiniteOrZero(double value)
{
  return std::isfinite(value) ? value : 0.0;
}

} // namespace

LONG CKsarDrawDBData::DrawBMTable(CSkedra* pDom, LONG nFirst, LONG nRows, CDPoint origin,
                                  const CVolumnBMArray& items, int bShade, CString strTitle, CBasicConcInfo*,
                                  LONG, double dScale)
{
  const LONG N = static_cast<LONG>(items.GetSize());
  if (!pDom || N == 0 || nFirst < 0)
    return 0;
  const CPelmoOptionStd* pOptions = m_pDBDrawStd ? m_pDBDrawStd->m_pPelmoOptionStd : nullptr;
  CGridSkedraEx grid(pDom);
  grid.SetScaleDim(dScale);
  SelectEnv(m_pDBDrawStd, &grid, kTableTextEnv);
  const double d = grid.GetScaleDim();
  const double f = 1.5 * d;
  grid.SetTextAlignHorz(2);
  grid.TextOut(origin.x + 110.0 * f, origin.y + 3.0 * f, "(개소당)");
  grid.SetBasePoint(origin);
  grid.SetMargin(5.0);
  const double widths[] = {20, 28, 12, 10, 15, 15, 15};
  grid.SetColumnCount(7);
  double width = 0.0;
  for (int c = 0; c < 7; ++c)
  {
    grid.SetColumnWidth(c, widths[c] * f);
    width += widths[c] * f;
  }
  const LONG R = std::max<LONG>(std::min<LONG>(nRows, N + 1), 0);
  grid.SetRowCount(static_cast<int>(R) + 1);
  const char* header[] = {"공 종", "규 격\n(mm)", "길 이\n(M)", "개 수", "개당중량\n(Kgf/ea)", "총중량\n(Kgf)",
                          "비 고\n(+10%)"};
  const int codes[] = {9, 17, 17, 9, 17, 17, 17};
  for (int c = 0; c < 7; ++c)
    grid.SetTextMatrix(0, c, header[c], codes[c]);

  double dTotal = 0.0, dTotalAdd = 0.0;
  LONG k = nFirst;
  int i = 1;
  for (; i <= R && k < N; ++i, ++k)
  {
    const CVolumnBM* p = items.GetAt(k);
    if (!p)
      continue;
    grid.SetTextMatrix(i, 0, p->m_strName);
    grid.SetTextMatrix(i, 1, p->m_strSpec);
    const CString length = Positive3(p->m_dLength);
    grid.SetTextMatrix(i, 2, length.IsEmpty() ? p->m_strMark : length);
    CString count;
    if (p->m_nCount >= 1)
      count.Format("%d", static_cast<int>(p->m_nCount));
    grid.SetTextMatrix(i, 3, count);
    grid.SetTextMatrix(i, 4, Positive3(p->m_dUnitWeight));
    grid.SetTextMatrix(i, 5, Positive3(p->m_dWeight));
    grid.SetTextMatrix(i, 6, Positive3(p->m_dWeightAdd));
    dTotal += FiniteOrZero(p->m_dWeight);
    dTotalAdd += FiniteOrZero(p->m_dWeightAdd);
  }
  if (k >= N)
  {
    // The list ended in the table: the total follows the last item, on a row of its own when the
    // items filled every reserved row.
    if (i >= grid.GetRowCount())
      grid.SetRowCount(i + 1);
    grid.SetTextMatrix(i, 0, "총   계");
    grid.SetMergeCol(i, 0, 1, 1);
    grid.SetTextMatrix(i, 2, "", 12);
    grid.SetTextMatrix(i, 3, "");
    grid.SetTextMatrix(i, 4, "");
    grid.SetTextMatrix(i, 5, Positive3(dTotal));
    grid.SetTextMatrix(i, 6, Positive3(dTotalAdd));
    grid.SetRowCount(i + 1);
  }
  else
    grid.SetRowCount(i);
  for (int r = 0; r < grid.GetRowCount(); ++r)
    grid.SetRowHeight(r, 9.0 * d);
  grid.SetRowHeight(0, 18.0 * d);
  if (pOptions && pOptions->GetEnvCount() > kTableTextEnv)
    if (const CPelmoEnvDef* pEnv = pOptions->GetEnv(kTableTextEnv))
      grid.SetTextWidthFactor(pEnv->text.dWidthFactor);
  grid.Draw(0, 1);
  *pDom << grid;
  SelectEnv(m_pDBDrawStd, &grid, kTableFrameEnv);
  grid.DrawOutLine();
  if (bShade)
    grid.DrawOutLineShade(255);
  if (!strTitle.IsEmpty())
  {
    SelectEnv(m_pDBDrawStd, &grid, kTableTextEnv);
    grid.SetTextAlignHorz(2);
    grid.TextOut(origin.x + width, origin.y - (grid.GetRowCount() + 1) * 9.0 * d - 1.5 * grid.GetTextHeight(1),
                 strTitle);
  }
  *pDom << grid;
  return k;
}
