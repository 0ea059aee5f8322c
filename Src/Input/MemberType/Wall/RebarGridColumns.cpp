// The columns of the wall reinforcement grids.
#include "MemberType/Wall/RebarGridColumns.h"

#include "Root/KsarDataStd.h"

#include "Grid/GridCtrlMng.h"

namespace
{
// Builds a reinforcement grid from left to right: the methods that add a value let Column write
// both title cells and move m_nColumn on, then bind the value in m_nValueRow of that column. The
// order of the calls is therefore the order of the columns.
constexpr const char* kStressUnit = "kgf/cm²";
constexpr const char* kDiameterPrompt = "주철근 지름";
} // namespace

CRebarGridColumns::CRebarGridColumns(CGridCtrlMng& grid, int nValueRow, const CKsarDataStd* pData)
    : m_grid(grid), m_nValueRow(nValueRow),
      m_strUnit(pData ? pData->GetStringUnitType(kStressUnit, 0) : CString(kStressUnit))
{
}

int CRebarGridColumns::Column(const CString& strTop, const char* pszBottom, int nWidth)
{
  m_grid.AddCell(0, m_nColumn, strTop);
  m_grid.AddCell(1, m_nColumn, pszBottom ? CString(pszBottom) : strTop);
  m_grid.SetColumnWidth(m_nColumn, nWidth);
  return m_nColumn++;
}

void CRebarGridColumns::Strength(const char* pszFormat, double* pValue, int nDecimals, int nWidth)
{
  CString strTitle;
  // The format needs exactly one %s, which takes the unit text.
  strTitle.Format(CString(pszFormat), m_strUnit.GetString());
  // Column runs while the arguments are evaluated, so its title cells come first and the value
  // cell is the last one added, the one SetCellDec and SetCellUnit then refer to.
  m_grid.AddCell(m_nValueRow, Column(strTitle, nullptr, nWidth), pValue);
  m_grid.SetCellDec(nDecimals);
  m_grid.SetCellUnit(kStressUnit, m_strUnit);
}

void CRebarGridColumns::Number(const char* pszTop, const char* pszBottom, double* pValue, int nDecimals,
                               int nWidth)
{
  m_grid.AddCell(m_nValueRow, Column(pszTop, pszBottom, nWidth), pValue);
  m_grid.SetCellDec(nDecimals);
}

void CRebarGridColumns::Diameter(const char* pszTop, double* pValue, int nWidth)
{
  m_grid.AddCell(m_nValueRow, Column(pszTop, "Dia", nWidth), pValue, GRID_FORMAT_DEFAULT, 0, kDiameterPrompt,
                 GRID_KIND_REBAR);
}
