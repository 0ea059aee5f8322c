// The base page's protocol, seen through a probe page that records its virtual calls: window
// creation, the standard buttons, the detail switch, the site spin, Enter and Escape, the header
// labels, and the guard that keeps an unloaded page from storing.
#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Site/KsarObj.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridCtrlMng.h"
#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Messages.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A probe page built on the real base page notes its virtual calls in m_calls, and the tests
// compare that list after acting on the page. The dialog template is registered in code, the
// window is made by Create, and the user's clicks, spins and keys go through a dialog driver or a
// hand-made key message. What links many of the tests is whether the page is loaded: a new window
// starts unloaded unless the detail is shown, and an unloaded page must not store. TakeCalls
// empties the list, so each expectation covers just the calls since the one before.
constexpr UINT kProbeIDD = 39001;
constexpr UINT kProbeEdit = 39002;

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption = "", DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.dwStyle = dwStyle;
  return item;
}

void RegisterProbeTemplate()
{
  // The controls carry the ids that the base page works with; the plain edit is added so that
  // Enter and Escape can be tried outside a grid.
  CDialogTemplate t;
  t.nIDD = kProbeIDD;
  t.strCaption = "probe";
  t.size = {250, 250};
  t.dwStyle = WS_CHILD | WS_VISIBLE;
  CTemplateLayout(t)
      .Row("현장", Item(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST), 100)
      .Line(Item(IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin), 10, 14)
      .Line(Item(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"))
      .Row("값", Item(kProbeEdit, DialogItemKind::Edit))
      .Line(Item(IDC_INPUT_TAB, DialogItemKind::TabStrip), 0, 14)
      .Line(Item(IDC_INPUT_GRID2, DialogItemKind::Grid), 0, 30)
      .Line(Item(IDC_INPUT_GRID3, DialogItemKind::Grid), 0, 30)
      .Body(Item(IDC_INPUT_GRID, DialogItemKind::Grid))
      .BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

class CProbePage : public CKsarInputBaseDlg
{
public:
  // The template is registered in the constructor because Create needs to find it under this id. A
  // second probe page in one test registers it again.
  CProbePage() : CKsarInputBaseDlg(kProbeIDD) { RegisterProbeTemplate(); }

  void DoDataExchange(CDataExchange* pDX) override
  {
    // The base class exchanges its own controls first; then m_grid is bound to the main grid. The
    // other two grids stay unbound and serve only to be shown or hidden.
    CKsarInputBaseDlg::DoDataExchange(pDX);
    DDX_GridControl(pDX, IDC_INPUT_GRID, m_grid);
  }
  void OnPreInitDialog() override { m_calls.push_back("OnPreInitDialog"); }
  void SetDataSave() override
  {
    // The call is noted and then passed on, so the real storing and change check run. The other
    // recorded overrides stop at their note.
    m_calls.push_back("SetDataSave");
    CKsarInputBaseDlg::SetDataSave();
  }
  void SetDataInit() override { m_calls.push_back("SetDataInit"); }
  void SetDataDefault() override
  {
    // The text depends on the flag at the moment of the call, which is how a run started by the
    // Default button differs from the one at window creation.
    m_calls.push_back(IsDefaultClicked() ? "SetDataDefault(clicked)" : "SetDataDefault");
  }
  void SetGridData() override
  {
    m_calls.push_back("SetGridData");
    // Three columns with one fixed row and one fixed column: cells 1 and 2 can be edited, and
    // column 2 is the last, which the Enter test relies on.
    m_grid.SetGridDefault(3, 3, 1, 1);
    m_grid.SetTextMatrix(0, 1, "깊이");
    m_grid.SetTextMatrix(0, 2, "간격");
  }
  void InitTabCtrl() override { m_calls.push_back("InitTabCtrl"); }
  void DrawInputSkedraView(BOOL) override { m_calls.push_back("Draw"); }
  // The index comes from the test and not from the tree, so the branch can be chosen freely.
  LONG GetParentIdxSelectItem(HTREEITEM&) const override { return m_nParentIndex; }
  // Sets the flag without a window, so that Create itself finds the detail on and loads the page.
  void ShowDetailBeforeCreation() { m_bShowDetail = TRUE; }

  std::vector<std::string> m_calls;
  CGridCtrlMng m_grid;
  LONG m_nParentIndex = -1;
};

class InputBasePage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The page reaches the project through this parent, so it is set before any window is made.
    // The menu id comes back later in the message that asks for the pane height.
    m_probe.SetParentStd(&m_project.Input());
    m_probe.SetMenuID(12007);
  }
  void Create()
  {
    ASSERT_TRUE(m_probe.Create(kProbeIDD));
    // Leaves no page current after creation; a test that needs one, such as the one for Next, sets
    // it itself.
    m_project.Input().SetCurrentDialog(nullptr);
  }
  // Returns the calls so far and leaves an empty list behind.
  std::vector<std::string> TakeCalls() { return std::exchange(m_probe.m_calls, {}); }
  // A key as the pre-translate chain gets it; the key as it leaves.
  UINT Translate(UINT nID, UINT vk, BOOL* pSwallowed = nullptr)
  {
    MSG msg;
    msg.hwnd = m_probe.GetDlgItem(static_cast<int>(nID))->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    const BOOL bSwallowed = m_probe.PreTranslateMessage(&msg);
    if (pSwallowed)
      *pSwallowed = bSwallowed;
    // The page changes the key inside the message, so Enter can go in and Tab come out; the return
    // value is the key that would travel on.
    return static_cast<UINT>(msg.wParam);
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // Three sites, with the indexes 0 to 2; the spin test uses both ends.
  CInputTestProject m_project{3};
  CProbePage m_probe;
  // Refers to the probe page and therefore has to be declared after it.
  CDialogDriver m_user{m_probe};
};

TEST_F(InputBasePage, WindowCreationRunsTheProtocolInOrder)
{
  Create();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"OnPreInitDialog", "SetDataDefault"}));
  EXPECT_TRUE(m_probe.IsUsedFlag());
  EXPECT_FALSE(m_probe.IsLoaded());
  // The same page object gets a second window, so the loaded state must follow the window and not
  // the object.
  m_probe.DestroyWindow();

  m_probe.ShowDetailBeforeCreation();
  Create();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"OnPreInitDialog", "SetDataDefault", "SetDataInit"}));
  EXPECT_TRUE(m_probe.IsLoaded());
  EXPECT_EQ(m_probe.m_grid.GetTextBkColor(), 0xFFFAFDu);
}

