// The quantity table of an earthwork section: excavation areas, levelling lengths and side-ditch
// areas per soil class, then the gravel fill and the perforated pipes of the side ditches.
#include "Set/KsarOutDrawStd.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr int    kGroupColumns   = 5;
constexpr int    kCodeTitle      = 10;
constexpr double kGravelDeduct   = 250.0 * 250.0 * 1.57e-6; // the pipe's share of a side ditch, m²
constexpr const char* kTextEmpty = "---";
// clang-format on

// One block of positions: its label, unit and one value per position (NaN: none).
struct CTogongBlock
{
  const char* szLabel;
  const char* szUnit;
  CDoubleArray values;
};

double ValueAt(const CDoubleArray& values, INT_PTR i)
{
  return i < values.GetSize() ? values[i] : std::nan("");
}

CString Positive(double value)
{
  CString text;
  if (std::isfinite(value) && value > 0.0)
    text.Format("%3.3f", value);
  return text;
}

class CTogongLayout
{
public:
  CTogongLayout(CGridSkedraEx& grid, int nRows) : m_grid(grid), m_nRows(nRows) {}

  // The next block's positions: each name, unit and positive value in its group and row; the label
  // merged over the block's rows in every group it occupies.
  void AddBlock(const CTogongBlock& block, const CStringArray& names)
  {
    const int nFirst = m_nNext;
    for (int k = 0; k < m_nRows; ++k)
    {
      const int p = m_nNext++;
      const int q = p / m_nRows, r = p % m_nRows + 1, c = q * kGroupColumns;
      m_grid.SetMergeCol(r, c + 1, c + 2, 1);
      m_grid.SetTextMatrix(r, c + 1, names[k]);
      m_grid.SetTextMatrix(r, c + 3, block.szUnit);
      const CString value = Positive(ValueAt(block.values, k));
      if (!value.IsEmpty())
        m_grid.SetTextMatrix(r, c + 4, value);
    }
    for (int p = nFirst; p < m_nNext;)
    {
      const int q = p / m_nRows;
      const int last = std::min(m_nNext, (q + 1) * m_nRows) - 1;
      const int r1 = p % m_nRows + 1, r2 = last % m_nRows + 1;
      if (r2 > r1)
        m_grid.SetMergeRow(r1, r2, q * kGroupColumns, 1);
      m_grid.SetTextMatrix(r1, q * kGroupColumns, block.szLabel);
      p = last + 1;
    }
  }

  // A closing row: label over the label and name columns, unit and value.
  void AddRow(const char* szLabel, const char* szUnit, const CString& value)
  {
    const int p = m_nNext++;
    const int q = p / m_nRows, r = p % m_nRows + 1, c = q * kGroupColumns;
    m_grid.SetMergeCol(r, c, c + 2, 1);
    m_grid.SetTextMatrix(r, c, szLabel);
    m_grid.SetTextMatrix(r, c + 3, szUnit);
    m_grid.SetTextMatrix(r, c + 4, value.IsEmpty() ? CString(kTextEmpty) : value);
  }

private:
  CGridSkedraEx& m_grid;
  int m_nRows;
  int m_nNext = 0; // the next position, from 0
};
} // namespace

void CKsarOutDrawStd::DrawTogongTalbe(CSkedra* pDom, CString& strTitle, LONG nTemp, CString strKey)
{
  CKsarObj* pSite = GetSite(nTemp);
  CKsarTogongDanmyun* pSection = pSite ? pSite->GetTogong(strKey) : nullptr;
  COutDrawingOptionData* pOpt = pSection && m_pOptionStd ? m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
  if (!pDom || !pOpt)
    return;
  if (pSite->m_arrTogongSoilName.GetSize() == 0)
    pSite->SetDataDefaultSoilName();
  const CStringArray& names = pSite->m_arrTogongSoilName;
  const int K = static_cast<int>(names.GetSize());
  pOpt->m_nTogongCount = K;
  if (K == 0)
    return;

  const BOOL bDitch = pSite->m_bCheckDrain;
  CTogongBlock areas{"터\n\n파\n\n기", "㎡", {}};
  pSection->GetEarthWorkAreaData(areas.values, -1);
  CTogongBlock levelling{"면\n고\n르\n기", "m", {}};
  pSection->GetEarthWorkLowerSoilData(levelling.values);
  CTogongBlock ditches{"측\n구\n터\n파\n기", "㎡", {}};
  double dDitchSum = 0.0;
  if (bDitch)
  {
    pSection->GetImportExcave(&names, &ditches.values);
    for (INT_PTR i = 0; i < ditches.values.GetSize(); ++i)
      if (std::isfinite(ditches.values[i]))
        dDitchSum += ditches.values[i];
  }

  const int N = 2 * K + (bDitch ? K : 0);
  const int nGroups = (N + 2 + K - 1) / K;
  const double s = pDom->GetScaleDim();
  CSheetTable table(*this, *pDom, s, CDPoint(0.0, 0.0));
  CGridSkedraEx& grid = table.Grid();
  grid.SetRowCount(K + 1);
  grid.SetColumnCount(nGroups * kGroupColumns);
  for (int q = 0; q < nGroups; ++q)
  {
    const double widths[kGroupColumns] = {10, 10, 25, 10, 25};
    for (int c = 0; c < kGroupColumns; ++c)
      grid.SetColumnWidth(q * kGroupColumns + c, widths[c] * s);
  }
  for (int r = 1; r <= K; ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c)
      grid.SetTextMatrix(r, c, kTextEmpty);
  grid.SetMergeCol(0, 0, grid.GetColumnCount() - 1, 1);
  grid.SetTextMatrix(0, 0, strTitle, kCodeTitle);

  CTogongLayout layout(grid, K);
  layout.AddBlock(areas, names);
  layout.AddBlock(levelling, names);
  if (bDitch)
    layout.AddBlock(ditches, names);
  CString gravel;
  if (bDitch)
    gravel.Format("%3.3f", std::max(0.0, dDitchSum - kGravelDeduct));
  layout.AddRow("자  갈  채  움", "㎡", gravel);
  CString pipes;
  pipes.Format("%2d", (pSection->m_nSideIndex[0] >= 0 ? 1 : 0) + (pSection->m_nSideIndex[1] >= 0 ? 1 : 0));
  layout.AddRow("유  공  간", "ea", pipes);

  table.SetRowHeights(8.0, 12.0);
  grid.Draw(1, 1);
  *pDom << grid;
}
