// The add-plate popup: template, the properties of the rectangle and the append to a plate list.
#include "MemberType/Popup/DlgAddPlate.h"

#include "InputNumber.h"
#include "KsarInputStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Text/Rounding.h"
#include "Units/CentimetreUnits.h"

#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"


namespace
{
// clang-format off
constexpr UINT IDC_PLATE_THICKNESS = 14267;
struct CEditRow { UINT nID; const char* pszLabel; };
const CEditRow kEdits[] = {
    {14360, "플레이트 B (mm)"}, {14368, "플레이트 H (mm)"}, {14303, "플레이트 단면적 (㎠)"},
    {14305, "플레이트 단위중량 (kg/m)"}, {14307, "플레이트 단면2차모멘트(Ix) (cm^4)"},
    {14309, "플레이트 단면2차모멘트(Iy) (cm^4)"}, {14311, "플레이트 단면계수(Zx) (cm^3)"},
    {14313, "플레이트 단면계수(Zy) (cm^3)"}};
const char* const kThicknesses[] = {"8mm", "10mm", "12mm", "14mm", "16mm", "18mm", "20mm",
                                    "22mm", "24mm", "26mm", "28mm", "30mm", "32mm"};
// clang-format on

CDialogItem TemplateItem(UINT nID, DialogItemKind kind, const char* caption = "")
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  return item;
}

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgAddPlate::IDD;
  t.strCaption = "플레이트 추가";
  t.size = {193, 176};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.SetLabelWidth(120);
  layout.Row("플레이트 두께 (mm)", TemplateItem(IDC_PLATE_THICKNESS, DialogItemKind::ComboBox));
  for (const CEditRow& e : kEdits)
    layout.Row(e.pszLabel, TemplateItem(e.nID, DialogItemKind::Edit));
  const int y = t.size.cy - kTemplateMargin - kTemplateButtonHeight;
  const int x = t.size.cx - kTemplateMargin - 2 * kTemplateButtonWidth - kTemplateGap;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"),
               CRect(x, y, x + kTemplateButtonWidth, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"),
               CRect(x + kTemplateButtonWidth + kTemplateGap, y, x + 2 * kTemplateButtonWidth + kTemplateGap,
                     y + kTemplateButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A plate list of the catalogue by plate kind: count, entry, resize (appends default plates).
struct CPlateList
{
  LONG (CKsarDBDefault::*pfnSize)() const;
  CDBMatPlate* (CKsarDBDefault::*pfnGet)(LONG) const;
  void (CKsarDBDefault::*pfnMake)(LONG);
};
// clang-format off
const CPlateList kPlateLists[] = {
    {&CKsarDBDefault::GetPlateSize, &CKsarDBDefault::GetPlate, &CKsarDBDefault::MakeTempPlate},
    {&CKsarDBDefault::GetPlateTieSize, &CKsarDBDefault::GetPlateTie, &CKsarDBDefault::MakeTempPlateTie},
    {&CKsarDBDefault::GetPlateRockBoltSize, &CKsarDBDefault::GetPlateRockBolt, &CKsarDBDefault::MakeTempPlateRockBolt},
    {&CKsarDBDefault::GetPlateRakerSize, &CKsarDBDefault::GetPlateRaker, &CKsarDBDefault::MakeTempPlateRaker},
    {&CKsarDBDefault::GetPlateSoilNailSize, &CKsarDBDefault::GetPlateSoilNail, &CKsarDBDefault::MakeTempPlateSoilNail},
};
// clang-format on

BOOL IsPlateNameTaken(const CKsarDBDefault& db, const CPlateList& list, const CString& strName)
{
  for (LONG i = 0; i < (db.*list.pfnSize)(); ++i)
    if ((db.*list.pfnGet)(i)->m_strName == strName)
      return TRUE;
  return FALSE;
}

// A free name: the name itself, else "<name>_1", "<name>_2", ...
CString FreePlateName(const CKsarDBDefault& db, const CPlateList& list, const CString& strName)
{
  if (!IsPlateNameTaken(db, list, strName))
    return strName;
  CString strCandidate;
  for (int n = 1;; ++n)
  {
    strCandidate.Format("%s_%d", strName.GetString(), n);
    if (!IsPlateNameTaken(db, list, strCandidate))
      return strCandidate;
  }
}
} // namespace

const CMessageMap* CDlgAddPlate::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDlgAddPlate>(CUserDialog::GetThisMessageMap())
                                     .OnCbnSelChange(IDC_PLATE_THICKNESS, &CDlgAddPlate::OnSelchangeComboThickness)
                                     .OnEnChange(14360, &CDlgAddPlate::OnChangeEditSize)
                                     .OnEnChange(14368, &CDlgAddPlate::OnChangeEditSize)
                                     .Build();
  return &map;
}