TEST_F(InputBasePage, ButtonsStoreOnlyWhatWasLoaded)
{
  Create();
  TakeCalls();
  // Never loaded since the window was made: Apply and Next store nothing.
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_APPLY));
  // Apply still redraws; only the storing is held back.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Draw"}));
  EXPECT_FALSE(m_project.Document().m_bModified);

  // Loading opens the way for storing. The calls and messages it causes are cleared, so what
  // follows belongs to Apply alone.
  m_probe.LoadPage();
  TakeCalls();
  m_project.MainWindow().Clear();
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_APPLY));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetDataSave", "Draw"}))
      << "Apply without 14719 does not reload";
  EXPECT_FALSE(m_project.Document().m_bModified) << "the project is as the page found it";
  EXPECT_TRUE(m_project.MainWindow().MessagesOf(WM_KSAR_SELECT_INPUT_TREE).empty())
      << "nothing changed: the drawing list stays";
  // The project is changed directly, not through the page. The next Apply finds it different from
  // what the page met at loading and marks the document as modified.
  m_project.Root().m_strProject[0] = "바뀐 사업명";
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_APPLY));
  EXPECT_TRUE(m_project.Document().m_bModified) << "a change is stored";
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_SELECT_INPUT_TREE),
            (std::vector<CMainWindowMessage>{{WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0}}))
      << "a stored change rebuilds the drawing list";
  TakeCalls();

  // A new window has loaded nothing again.
  m_probe.DestroyWindow();
  Create();
  TakeCalls();
  // Next counts from the current dialog: 12001 leads to 12002, although the probe's own id is
  // 12007.
  m_project.Input().SetCurrentDialog(&m_project.Page(12001));
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_NEXT));
  EXPECT_TRUE(TakeCalls().empty()) << "open and Next without load stores nothing";
  EXPECT_EQ(m_project.Input().GetCurrentMenuID(), 12002u);
}

TEST_F(InputBasePage, DefaultAsksFirstAndFlagsOnlyItsOwnRun)
{
  Create();
  TakeCalls();
  // The answer has to be queued before the click, because the question is asked while the click is
  // being handled.
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_DEFAULT));
  EXPECT_TRUE(TakeCalls().empty()) << "Default answered No changes nothing";
  EXPECT_FALSE(m_probe.IsDefaultClicked());
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_EQ(Boxes().Calls()[0].text,
            "현재 입력 상자의 데이터가 모두 기본값으로 바뀝니다. 계속 하시겠습니까?  ");
  EXPECT_EQ(Boxes().Calls()[0].type, MB_YESNO | MB_ICONQUESTION);

  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetDataDefault(clicked)", "Draw"}));
  // The flag was set while SetDataDefault ran, as the "(clicked)" entry shows, and is cleared
  // again afterwards.
  EXPECT_FALSE(m_probe.IsDefaultClicked());
}

