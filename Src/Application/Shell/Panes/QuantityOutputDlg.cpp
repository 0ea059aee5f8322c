/*
 * Runs a pane whose tree is a view of the nodes and checks held by the active document's quantity
 * link. The link is asked for again in each operation, so a change of document needs no
 * registration here, and a null link is tolerated. User actions change the link first and then
 * rebuild the tree through FillTree, which raises a flag that keeps selection changes during the
 * rebuild from showing nodes. Layout is held back in the same way until OnInitDialog has attached
 * the controls.
 */
#include "Panes/QuantityOutputDlg.h"

#include "EntryLinks/QuantityLink.h"
#include "ProjectSetup/TemplateItem.h"

#include "Dialog/DataExchange.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Tree/TreeTypes.h"
#include "Window/Messages.h"
#include "Window/Styles.h"

#include <iterator>

namespace
{
// "&&" shows one "&".
constexpr const char* kTabCaptions[CQuantityOutputDlg::kKinds] = {
  "총괄수량집계", "흙막이공&&복공", "강재집계", "지반보강공", "E/A&&R/B&&T/C", "토공", "계측",
};
constexpr const char* kWaitingStatus = "수량산출서 출력 대기......";
constexpr SHORT kItemHeight = 18;
const CSize kSize{126, 324};
constexpr int kButtonRowTop = 305;
constexpr int kEdge = 2;

void RegisterTemplate()
{
  // The resource table is shared by the program, so a second pane finds the template already
  // registered and adds nothing.
  if (CResourceTable::Get().FindDialogTemplate(CQuantityOutputDlg::IDD))
    return;
  CDialogTemplate t;
  t.nIDD = CQuantityOutputDlg::IDD;
  t.dwStyle = WS_CHILD;
  t.size = kSize;
  t.strFontFace = "굴림";
  t.nFontPoints = 9;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(CQuantityOutputDlg::IDC_COMPUTE, DialogItemKind::PushButton, "수량산출"),
               CRect(kEdge, kEdge, kSize.cx - kEdge, 18));
  layout.Place(TemplateItem(CQuantityOutputDlg::IDC_TAB, DialogItemKind::TabStrip, "", TCS_MULTILINE),
               CRect(kEdge, 21, kSize.cx - kEdge, 45));
  layout.Place(TemplateItem(CQuantityOutputDlg::IDC_TREE, DialogItemKind::Tree, "",
                            TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_DISABLEDRAGDROP |
                                TVS_SHOWSELALWAYS | TVS_CHECKBOXES | TVS_TRACKSELECT | TVS_INFOTIP |
                                TVS_FULLROWSELECT | TVS_NONEVENHEIGHT | WS_BORDER),
               CRect(kEdge, 45, kSize.cx - kEdge, kButtonRowTop - 3));
  constexpr const char* kRules[] = {"전체", "해제", "반전", "산근", "집계"};
  // Integer division: (126 - 4) / 5 = 24. The buttons start at 2, 26, 50, 74 and 98, each 23 wide
  // with a gap of 1, and the last one ends at 121, inside the right edge at 124.
  const int nWidth = (kSize.cx - 2 * kEdge) / static_cast<int>(std::size(kRules));
  for (UINT i = 0; i < std::size(kRules); ++i)
  {
    const int nLeft = kEdge + static_cast<int>(i) * nWidth;
    // The captions must stay in the order of the consecutive ids from IDC_CHECK_ALL to
    // IDC_CHECK_SUM, because OnCheckRule turns the id back into a rule number.
    layout.Place(TemplateItem(CQuantityOutputDlg::IDC_CHECK_ALL + i, DialogItemKind::PushButton, kRules[i]),
                 CRect(nLeft, kButtonRowTop, nLeft + nWidth - 1, kSize.cy - kEdge));
  }
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

LRESULT CQuantityOutputDlg::CReportTree::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  // Stored before the base handling, so that a click notification raised from within it already
  // finds the new point.
  if (message == WM_LBUTTONDOWN)
    m_ptPress = PointOfLParam(lParam);
  return CTreeCtrl::DefWindowProc(message, wParam, lParam);
}

const CMessageMap* CQuantityOutputDlg::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CQuantityOutputDlg>(CXTResizeDialog::GetThisMessageMap())
          .OnSize(&CQuantityOutputDlg::OnSizePane)
          .OnDestroy(&CQuantityOutputDlg::OnDestroyPane)
          .OnBnClicked(IDC_COMPUTE, &CQuantityOutputDlg::Compute)
          .OnCommandRange(IDC_CHECK_ALL, IDC_CHECK_SUM, &CQuantityOutputDlg::OnCheckRule)
          .OnNotify(NM_CLICK, IDC_TREE, &CQuantityOutputDlg::OnTreeClick)
          .OnNotify(TVN_SELCHANGED, IDC_TREE, &CQuantityOutputDlg::OnTreeSelChanged)
          .OnNotify(TCN_SELCHANGE, IDC_TAB, &CQuantityOutputDlg::OnTabSelChange)
          .Build();
  return &map;
}

