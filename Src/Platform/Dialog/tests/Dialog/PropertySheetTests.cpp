// Property sheets: page windows made on first activation, the OK, Cancel and Apply rules, the
// button row and its extra controls, the modeless sheet's active page, commands routed to the
// active page.
#include "Dialog/PropertySheet.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Window/Messages.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs CPropertySheet through scripted input and compares what its pages log. Tests put CLogPage
// objects, which all write to one log, into a sheet. They then either set up a CScopedModalScript
// and call DoModal, or call Create for a modeless window. The script's lambda runs while the sheet
// is open and has to end it; the result, the log and the window handles are checked once DoModal
// has returned. Comparing the whole log fixes the order of the page calls and also shows which
// calls did not happen.
constexpr UINT kPageBig = 48001;   // 350 × 325 dialog units, with an edit
constexpr UINT kPageSmall = 48002; // 200 × 100
constexpr UINT kEditName = 1001;
constexpr UINT kDefaultButton = 18107;
constexpr UINT kCaption = 48100;

// Called from SetUp, so the same ids are registered again for each test of the fixture. The table
// accepts that while the content is identical and throws std::logic_error when it differs, so
// nothing here may vary between calls.
void RegisterPages()
{
  CDialogTemplate big;
  big.nIDD = kPageBig;
  big.strCaption = "일반도";
  big.size = CSize(350, 325);
  big.dwStyle = WS_CHILD;
  CDialogItem edit;
  edit.nID = kEditName;
  edit.kind = DialogItemKind::Edit;
  edit.rect = CRect(10, 10, 110, 22);
  big.items.push_back(edit);
  CResourceTable::Get().RegisterDialogTemplate(big);
  CDialogTemplate small;
  small.nIDD = kPageSmall;
  small.strCaption = "단면도";
  small.size = CSize(200, 100);
  small.dwStyle = WS_CHILD;
  CResourceTable::Get().RegisterDialogTemplate(small);
  CResourceTable::Get().RegisterString(kCaption, "설정");
}

// A page that writes each overridable it runs into a shared log and can refuse to be left.
class CLogPage : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  // Keeps a reference to the log, so the log must outlive the page.
  CLogPage(UINT nIDD, const char* name, std::vector<std::string>& log) : CPropertyPage(nIDD), m_name(name), m_log(log) {}

  BOOL OnSetActive() override { Log("SetActive"); return CPropertyPage::OnSetActive(); }
  // Logs before deciding, so a refused attempt shows in the log too. On refusal the && skips the
  // base call, and the edit's text is then not taken into m_strName.
  BOOL OnKillActive() override
  {
    Log("KillActive");
    return !m_bRefuseLeave && CPropertyPage::OnKillActive();
  }
  void OnOK() override { Log("OK"); }
  void OnCancel() override { Log("Cancel"); }
  // The entry carries m_strName as it stands on entry, which shows whether the edit was read
  // before Apply. The base call comes second and leads to OnOK, hence "Apply" ahead of "OK" in the
  // log.
  BOOL OnApply() override
  {
    Log("Apply " + m_strName.str());
    return CPropertyPage::OnApply();
  }
  // The edit exists only in the big template; exchanging it on a page made from the small one
  // would look for a control that is not there.
  void DoDataExchange(CDataExchange* pDX) override
  {
    if (GetTemplateID() == kPageBig)
      DDX_Text(pDX, kEditName, m_strName);
  }
  void OnDefault() { Log("Default"); }
  // Answers with m_nAnswer; 0 lets the sheet go on to the next page, any other value ends the
  // query.
  LRESULT OnQuery(WPARAM wParam, LPARAM)
  {
    CString text;
    text.Format("Query %d", static_cast<int>(wParam));
    Log(text.str());
    return m_nAnswer;
  }

  bool m_bRefuseLeave = false;
  LRESULT m_nAnswer = 0;
  CString m_strName;

private:
  void Log(const std::string& what) { m_log.push_back(m_name + " " + what); }

  std::string m_name;
  std::vector<std::string>& m_log;
};

