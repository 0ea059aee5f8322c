// The realised tree and tree-list: the model's selection, expansion and colours shown, and the
// user's check boxes, selections and double-clicks reaching the model through the toolkit's own
// events.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "DialogTemplates.h"

#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "FrontEnd/PeerRegistry.h"
#include "Tree/TreeListCtrl.h"
#include "Tree/XTTreeCtrl.h"

#include <wx/dataview.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/treelist.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT kTreePage = 30700;
constexpr UINT kTree = 701;
constexpr UINT kTreeList = 702;
// The first test spells the same value as wxColour(160, 160, 160) and expects the row's darkest
// pixel above 110, so a change here has to be carried there.
constexpr COLORREF kDisabledGrey = RGB(160, 160, 160);

// A page with a pane tree (coloured items) and a layer tree-list, recording the tree-list's
// presses and releases with the check state its handler sees at each, and the tree's changes.
class CTreePage : public CDialog
{
public:
  CTreePage() : CDialog(kTreePage) {}

  CXTTreeCtrl m_tree;
  CTreeListCtrl m_layers;
  // Handlers append in the order of arrival and the tests compare the whole vector, so one extra
  // or missing notification fails them.
  std::vector<std::string> m_log;
  HTREEITEM m_hWatched = nullptr;
  // Handed back as the result of TVN_SELCHANGING: 0 lets the selection go ahead, a nonzero value
  // refuses it.
  LRESULT m_selChangingAnswer = 0;

  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Control(pDX, kTree, m_tree);
    DDX_Control(pDX, kTreeList, m_layers);
  }

  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    // The page drags a pane item with the mouse captured: it sees the moves and the release.
    if (pMsg->hwnd == m_hWnd && CWnd::GetCapture() == this &&
        (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONUP))
    {
      // Logged and swallowed while captured, so the branch below and the base class do not see
      // these messages.
      m_log.push_back(pMsg->message == WM_MOUSEMOVE ? "move" : "release");
      if (pMsg->message == WM_LBUTTONUP)
        ReleaseCapture();
      return TRUE;
    }
    // Runs before the control handles the message and lets it pass on. A press therefore logs the
    // check state from before it, and the release shows what the press made of it.
    if (pMsg->hwnd == m_layers.m_hWnd && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP))
      m_log.push_back(std::string(pMsg->message == WM_LBUTTONDOWN ? "down " : "up ") +
                      (m_layers.GetCheck(m_hWatched) ? "1" : "0"));
    return CDialog::PreTranslateMessage(pMsg);
  }

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
  {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == kTree && header->code == TVN_ENDLABELEDIT)
    {
      *pResult = TRUE; // the edited label is taken
      return TRUE;
    }
    if (header->idFrom == kTree && header->code == TVN_BEGINDRAG)
    {
      // Taking the capture makes GetCapture() equal to this page, which switches on the first
      // branch of PreTranslateMessage for the moves that follow.
      m_log.push_back("begin drag");
      SetCapture();
      return TRUE;
    }
    // Unlike the other cases this one does not return, so the double-click still reaches the base
    // class.
    if (header->idFrom == kTree && header->code == NM_DBLCLK)
      m_log.push_back("dblclk");
    if (header->idFrom == kTree && header->code == TVN_SELCHANGING)
    {
      m_log.push_back("selchanging");
      *pResult = m_selChangingAnswer;
      return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
  }
};

