// The earthwork account of a site in a report grid: per section its distance and, per soil class,
// the cut area and volume and the floor width and quantity, with the totals of both volumes.
#include "Site/KsarOutBMObj.h"

#include "Earthwork/EarthworkRules.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"

#include "Grid/GridCtrlMng.h"

#include <algorithm>
#include <vector>

namespace
{
// Lays out the earthwork account grid, computes its figures and writes them in. The figures are
// built without touching the grid, so they can be used elsewhere as plain numbers. Layout and
// filling share one column scheme: two fixed columns, then a pair per soil for the cut, then a
// pair per soil for the floor. The grid must be laid out before it is filled, because the filling
// step neither sizes it nor writes headings.
constexpr int kHeaderRows = 3;
constexpr int kColumnWidth = 80;
constexpr COLORREF kBodyBk = RGB(253, 250, 255);
constexpr COLORREF kText = RGB(0, 0, 0);

CString Fixed3(double d)
{
  CString s;
  s.Format("%3.3f", d);
  return s;
}
} // namespace

void CKsarOutBMObj::SetGridDataEarthWorkAccount(CGridCtrlMng* pGrid) const
{
  if (!pGrid || !m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const int S = static_cast<int>(m_pTempObj->m_arrTogongSoilName.GetSize());
  const int n = static_cast<int>(m_pTempObj->GetTogongSize());
  // Sections get one row each plus a closing totals row: 5 sections give 5 + 3 + 1 = 9 rows.
  // Without sections only the headings remain.
  const int nRows = n > 0 ? n + kHeaderRows + 1 : kHeaderRows;
  // With 3 soils there are 14 columns: 0 and 1 fixed, 2 to 7 for the cut, 8 to 13 for the floor.
  const int nCols = 4 * S + 2;
  pGrid->SetGridDefault(0, 0, 0, 0, 1, 0);
  pGrid->SetRowCount(nRows);
  pGrid->SetColumnCount(nCols);
  pGrid->SetFixedRowCount(kHeaderRows);
  pGrid->SetFixedColumnCount(2);
  for (int r = 0; r < nRows; ++r)
    for (int c = 0; c < nCols; ++c)
    {
      pGrid->SetItemBkColour(r, c, r < kHeaderRows ? pGrid->GetFixedBkColor() : kBodyBk);
      pGrid->SetItemFgColour(r, c, kText);
    }
  pGrid->SetTextMatrix(0, 0, "측 점", GRID_FORMAT_DEFAULT);
  pGrid->SetMergeRow(0, kHeaderRows - 1, 0);
  pGrid->SetTextMatrix(0, 1, "거 리", GRID_FORMAT_DEFAULT);
  pGrid->SetMergeRow(0, kHeaderRows - 1, 1);
  if (S > 0)
  {
    pGrid->SetTextMatrix(0, 2, "절 토", GRID_FORMAT_DEFAULT);
    pGrid->SetMergeCol(0, 2, 2 * S + 1);
    pGrid->SetTextMatrix(0, 2 * S + 2, "면고르기", GRID_FORMAT_DEFAULT);
    pGrid->SetMergeCol(0, 2 * S + 2, 4 * S + 1);
  }
  for (int j = 0; j < S; ++j)
  {
    const CString& strSoil = m_pTempObj->m_arrTogongSoilName[j];
    // Each soil name heads a pair of columns in both blocks; for S = 3 and j = 1 these pairs start
    // at columns 4 and 10.
    for (int nBlock : {2, 2 * S + 2})
    {
      const int c = nBlock + 2 * j;
      pGrid->SetTextMatrix(1, c, strSoil, GRID_FORMAT_DEFAULT);
      pGrid->SetMergeCol(1, c, c + 1);
    }
    pGrid->SetTextMatrix(2, 2 + 2 * j, "A", GRID_FORMAT_DEFAULT);
    pGrid->SetTextMatrix(2, 3 + 2 * j, "V", GRID_FORMAT_DEFAULT);
    pGrid->SetTextMatrix(2, 2 * S + 2 + 2 * j, "L", GRID_FORMAT_DEFAULT);
    pGrid->SetTextMatrix(2, 2 * S + 3 + 2 * j, "D", GRID_FORMAT_DEFAULT);
  }
  for (int c = 0; c < nCols; ++c)
    pGrid->SetColumnWidth(c, kColumnWidth);
}

// Returns empty values when there is no site or standard data. Keys that lead to no section are
// passed over, so there may be fewer rows than keys.
CEarthWorkAccountValues CKsarOutBMObj::GetEarthWorkAccountValues() const
{
  CEarthWorkAccountValues values;
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return values;
  values.soilNames.Copy(m_pTempObj->m_arrTogongSoilName);
  CStringArray keys;
  m_pTempObj->GetArrKeyEarthWorkByIdx(keys);
  const INT_PTR S = values.soilNames.GetSize();
  const bool bEndAreas = bm::IsAverageEndAreas(*m_pTempObj);
  const double dFactor = bm::LevellingFactor(*m_pTempObj);
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    const CKsarTogongDanmyun* pSec = m_pTempObj->GetTogong(keys[k]);
    if (!pSec)
      continue;
    // A negative link order means there is no previous section; its arrays then stay empty and
    // count as 0 in the volumes.
    const CKsarTogongDanmyun* pPrev =
        pSec->m_nLinkOrder >= 0 ? m_pTempObj->GetTogong(pSec->m_nLinkOrder) : nullptr;
    CEarthWorkAccountRow row;
    row.nNumber = static_cast<int>(pSec->GetIndex()) + 1;
    // With average end areas the section of index 0 gets distance 0, which makes its volumes 0 as
    // well.
    const double d = bEndAreas && pSec->GetIndex() == 0 ? 0.0 : pSec->GetRangeValue();
    row.dDistance = d;
    CDoubleArray a, aPrev, l, lPrev;
    pSec->GetEarthWorkAreaData(a, -1);
    pSec->GetEarthWorkLowerSoilData(l);
    if (pPrev)
    {
      pPrev->GetEarthWorkAreaData(aPrev, -1);
      pPrev->GetEarthWorkLowerSoilData(lPrev);
    }
    // A volume over the section's distance: the mean with the previous section, or the section alone.
    auto volume = [&](const CDoubleArray& v, const CDoubleArray& vPrev, INT_PTR j)
    {
      // For a distance of 20 and areas of 14 here and 10 before, averaging gives 20 * (14 + 10) *
      // 0.5 = 240; the section alone gives 20 * 14 = 280.
      const double dPrev = j < vPrev.GetSize() ? vPrev[j] : 0.0;
      return bEndAreas ? d * (v[j] + dPrev) * 0.5 : d * v[j];
    };
    // Each soil of the section counts, as in the records; a soil the previous section lacks adds 0.
    for (INT_PTR j = 0; j < std::min<INT_PTR>(S, a.GetSize()); ++j)
    {
      row.a.push_back(a[j]);
      row.v.push_back(volume(a, aPrev, j));
    }
    for (INT_PTR j = 0; j < std::min<INT_PTR>(S, l.GetSize()); ++j)
    {
      row.l.push_back(l[j]);
      // The levelling factor enters the floor quantity only; the cut volume above stays unscaled.
      row.d.push_back(volume(l, lPrev, j) * dFactor);
    }
    values.rows.push_back(std::move(row));
  }
  return values;
}

