// The columns of the wall reinforcement grids (the reinforcement popup and the slurry editor of the
// side-pile popup): two title rows (a null lower title repeats the upper one) over one row of bound
// cells, strengths shown in the project's unit of "kgf/cm²", bar diameters as rebar cells.
#pragma once

#include "String.h"

class CGridCtrlMng;
class CKsarDataStd;

class CRebarGridColumns
{
public:
  // Cells go into nValueRow; the strength titles name the unit of pData (kgf/cm² without one).
  CRebarGridColumns(CGridCtrlMng& grid, int nValueRow, const CKsarDataStd* pData);

  // The next column's titles and width; its index.
  int Column(const CString& strTop, const char* pszBottom, int nWidth);
  // A strength titled by the format with the unit, shown in that unit and stored in kgf/cm².
  void Strength(const char* pszFormat, double* pValue, int nDecimals, int nWidth);
  void Number(const char* pszTop, const char* pszBottom, double* pValue, int nDecimals, int nWidth);
  // A bar diameter under "Dia".
  void Diameter(const char* pszTop, double* pValue, int nWidth);

private:
  CGridCtrlMng& m_grid;
  int m_nValueRow;
  int m_nColumn = 0;
  CString m_strUnit;
};