// Builds a fresh page for each test and keeps both sides of it: HTREEITEM handles for the model's
// items, and pTree and pLayers for the toolkit widgets that show them. Tests act on one side, pump
// the event loop, then check the other.
class PlatformGuiTreeOnScreen : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    using dialog_test::Item;
    // Registered once for the suite, as each test creates its own page from it. The tree gets its
    // check boxes from the style given here, the tree-list from ModifyStyle in SetUp.
    dialog_test::RegisterTemplate(kTreePage, {330, 130},
                                  {Item(kTree, DialogItemKind::Tree, {5, 5, 125, 125}, "", TVS_EDITLABELS | TVS_CHECKBOXES),
                                   Item(kTreeList, DialogItemKind::TreeList, {130, 5, 325, 125})},
                                  WS_POPUP | WS_VISIBLE);
  }

  void SetUp() override
  {
    // A failed ASSERT in SetUp skips the test body, so the tests can use the handles and widget
    // pointers without checking them again.
    ASSERT_TRUE(page.Create(kTreePage));
    page.SetWindowPos(nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The pane tree: two pages under a site, the second one not usable yet.
    hSite = page.m_tree.InsertItem("현장 1");
    hWall = page.m_tree.InsertItem("흙막이벽", hSite);
    hAnchor = page.m_tree.InsertItem("어스앵커", hSite);
    page.m_tree.SetItemColor(hAnchor, kDisabledGrey);
    page.m_tree.SetItemBold(hSite);
    // The layer tree-list: three columns, a layer with a sub-layer.
    CTreeListCtrl& layers = page.m_layers;
    layers.ModifyStyle(0, TVS_CHECKBOXES);
    layers.InsertColumn(0, "레이어", LVCFMT_LEFT, 150);
    layers.InsertColumn(1, "표시", LVCFMT_CENTER, 60);
    layers.InsertColumn(2, "색상", LVCFMT_LEFT, 80);
    hLayer = layers.InsertItem("지형");
    layers.SetItemText(hLayer, 1, "ON");
    layers.SetItemText(hLayer, 2, "빨강");
    hSub = layers.InsertItem("등고선", hLayer);
    layers.SetItemText(hSub, 2, "파랑");
    // Comes after the sub-layer is inserted, since an item without children has nothing to expand.
    // The site in the pane tree stays closed, and the tests open it themselves.
    layers.Expand(hLayer, TVE_EXPAND);
    page.m_hWatched = hLayer;
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
    Pump(50);
    // Looked up only after the page has painted. The cast gives null when the realised window is
    // of another class, which the asserts below catch.
    pTree = dynamic_cast<wxTreeCtrl*>(GetRealisedWindow(&page.m_tree));
    pLayers = dynamic_cast<wxTreeListCtrl*>(GetRealisedWindow(&page.m_layers));
    ASSERT_NE(pTree, nullptr);
    ASSERT_NE(pLayers, nullptr);
  }

  void TearDown() override
  {
    page.DestroyWindow();
    // Pumps while the page member still exists, so events left over from the destruction are
    // handled before the fixture goes.
    Pump(20);
  }

  static void Pump(int ms) { CGuiTestSession::Get().Pump(ms); }

  // The widget item showing a model item: found by its text path below the root.
  wxTreeItemId TreeItem(const char* text) const
  {
    // Depth-first walk with its own stack, matching each item's own label, so labels must be
    // unique. Children are pushed in order and popped from the back: in the tree of SetUp the
    // anchor is tested before the wall. A refresh can replace the widget's items, so look an item
    // up again after pumping instead of keeping its id.
    std::vector<wxTreeItemId> open{pTree->GetRootItem()};
    while (!open.empty())
    {
      const wxTreeItemId item = open.back();
      open.pop_back();
      if (item != pTree->GetRootItem() && pTree->GetItemText(item) == wxString::FromUTF8(text))
        return item;
      wxTreeItemIdValue cookie;
      for (wxTreeItemId child = pTree->GetFirstChild(item, cookie); child.IsOk(); child = pTree->GetNextChild(item, cookie))
        open.push_back(child);
    }
    // An invalid id, which the tests use through IsOk() to show that a row is absent.
    return {};
  }
  wxTreeListItem LayerItem(const char* text) const
  {
    // GetNextItem goes through the whole tree depth first, so sub-layers are found as well. The
    // text compared is that of column 0.
    for (wxTreeListItem item = pLayers->GetFirstItem(); item.IsOk(); item = pLayers->GetNextItem(item))
      if (pLayers->GetItemText(item) == wxString::FromUTF8(text))
        return item;
    return {};
  }

  CTreePage page;
  wxTreeCtrl* pTree = nullptr;
  wxTreeListCtrl* pLayers = nullptr;
  HTREEITEM hSite = nullptr, hWall = nullptr, hAnchor = nullptr, hLayer = nullptr, hSub = nullptr;
};