TEST_F(InputBasePage, HidingTheDetailShrinksThePageAndAsksForThePaneHeight)
{
  Create();
  m_project.MainWindow().Clear();
  // The box is checked first so that unchecking it is a real change; a new page starts with the
  // detail hidden.
  ASSERT_TRUE(m_user.Check(IDC_INPUT_SHOW_DETAIL, 1));
  EXPECT_TRUE(m_probe.IsShowDetail());
  ASSERT_TRUE(m_user.Check(IDC_INPUT_SHOW_DETAIL, 0));
  CRect rc;
  m_probe.GetWindowRect(&rc);
  EXPECT_EQ(rc.Height(), kInputDetailHiddenHeight);
  for (UINT nID : {IDC_INPUT_TAB, IDC_INPUT_GRID, IDC_INPUT_GRID2, IDC_INPUT_GRID3})
    EXPECT_FALSE(m_probe.GetDlgItem(static_cast<int>(nID))->IsWindowVisible()) << nID;
  // The last message is the one that counts, as switching the detail on may have sent one too.
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_FIT_PANE_HEIGHT).back(),
            (CMainWindowMessage{WM_KSAR_FIT_PANE_HEIGHT, 12007, 0}));
}

TEST_F(InputBasePage, TheSiteSpinStopsAtBothEnds)
{
  Create();
  // The spin works on the site combo known to the input object, so the probe's own combo is
  // registered there.
  m_project.Input().SetTempCombo(dynamic_cast<CComboBox*>(m_probe.GetDlgItem(IDC_INPUT_COMBO_TEMP)));
  // clang-format off
  struct Case { const char* name; LONG nFrom; int nDelta; LONG nTo; bool bReload; };
  // A positive step goes up the list to a smaller index: from 2 with 1 the site becomes 1, and
  // from 0 with -1 it also becomes 1. At either end the index stays and nothing is reloaded.
  const Case cases[] = {
      {"up at the first site", 0, 1, 0, false},
      {"down at the last site", 2, -1, 2, false},
      {"down moves to the next site", 0, -1, 1, true},
      {"up moves to the previous site", 2, 1, 1, true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_project.Input().m_nCurTempObj = c.nFrom;
    TakeCalls();
    ASSERT_TRUE(m_user.Spin(IDC_INPUT_SPIN_TEMP, c.nDelta));
    EXPECT_EQ(m_project.Input().m_nCurTempObj, c.nTo);
    // The order matters: tabs and grid are built for the new site before its data is filled in,
    // and drawing comes last.
    const std::vector<std::string> reload{"InitTabCtrl", "SetGridData", "SetDataInit", "Draw"};
    EXPECT_EQ(TakeCalls(), c.bReload ? reload : std::vector<std::string>{});
  }
}

TEST_F(InputBasePage, EnterMovesOnAndEscapeNeverClosesThePage)
{
  m_probe.ShowDetailBeforeCreation();
  Create();
  // Creation does not build the grid, so it is filled here; otherwise there would be no last
  // column to stand in.
  m_probe.SetGridData();
  m_probe.m_grid.SetFocusCell(1, 2);
  EXPECT_EQ(Translate(IDC_INPUT_GRID, VK_RETURN), VK_TAB) << "Enter in the last grid column";
  m_probe.m_grid.SetFocusCell(1, 1);
  EXPECT_EQ(Translate(IDC_INPUT_GRID, VK_RETURN), VK_RIGHT) << "Enter in another column";
  EXPECT_EQ(Translate(kProbeEdit, VK_RETURN), VK_TAB) << "Enter in an edit";
  BOOL bSwallowed = FALSE;
  Translate(kProbeEdit, VK_ESCAPE, &bSwallowed);
  // A swallowed key goes no further, so Escape does not reach the dialog's usual closing and the
  // window stays.
  EXPECT_TRUE(bSwallowed);
  EXPECT_NE(m_probe.GetSafeHwnd(), nullptr);
}

TEST_F(InputBasePage, AHeaderLabelFocusesItsColumnAndStartsTheEdit)
{
  Create();
  m_probe.SetGridData();
  EXPECT_TRUE(m_probe.IsFocusItem("간격"));
  EXPECT_FALSE(m_probe.IsFocusItem("없는 열"));
  m_probe.SetFocusItem("간격");
  // Row 0 holds the labels, so row 1 is the first one that can be edited; column 2 is where the
  // label stands.
  EXPECT_EQ(m_probe.m_grid.GetFocusCell(), (CCellID{1, 2})) << "row 1 when the grid had no focus";
  EXPECT_TRUE(m_probe.m_grid.IsEditing()) << "F2 starts the edit";
}

TEST_F(InputBasePage, StandUpdateOnlyOnTheSupportPageUnderItsFourthBranch)
{
  CXTTreeCtrl& tree = m_project.InputTree();
  const HTREEITEM hRoot = tree.InsertItem("지보재");
  tree.SelectItem(tree.InsertItem("버팀보", hRoot));
  // clang-format off
  struct Case { const char* name; UINT nMenuId; LONG nParent; BOOL bStand; };
  // Both conditions are needed: the second case changes only the parent index, the third only the
  // page, and each turns the answer to FALSE.
  const Case cases[] = {
      {"support page, parent index 3", 12015, 3, TRUE},
      {"support page, another parent", 12015, 2, FALSE},
      {"another page, parent index 3", 12014, 3, FALSE},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_probe.SetMenuID(c.nMenuId);
    m_probe.m_nParentIndex = c.nParent;
    EXPECT_EQ(m_probe.IsStandUpdate(), c.bStand);
  }
  m_probe.SetMenuID(12020);
  EXPECT_TRUE(m_probe.IsLinningBlockUpdate());
  EXPECT_FALSE(m_probe.IsGroundInfoUpdate());
}

TEST_F(InputBasePage, IsFirstFollowsTheSitesDefaultStateAndTheDefaultButton)
{
  Create();
  CKsarObj& site = *m_project.Root().GetTempObj(0);
  EXPECT_TRUE(m_probe.IsFirst(0)) << "never defaulted";
  // An index outside the sites gives FALSE and not "first", at either end of the range.
  EXPECT_FALSE(m_probe.IsFirst(7)) << "no such site";
  EXPECT_FALSE(m_probe.IsFirst(-1));
  // The site keeps the state under the page's template id, so 1 marks this page as defaulted for
  // this site only.
  site.SetDefaultedState(static_cast<LONG>(kProbeIDD), 1);
  EXPECT_FALSE(m_probe.IsFirst(0));
  EXPECT_TRUE(m_probe.IsFirst(1)) << "the state is per site";

  // While Default runs, the current site counts as asked for, the others as they are.
  std::vector<BOOL> seen;
  // Asks its questions from inside SetDataDefault, because the button's flag holds only during
  // that call and could not be seen from outside.
  struct CFirstProbe : CProbePage
  {
    std::vector<BOOL>* pSeen = nullptr;
    void SetDataDefault() override
    {
      if (pSeen)
        pSeen->insert(pSeen->end(), {IsFirst(1), IsClickDefaultButton(1), IsClickDefaultButton(2)});
    }
  } probe;
  probe.SetParentStd(&m_project.Input());
  probe.pSeen = &seen;
  // Site 1 is made current before the window exists, so both creation and Default work on it.
  m_project.Input().m_nCurTempObj = 1;
  ASSERT_TRUE(probe.Create(kProbeIDD));
  // Creation has already run SetDataDefault once; its answers are dropped so that only the run of
  // the button counts.
  seen.clear();
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(CDialogDriver(probe).Click(IDC_BUTTON_DEFAULT));
  // In the order asked: site 1 is not first, the button counts for site 1 as the current site, and
  // it does not count for site 2.
  EXPECT_EQ(seen, (std::vector<BOOL>{FALSE, TRUE, FALSE}));
}

TEST_F(InputBasePage, AChangedCellStoresAndRedrawsOnceThePageIsLoaded)
{
  // With the detail on, Create loads the page, and a loaded page is what lets the edit be stored.
  m_probe.ShowDetailBeforeCreation();
  Create();
  m_probe.SetGridData();
  TakeCalls();
  // The edit alone stores and redraws, without Apply being pressed.
  ASSERT_TRUE(CGridDriver(&m_probe.m_grid).Edit(1, 1, "2.5"));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetDataSave", "Draw"}));
}

TEST_F(InputBasePage, TheManagersSetDataInitShowsThePageAndLoadsIt)
{
  CKsarInputBaseDlg& page = m_project.Page(12001);
  CKsarInputBaseDlg& shown = m_project.Page(12004);
  // Another page is opened first so that the switch has a window to take away.
  m_project.Open(12004);
  ASSERT_NE(shown.GetSafeHwnd(), nullptr);
  m_project.Input().SetDataInit(12001);
  EXPECT_EQ(shown.GetSafeHwnd(), nullptr) << "the page shown before is hidden";
  EXPECT_EQ(m_project.Input().GetCurrentDialog(), &page);
  EXPECT_NE(page.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(page.IsLoaded());
  m_project.Input().SetDataInit(12009); // no page: nothing
  EXPECT_EQ(m_project.Input().GetCurrentDialog(), &page);
}

} // namespace