CQuantityOutputDlg::CQuantityOutputDlg(std::function<CQuantityLink*()> activeLink)
    : CXTResizeDialog(IDD, nullptr), m_activeLink(std::move(activeLink))
{
}

CQuantityLink* CQuantityOutputDlg::ActiveLink() const
{
  return m_activeLink ? m_activeLink() : nullptr;
}

BOOL CQuantityOutputDlg::CreatePane(CWnd* pParent)
{
  // The template has to be in the resource table before Create looks it up by its id.
  RegisterTemplate();
  return Create(IDD, pParent);
}

void CQuantityOutputDlg::DoDataExchange(CDataExchange* pDX)
{
  CXTResizeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TAB, m_Tab);
  DDX_Control(pDX, IDC_TREE, m_Tree);
}

BOOL CQuantityOutputDlg::OnInitDialog()
{
  CXTResizeDialog::OnInitDialog();
  // The tab rows and the tree are laid out by hand (the rows follow the width); the buttons keep
  // their distance to the bottom left corner.
  for (UINT nID = IDC_CHECK_ALL; nID <= IDC_CHECK_SUM; ++nID)
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  m_nCurrentKind = 0;
  UpdateData(FALSE);
  // Until this is set LayoutTabAndTree returns at once, so size messages that arrive during
  // creation do not move half-prepared controls.
  m_bLaidOut = TRUE;
  FillTree();
  FillTabs();
  // The tabs must exist by now, because their captions decide how many rows the strip needs.
  LayoutTabAndTree();
  return TRUE;
}

void CQuantityOutputDlg::OnSizePane(UINT nType, int cx, int cy)
{
  // The base class moves the check buttons first; the layout below then reads their new position
  // to find the tree's lower edge.
  CXTResizeDialog::OnSize(nType, cx, cy);
  LayoutTabAndTree();
}

void CQuantityOutputDlg::LayoutTabAndTree()
{
  // Size messages can arrive before the controls are attached and after OnDestroyPane has cleared
  // the flag.
  if (!m_bLaidOut || !m_Tab.GetSafeHwnd() || !m_Tree.GetSafeHwnd())
    return;
  CRect client;
  GetClientRect(&client);
  CRect strip;
  m_Tab.GetWindowRect(&strip);
  ScreenToClient(&strip);
  CRect buttons;
  if (CWnd* pButton = GetDlgItem(IDC_CHECK_ALL))
  {
    pButton->GetWindowRect(&buttons);
    ScreenToClient(&buttons);
  }
  else
    buttons = CRect(0, client.bottom, 0, client.bottom);
  // Mirrors the left margin on the right: with a left edge of 3 in a client width of 200 the strip
  // ends at 197.
  strip.right = client.right - strip.left;
  m_Tab.MoveWindow(&strip); // the new width first: it decides the rows
  CRect headers(0, 0, strip.Width(), 0);
  // AdjustRect turns a window rectangle into the display area below the headers. As the rectangle
  // starts at 0, its new top is the height of all tab rows, and the strip is then made exactly
  // that high.
  m_Tab.AdjustRect(FALSE, &headers);
  strip.bottom = strip.top + headers.top;
  m_Tab.MoveWindow(&strip);
  // The maximum keeps the height from going negative in a low pane: with the strip ending at 60
  // and the buttons starting at 50, the tree gets height 0.
  const CRect tree(strip.left, strip.bottom, strip.right, std::max(strip.bottom, buttons.top - 4));
  m_Tree.MoveWindow(&tree);
}

void CQuantityOutputDlg::OnDestroyPane()
{
  if (m_Tree.GetSafeHwnd())
    m_Tree.DeleteAllItems();
  m_bLaidOut = FALSE;
  CXTResizeDialog::OnDestroy();
}

BOOL CQuantityOutputDlg::PreTranslateMessage(MSG* pMsg)
{
  // Only remembers whether Ctrl is down, for ShowItem. The message is passed on in every case.
  if (pMsg->wParam == VK_CONTROL)
  {
    if (pMsg->message == WM_KEYDOWN)
      m_bCtrl = TRUE;
    else if (pMsg->message == WM_KEYUP)
      m_bCtrl = FALSE;
  }
  return CXTResizeDialog::PreTranslateMessage(pMsg);
}

void CQuantityOutputDlg::FillTabs()
{
  if (!m_Tab.GetSafeHwnd())
    return;
  m_Tab.DeleteAllItems();
  for (int i = 0; i < kKinds; ++i)
    m_Tab.InsertItem(i, kTabCaptions[i]);
  // The tabs were deleted and inserted anew, so the current kind has to be selected again.
  m_Tab.SetCurSel(m_nCurrentKind);
}

