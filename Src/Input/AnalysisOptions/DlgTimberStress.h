// CDlgTimberStress: the allowable stresses of timber (dialog 13152). The user picks one of four
// timber groups from the table picture of the project's design code and unit system, or enters
// both values; the group is stored in the project root at once, the two stresses on "확인".
#pragma once

#include "Dialog/UserDialog.h"

class CKsarDataStd;
class CKsarInputStd;

class CDlgTimberStress : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13152;
  // The radios of groups 0-3 and of user input (4).
  static constexpr UINT kRadioIds[] = {14262, 14269, 14273, 14276, 14278};
  static constexpr UINT IDC_BENDING = 14705;
  static constexpr UINT IDC_SHEAR = 14706;
  // The pictures of the SI tables (codes 0-2, code 3) and the gravitational ones.
  static constexpr UINT IDC_PICTURE_SI = 14708;
  static constexpr UINT IDC_PICTURE_SI_DIRECT = 14707;
  static constexpr UINT IDC_PICTURE = 14709;
  static constexpr UINT IDC_PICTURE_DIRECT = 14710;
  static constexpr UINT IDC_CODE_LABEL = 14712;
  static constexpr UINT IDC_CODE_LIST = 14711;
  static constexpr int kUserKind = 4;

  CDlgTimberStress();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The stresses a group shows in the unit system of the root (gravitational kgf/cm², SI MPa):
  // the table pair of the root's timber design code, or the stored pair for user input.
  static void GetKindStress(const CKsarDataStd& root, int nKind, double& dBending, double& dShear);

  CKsarInputStd* m_pStd = nullptr; // not owned
  int m_nKind = -1;                // the chosen group
  double m_dBending = 0.0;         // shown in the edits
  double m_dShear = 0.0;

private:
  CKsarDataStd* Root() const;
  void OnRadioClicked();
  // Enables the edits for user input and shows the group's stresses.
  void ShowKind();
};