CDlgAddPlate::CDlgAddPlate() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgAddPlate::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_PLATE_THICKNESS, m_cbThickness);
  double* values[] = {&m_dB, &m_dH, &m_dArea, &m_dWeight, &m_dIx, &m_dIy, &m_dZx, &m_dZy};
  for (std::size_t i = 0; i < std::size(kEdits); ++i)
    DDX_Text(pDX, static_cast<int>(kEdits[i].nID), *values[i]);
}

BOOL CDlgAddPlate::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  ResetValues();
  m_cbThickness.ResetContent();
  for (const char* p : kThicknesses)
    m_cbThickness.AddString(p);
  m_cbThickness.SetCurSel(0);
  m_strThickness = kThicknesses[0];
  m_bShowing = true;
  UpdateData(FALSE);
  m_bShowing = false;
  return TRUE;
}

void CDlgAddPlate::ResetValues()
{
  m_dB = m_dH = m_dArea = m_dWeight = m_dIx = m_dIy = m_dZx = m_dZy = 0;
}

void CDlgAddPlate::OnSelchangeComboThickness()
{
  const int n = m_cbThickness.GetCurSel();
  if (n >= 0)
    m_cbThickness.GetLBText(n, m_strThickness);
}

void CDlgAddPlate::ComputeProperties()
{
  const double b = m_dB * kCmPerMm;
  const double h = m_dH * kCmPerMm;
  m_dArea = RoundHalfUp(b * h, 2);
  m_dIx = RoundHalfUp(b * h * h * h / 12.0, 3);
  m_dIy = RoundHalfUp(h * b * b * b / 12.0, 3);
  m_dZx = RoundHalfUp(b * h * h / 6.0, 3);
  m_dZy = RoundHalfUp(h * b * b / 6.0, 3);
}

void CDlgAddPlate::OnChangeEditSize()
{
  // Showing the computed values changes the edits again; that change is not the user's. A text
  // being typed that is no number yet (empty, a lone sign) computes nothing and shows no message.
  if (m_bShowing)
    return;
  CString strB;
  CString strH;
  GetDlgItemText(14360, strB);
  GetDlgItemText(14368, strH);
  if (!ParseInputNumber(strB, m_dB) || !ParseInputNumber(strH, m_dH))
    return;
  // The typed unit weight is kept when the values are shown again.
  CString strWeight;
  GetDlgItemText(14305, strWeight);
  ParseInputNumber(strWeight, m_dWeight);
  ComputeProperties();
  m_bShowing = true;
  UpdateData(FALSE);
  m_bShowing = false;
}

double CDlgAddPlate::ThicknessOfText(const CString& strText)
{
  const int n = strText.Find("m");
  if (n < 0)
    return 0.0;
  double t = 0.0;
  return ParseInputNumber(strText.Left(n), t) ? t : 0.0;
}

CKsarDBDefault* CDlgAddPlate::Catalogue() const
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}

void CDlgAddPlate::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  CKsarDBDefault* pDB = Catalogue();
  if (m_strThickness.IsEmpty() || !pDB || m_nPlateKind < 0 || m_nPlateKind >= LONG(std::size(kPlateLists)))
  {
    EndDialog(IDOK);
    return;
  }
  const double t = ThicknessOfText(m_strThickness);
  if (m_dB <= 0 || m_dH <= 0 || t <= 0)
  {
    AfxMessageBox(kPlateSizeNotPositive, MB_OK | MB_ICONWARNING);
    return;
  }
  const CPlateList& list = kPlateLists[m_nPlateKind];
  CString strName;
  if (m_nPlateKind == 0)
  {
    strName.Format("pl-%s", m_strThickness.GetString());
    if (IsPlateNameTaken(*pDB, list, strName))
    {
      AfxMessageBox(kPlateSameThickness, MB_OK | MB_ICONWARNING);
      return;
    }
  }
  else
  {
    strName.Format("PL-%.0fx%.0fx%.0f", m_dB, m_dH, t);
    strName = FreePlateName(*pDB, list, strName);
  }
  const LONG n = (pDB->*list.pfnSize)();
  (pDB->*list.pfnMake)(n + 1);
  CDBMatPlate& plate = *(pDB->*list.pfnGet)(n);
  plate.m_strName = strName;
  plate.m_dH = m_dH;
  plate.m_dB = m_dB;
  plate.m_dT = t;
  plate.m_dArea = m_dArea;
  plate.m_dWeight = m_dWeight;
  plate.m_dIx = m_dIx;
  plate.m_dIy = m_dIy;
  plate.m_dZx = m_dZx;
  plate.m_dZy = m_dZy;
  EndDialog(IDOK);
}

void CDlgAddPlate::OnCancel()
{
  ResetValues();
  m_bShowing = true;
  if (GetSafeHwnd())
    UpdateData(FALSE);
  m_bShowing = false;
  EndDialog(IDCANCEL);
}

BOOL CDlgAddPlate::PreTranslateMessage(MSG* pMsg)
{
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    pMsg->wParam = VK_TAB;
  return CUserDialog::PreTranslateMessage(pMsg);
}