const CMessageMap* CLogPage::GetThisMessageMap()
{
  // Built once and chained to the map of CPropertyPage, so messages without an entry here still
  // find the base handlers.
  static const CMessageMap map = CMessageMapBuilder<CLogPage>(CPropertyPage::GetThisMessageMap())
                                     .OnCommand(kDefaultButton, &CLogPage::OnDefault)
                                     .OnMessage(PSM_QUERYSIBLINGS, &CLogPage::OnQuery)
                                     .Build();
  return &map;
}

// A sheet that adds its own controls to the button row in OnInitDialog, as the option sheet does.
class CExtraSheet : public CPropertySheet
{
public:
  using CPropertySheet::CPropertySheet;

  BOOL OnInitDialog() override
  {
    // The base call comes first: the client area measured below must already have its final size.
    CPropertySheet::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const int b = client.bottom;
    // Placed from the bottom edge because that is where the button row lies. With the big page the
    // client height is 555, so the combo starts at 530 and the button spans 528 to 552, against
    // 525 to 548 for OK. The combo's rectangle reaches 500 below the edge because in Win32 its
    // height includes the drop-down list.
    m_combo.Create("ComboBox", "", WS_CHILD | WS_VISIBLE, CRect(7, b - 25, 247, b + 500), this, 18108);
    m_button.Create("Button", "기본값", WS_CHILD | WS_VISIBLE, CRect(379, b - 27, 439, b - 3), this, kDefaultButton);
    return TRUE;
  }

  CWnd m_combo;
  CWnd m_button;
};

class PlatformDialogPropertySheet : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterPages();
    ClearModalRecords();
  }
  // Fails a test in which a modal ran without a script, even if its other checks passed.
  void TearDown() override { EXPECT_TRUE(UnscriptedModals().empty()); }

  // Declared before the pages that refer to it, so it is built first and destroyed last. The pages
  // in turn outlive a sheet that is local to a test body.
  std::vector<std::string> log;
  CLogPage general{kPageBig, "general", log};
  CLogPage section{kPageSmall, "section", log};
  CLogPage detail{kPageSmall, "detail", log};
};

TEST_F(PlatformDialogPropertySheet, PageWindowsAreMadeOnFirstActivationAsChildren)
{
  CPropertySheet sheet("Norvik 도면 환경 설정");
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  sheet.AddPage(&detail);
  // Must exist before DoModal, which has no user to end it otherwise. The lambda captures by
  // reference and so sees the pages as they are while the sheet runs.
  CScopedModalScript script(0, [&](CDialogDriver& driver) {
    EXPECT_NE(general.m_hWnd, nullptr);
    EXPECT_EQ(section.m_hWnd, nullptr);
    EXPECT_EQ(detail.m_hWnd, nullptr);
    EXPECT_EQ(general.GetParent(), &sheet);
    EXPECT_TRUE(sheet.SetActivePage(1));
    ASSERT_NE(section.m_hWnd, nullptr);
    EXPECT_EQ(section.GetParent(), &sheet);
    EXPECT_TRUE(section.GetStyle() & WS_CHILD);
    // The template of this page is only 200 × 100 units; the page area takes its size from the big
    // page, so equality shows that the small one was stretched.
    CRect rect;
    section.GetWindowRect(&rect);
    sheet.ScreenToClient(&rect);
    EXPECT_EQ(rect, sheet.GetLayout().rcPage) << "every page fills the page area";
    EXPECT_TRUE(section.IsWindowVisible());
    EXPECT_FALSE(general.IsWindowVisible());
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &section);
    driver.Ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // Opening gives the first entry and the switch to page 1 the next two. OK first asks the active
  // page whether it may be left, then calls OnOK in page order; the third page never had a window
  // and logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"general SetActive", "general KillActive", "section SetActive",
                                           "section KillActive", "general OK", "section OK"}))
    << "OK reaches only the pages that were shown";
  EXPECT_EQ(detail.m_hWnd, nullptr);
  EXPECT_EQ(section.m_hWnd, nullptr) << "the page windows go with the sheet's";
}