void CQuantityOutputDlg::FillTree()
{
  CQuantityLink* pLink = ActiveLink();
  // Returning here leaves the items already in the tree as they are; emptying it without a link is
  // the task of ClearTree.
  if (!pLink || !pLink->GetOutBMDlg() || !m_Tree.GetSafeHwnd())
    return;
  // Deleting and inserting items can change the selection. The flag makes OnTreeSelChanged ignore
  // that until the tree is complete.
  m_bFilling = TRUE;
  m_Tree.SetBkColor(kTreeBackground);
  m_Tree.DeleteAllItems();
  pLink->InitTree(&m_Tree, m_nCurrentKind);
  m_Tree.SetItemHeight(kItemHeight);
  m_bFilling = FALSE;
  m_Tree.Invalidate();
}

void CQuantityOutputDlg::Compute()
{
  CQuantityLink* pLink = ActiveLink();
  if (!pLink || !pLink->GetOutBMDlg())
    return;
  UpdateData(TRUE);
  // When the computation fails, the node lists and the tree keep their former content.
  if (!pLink->CreateBM())
    return;
  pLink->InitBMTreeInfo();
  UpdateData(FALSE);
  FillTree();
  // The 0 is the value ShowItem passes when Ctrl is not held.
  if (void* pFirst = pLink->GetFirstNode(pLink->GetKindBM()))
    pLink->SetDataInit(pFirst, 0);
}

void CQuantityOutputDlg::Recompute()
{
  if (CQuantityLink* pLink = ActiveLink())
    pLink->MakeTmpOutBMObj();
  ComputeAndClear();
}

void CQuantityOutputDlg::ComputeAndClear()
{
  Compute();
  // Rule 1 is the one the IDC_CHECK_NONE button sends (168 - 167). Compute has already filled the
  // tree, so it is filled again below to show the cleared checks.
  if (CQuantityLink* pLink = ActiveLink())
    pLink->SetCheck(1, m_nCurrentKind);
  FillTree();
}

void CQuantityOutputDlg::ClearTree()
{
  if (m_Tree.GetSafeHwnd())
    m_Tree.DeleteAllItems();
}

BOOL CQuantityOutputDlg::IsTreeEmpty() const
{
  return m_Tree.GetCount() == 0 ? TRUE : FALSE;
}

void CQuantityOutputDlg::OnCheckRule(UINT nID)
{
  // The rule is the button's offset from the first one, 0 to 4: IDC_CHECK_SWAP gives 169 - 167 =
  // 2.
  if (CQuantityLink* pLink = ActiveLink())
    pLink->SetCheck(static_cast<LONG>(nID - IDC_CHECK_ALL), m_nCurrentKind);
  FillTree();
}

void CQuantityOutputDlg::OnTreeClick(NMHDR*, LRESULT* pResult)
{
  *pResult = 0;
  CQuantityLink* pLink = ActiveLink();
  UINT nFlags = 0;
  // Only a hit on the check box itself changes a check; a click on the label or the expand button
  // falls through.
  const HTREEITEM hItem = m_Tree.HitTest(m_Tree.GetPressPoint(), &nFlags);
  // The press toggles the box after this notification: the node takes the state it is about to show.
  if (pLink && hItem && (nFlags & TVHT_ONITEMSTATEICON))
    pLink->SetCheck(&m_Tree, hItem, m_Tree.GetCheck(hItem) ? 0 : 1);
}

void CQuantityOutputDlg::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
  *pResult = 0;
  if (!m_bFilling)
    ShowItem(m_Tree.GetSelectedItem());
}

void CQuantityOutputDlg::ShowItem(HTREEITEM hItem)
{
  CQuantityLink* pLink = ActiveLink();
  // The item data carries the node's pointer. No selection, or an item without a node, leaves the
  // display unchanged.
  void* pNode = hItem ? reinterpret_cast<void*>(m_Tree.GetItemData(hItem)) : nullptr;
  if (!pLink || !pNode)
    return;
  pLink->SetDataInit(pNode, m_bCtrl ? 1 : 0);
  pLink->SetStatusText(kWaitingStatus);
}

void CQuantityOutputDlg::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
  *pResult = 0;
  const int nSel = m_Tab.GetCurSel();
  // GetCurSel gives -1 when no tab is selected; m_nCurrentKind must stay within 0 to 6, as it is
  // also the link's index of the kind.
  if (nSel < 0 || nSel >= kKinds)
    return;
  m_nCurrentKind = nSel;
  UpdateData(TRUE);
  FillTree();
  // This comes after FillTree, when the filling flag is down again; otherwise the selection would
  // not show the node.
  if (const HTREEITEM hFirst = m_Tree.GetNextItem(nullptr, TVGN_FIRSTVISIBLE))
  {
    m_Tree.SelectItem(hFirst); // its selection change shows the node
  }
}
