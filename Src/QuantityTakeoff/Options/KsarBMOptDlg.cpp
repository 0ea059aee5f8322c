// The quantity option dialog: its template, the sheet in the frame, the site choice and OK.
#include "Options/KsarBMOptDlg.h"

#include "Options/OptionTemplate.h"

#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// Runs in each constructor call, before the dialog's window exists, because the base class is
// handed just the template id. Registering the same content again changes nothing.
void RegisterTemplate()
{
  COptionTemplate t(CKsarBMOptDlg::IDD, "수량산출옵션", 330, 334,
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
  t.Label("가시설 선택", 8, 8, 44).Combo(CKsarBMOptDlg::IDC_COMBO_SITE, 54, 7, 200);
  // This group box is a placeholder: with WS_VISIBLE off it is never seen, and OnInitDialog reads
  // its rectangle to place the sheet.
  CDialogItem frame;
  frame.nID = CKsarBMOptDlg::IDC_FRAME_SHEET;
  frame.kind = DialogItemKind::GroupBox;
  frame.rect = CRect(6, 24, 324, 310);
  frame.dwStyleOff = WS_VISIBLE;
  t.Item(frame);
  CDialogItem ok;
  ok.nID = IDOK;
  ok.kind = DialogItemKind::DefPushButton;
  ok.strCaption = "확인";
  ok.rect = CRect(214, 314, 264, 328);
  // Cancel starts as a copy of OK, so whatever is set on OK above carries over unless it is reset
  // below.
  CDialogItem cancel = ok;
  cancel.nID = IDCANCEL;
  cancel.kind = DialogItemKind::PushButton;
  cancel.strCaption = "취소";
  cancel.rect = CRect(270, 314, 320, 328);
  t.Item(ok).Item(cancel).Register();
}
} // namespace

const CMessageMap* CKsarBMOptDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CKsarBMOptDlg>(CDialog::GetThisMessageMap())
                                     .OnCbnSelChange(IDC_COMBO_SITE, &CKsarBMOptDlg::OnSelchangeSite)
                                     .Build();
  return &map;
}

CKsarBMOptDlg::CKsarBMOptDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
  RegisterTemplate();
}

CKsarBMOptDlg::~CKsarBMOptDlg()
{
  // The window goes while this class and its members still exist; after this body the sheet and
  // the edit copies are destroyed.
  if (GetSafeHwnd())
    DestroyWindow();
}

BOOL CKsarBMOptDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  CWnd* pFrame = GetDlgItem(IDC_FRAME_SHEET);
  if (!pFrame || !m_pOutBMStd)
    return FALSE;
  // Each opening makes fresh copies, so edits dropped by an earlier cancel do not return. The
  // sheet holds a raw pointer to them, so m_pEdit has to outlive it.
  m_pEdit = std::make_unique<CKsarBMOptEdit>(*m_pOutBMStd);
  m_pSheet = std::make_unique<CKsarOutBMSheet>("옵션", this);
  m_pSheet->SetOutBMStd(m_pOutBMStd);
  m_pSheet->SetOptEdit(m_pEdit.get());
  m_arrSite.clear();
  if (auto* pList = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMBO_SITE)))
  {
    pList->ResetContent();
    // Sites with an empty text get no list entry, so an entry number is not a site index. With
    // sites 0, 1, 2 and site 1 empty, m_arrSite is {0, 2} and entry 1 means site 2.
    for (LONG i = 0; i < m_pEdit->GetSiteCount(); ++i)
      if (CString text = m_pEdit->GetSiteText(i); !text.IsEmpty())
      {
        pList->AddString(text);
        m_arrSite.push_back(i);
      }
    pList->SetCurSel(m_arrSite.empty() ? -1 : 0);
  }
  m_nIdxSite = m_arrSite.empty() ? -1 : m_arrSite.front();
  m_pSheet->SetIdxSite(m_nIdxSite);
  if (!m_pSheet->Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT))
  {
    m_pSheet.reset();
    return FALSE;
  }
  // The dialog's own buttons end it; the sheet's stay hidden.
  for (UINT nID : {IDOK, IDCANCEL})
    if (CWnd* pButton = m_pSheet->GetDlgItem(static_cast<int>(nID)))
      pButton->ShowWindow(SW_HIDE);
  // GetWindowRect answers in screen coordinates, while a child is placed in its parent's client
  // coordinates, hence the conversion.
  CRect frame;
  pFrame->GetWindowRect(&frame);
  ScreenToClient(&frame);
  m_pSheet->MoveWindow(&frame);
  if (CTabCtrl* pTab = m_pSheet->GetTabControl())
  {
    pTab->ModifyStyle(0, TCS_MULTILINE);
    CRect tab;
    pTab->GetWindowRect(&tab);
    m_pSheet->ScreenToClient(&tab);
    // The left margin is repeated on the right: a tab at left 6 in a frame 400 wide becomes 388
    // wide.
    pTab->MoveWindow(tab.left, tab.top, frame.Width() - 2 * tab.left, tab.Height());
  }
  // A property sheet creates a page's window when the page is first activated, and SavePages skips
  // pages without one. Going from 5 down to 0 leaves the first page in front.
  for (int i = CKsarOutBMSheet::kPages - 1; i >= 0; --i)
    m_pSheet->SetActivePage(i);
  return TRUE;
}

