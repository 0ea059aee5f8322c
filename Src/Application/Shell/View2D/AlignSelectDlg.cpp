#include "View2D/AlignSelectDlg.h"

#include "ProjectSetup/TemplateItem.h"

#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
const char* const kAlignNames[CAlignSelectDlg::kAlignCount] = {
    "왼쪽 맞춤",   "가운데 맞춤",  "오른쪽 맞춤", "위쪽 맞춤",   "세로 가운데 맞춤",
    "아래쪽 맞춤", "가로 등간격",  "세로 등간격", "가로로 붙이기", "세로로 붙이기"};
constexpr int kColumnWidth = 80;
constexpr int kRowHeight = 12;

void RegisterTemplate()
{
  if (CResourceTable::Get().FindDialogTemplate(CAlignSelectDlg::IDD))
    return;
  constexpr int nRows = CAlignSelectDlg::kAlignCount / 2;
  const int nButtonsTop = kTemplateMargin + nRows * (kRowHeight + kTemplateGap) + kTemplateGap;
  CDialogTemplate t;
  t.nIDD = CAlignSelectDlg::IDD;
  t.strCaption = "객체 정렬";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = CSize(2 * kTemplateMargin + 2 * kColumnWidth + kTemplateGap,
                 nButtonsTop + kTemplateButtonHeight + kTemplateMargin);
  CTemplateLayout layout(t, TemplateBottomBar::None);
  for (int i = 0; i < CAlignSelectDlg::kAlignCount; ++i)
  {
    // Two columns: the alignments in the left one, the spacings and attachments in the right one.
    const int nColumn = i < nRows ? 0 : 1;
    const int nRow = i % nRows;
    const int nLeft = kTemplateMargin + nColumn * (kColumnWidth + kTemplateGap);
    const int nTop = kTemplateMargin + nRow * (kRowHeight + kTemplateGap);
    layout.Place(TemplateItem(CAlignSelectDlg::IDC_FIRST_ALIGN + i, DialogItemKind::AutoRadioButton, kAlignNames[i],
                      i == 0 ? WS_GROUP : 0),
                 CRect(nLeft, nTop, nLeft + kColumnWidth, nTop + kRowHeight));
  }
  const int nRight = t.size.cx - kTemplateMargin;
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"),
               CRect(nRight - kTemplateButtonWidth, nButtonsTop, nRight, nButtonsTop + kTemplateButtonHeight));
  const int nOkRight = nRight - kTemplateButtonWidth - kTemplateGap;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"),
               CRect(nOkRight - kTemplateButtonWidth, nButtonsTop, nOkRight, nButtonsTop + kTemplateButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CAlignSelectDlg::CAlignSelectDlg() : CDialog(IDD)
{
  RegisterTemplate();
}

BOOL CAlignSelectDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  const int nAlign = m_nAlign >= 0 && m_nAlign < kAlignCount ? m_nAlign : 0;
  CheckRadioButton(IDC_FIRST_ALIGN, IDC_FIRST_ALIGN + kAlignCount - 1, IDC_FIRST_ALIGN + nAlign);
  return TRUE;
}

void CAlignSelectDlg::OnOK()
{
  const int nChecked = GetCheckedRadioButton(IDC_FIRST_ALIGN, IDC_FIRST_ALIGN + kAlignCount - 1);
  m_nAlign = nChecked >= static_cast<int>(IDC_FIRST_ALIGN) ? nChecked - static_cast<int>(IDC_FIRST_ALIGN) : 0;
  CDialog::OnOK();
}
