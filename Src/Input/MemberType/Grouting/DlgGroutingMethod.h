// CDlgGroutingMethod: the grouting method popup of the grouting page's method button. It shows the
// catalogue's method table one method per column with a radio row bound to the grouting type's
// method; the diameter and C.T.C rows are edited in the table. OK writes the edited numbers into
// the table, then gives the grouting type the chosen method's name and, for its current wall
// type, the method's spacing and diameter in metres; Cancel writes nothing.
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Grid/GridCtrlMng.h"

class CKsarDBDefault;
class CKsarDBGrouting;
class CKsarInputStd;

class CDlgGroutingMethod : public CUserDialog
{
public:
  static constexpr UINT IDD = 13066;
  static constexpr UINT IDC_GRID = 14208;
  // The grid's rows: the radio row, the read-only description rows, then the edited numbers.
  static constexpr int kRadioRow = 1;
  static constexpr int kDiameterRow = 9;
  static constexpr int kSpacingRow = 10;

  CDlgGroutingMethod();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CKsarInputStd* m_pStd = nullptr;
  LONG m_nGroutingIndex = 0; // the grouting type edited, set by the page before the opening
  CButton m_btnOK;
  CButton m_btnCancel;
  CGridCtrlMng m_Grid;

private:
  CKsarDBDefault* Catalogue() const;
  CKsarDBGrouting* GetGrouting() const;
  void SetGridData();
};
