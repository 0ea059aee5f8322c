// The quantity pane: computing, the check rules, a check box click, the selection with and without
// Ctrl, the tabs; over a fake take-off that logs the report dialog's calls, and once over the
// document's own take-off with the report dialog laid over the 2-D view.
#include "ViewCoreRig.h"

#include "EntryLinks/QuantityLink.h"
#include "Panes/QuantityOutputDlg.h"
#include "Report/KsarOutBMDlg.h"
#include "Root/KsarOutBMStd.h"

#include "DialogTemplates.h"
#include "Tree/TreeTypes.h"
#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace ksar::test;

namespace
{
constexpr UINT kHostTemplate = 31951;

// The tree items of the fake keep pointers to these nodes, so a node's check and its item's box
// are two separate states that the pane has to keep equal.
struct CNode
{
  CString strTitle;
  int nType = 0; // 0 basis, 1 summary
  BOOL bCheck = TRUE;
};

// The take-off's report dialog as the pane sees it: every kind has its nodes, the calls are logged.
class CFakeQuantity : public CQuantityLink
{
public:
  // Each kind gets its basis node first and its summary node second; the tests rely on this order
  // when they pick the first or second item.
  CFakeQuantity()
  {
    for (int k = 0; k < CQuantityOutputDlg::kKinds; ++k)
    {
      CString title;
      title.Format("종류%d 산출근거", k);
      nodes[k].push_back({title, 0});
      title.Format("종류%d 수량집계표", k);
      nodes[k].push_back({title, 1});
    }
  }

  void MakeTmpOutBMObj() override { log.emplace_back("MakeTmpOutBMObj"); }
  // Switching bReport off stands for a missing report dialog. The member is mutable because this
  // const method hands out a pointer that is not const.
  CKsarOutBMDlg* GetOutBMDlg() const override { return bReport ? &m_report : nullptr; }
  CWnd* CreateReportWindow(CWnd*) override { return nullptr; }
  int CreateBM() override
  {
    log.emplace_back("CreateBM");
    return nCreateResult;
  }
  void InitBMTreeInfo() override { log.emplace_back("InitBMTreeInfo"); }
  // Appends the kind's nodes without clearing the tree, so the pane must empty it first. The item
  // data is the address of the node inside the vector; adding or removing nodes can make it stale
  // until the tree is filled again.
  void InitTree(CTreeCtrl* pTree, LONG nKind) override
  {
    Log("InitTree %ld", nKind);
    m_nKind = nKind;
    for (CNode& node : nodes[nKind])
    {
      const HTREEITEM hItem = pTree->InsertItem(node.strTitle);
      pTree->SetItemData(hItem, reinterpret_cast<DWORD_PTR>(&node));
      pTree->SetCheck(hItem, node.bCheck);
    }
  }
  LONG GetKindBM() const override { return m_nKind; }
  void* GetFirstNode(LONG nKind) override { return nodes[nKind].empty() ? nullptr : &nodes[nKind][0]; }
  // Rule 0 checks all nodes, 1 none, 2 swaps, 3 keeps the basis and 4 the summary; an unlisted
  // rule also clears them. The nodes are those of the kind last given to InitTree, while nKind is
  // just logged. The tree is not touched, so new checks appear after the next fill.
  void SetCheck(LONG nRule, LONG nKind) override
  {
    Log("SetCheck %ld %ld", nRule, nKind);
    for (CNode& node : nodes[m_nKind])
      node.bCheck = nRule == 0 || (nRule == 2 && !node.bCheck) || (nRule == 3 && node.nType == 0) ||
                    (nRule == 4 && node.nType == 1);
  }
  // Sets the node alone. The box in the tree is left to the control, and the click test checks
  // that both agree.
  void SetCheck(CTreeCtrl* pTree, HTREEITEM hItem, int nValue) override
  {
    auto* pNode = reinterpret_cast<CNode*>(pTree->GetItemData(hItem));
    pNode->bCheck = nValue;
    Log("SetCheck %s %d", pNode->strTitle.GetString(), nValue);
  }
  // Grid 0 is the normal view of a node, 1 the detail shown while Ctrl is held.
  void SetDataInit(void* pNode, int nGrid) override
  {
    Log("SetDataInit %s %d", static_cast<CNode*>(pNode)->strTitle.GetString(), nGrid);
  }
  void SetStatusText(const CString& strText) override { Log("Status %s", strText.GetString()); }

