/*
 * Lets the user reorder a list of titles and hands the new order back through the page library's
 * dialog factory. The factory's runner copies the caller's titles into the dialog, and DoModal
 * fills the list box from them. While the dialog is open the list box alone holds the changing
 * order; OnOK reads it back into m_titles, and the runner then copies that to the caller.
 * InstallPageSortDlg has to run before the page library asks for the dialog.
 */
#include "View2D/PageSortDlg.h"

#include "Frame/PopupTemplate.h"
#include "ProjectSetup/TemplateItem.h"

#include "Dialog/DataExchange.h"
#include "PageSortDialog.h"
#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
const CSize kSize{220, 160};

// The controls of the dialog.
void PlaceControls(CTemplateLayout& layout)
{
  const int nButtonLeft = kSize.cx - kTemplateMargin - kTemplateButtonWidth;
  const int nBottom = kSize.cy - kTemplateMargin;
  layout.Place(TemplateItem(CPageSortDlg::IDC_TITLES, DialogItemKind::ListBox, "", LBS_NOTIFY | WS_VSCROLL),
               CRect(kTemplateMargin, kTemplateMargin, nButtonLeft - kTemplateGap, nBottom));
  int nTop = kTemplateMargin;
  const auto button = [&](UINT nID, DialogItemKind kind, const char* pszCaption)
  {
    layout.Place(TemplateItem(nID, kind, pszCaption),
                 CRect(nButtonLeft, nTop, nButtonLeft + kTemplateButtonWidth, nTop + kTemplateButtonHeight));
    nTop += kTemplateButtonHeight + kTemplateGap;
  };
  button(CPageSortDlg::IDC_UP, DialogItemKind::PushButton, "위로");
  button(CPageSortDlg::IDC_DOWN, DialogItemKind::PushButton, "아래로");
  // Restarts the column from the bottom: two button heights and one gap are reserved, so the
  // second button ends exactly on nBottom.
  nTop = nBottom - 2 * kTemplateButtonHeight - kTemplateGap;
  button(IDOK, DialogItemKind::DefPushButton, "확인");
  button(IDCANCEL, DialogItemKind::PushButton, "취소");
}

class CPageSortRunner : public IPageSortDialog
{
public:
  BOOL Run(CStringArray& titles) override
  {
    CPageSortDlg dlg;
    dlg.m_titles.Copy(titles);
    // Any result but IDOK leaves the caller's array as it was.
    if (dlg.DoModal() != IDOK)
      return FALSE;
    titles.Copy(dlg.m_titles);
    return TRUE;
  }
};
} // namespace

const CMessageMap* CPageSortDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPageSortDlg>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_UP, &CPageSortDlg::OnUp)
                                     .OnBnClicked(IDC_DOWN, &CPageSortDlg::OnDown)
                                     .Build();
  return &map;
}

CPageSortDlg::CPageSortDlg() : CDialog(IDD)
{
  RegisterPopupTemplate(IDD, "도면 순서", kSize, PlaceControls);
}

void CPageSortDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TITLES, m_list);
}

BOOL CPageSortDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  for (INT_PTR i = 0; i < m_titles.GetSize(); ++i)
    m_list.AddString(m_titles[i]);
  m_list.SetCurSel(m_titles.GetSize() > 0 ? 0 : -1);
  return TRUE;
}

void CPageSortDlg::MoveSelected(int nStep)
{
  const int nFrom = m_list.GetCurSel();
  const int nTo = nFrom + nStep;
  // LB_ERR is -1, so a step down with no selection would give nTo = 0 and pass the range test;
  // nFrom needs its own check.
  if (nFrom == LB_ERR || nTo < 0 || nTo >= m_list.GetCount())
    return;
  CString strTitle;
  m_list.GetText(nFrom, strTitle);
  // After the deletion, nTo is the right insert index in both directions. Moving B down in A, B, C
  // leaves A, C, and inserting at 2 gives A, C, B.
  m_list.DeleteString(static_cast<UINT>(nFrom));
  m_list.InsertString(nTo, strTitle);
  m_list.SetCurSel(nTo);
}

void CPageSortDlg::OnOK()
{
  // The list must be read before the base OnOK ends the dialog.
  m_titles.RemoveAll();
  for (int i = 0; i < m_list.GetCount(); ++i)
  {
    CString strTitle;
    m_list.GetText(i, strTitle);
    m_titles.Add(strTitle);
  }
  CDialog::OnOK();
}

void InstallPageSortDlg()
{
  InstallPageSortDialogFactory([] { return std::make_unique<CPageSortRunner>(); });
}
