#include "View2D/AlignSelectDlg.h"

#include "Frame/PopupTemplate.h"
#include "ProjectSetup/TemplateItem.h"

#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
const char* const kAlignNames[CAlignSelectDlg::kAlignCount] = {
    "왼쪽 맞춤",   "가운데 맞춤",  "오른쪽 맞춤", "위쪽 맞춤",   "세로 가운데 맞춤",
    "아래쪽 맞춤", "가로 등간격",  "세로 등간격", "가로로 붙이기", "세로로 붙이기"};
constexpr int kColumnWidth = 80;
constexpr int kRowHeight = 12;

constexpr int kRows = CAlignSelectDlg::kAlignCount / 2;
constexpr int kButtonsTop = kTemplateMargin + kRows * (kRowHeight + kTemplateGap) + kTemplateGap;
const CSize kSize{2 * kTemplateMargin + 2 * kColumnWidth + kTemplateGap,
                  kButtonsTop + kTemplateButtonHeight + kTemplateMargin};

// The controls of the dialog.
void PlaceControls(CTemplateLayout& layout)
{
  for (int i = 0; i < CAlignSelectDlg::kAlignCount; ++i)
  {
    // Two columns: the alignments in the left one, the spacings and attachments in the right one.
    const int nColumn = i < kRows ? 0 : 1;
    const int nRow = i % kRows;
    const int nLeft = kTemplateMargin + nColumn * (kColumnWidth + kTemplateGap);
    const int nTop = kTemplateMargin + nRow * (kRowHeight + kTemplateGap);
    layout.Place(TemplateItem(CAlignSelectDlg::IDC_FIRST_ALIGN + i, DialogItemKind::AutoRadioButton, kAlignNames[i],
                      i == 0 ? WS_GROUP : 0),
                 CRect(nLeft, nTop, nLeft + kColumnWidth, nTop + kRowHeight));
  }
  const int nRight = kSize.cx - kTemplateMargin;
  layout.Place(
      TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"),
      CRect(nRight - kTemplateButtonWidth, kButtonsTop, nRight, kButtonsTop + kTemplateButtonHeight));
  const int nOkRight = nRight - kTemplateButtonWidth - kTemplateGap;
  layout.Place(
      TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"),
      CRect(nOkRight - kTemplateButtonWidth, kButtonsTop, nOkRight, kButtonsTop + kTemplateButtonHeight));
}
} // namespace

CAlignSelectDlg::CAlignSelectDlg() : CDialog(IDD)
{
  RegisterPopupTemplate(IDD, "객체 정렬", kSize, PlaceControls);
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