void CKsarOutBMObj::SetDataInitEarthWorkAccount(CGridCtrlMng* pGrid) const
{
  if (!pGrid)
    return;
  const CEarthWorkAccountValues values = GetEarthWorkAccountValues();
  if (values.rows.empty())
    return;
  // Rows hold at most S entries per soil array, so the totals sized here can be indexed by a row's
  // own length.
  const int S = values.GetSoilCount();
  std::vector<double> cutTotal(S, 0.0);
  std::vector<double> floorTotal(S, 0.0);
  int r = kHeaderRows;
  for (const CEarthWorkAccountRow& row : values.rows)
  {
    // Rows beyond the laid-out grid are dropped instead of being written outside it.
    if (r >= pGrid->GetRowCount())
      break;
    CString strNo;
    strNo.Format("No.%2d", row.nNumber);
    pGrid->SetTextMatrix(r, 0, strNo, GRID_FORMAT_DEFAULT);
    pGrid->SetTextMatrix(r, 1, Fixed3(row.dDistance), GRID_FORMAT_DEFAULT);
    for (size_t j = 0; j < row.a.size(); ++j)
    {
      // Totals add the unrounded values, so a printed total can differ in the last digit from the
      // sum of the printed figures.
      cutTotal[j] += row.v[j];
      pGrid->SetTextMatrix(r, 2 + 2 * static_cast<int>(j), Fixed3(row.a[j]), GRID_FORMAT_DEFAULT);
      pGrid->SetTextMatrix(r, 3 + 2 * static_cast<int>(j), Fixed3(row.v[j]), GRID_FORMAT_DEFAULT);
    }
    for (size_t j = 0; j < row.l.size(); ++j)
    {
      floorTotal[j] += row.d[j];
      pGrid->SetTextMatrix(r, 2 * S + 2 + 2 * static_cast<int>(j), Fixed3(row.l[j]), GRID_FORMAT_DEFAULT);
      pGrid->SetTextMatrix(r, 2 * S + 3 + 2 * static_cast<int>(j), Fixed3(row.d[j]), GRID_FORMAT_DEFAULT);
    }
    ++r;
  }
  // The totals go directly below the last section written, and are left out if the grid has no row
  // there.
  if (r >= pGrid->GetRowCount())
    return;
  pGrid->SetTextMatrix(r, 0, "합계", GRID_FORMAT_DEFAULT);
  for (int j = 0; j < S; ++j)
  {
    pGrid->SetTextMatrix(r, 3 + 2 * j, Fixed3(cutTotal[j]), GRID_FORMAT_DEFAULT);
    pGrid->SetTextMatrix(r, 2 * S + 3 + 2 * j, Fixed3(floorTotal[j]), GRID_FORMAT_DEFAULT);
  }
}