TEST_F(PlatformDialogPropertySheet, TabStripShowsThePagesAndAPickedTabActivatesItsPage)
{
  CPropertySheet sheet("설정");
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  CScopedModalScript script(0, [&](CDialogDriver& driver) {
    CTabCtrl* pTab = sheet.GetTabControl();
    ASSERT_NE(pTab, nullptr);
    ASSERT_EQ(pTab->GetItemCount(), 2);
    EXPECT_EQ(pTab->GetItemText(0), "일반도");
    EXPECT_EQ(pTab->GetItemText(1), "단면도");
    EXPECT_EQ(pTab->GetCurSel(), 0);
    general.m_bRefuseLeave = true;
    // A click on a tab goes through the same refusal as a call of SetActivePage, and the strip's
    // selection must not run ahead of the sheet.
    EXPECT_FALSE(pTab->UserSelect(1));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(pTab->GetCurSel(), 0) << "the refusing page keeps its tab";
    general.m_bRefuseLeave = false;
    EXPECT_TRUE(pTab->UserSelect(1));
    EXPECT_EQ(sheet.GetActivePage(), &section);
    EXPECT_NE(section.m_hWnd, nullptr);
    // Added while the window is open, so the strip must gain a tab at once. It shares the small
    // template with the second page, hence the same caption.
    sheet.AddPage(&detail);
    EXPECT_EQ(pTab->GetItemText(2), "단면도");
    sheet.SetActivePage(2);
    EXPECT_EQ(pTab->GetCurSel(), 2) << "the program's choice shows on the strip";
    // Removing a page in front of the active one moves the index from 2 to 1; the active page
    // itself stays the same.
    sheet.RemovePage(0);
    EXPECT_EQ(pTab->GetItemCount(), 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    driver.Cancel();
  });
  sheet.DoModal();
}

TEST_F(PlatformDialogPropertySheet, OkAndPageChangesAreRefusedWhileTheActivePageRefusesToBeLeft)
{
  CPropertySheet sheet("설정");
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  CScopedModalScript script(0, [&](CDialogDriver& driver) {
    general.m_bRefuseLeave = true;
    // The refusal comes before the new page is activated, so that page does not even get a window.
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(section.m_hWnd, nullptr);
    driver.Ok();
    EXPECT_FALSE(sheet.IsEnded()) << "the sheet stays open";
    general.m_bRefuseLeave = false;
    driver.Ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // Ok was pressed twice but OnOK ran once: the refused press must not reach the pages.
  EXPECT_EQ(std::count(log.begin(), log.end(), "general OK"), 1);
}

TEST_F(PlatformDialogPropertySheet, CancelResetsOnlyTheShownPages)
{
  // The third argument is the index of the page to open on.
  CPropertySheet sheet("설정", nullptr, 1);
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  sheet.AddPage(&detail);
  EXPECT_EQ(sheet.GetActiveIndex(), 1) << "before the window: the page to open on";
  CScopedModalScript script(0, [&](CDialogDriver& driver) { driver.Cancel(); });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  // The log has no KillActive: cancelling does not ask the active page for leave. The first and
  // third pages had no window and are not told.
  EXPECT_EQ(log, (std::vector<std::string>{"section SetActive", "section Cancel"}));
}

TEST_F(PlatformDialogPropertySheet, ApplyFollowsSetModifiedAndTakesTheActivePageFirst)
{
  CPropertySheet sheet("설정");
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  CScopedModalScript script(0, [&](CDialogDriver& driver) {
    CWnd* pApply = sheet.GetDlgItem(ID_APPLY_NOW);
    ASSERT_NE(pApply, nullptr);
    EXPECT_FALSE(pApply->IsWindowEnabled()) << "nothing modified yet";
    // Going there and back gives the second page a window. Without this its absence from the Apply
    // log would prove nothing, as pages not yet shown are passed over anyway.
    sheet.SetActivePage(1);
    sheet.SetActivePage(0);
    general.SetModified();
    EXPECT_TRUE(pApply->IsWindowEnabled());
    // Changes the control only; m_strName follows when the page is asked to be left, which is why
    // KillActive must come before Apply.
    general.SetDlgItemText(kEditName, "가시설 1");
    log.clear();
    EXPECT_TRUE(driver.Click(ID_APPLY_NOW));
    EXPECT_EQ(log, (std::vector<std::string>{"general KillActive", "general Apply 가시설 1", "general OK"}))
      << "the unmodified page is not applied; the edit reached the member first";
    EXPECT_FALSE(pApply->IsWindowEnabled());
    EXPECT_FALSE(general.IsModified());
    EXPECT_FALSE(sheet.IsEnded()) << "Apply keeps the sheet open";
    // Set and withdrawn on a page that is not the active one; with no modified page left, the
    // button must be disabled again.
    section.SetModified();
    section.SetModified(FALSE);
    EXPECT_FALSE(pApply->IsWindowEnabled());
    driver.Cancel();
  });
  sheet.DoModal();
}

TEST_F(PlatformDialogPropertySheet, ButtonRowFollowsTheFlags)
{
  struct Case
  {
    const char* name;
    DWORD flags;
    std::vector<UINT> buttons;
  };
  const Case cases[] = {
    {"OK, Cancel and Apply", 0, {IDOK, IDCANCEL, ID_APPLY_NOW}},
    {"no Apply", PSH_NOAPPLYNOW, {IDOK, IDCANCEL}},
    {"with Help", PSH_HASHELP, {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}},
    {"Help without Apply", PSH_HASHELP | PSH_NOAPPLYNOW, {IDOK, IDCANCEL, IDHELP}},
  };
  // The same two pages serve a new sheet in each round, so a sheet must release them when it goes.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPropertySheet sheet("설정");
    // Set before DoModal, since the button row is built along with the window.
    sheet.m_psh.dwFlags = c.flags;
    sheet.AddPage(&general);
    sheet.AddPage(&section);
    CScopedModalScript script(0, [&](CDialogDriver& driver) {
      const CPropertySheetLayout& layout = sheet.GetLayout();
      // Fatal on a mismatch because the loop below indexes both lists together.
      ASSERT_EQ(layout.buttons.size(), c.buttons.size());
      for (std::size_t i = 0; i < c.buttons.size(); ++i)
      {
        EXPECT_EQ(layout.buttons[i].nID, c.buttons[i]);
        CWnd* pButton = sheet.GetDlgItem(static_cast<int>(c.buttons[i]));
        ASSERT_NE(pButton, nullptr);
        CRect rect;
        pButton->GetWindowRect(&rect);
        sheet.ScreenToClient(&rect);
        EXPECT_EQ(rect, layout.buttons[i].rect);
      }
      // 350 × 325 dialog units are 525 × 487 pixels; the last button ends 7 px from the right.
      EXPECT_EQ(layout.rcPage, CRect(7, 31, 532, 518));
      // The page's bottom 518 plus a gap of 7 gives the top 525, and a height of 23 the bottom
      // 548. The right edge 532 less a width of 75 gives 457. A margin of 7 after each edge makes
      // the client 539 × 555. The row is filled from the right, so these numbers hold for
      // whichever button comes last.
      EXPECT_EQ(layout.buttons.back().rect, CRect(457, 525, 532, 548));
      CRect client;
      sheet.GetClientRect(&client);
      EXPECT_EQ(client.Size(), CSize(539, 555));
      EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW) != nullptr, !(c.flags & PSH_NOAPPLYNOW));
      driver.Cancel();
    });
    sheet.DoModal();
  }
}

