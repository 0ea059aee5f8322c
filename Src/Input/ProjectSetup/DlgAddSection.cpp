// The add-section popup: its template, the enabled edits per kind, the recompute on leaving a
// dimension and the checks of OK.
#include "ProjectSetup/DlgAddSection.h"

#include "ProjectSetup/TemplateItem.h"
#include "ProjectSetup/PopupButtons.h"
#include "ProjectSetup/SectionProperties.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "Skedra/Skedra.h"

#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <array>

namespace
{
// clang-format off
enum : UINT
{
  IDC_NAME = 14249, IDC_H = 14255, IDC_B = 14253, IDC_T1 = 14260, IDC_T2 = 14274, IDC_R1 = 14281,
  IDC_R2 = 14294, IDC_D = 14344, IDC_A = 14303, IDC_W = 14325, IDC_IX = 14327, IDC_IY = 14329,
  IDC_RX = 14331, IDC_RY = 14333, IDC_SX = 14335, IDC_SY = 14338,
};
struct FieldRow { UINT nID; const char* pszLabel; };
// The rows are laid out from top to bottom in this order, and their count sets the height of the
// dialog.
const FieldRow kFields[] = {
    {IDC_NAME, "공칭 치수     "}, {IDC_H, "높이(mm)    "}, {IDC_B, "폭(mm )    "}, {IDC_T1, "두께(t1,mm)"},
    {IDC_T2, "두께(t2,mm)"}, {IDC_R1, "반지름(r1,mm)"}, {IDC_R2, "반지름(r2,mm)"}, {IDC_D, "직경(D,mm)"},
    {IDC_A, "단면적(A,cm^2)"}, {IDC_W, "단위무게(W)"}, {IDC_IX, "단면2차모멘트 (Ix)"},
    {IDC_IY, "단면2차모멘트 (Iy)"}, {IDC_RX, "단면2차반경 (ix)"}, {IDC_RY, "단면2차반경 (iy)"},
    {IDC_SX, "단면계수 (Sx)"}, {IDC_SY, "단면계수 (Sy)"},
};
// These are the edits that OnInitDialog enables or disables by kind. The name and the section
// properties stay editable for all kinds.
const std::array<UINT, 7> kDimensions = {IDC_H, IDC_B, IDC_T1, IDC_T2, IDC_R1, IDC_R2, IDC_D};
// The index is the shape kind of category 0, so the order must agree with the cases of
// IsDimensionEnabled: 3 and 4 are the angles, 6 is the pipe.
const std::array<const char*, 7> kCaptions = {
    "H형강 데이터 추가", "H형강말뚝 데이터 추가", "I형강 데이터 추가", "등변 L형강 데이터 추가",
    "부등변 L형강 데이터 추가", "ㄷ형강 데이터 추가", "강관 데이터 추가"};
// clang-format on

// The fields on the left, the preview beside them.
constexpr int kFieldsWidth = 220;
constexpr int kViewWidth = 200;

// Builds the template in code and puts it in the resource table under IDD. The constructor calls
// this, so the template is there before the dialog window is created from it.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgAddSection::IDD;
  // Sixteen fields at 16 units plus 40 for the rest give a height of 296, and the width is 220 +
  // 200 = 420.
  t.size = CSize(kFieldsWidth + kViewWidth, 16 * static_cast<int>(std::size(kFields)) + 40);
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.SetLabelWidth(90);
  for (const FieldRow& f : kFields)
    layout.Row(f.pszLabel, TemplateItem(f.nID, DialogItemKind::Edit), 100);
  // The preview is a custom control: its window class name must match a registered class, and
  // DoDataExchange ties the control to m_view through the same ID.
  CDialogItem view = TemplateItem(CDlgAddSection::IDC_VIEW, DialogItemKind::Custom);
  view.strClassName = "CSkedraView";
  layout.Place(view, CRect(kFieldsWidth, kTemplateMargin, t.size.cx - kTemplateMargin,
                           t.size.cy - 2 * kTemplateMargin - kTemplateButtonHeight));
  PlacePopupButtons(layout, t, "확인", "취소");
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgAddSection::GetThisMessageMap()
{
  static const CMessageMap map = []
  {
    CMessageMapBuilder<CDlgAddSection> builder(CDialog::GetThisMessageMap());
    // These four dimensions rebuild the nominal size as well as the properties when the user
    // leaves them, which replaces a name typed by hand.
    for (UINT nID : {IDC_B, IDC_H, IDC_T1, IDC_T2})
      builder.OnEnKillFocus(nID, &CDlgAddSection::OnKillFocusNamed);
    for (UINT nID : {IDC_R1, IDC_R2})
      builder.OnEnKillFocus(nID, &CDlgAddSection::OnKillFocusRadius);
    // Leaving a property or the name stores the edits without recomputing, so a value typed by
    // hand is not overwritten at that moment. Leaving one of the dimensions above later can still
    // replace it.
    for (UINT nID : {IDC_A, IDC_W, IDC_IX, IDC_IY, IDC_RX, IDC_RY, IDC_SX, IDC_SY, IDC_NAME})
      builder.OnEnKillFocus(nID, &CDlgAddSection::OnKillFocusValue);
    return builder.Build();
  }();
  return &map;
}

CDlgAddSection::CDlgAddSection(CWnd* pParent) : CDialog(IDD, pParent)
{
  RegisterTemplate();
}

CString CDlgAddSection::GetCaption(int nCategory, int nKind)
{
  if (nCategory == 1)
    return "PS강재 데이터 추가";
  if (nCategory == 2)
    return "강널말뚝 데이터 추가";
  // The range test guards the array index: kind 6 gives the last caption, while 7 or -1 falls
  // through to the empty string.
  if (nCategory == 0 && nKind >= 0 && nKind < static_cast<int>(kCaptions.size()))
    return kCaptions[static_cast<std::size_t>(nKind)];
  return CString();
}

BOOL CDlgAddSection::IsDimensionEnabled(int nCategory, int nKind, UINT nID)
{
  // The kind has a meaning for steel shapes alone, so the other categories keep all dimensions
  // enabled.
  if (nCategory != 0)
    return TRUE;
  switch (nKind)
  {
  // H shapes have one fillet radius and no diameter, so R2 and D are closed.
  case 0:
  case 1:
    return nID != IDC_D && nID != IDC_R2;
  case 2:
  case 5:
    return nID != IDC_D;
  // Angles have a single thickness, so T2 is closed together with D, while both radii stay open.
  case 3:
  case 4:
    return nID != IDC_D && nID != IDC_T2;
  case 6:
    // A pipe is described by wall thickness and diameter. This case lists what is open, whereas
    // the cases above list what is closed.
    return nID == IDC_T1 || nID == IDC_D;
  default:
    return TRUE;
  }
}

BOOL CDlgAddSection::OnInitDialog()
{
  // The base class goes first because its exchange fills the edits and attaches m_view, which
  // DrawPreview below needs.
  CDialog::OnInitDialog();
  for (UINT nID : kDimensions)
    if (CWnd* pEdit = GetDlgItem(static_cast<int>(nID)))
      pEdit->EnableWindow(IsDimensionEnabled(m_nCategory, m_nKind, nID));
  SetWindowText(GetCaption(m_nCategory, m_nKind));
  DrawPreview();
  return TRUE;
}

void CDlgAddSection::DrawPreview()
{
  // Without a view window there is no canvas to draw on, so the call does nothing.
  if (!m_view.GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_view.GetSkedra();
  // The canvas keeps its entities between calls, so the old shape is removed before the new one is
  // drawn. For categories 1 and 2 it stays empty.
  pCanvas->ClearEtt();
  pCanvas->SetScaleDim(100.0);
  if (m_nCategory == 0)
  {
    const CSectionValues& v = m_values;
    // Without an input manager the three settings objects are passed as null instead of being read
    // through a null pointer.
    drawing_entry::DrawSteelShape(m_pStd ? m_pStd->GetOptionStd() : nullptr,
                                  m_pStd ? m_pStd->GetDataStd() : nullptr,
                                  m_pStd ? m_pStd->GetDBDataStd() : nullptr, pCanvas, m_nKind, v.m_dH, v.m_dB,
                                  v.m_dT1, v.m_dT2, v.m_dR1, v.m_dR2);
  }
  m_view.ZoomAll();
}

BOOL CDlgAddSection::PreTranslateMessage(MSG* pMsg)
{
  // Enter moves to the next field; it never closes the popup.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    pMsg->wParam = VK_TAB;
  // The base class does the keyboard navigation, so the key has to be changed before this call for
  // Enter to act as Tab.
  return CDialog::PreTranslateMessage(pMsg);
}

void CDlgAddSection::DoDataExchange(CDataExchange* pDX)
{
  // The same list serves both directions: UpdateData(TRUE) reads the edits into m_values and
  // UpdateData(FALSE) writes them back.
  CDialog::DoDataExchange(pDX);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
  CSectionValues& v = m_values;
  DDX_Text(pDX, IDC_NAME, v.m_strName);
  DDX_Text(pDX, IDC_H, v.m_dH);
  DDX_Text(pDX, IDC_B, v.m_dB);
  DDX_Text(pDX, IDC_T1, v.m_dT1);
  DDX_Text(pDX, IDC_T2, v.m_dT2);
  DDX_Text(pDX, IDC_R1, v.m_dR1);
  DDX_Text(pDX, IDC_R2, v.m_dR2);
  DDX_Text(pDX, IDC_D, v.m_dD);
  DDX_Text(pDX, IDC_A, v.m_dA);
  DDX_Text(pDX, IDC_W, v.m_dW);
  DDX_Text(pDX, IDC_IX, v.m_dIx);
  DDX_Text(pDX, IDC_IY, v.m_dIy);
  DDX_Text(pDX, IDC_RX, v.m_dix);
  DDX_Text(pDX, IDC_RY, v.m_diy);
  DDX_Text(pDX, IDC_SX, v.m_dSx);
  DDX_Text(pDX, IDC_SY, v.m_dSy);
}

// Reads the edits, derives the dependent values in m_values, writes them back and redraws. If an
// edit can't be read, it stops before anything is computed or drawn.
void CDlgAddSection::Recompute(BOOL bName)
{
  if (!UpdateData(TRUE))
    return;
  if (m_nCategory == 0)
  {
    ComputeSectionProperties(m_nKind, m_values);
    if (bName)
      m_values.m_strName = MakeNominalSize(m_nKind, m_values);
  }
  else if (bName)
    m_values.m_strName.Empty();
  // The computed values exist only in m_values until this call shows them. The preview follows
  // because it draws from the same members.
  UpdateData(FALSE);
  DrawPreview();
}

void CDlgAddSection::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  // Steel shapes alone are checked. On a failure the return skips the base OnOK, so the popup
  // stays open with the focus on T2 and the input kept.
  if (m_nCategory == 0 && !IsSectionConsistent(m_nKind, m_values))
  {
    AfxMessageBox(kInconsistent, MB_OK | MB_ICONWARNING);
    if (CWnd* pEdit = GetDlgItem(IDC_T2))
      pEdit->SetFocus();
    return;
  }
  // The size column keeps the multiplication sign of the catalogue's own rows.
  m_values.m_strSize.Format("%g×%g", m_values.m_dH, m_values.m_dB);
  // The base call closes the popup, so the size text must be set before it: H 300 and B 150 give
  // "300×150" for the caller to read.
  CDialog::OnOK();
}