  // Hands over the log and leaves it empty, so each expectation sees just the calls made since the
  // last one.
  std::vector<CString> TakeLog() { return std::exchange(log, {}); }

  std::array<std::vector<CNode>, CQuantityOutputDlg::kKinds> nodes;
  std::vector<CString> log;
  BOOL bReport = TRUE;
  int nCreateResult = 1;

private:
  // type_identity_t keeps the format out of template deduction: the argument types come from args
  // alone, and the format is checked against them.
  template <class... A> void Log(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
  {
    CString line;
    line.Format(format, args...);
    log.push_back(line);
  }
  mutable CKsarOutBMDlg m_report;
  LONG m_nKind = 0;
};

// The pane's dialog over a host window, reaching the fake take-off (or none).
struct CPaneRig
{
  CPaneRig()
  {
    dialog_test::RegisterTemplate(kHostTemplate, CSize(140, 330), {});
    host.Create(kHostTemplate);
    EXPECT_TRUE(pane.CreatePane(&host));
    pane.MoveWindow(CRect(0, 0, 200, 520));
    // Opening the pane already fills the tree and logs calls; they are dropped so that tests start
    // with an empty log.
    quantity.TakeLog();
  }
  ~CPaneRig()
  {
    // The child goes before its host, and both go while the fake, a member, is still alive.
    pane.DestroyWindow();
    host.DestroyWindow();
  }
  std::vector<CString> Items()
  {
    std::vector<CString> items;
    for (HTREEITEM h = tree().GetRootItem(); h; h = tree().GetNextSiblingItem(h))
      items.push_back(tree().GetItemText(h) + (tree().GetCheck(h) ? " [v]" : " [ ]"));
    return items;
  }
  void Click(UINT nID) { pane.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
  // Runs the key through the pre-translation that a message loop would do, starting at the tree,
  // because no loop runs in the test.
  void Key(UINT nMessage)
  {
    MSG msg{};
    msg.hwnd = tree().GetSafeHwnd();
    msg.message = nMessage;
    msg.wParam = VK_CONTROL;
    CWnd::WalkPreTranslateTree(pane.GetSafeHwnd(), &msg);
  }
  CTreeCtrl& tree() { return pane.GetTree(); }

  CFakeQuantity quantity;
  BOOL bDocument = TRUE;
  CDialog host;
  // The pane asks this function for the take-off, so changing bDocument takes effect on an open
  // pane. The lambda holds the rig's address, so the rig must stay where it was built.
  CQuantityOutputDlg pane{[this]() -> CQuantityLink* { return bDocument ? &quantity : nullptr; }};
};
} // namespace

TEST(QuantityPane, ComputingFillsTheTreeAndARefusalLeavesItAlone)
{
  CPaneRig rig;
  ASSERT_EQ(rig.pane.GetTab().GetItemCount(), 7);
  // The doubled ampersand is the escape for one shown ampersand; a single one would mark a
  // shortcut letter.
  EXPECT_EQ(rig.pane.GetTab().GetItemText(1), "흙막이공&&복공");
  EXPECT_EQ(rig.pane.GetTab().GetCurSel(), 0);
  EXPECT_EQ(rig.Items(), (std::vector<CString>{"종류0 산출근거 [v]", "종류0 수량집계표 [v]"}))
      << "the tree is filled when the pane opens";
  EXPECT_EQ(rig.tree().GetBkColor(), CQuantityOutputDlg::kTreeBackground);

  rig.Click(CQuantityOutputDlg::IDC_COMPUTE);
  EXPECT_EQ(rig.quantity.TakeLog(), (std::vector<CString>{"CreateBM", "InitBMTreeInfo", "InitTree 0",
                                                          "SetDataInit 종류0 산출근거 0"}));

  // The source now has one node while the tree still shows two. A refill despite the refusal would
  // therefore be seen in the item count.
  rig.quantity.nodes[0].pop_back();
  rig.quantity.nCreateResult = 0;
  rig.Click(CQuantityOutputDlg::IDC_COMPUTE);
  EXPECT_EQ(rig.quantity.TakeLog(), std::vector<CString>{"CreateBM"});
  EXPECT_EQ(rig.Items().size(), 2u) << "a refused computation leaves the tree unchanged";

  rig.quantity.nCreateResult = 1;
  // The first fill shows the computed nodes; rule 1 then clears their checks, and the second
  // InitTree brings the cleared boxes into the tree.
  rig.pane.ComputeAndClear();
  EXPECT_EQ(rig.quantity.TakeLog(),
            (std::vector<CString>{"CreateBM", "InitBMTreeInfo", "InitTree 0", "SetDataInit 종류0 산출근거 0",
                                  "SetCheck 1 0", "InitTree 0"}));
  EXPECT_EQ(rig.Items(), std::vector<CString>{"종류0 산출근거 [ ]"}) << "changed options clear every check";

  rig.pane.Recompute();
  EXPECT_EQ(rig.quantity.TakeLog().front(), "MakeTmpOutBMObj");
  rig.pane.ClearTree();
  EXPECT_TRUE(rig.pane.IsTreeEmpty());

  // The tree was just emptied, so it staying empty shows that neither the fill nor the button did
  // anything.
  rig.bDocument = FALSE;
  rig.pane.FillTree();
  rig.Click(CQuantityOutputDlg::IDC_COMPUTE);
  EXPECT_TRUE(rig.pane.IsTreeEmpty()) << "without an active document nothing is filled";
  rig.bDocument = TRUE;
  rig.quantity.bReport = FALSE;
  rig.Click(CQuantityOutputDlg::IDC_COMPUTE);
  EXPECT_TRUE(rig.quantity.TakeLog().empty()) << "without a report dialog nothing is computed";
}

TEST(QuantityPane, CheckRulesAndACheckBoxClickSetTheNodes)
{
  CPaneRig rig;
  const struct
  {
    UINT nID;
    std::vector<CString> items;
  } cases[] = {
    {CQuantityOutputDlg::IDC_CHECK_NONE, {"종류0 산출근거 [ ]", "종류0 수량집계표 [ ]"}},
    {CQuantityOutputDlg::IDC_CHECK_ALL, {"종류0 산출근거 [v]", "종류0 수량집계표 [v]"}},
    {CQuantityOutputDlg::IDC_CHECK_BASIS, {"종류0 산출근거 [v]", "종류0 수량집계표 [ ]"}},
    {CQuantityOutputDlg::IDC_CHECK_SWAP, {"종류0 산출근거 [ ]", "종류0 수량집계표 [v]"}},
    {CQuantityOutputDlg::IDC_CHECK_SUM, {"종류0 산출근거 [ ]", "종류0 수량집계표 [v]"}},
  };
  // The cases run in order on one rig and build on each other: the swap turns the checked basis
  // and unchecked summary of the case before it into the opposite.
  for (const auto& c : cases)
  {
    rig.Click(c.nID);
    EXPECT_EQ(rig.Items(), c.items) << "button " << c.nID;
    const std::vector<CString> log = rig.quantity.TakeLog();
    ASSERT_EQ(log.size(), 2u);
    CString expected;
    // The button ids follow the rule numbers from IDC_CHECK_ALL on, so the difference is the rule,
    // for example 1 for IDC_CHECK_NONE.
    expected.Format("SetCheck %u 0", c.nID - CQuantityOutputDlg::IDC_CHECK_ALL);
    EXPECT_EQ(log[0], expected);
  }

  const HTREEITEM hFirst = rig.tree().GetRootItem();
  // The last rule left the first item unchecked, so this toggle must log the value 1.
  ASSERT_TRUE(rig.tree().UserToggleCheck(hFirst));
  EXPECT_EQ(rig.quantity.TakeLog(), std::vector<CString>{"SetCheck 종류0 산출근거 1"});
  EXPECT_TRUE(rig.tree().GetCheck(hFirst)) << "the box and the node agree";
  ASSERT_TRUE(rig.tree().UserClick(hFirst, TVHT_ONITEMLABEL));
  // A click on the label may select the item and log other calls, so the log is searched for check
  // calls instead of being expected empty.
  for (const CString& line : rig.quantity.TakeLog())
    EXPECT_NE(line.Left(9), "SetCheck ") << "a click on the label sets no check";
}

TEST(QuantityPane, SelectionShowsTheNodeAndCtrlShowsItsDetailTabsSwitchTheKind)
{
  CPaneRig rig;
  const HTREEITEM hSecond = rig.tree().GetNextSiblingItem(rig.tree().GetRootItem());
  ASSERT_TRUE(rig.tree().UserSelect(hSecond));
  EXPECT_EQ(rig.quantity.TakeLog(),
            (std::vector<CString>{"SetDataInit 종류0 수량집계표 0", "Status 수량산출서 출력 대기......"}));

  rig.Key(WM_KEYDOWN);
  ASSERT_TRUE(rig.tree().UserSelect(rig.tree().GetRootItem()));
  EXPECT_EQ(rig.quantity.TakeLog().front(), "SetDataInit 종류0 산출근거 1") << "Ctrl held: the detail grid";
  // Ctrl is released before the tab switch; otherwise the first item of the new kind would be
  // shown in the detail grid.
  rig.Key(WM_KEYUP);

  ASSERT_TRUE(rig.pane.GetTab().UserSelect(5));
  EXPECT_EQ(rig.pane.GetCurrentKind(), 5);
  EXPECT_EQ(rig.quantity.TakeLog(), (std::vector<CString>{"InitTree 5", "SetDataInit 종류5 산출근거 0",
                                                          "Status 수량산출서 출력 대기......"}))
      << "the new kind's first item is selected and shown";
  EXPECT_EQ(rig.tree().GetSelectedItem(), rig.tree().GetRootItem());
  rig.pane.FillTree();
  EXPECT_EQ(rig.quantity.TakeLog(), std::vector<CString>{"InitTree 5"}) << "refilling shows nothing";
}

TEST(QuantityPane, TheTabRowsLieOverTheTreeAtEveryWidth)
{
  CPaneRig rig;
  auto rectOf = [&](CWnd& wnd)
  {
    // Strip, tree and buttons are all brought into the pane's client coordinates so that their
    // edges can be compared.
    CRect r;
    wnd.GetWindowRect(&r);
    rig.pane.ScreenToClient(&r);
    return r;
  };
  // The wide pane comes last because the row count after the loop is read at that width.
  for (const int nWidth : {200, 600})
  {
    rig.pane.MoveWindow(CRect(0, 0, nWidth, 520));
    const CRect strip = rectOf(rig.pane.GetTab());
    const CRect tree = rectOf(rig.tree());
    CRect lastTab;
    ASSERT_TRUE(rig.pane.GetTab().GetItemRect(6, &lastTab));
    EXPECT_LE(lastTab.right, strip.Width()) << "every tab within the strip at width " << nWidth;
    EXPECT_EQ(tree.top, strip.bottom);
    EXPECT_GT(tree.Height(), 100);
    CRect button = rectOf(*rig.pane.GetDlgItem(CQuantityOutputDlg::IDC_CHECK_ALL));
    EXPECT_LT(tree.bottom, button.top);
    // The lower edge must lie within the last 20 of the pane's 520 units of height.
    EXPECT_EQ(button.bottom > 500 && button.bottom <= 520, true) << "the buttons keep to the bottom";
  }
  EXPECT_EQ(rig.pane.GetTab().GetRowCount(), 1) << "a wide pane has one row";
}

TEST(QuantityPane, TheReportDialogLiesOverTheViewWhileThePaneIsCurrent)
{
  CViewCoreRig rig;
  dialog_test::RegisterTemplate(kHostTemplate, CSize(140, 330), {});
  CDialog host;
  host.Create(kHostTemplate);
  host.MoveWindow(CRect(0, 0, 640, 480));
  host.ShowWindow(SW_SHOW);
  // The rig's own canvas has no such host, so it is closed and created again inside one, where the
  // report can take its place.
  rig.View().DestroyWindow(); // the canvas again, as the view's child
  rig.View().Create(CRect(0, 0, 640, 480), &host, 1000, WS_CHILD | WS_VISIBLE);
  rig.doc.GetQuantityLink().MakeTmpOutBMObj();

  rig.Core().ShowQuantityDialog(FALSE);
  // Hiding a report that was never shown must not create one as a side effect.
  EXPECT_EQ(rig.doc.GetQuantityLink().GetOutBMDlg(), nullptr) << "not hosted: nothing is created";
  rig.Core().ShowQuantityDialog(TRUE);
  CKsarOutBMDlg* pReport = rig.doc.GetQuantityLink().GetOutBMDlg();
  ASSERT_NE(pReport, nullptr);
  ASSERT_NE(pReport->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(pReport->IsWindowVisible());
  EXPECT_FALSE(rig.View().IsWindowVisible()) << "the report lies in the canvas's place";
  CRect rect;
  pReport->GetClientRect(&rect);
  EXPECT_EQ(rect.Size(), CSize(640, 480));

  host.MoveWindow(CRect(0, 0, 800, 500));
  // The host's resize is followed by an explicit call, which fits the report to the new size.
  rig.Core().OnViewSized();
  pReport->GetClientRect(&rect);
  EXPECT_EQ(rect.Size(), CSize(800, 500)) << "a resize fits the report again";

  // The pane over the document's own take-off computes into the report's node lists.
  CDialog paneHost;
  paneHost.Create(kHostTemplate);
  CQuantityOutputDlg pane([&]() -> CQuantityLink* { return &rig.doc.GetQuantityLink(); });
  ASSERT_TRUE(pane.CreatePane(&paneHost));
  pane.Recompute();
  const CBMTreeInfoList* pNodes = pReport->GetArrBMTreeInfo(0);
  ASSERT_NE(pNodes, nullptr);
  // The take-off may yield no nodes of kind 0 for this document. Both outcomes are valid as long
  // as the tree agrees with the list.
  if (pNodes->GetSize() > 0)
    EXPECT_EQ(pane.GetTree().GetItemText(pane.GetTree().GetRootItem()), pNodes->GetAt(0)->strTitle);
  else
    EXPECT_TRUE(pane.IsTreeEmpty());
  for (INT_PTR i = 0; i < pNodes->GetSize(); ++i)
    EXPECT_FALSE(pNodes->GetAt(i)->bCheck) << "recomputed with every check cleared";

  // The report is hidden, not destroyed, so pReport can still be used for the next check, and the
  // canvas becomes visible again.
  rig.Core().ShowQuantityDialog(FALSE);
  EXPECT_FALSE(pReport->IsWindowVisible());
  EXPECT_TRUE(rig.View().IsWindowVisible());
  EXPECT_FALSE(rig.Core().IsQuantityHosted());
  pane.DestroyWindow();
  paneHost.DestroyWindow();
  host.DestroyWindow(); // with the canvas and the report
  rig.View().Create(CRect(0, 0, 600, 400), nullptr, 0, WS_POPUP); // for the rig to close
}