TEST(PlatformDialogPropertySheetLayout, RowOfButtonsRightAligned)
{
  // Sizes here are pixels, not dialog units. The strip is 24 high and the page starts right under
  // it. Buttons are 75 wide and 6 apart, counted back from the page's right edge 307: 232, then
  // 232 − 81 = 151, then 70.
  const CPropertySheetLayout layout = ComputePropertySheetLayout(CSize(300, 200), {IDOK, IDCANCEL, ID_APPLY_NOW});
  EXPECT_EQ(layout.rcTab, CRect(7, 7, 307, 31));
  EXPECT_EQ(layout.rcPage, CRect(7, 31, 307, 231));
  ASSERT_EQ(layout.buttons.size(), 3u);
  EXPECT_EQ(layout.buttons[0].rect, CRect(70, 238, 145, 261));
  EXPECT_EQ(layout.buttons[1].rect, CRect(151, 238, 226, 261));
  EXPECT_EQ(layout.buttons[2].rect, CRect(232, 238, 307, 261));
  EXPECT_EQ(layout.sizeClient, CSize(314, 268));
}

TEST_F(PlatformDialogPropertySheet, ExtraControlsSitInTheButtonRowAndCommandsReachTheActivePage)
{
  CExtraSheet sheet("Norvik 도면 환경 설정");
  sheet.m_psh.dwFlags = PSH_NOAPPLYNOW;
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  CScopedModalScript script(0, [&](CDialogDriver& driver) {
    CRect ok;
    sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
    CRect extra;
    sheet.m_button.GetWindowRect(&extra);
    // The two checks together mean that the vertical spans overlap; the tops need not be equal.
    EXPECT_LT(extra.top, ok.bottom);
    EXPECT_GT(extra.bottom, ok.top) << "the extra button shares the row of OK";
    EXPECT_EQ(sheet.m_button.GetParent(), &sheet);
    log.clear();
    // The button is a child of the sheet, but its handler is in the page's message map. The same
    // click therefore lands on another page after the switch.
    EXPECT_TRUE(driver.Click(kDefaultButton));
    sheet.SetActivePage(1);
    EXPECT_TRUE(driver.Click(kDefaultButton));
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(4711, BN_CLICKED), 0); // nobody handles it
    EXPECT_EQ(log, (std::vector<std::string>{"general Default", "general KillActive", "section SetActive",
                                             "section Default"}));
    driver.Cancel();
  });
  sheet.DoModal();
}