BOOL CKsarBMOptDlg::SavePages()
{
  if (!m_pSheet)
    return TRUE;
  // The shown page first, so that leaving it for a page with a refused field asks nothing more.
  const int nActive = m_pSheet->GetActiveIndex();
  // With page 2 shown the order is 2, 5, 4, 3, 1, 0.
  std::vector<int> order = {nActive};
  for (int i = CKsarOutBMSheet::kPages - 1; i >= 0; --i)
    if (i != nActive)
      order.push_back(i);
  for (int i : order)
  {
    CKsarBMOptPage* pPage = m_pSheet->GetOptPage(i);
    if (!pPage || !pPage->GetSafeHwnd())
      continue;
    // A page must be in front before it is saved, so that a refusal shows its field to the user.
    if (i != m_pSheet->GetActiveIndex() && !m_pSheet->SetActivePage(i))
      return FALSE;
    if (!pPage->SavePage())
      return FALSE;
  }
  // Reached after full success; on a refusal the refusing page stays in front.
  m_pSheet->SetActivePage(nActive);
  return TRUE;
}

void CKsarBMOptDlg::LoadPages()
{
  if (!m_pSheet)
    return;
  for (int i = 0; i < CKsarOutBMSheet::kPages; ++i)
    m_pSheet->GetOptPage(i)->LoadPage();
}

void CKsarBMOptDlg::OnSelchangeSite()
{
  auto* pList = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMBO_SITE));
  if (!pList)
    return;
  const int nEntry = pList->GetCurSel();
  const LONG nSite = nEntry >= 0 && nEntry < static_cast<int>(m_arrSite.size())
                         ? m_arrSite[static_cast<std::size_t>(nEntry)]
                         : -1;
  if (nSite == m_nIdxSite)
    return;
  // Saving comes before the site index changes; otherwise the values on the pages would land in
  // the copy of the newly chosen site.
  if (!SavePages())
  {
    // The site shown keeps its pages until the refused field is mended.
    const auto it = std::find(m_arrSite.begin(), m_arrSite.end(), m_nIdxSite);
    // The list already shows the new entry here, so it is set back. With m_arrSite {0, 2} and site
    // 2 shown, that is entry 1. SetCurSel sends no selection message, so this handler does not run
    // again.
    pList->SetCurSel(it == m_arrSite.end() ? -1 : static_cast<int>(it - m_arrSite.begin()));
    return;
  }
  m_nIdxSite = nSite;
  // The pages must know the new site before LoadPages reads from its copy.
  if (m_pSheet)
    m_pSheet->SetIdxSite(nSite);
  LoadPages();
}

void CKsarBMOptDlg::OnOK()
{
  if (m_pSheet)
  {
    // A refusal keeps the dialog open and the manager unchanged, since Store runs after the last
    // page has passed.
    if (!SavePages())
      return;
    if (m_pEdit && m_pOutBMStd)
      m_pEdit->Store(*m_pOutBMStd);
  }
  EndDialog(IDOK);
}