TEST_F(PlatformGuiTreeOnScreen, ModelSelectionExpansionAndColoursShowInTheWidgets)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  page.m_tree.SelectItem(hWall);
  page.m_layers.SelectItem(hSub);
  Pump(50);
  const wxTreeItemId site = TreeItem("현장 1"), wall = TreeItem("흙막이벽"), anchor = TreeItem("어스앵커");
  ASSERT_TRUE(site.IsOk() && wall.IsOk() && anchor.IsOk());
  EXPECT_TRUE(pTree->IsExpanded(site));
  EXPECT_EQ(pTree->GetSelection(), wall);
  EXPECT_TRUE(pTree->IsBold(site));
  EXPECT_EQ(pTree->GetItemTextColour(anchor), wxColour(160, 160, 160));
  EXPECT_EQ(pLayers->GetSelection(), LayerItem("등고선"));
  EXPECT_TRUE(pLayers->IsExpanded(LayerItem("지형")));
  EXPECT_EQ(pLayers->GetItemText(LayerItem("지형"), 2), wxString::FromUTF8("빨강"));

  // The grey item draws no dark pixel, the usable one does.
  const CScreenshotStats shot =
      CaptureWindow(page.m_tree, CGuiTestSession::Get().GetScreenshotFolder() + "/tree-disabled-grey.png");
  // Guards the pixel reads below against an empty capture.
  ASSERT_GT(shot.nWidth, 0);
  // Takes the largest channel of each pixel and returns the smallest of these in the label's
  // rectangle. Black gives 0, the grey (160, 160, 160) gives 160 and pure red gives 255, so a
  // pixel counts as dark only when all its channels are low. An empty rectangle gives 255.
  const auto darkest = [&](const wxTreeItemId& item) {
    wxRect rect;
    // The last argument limits the rectangle to the label, which keeps the check box image out of
    // the measurement.
    pTree->GetBoundingRect(item, rect, true);
    int least = 255;
    // GetBottom() is the last row inside the rectangle and the loop stops before it: with y 10 and
    // height 20 it reads rows 10 to 28.
    for (int y = rect.y; y < rect.GetBottom(); ++y)
      for (int x = rect.x; x < rect.GetRight(); ++x)
      {
        const std::uint32_t rgb = shot.At(x, y);
        least = std::min<int>(least, std::max({(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF}));
      }
    return least;
  };
  // Neither measured row is the selected one, so the highlight colours do not affect the two
  // limits.
  EXPECT_LT(darkest(site), 90) << "ordinary text is dark";
  EXPECT_GT(darkest(anchor), 110) << "the disabled item is grey";
  const CScreenshotStats whole =
      CaptureWindow(page, CGuiTestSession::Get().GetScreenshotFolder() + "/tree-and-tree-list.png");
  // A blank capture would hold a single colour and fail here.
  EXPECT_GT(whole.nDistinctColours, 16);
}

TEST_F(PlatformGuiTreeOnScreen, UserSelectionInTheTreeGoesThroughTheModel)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  Pump(50);
  pTree->SelectItem(TreeItem("흙막이벽"));
  Pump(50);
  EXPECT_EQ(page.m_tree.GetSelectedItem(), hWall);
  EXPECT_EQ(pTree->GetSelection(), TreeItem("흙막이벽"));
  // A selection the page vetoes snaps back.
  page.m_selChangingAnswer = 1;
  // Drops what the first selection logged, so the comparison below covers the refused one alone.
  page.m_log.clear();
  pTree->SelectItem(TreeItem("어스앵커"));
  Pump(50);
  // Exactly one entry: putting the old selection back must not ask the page a second time.
  EXPECT_EQ(page.m_log, (std::vector<std::string>{"selchanging"}));
  EXPECT_EQ(page.m_tree.GetSelectedItem(), hWall);
  EXPECT_EQ(pTree->GetSelection(), TreeItem("흙막이벽"));
}

TEST_F(PlatformGuiTreeOnScreen, SelectionWhileTheWidgetAwaitsARefreshTakesTheClickedItem)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  Pump(50);
  // The model changes and the user clicks before the widget's deferred refresh has run: the
  // refresh rebuilds the widget's items, the click still selects the model item it was on.
  page.m_tree.SetItemText(hAnchor, "어스앵커 1");
  // Built and handled by hand with no Pump after SetItemText, because pumping here would run the
  // pending refresh first and the case would no longer be tested.
  wxTreeEvent changing(wxEVT_TREE_SEL_CHANGING, pTree, TreeItem("흙막이벽"));
  pTree->HandleWindowEvent(changing);
  Pump(50);
  EXPECT_EQ(page.m_tree.GetSelectedItem(), hWall);
  EXPECT_EQ(pTree->GetSelection(), TreeItem("흙막이벽"));
  EXPECT_TRUE(TreeItem("어스앵커 1").IsOk());
  // An item the model deleted before the refresh selects nothing.
  page.m_tree.DeleteItem(hAnchor);
  // The deletion has not been pumped yet, so the widget still has the row and the lookup finds it.
  wxTreeEvent gone(wxEVT_TREE_SEL_CHANGING, pTree, TreeItem("어스앵커 1"));
  pTree->HandleWindowEvent(gone);
  Pump(50);
  EXPECT_EQ(page.m_tree.GetSelectedItem(), hWall);
  EXPECT_FALSE(TreeItem("어스앵커 1").IsOk());
}