TEST_F(PlatformDialogPropertySheet, ModelessSheetKeepsItsActivePageAcrossHideShowAndRecreate)
{
  CPropertySheet sheet("평면도중첩");
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  sheet.AddPage(&detail);
  ASSERT_TRUE(sheet.Create());
  EXPECT_TRUE(sheet.IsWindowVisible());
  sheet.SetActivePage(2);
  // Without a modal loop to end, Cancel leaves the window and its pages in place, so showing it
  // again needs no new activation.
  CDialogDriver(sheet).Cancel(); // closing only hides
  EXPECT_FALSE(sheet.IsWindowVisible());
  ASSERT_NE(sheet.m_hWnd, nullptr);
  sheet.ShowWindow(SW_SHOW);
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  EXPECT_TRUE(detail.IsWindowVisible());
  // Destroying the window takes the page windows along but keeps the index, and the next Create
  // opens on that page.
  sheet.DestroyWindow();
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  EXPECT_EQ(detail.m_hWnd, nullptr);
  log.clear();
  ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION));
  EXPECT_FALSE(sheet.IsWindowVisible()) << "the style given has no WS_VISIBLE";
  EXPECT_EQ(sheet.GetActiveIndex(), 2);
  EXPECT_EQ(general.m_hWnd, nullptr) << "a page never shown in this window has none";
  EXPECT_EQ(log, (std::vector<std::string>{"detail SetActive"}));
}

