// CDlgAddPlate: the add-plate popup. The user picks a thickness and types B and H; the area and
// the section properties of the B x H rectangle follow every change; OK appends a plate to the
// catalogue's plate list of the plate kind (0 general, 1 tie cable, 2 rock bolt, 3 raker, 4 soil
// nail).
#pragma once

#include "Dialog/UserDialog.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"

class CKsarDBDefault;
class CKsarInputStd;

inline constexpr const char* kPlateSameThickness = "같은 두께의 플레이트가 이미 있습니다.";
inline constexpr const char* kPlateSizeNotPositive = "플레이트 B와 H는 0보다 커야 합니다.";

class CDlgAddPlate : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13038;

  CDlgAddPlate();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Appends the plate (refused with a message for B, H or t not above 0, or a general plate of
  // that thickness's name) and closes; an empty thickness closes without adding.
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Area (cm²), Ix, Iy (cm⁴), Zx, Zy (cm³) of the B x H rectangle (mm), rounded half up.
  void ComputeProperties();
  // The thickness (mm) at the start of a text such as "12mm"; 0 without an "m".
  static double ThicknessOfText(const CString& strText);

  CKsarInputStd* m_pStd = nullptr;
  LONG m_nPlateKind = 0;
  CString m_strThickness;
  double m_dB = 0;
  double m_dH = 0;
  double m_dArea = 0;
  double m_dWeight = 0;
  double m_dIx = 0;
  double m_dIy = 0;
  double m_dZx = 0;
  double m_dZy = 0;
  CXTFlatComboBox m_cbThickness;
  CButton m_btnOK;
  CButton m_btnCancel;

private:
  void OnSelchangeComboThickness();
  void OnChangeEditSize();
  CKsarDBDefault* Catalogue() const;
  void ResetValues();

  bool m_bShowing = false; // the values are being shown (their change notifications are ignored)
};