TEST_F(PlatformGuiTreeOnScreen, ADoubleClickWhoseFirstHalfRefreshedTheWidgetReachesTheClickedItem)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  Pump(50);
  // The model changes and the user double-clicks before the deferred refresh: the first half's
  // selection runs the refresh, which deletes every widget item, and the toolkit then activates
  // the item id it clicked. The double-click reaches the model item that was clicked.
  page.m_tree.SetItemText(hAnchor, "어스앵커 1");
  // Kept on purpose across the refresh: the second event must carry the id from before it, which a
  // new lookup would not give.
  const wxTreeItemId clicked = TreeItem("흙막이벽");
  wxTreeEvent changing(wxEVT_TREE_SEL_CHANGING, pTree, clicked);
  pTree->HandleWindowEvent(changing);
  // Removes the selection's own entry, leaving the double-click as the only one expected.
  page.m_log.clear();
  wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, pTree, clicked);
  pTree->HandleWindowEvent(activated);
  Pump(50);
  EXPECT_EQ(page.m_log, (std::vector<std::string>{"dblclk"}));
  EXPECT_EQ(page.m_tree.GetSelectedItem(), hWall);
}

TEST_F(PlatformGuiTreeOnScreen, ToggledCheckBoxIsTheModelsPressAndRelease)
{
  ASSERT_FALSE(page.m_layers.GetCheck(hLayer));
  wxDataViewCtrl* view = pLayers->GetDataView();
  const wxDataViewItem item(LayerItem("지형").GetID());
  // With check boxes, column 0 holds the tick and the label in one value, so the label is passed
  // along with the new state.
  wxDataViewCheckIconText ticked(wxString::FromUTF8("지형"), wxBitmapBundle(), wxCHK_CHECKED);
  wxVariant value;
  value << ticked;
  // ChangeValue stores the value and then announces the change, so the tick arrives as an edit
  // made in the widget and not as a call on the model.
  view->GetModel()->ChangeValue(value, item, 0);
  Pump(50);
  EXPECT_EQ(page.m_log, (std::vector<std::string>{"down 0", "up 1"})) << "the press state, then the release";
  EXPECT_TRUE(page.m_layers.GetCheck(hLayer));
  EXPECT_EQ(pLayers->GetCheckedState(LayerItem("지형")), wxCHK_CHECKED);
}

TEST_F(PlatformGuiTreeOnScreen, ATickKeepsTheRowsAndTheScrollPosition)
{
  // Rows enough to scroll, the view scrolled to the last one.
  std::vector<HTREEITEM> rows;
  for (int i = 0; i < 30; ++i)
  {
    CString strName;
    strName.Format("층 %d", i);
    rows.push_back(page.m_layers.InsertItem(strName));
  }
  Pump(50);
  wxDataViewCtrl* view = pLayers->GetDataView();
  const wxTreeListItem last = LayerItem("층 29");
  ASSERT_TRUE(last.IsOk());
  view->EnsureVisible(wxDataViewItem(last.GetID()));
  Pump(250); // the toolkit scrolls in steps
  const wxDataViewItem top = view->GetTopItem();
  ASSERT_TRUE(top.IsOk());
  ASSERT_NE(top.GetID(), LayerItem("지형").GetID()) << "the view is scrolled";

  wxDataViewCheckIconText ticked(wxString::FromUTF8("층 29"), wxBitmapBundle(), wxCHK_CHECKED);
  wxVariant value;
  value << ticked;
  view->GetModel()->ChangeValue(value, wxDataViewItem(last.GetID()), 0);
  // No Pump since the tick, so the tick and the text change are both outstanding when the loop
  // next runs.
  page.m_layers.SetItemText(rows.back(), 1, "ON"); // the model's text follows the tick
  Pump(80);
  EXPECT_TRUE(page.m_layers.GetCheck(rows.back()));
  // Compares ids and not texts, since a rebuilt row would show the same text under a new item.
  EXPECT_EQ(LayerItem("층 29").GetID(), last.GetID()) << "the row is the same widget item: no rebuild";
  EXPECT_EQ(pLayers->GetItemText(last, 1), "ON");
  EXPECT_EQ(view->GetTopItem().GetID(), top.GetID()) << "the tree did not scroll back to its top";

  // A new row changes the rows: the widget is made again and shows it.
  page.m_layers.InsertItem("층 30");
  Pump(80);
  EXPECT_TRUE(LayerItem("층 30").IsOk());
}