TEST_F(PlatformDialogPropertySheet, CaptionPagesRemovalAndTheStandardButtons)
{
  CPropertySheet sheet(kCaption);
  EXPECT_EQ(sheet.GetActivePage(), nullptr);
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  // A page already in the sheet is not added again, so the count stays at 2.
  sheet.AddPage(&general); // once only
  EXPECT_EQ(sheet.GetPageCount(), 2);
  EXPECT_FALSE(sheet.SetActivePage(5));
  CScopedModalScript script(0, [&](CDialogDriver&) {
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, "설정");
    EXPECT_EQ(general.GetCaption(), "일반도");
    // Removes the active page while the sheet is open: its window goes, and the next page moves to
    // index 0 and is activated, which makes its window.
    sheet.RemovePage(&general);
    EXPECT_EQ(general.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetActivePage(), &section) << "the neighbour takes the removed page's place";
    EXPECT_NE(section.m_hWnd, nullptr);
    EXPECT_FALSE(sheet.PressButton(PSBTN_APPLYNOW)) << "Apply is disabled";
    EXPECT_FALSE(sheet.PressButton(PSBTN_HELP)) << "no Help button";
    // Relabels OK as a close button and disables Cancel; OK must still end the sheet with IDOK.
    section.CancelToClose();
    CString ok;
    sheet.GetDlgItem(IDOK)->GetWindowText(ok);
    EXPECT_EQ(ok, "닫기");
    EXPECT_FALSE(sheet.GetDlgItem(IDCANCEL)->IsWindowEnabled());
    EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(PlatformDialogPropertySheet, QuerySiblingsAsksThePagesWithAWindowUntilOneAnswers)
{
  CPropertySheet sheet("설정");
  sheet.AddPage(&general);
  sheet.AddPage(&section);
  sheet.AddPage(&detail);
  ASSERT_TRUE(sheet.Create());
  sheet.SetActivePage(1);
  section.m_nAnswer = 7;
  detail.m_nAnswer = 9; // never asked: no window
  log.clear();
  // The asking page is asked as well: its 0 passes the query on, and the 7 of the second page ends
  // it and becomes the result.
  EXPECT_EQ(general.QuerySiblings(3, 0), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"general Query 3", "section Query 3"}));
}

// A sheet holding its pages as members, as derived sheets do: the pages go before the sheet.
class CMemberPagesSheet : public CPropertySheet
{
public:
  // The pages are added in the body because the base is constructed before the members.
  // Destruction runs the other way: second, then first, then the CPropertySheet part, which must
  // by then no longer refer to either page.
  explicit CMemberPagesSheet(std::vector<std::string>& log)
      : CPropertySheet("평면도중첩"), first(kPageBig, "first", log), second(kPageSmall, "second", log)
  {
    AddPage(&first);
    AddPage(&second);
  }
  CLogPage first;
  CLogPage second;
};

TEST_F(PlatformDialogPropertySheet, MemberPagesDestroyedBeforeTheSheetLeaveItCleanly)
{
  // Held by pointer so that the test decides when the sheet is destroyed and can look at the log
  // afterwards.
  auto sheet = std::make_unique<CMemberPagesSheet>(log);
  ASSERT_TRUE(sheet->Create());
  sheet->SetActivePage(1);
  log.clear();
  sheet.reset();
  EXPECT_TRUE(log.empty()) << "no page code runs while the sheet goes";

  // The same rule for a sheet that never had a window: the page's destructor at the end of the
  // block takes it off the list.
  CPropertySheet outer("설정");
  {
    CLogPage gone(kPageSmall, "gone", log);
    outer.AddPage(&general);
    outer.AddPage(&gone);
  }
  EXPECT_EQ(outer.GetPageCount(), 1) << "a destroyed page leaves the sheet";
}

// With no page there is nothing to ask for leave, so OK ends the sheet at once; the index is −1
// and the tab strip exists but is empty.
TEST_F(PlatformDialogPropertySheet, SheetWithoutPagesRunsAndEnds)
{
  CPropertySheet sheet("빈 시트");
  CScopedModalScript script(0, [&](CDialogDriver& driver) {
    EXPECT_EQ(sheet.GetActiveIndex(), -1);
    EXPECT_NE(sheet.GetTabControl(), nullptr);
    driver.Ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

} // namespace