TEST_F(PlatformGuiTreeOnScreen, DoubleClickTakesTheColumnUnderThePointer)
{
  wxDataViewCtrl* view = pLayers->GetDataView();
  const wxDataViewItem item(LayerItem("등고선").GetID());
  const wxRect cell = view->GetItemRect(item, view->GetColumn(2));
  ASSERT_FALSE(cell.IsEmpty());
  // The event built below names no column, so the pointer's position is what tells column 2 from
  // the others. The row is visible because SetUp expanded its parent.
  view->WarpPointer(cell.x + cell.width / 2, cell.y + cell.height / 2);
  Pump(50);
  wxDataViewEvent activated(wxEVT_DATAVIEW_ITEM_ACTIVATED, view, item);
  view->ProcessWindowEvent(activated);
  Pump(50);
  EXPECT_EQ(page.m_layers.GetSelectedColumn(), 2);
  EXPECT_EQ(page.m_layers.GetSelectedItem(), hSub);
}
TEST_F(PlatformGuiTreeOnScreen, DragWhileTheModelHoldsTheMouseReachesTheCapturingWindow)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  Pump(50);
  const wxTreeItemId wall = TreeItem("흙막이벽");
  wxRect row;
  ASSERT_TRUE(pTree->GetBoundingRect(wall, row, true));
  pTree->WarpPointer(row.x + 5, row.y + row.height / 2);
  Pump(30);
  wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, pTree, wall);
  pTree->ProcessWindowEvent(begin);
  Pump(30);
  // Two captures are held at once: the model's, owned by the page, and the toolkit's, owned by the
  // tree widget. The release has to end both.
  EXPECT_EQ(CWnd::GetCapture(), &page) << "the page took the mouse";
  EXPECT_TRUE(pTree->HasCapture()) << "the drag image follows the pointer";
  // Sends a mouse event to the tree widget, then pumps so that the resulting message can reach the
  // page's PreTranslateMessage before the next one is sent.
  const auto mouse = [&](wxEventType type, int y) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(row.x + 10, y));
    event.SetEventObject(pTree);
    pTree->GetEventHandler()->ProcessEvent(event);
    Pump(20);
  };
  mouse(wxEVT_MOTION, row.y + 30);
  mouse(wxEVT_LEFT_UP, row.y + 30);
  EXPECT_EQ(page.m_log, (std::vector<std::string>{"begin drag", "move", "release"}));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_FALSE(pTree->HasCapture());
}
TEST_F(PlatformGuiTreeOnScreen, EnterInTheLabelEditorEndsTheModelsLabelEdit)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  Pump(50);
  struct Case
  {
    const char* name;
    int keyCode;
    const char* typed;
    const char* label;
  };
  // The order matters: Escape leaves the label as it was, so the Enter case starts from the same
  // text. After Enter the label is the typed one.
  const Case cases[] = {{"Escape keeps the label", WXK_ESCAPE, "버림", "흙막이벽"},
                        {"Enter takes the typed label", WXK_RETURN, "차수벽", "차수벽"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    wxTextCtrl* editor = pTree->EditLabel(TreeItem(page.m_tree.GetItemText(hWall).GetString()));
    ASSERT_NE(editor, nullptr);
    editor->ChangeValue(wxString::FromUTF8(c.typed));
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = c.keyCode;
    key.SetEventObject(editor);
    // Lets the key event climb from the editor to its parent windows, where a handler may also
    // take it.
    key.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    editor->GetEventHandler()->ProcessEvent(key);
    // Checked before any Pump, so the edit has to end inside the key's own processing and not
    // through a later event.
    EXPECT_EQ(page.m_tree.GetItemText(hWall), c.label) << "ended by the key itself";
    Pump(50);
    EXPECT_EQ(pTree->GetEditControl(), nullptr);
    EXPECT_TRUE(TreeItem(c.label).IsOk()) << "the widget shows the model's label";
  }
}
TEST_F(PlatformGuiTreeOnScreen, CheckBoxesOfTheTreeAreStateImagesTheModelToggles)
{
  page.m_tree.Expand(hSite, TVE_EXPAND);
  page.m_tree.SetCheck(hAnchor, TRUE);
  Pump(50);
  ASSERT_NE(pTree->GetStateImageList(), nullptr);
  EXPECT_EQ(pTree->GetItemState(TreeItem("흙막이벽")), 0) << "clear";
  EXPECT_EQ(pTree->GetItemState(TreeItem("어스앵커")), 1) << "ticked";
  // The event only reports a click on the state image and carries no new state, so the 1 expected
  // below has to come from the model's toggle.
  wxTreeEvent click(wxEVT_TREE_STATE_IMAGE_CLICK, pTree, TreeItem("흙막이벽"));
  pTree->ProcessWindowEvent(click);
  Pump(50);
  EXPECT_TRUE(page.m_tree.GetCheck(hWall));
  EXPECT_EQ(pTree->GetItemState(TreeItem("흙막이벽")), 1) << "the widget shows the model's check";
}
} // namespace
