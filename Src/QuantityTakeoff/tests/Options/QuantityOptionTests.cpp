// The quantity option dialog in scripted sessions from the report's button: every site edited
// through its own copy, Cancel dropping every change, refused numbers, the grouting table and the
// recomputation message when the output sites change.
#include "Report/ReportFixture.h"

#include "Options/KsarBMOptDlg.h"

#include "Site/KsarObj.h"

#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{
using Gen = CKsarMBOptGenDlg;
using Temp = CKsarBMOptTempDlg;
using Togong = CKsarBMOptTogongDlg;
using Etc = CKsarBMOptEtcDlg;
using Grouting = CKsarBMOptGroutingDlg;

// What a script gets to work with. Both members are references to objects of the running dialog,
// so a session must not be kept after its script returns.
struct COptionSession
{
  CKsarBMOptDlg& dlg;
  CDialogDriver& d;
  // The page's tab chosen, then its driver.
  CDialogDriver Page(int i) const
  {
    // EXPECT is used because an ASSERT cannot return from a function with a result. A failed tab
    // change is therefore reported and the script goes on.
    EXPECT_TRUE(dlg.GetSheet()->SetActivePage(i));
    return CDialogDriver(*dlg.GetSheet()->GetOptPage(i));
  }
  // Reads a field straight from its page without choosing the tab, so the active page stays as it
  // was. This needs the windows of pages that have not been shown yet.
  CString Text(int nPage, UINT nID) const
  {
    CString s;
    dlg.GetSheet()->GetOptPage(nPage)->GetDlgItem(static_cast<int>(nID))->GetWindowText(s);
    return s;
  }
};

struct QuantityOptions : public ::testing::Test
{
  QuantityOptions()
  {
    f.CreateWindows();
    // The earlier main window is remembered before it is replaced, so that the destructor can put
    // it back for the tests that follow.
    previousMain = GetMainWindow();
    SetMainWindow(mainWindow);
  }
  // The body runs before the members are destroyed, so the main window handle is switched back
  // while the bus target still exists.
  ~QuantityOptions() override { SetMainWindow(previousMain); }

  // The report's button with a script for the option dialog; whether it was used.
  bool Run(const std::function<void(COptionSession&)>& script)
  {
    // The script must be registered before the button message is sent, because the dialog opens
    // and ends inside that call.
    CScopedModalScript modal(CKsarBMOptDlg::IDD,
                             [&](CDialogDriver& d)
                             {
                               auto& dlg = static_cast<CKsarBMOptDlg&>(d.Window());
                               ASSERT_NE(dlg.GetSheet(), nullptr);
                               COptionSession s{dlg, d};
                               script(s);
                             });
    // SendMessage returns only after the button's handler has finished. Captured references are
    // thus still valid while the script runs, and the stored options can be checked as soon as Run
    // returns.
    f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_OPTION, BN_CLICKED), 0);
    return modal.WasUsed();
  }
  // Gives the stored options themselves, not a copy, so a value read after Run shows what the
  // session left behind.
  CKsarOptBMData& Opt(int nSite) { return *f.project.Root().GetTempObj(nSite)->GetPtrTmpOptBMData(); }

  CReportFixture f{3};
  // The raw pointer is kept for reading the recorded texts, while the service declared next owns
  // the object. Members are initialised in declaration order, so this one has to stay before it.
  CRecordingMessageBox* pBoxes = new CRecordingMessageBox;
  CScopedMessageBoxService boxes{std::unique_ptr<CRecordingMessageBox>(pBoxes)};
  int nReaggregate = 0;
  // The comparison adds 1 for the recomputation message and 0 for other messages, so unrelated
  // traffic does not disturb the count.
  CBusTarget mainWindow{[this](const CBusMessage& msg)
                        {
                          nReaggregate += msg.message == WM_KSAR_REAGGREGATE_QUANTITIES;
                          return LRESULT{0};
                        }};
  HWND previousMain = nullptr;
};

TEST_F(QuantityOptions, OpensWithSixPagesOnTheFirstSite)
{
  EXPECT_TRUE(Run(
      [](COptionSession& s)
      {
        CKsarOutBMSheet& sheet = *s.dlg.GetSheet();
        ASSERT_EQ(sheet.GetPageCount(), 6);
        const char* captions[] = {"출력옵션", "가시설수량", "토공수량", "수량기타", "그라우팅", "기계기구"};
        for (int i = 0; i < 6; ++i)
        {
          EXPECT_EQ(sheet.GetPage(i)->GetCaption(), captions[i]);
          // The later reads depend on this: they take texts from pages 1 to 5 while page 0 is
          // still the active one.
          EXPECT_NE(sheet.GetPage(i)->GetSafeHwnd(), nullptr) << "every page made";
        }
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(s.dlg.GetIdxSite(), 0);
        auto* pSites = dynamic_cast<CComboBox*>(s.dlg.GetDlgItem(CKsarBMOptDlg::IDC_COMBO_SITE));
        ASSERT_NE(pSites, nullptr);
        EXPECT_EQ(pSites->GetCount(), 3);
        CString first;
        pSites->GetLBText(0, first);
        // A result of 0 means that the entry begins with this text; what follows the dash is left
        // open.
        EXPECT_EQ(first.Find("가시설1 - "), 0);
        // Defaults with the pages' formats.
        EXPECT_EQ(s.Text(1, 30026), "15.00");
        EXPECT_EQ(s.Text(1, 30089), "400.00");
        EXPECT_EQ(s.Text(2, Togong::IDC_EDIT_LINE_DIGGING), "1.50");
        EXPECT_EQ(s.Text(3, Etc::IDC_EDIT_CAP_WIDTH), "0.45");
        EXPECT_EQ(s.Text(3, Etc::IDC_EDIT_MONTHS), "3");
        EXPECT_EQ(s.Text(3, Etc::IDC_EDIT_FORMWORK), "합판6회");
        EXPECT_EQ(s.Text(0, 30109), "200");
        EXPECT_EQ(s.Text(4, Grouting::IDC_EDIT_WIDTH), "10");
        EXPECT_EQ(s.Text(5, 30093), "20");
        EXPECT_EQ(s.Text(5, 30102), "100");
        auto* pHBeam = dynamic_cast<CComboBox*>(sheet.m_pageTemp.GetDlgItem(Temp::IDC_COMBO_MAXLEN_HBEAM));
        ASSERT_NE(pHBeam, nullptr);
        EXPECT_EQ(pHBeam->GetCurSel(), 2);
        CCheckComboBox& sites = sheet.m_pageGen.GetSiteCombo();
        EXPECT_EQ(sites.GetCount(), 3);
        // The site list can be used only in the mode that selects sites, and the dialog opens with
        // all sites chosen for output.
        EXPECT_FALSE(sites.IsWindowEnabled()) << "all sites";
        EXPECT_EQ(sites.GetCheckedText().Find("가시설1 - "), 0);
        s.d.Cancel();
      }));
}

// Each case runs one session (or two) and checks the stored options.
TEST_F(QuantityOptions, EverySiteIsEditedThroughItsOwnCopy)
{
  // The third site chosen, then edited: only the third site changes.
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        // The site is chosen before the edit, so the typed 2.0 belongs to the third site. In the
        // other order it would be an edit of the first.
        ASSERT_TRUE(s.d.SelectCombo(CKsarBMOptDlg::IDC_COMBO_SITE, 2));
        EXPECT_EQ(s.dlg.GetIdxSite(), 2);
        ASSERT_TRUE(s.Page(2).SetText(Togong::IDC_EDIT_LINE_DIGGING, "2.0"));
        s.d.Ok();
      }));
  EXPECT_DOUBLE_EQ(Opt(2).m_dLineDiggingDepth, 2.0);
  EXPECT_DOUBLE_EQ(Opt(0).m_dLineDiggingDepth, 1.5);
  EXPECT_DOUBLE_EQ(Opt(1).m_dLineDiggingDepth, 1.5);
  EXPECT_EQ(nReaggregate, 0) << "only the output sites start a computation";
  // Reopened: the value with the page's format, on the third site only.
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        // The dialog opens on the first site again, whose value is still 1.50, so the 2.00 appears
        // only after the site is changed.
        EXPECT_EQ(s.Text(2, Togong::IDC_EDIT_LINE_DIGGING), "1.50");
        ASSERT_TRUE(s.d.SelectCombo(CKsarBMOptDlg::IDC_COMBO_SITE, 2));
        EXPECT_EQ(s.Text(2, Togong::IDC_EDIT_LINE_DIGGING), "2.00");
        s.d.Cancel();
      }));
  // Edits on two sites are both kept.
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        ASSERT_TRUE(s.Page(1).SetText(30026, "20"));
        // Changing the site has to take the typed 20 into the first site's copy before the page is
        // filled for the second. Otherwise the 20 would be lost, or would show up as the second
        // site's value.
        ASSERT_TRUE(s.d.SelectCombo(CKsarBMOptDlg::IDC_COMBO_SITE, 1));
        EXPECT_EQ(s.Text(1, 30026), "15.00") << "the second site's own value";
        ASSERT_TRUE(s.Page(1).SetText(30026, "25"));
        // The box is cleared while the second site is chosen, so its flag becomes 0 and the first
        // site keeps its 1.
        ASSERT_TRUE(s.Page(3).Check(30033, 0));
        s.d.Ok();
      }));
  EXPECT_DOUBLE_EQ(Opt(0).m_dHPileJointLen, 20.0);
  EXPECT_DOUBLE_EQ(Opt(1).m_dHPileJointLen, 25.0);
  EXPECT_DOUBLE_EQ(Opt(2).m_dHPileJointLen, 15.0);
  EXPECT_EQ(Opt(1).m_bShotcreteWet, 0);
  EXPECT_EQ(Opt(0).m_bShotcreteWet, 1);
}

TEST_F(QuantityOptions, CancelDropsEveryChange)
{
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        // Changes three kinds of data before cancelling: the output mode held by the root, a grid
        // cell and a plain field of the site. Each is checked against its old value afterwards.
        ASSERT_TRUE(s.Page(0).Check(Gen::IDC_RADIO_SELECT));
        EXPECT_TRUE(s.dlg.GetSheet()->m_pageGen.GetSiteCombo().IsWindowEnabled());
        CGridDriver grid = s.Page(4).Grid(Grouting::IDC_GRID);
        // Two fixed rows and two fixed columns come first, so cell (2, 2) is the table value
        // [0][0], which must still be 60 after Cancel.
        EXPECT_TRUE(grid.Edit(2, 2, "55"));
        ASSERT_TRUE(s.Page(1).SetText(30026, "20"));
        s.d.Cancel();
      }));
  EXPECT_EQ(f.root.m_bAllCalc, 1);
  EXPECT_DOUBLE_EQ(Opt(0).m_dGroutingSoil[0][0], 60.0);
  EXPECT_DOUBLE_EQ(Opt(0).m_dHPileJointLen, 15.0);
}

TEST_F(QuantityOptions, RefusedNumbersKeepTheDialogOpenAndStoreNothing)
{
  struct Case
  {
    int nPage;
    UINT nID;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {1, 30026, "abc", "숫자를 입력하십시오."},
      {1, 30040, "-5", "띠장이음 및 이음철거: 0 이상의 값을 입력하십시오."},
      {3, Etc::IDC_EDIT_MONTHS, "2.5", "정수를 입력하십시오."},
      {0, Gen::IDC_EDIT_SITES_PER_TABLE, "x", "숫자를 입력하십시오."},
      {5, 30094, "-1", "C.I.P PLANT설치: 0 이상의 값을 입력하십시오."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    // The recorder keeps its texts over the cases of this test, so the first message of this case
    // is found at the index equal to the count taken here.
    const std::size_t nShown = pBoxes->Texts().size();
    // A copy, not a reference: a reference would follow the stored options and the comparison at
    // the end could not fail.
    const CKsarOptBMData before = Opt(0);
    ASSERT_TRUE(Run(
        [&](COptionSession& s)
        {
          // A valid edit on another page goes along with the wrong one. If OK stored page by page,
          // this 3 could get through although the dialog refused to close.
          ASSERT_TRUE(s.Page(2).SetText(Togong::IDC_EDIT_LINE_DIGGING, "3"));
          ASSERT_TRUE(s.Page(c.nPage).SetText(c.nID, c.text));
          s.d.Ok();
          EXPECT_FALSE(s.dlg.IsEnded()) << "the dialog stays open";
          // The refusal leads the user to the wrong field: its page becomes active, the field has
          // the focus and the text stays as typed.
          EXPECT_EQ(s.dlg.GetSheet()->GetActiveIndex(), c.nPage);
          CWnd* pField = s.dlg.GetSheet()->GetOptPage(c.nPage)->GetDlgItem(static_cast<int>(c.nID));
          EXPECT_EQ(CWnd::GetFocus(), pField);
          EXPECT_EQ(s.Text(c.nPage, c.nID), c.text);
          // Another site is refused too while the field is wrong.
          EXPECT_TRUE(s.d.SelectCombo(CKsarBMOptDlg::IDC_COMBO_SITE, 1));
          // SelectCombo succeeds because the choice itself is made, but the dialog stays on site 0
          // as long as the field cannot be read.
          EXPECT_EQ(s.dlg.GetIdxSite(), 0);
          s.d.Cancel();
        }));
    // Guards the index used next. Only the first new text is compared, since the refused change of
    // site may add another.
    ASSERT_GT(pBoxes->Texts().size(), nShown);
    EXPECT_EQ(pBoxes->Texts()[nShown], c.message);
    EXPECT_DOUBLE_EQ(Opt(0).m_dLineDiggingDepth, before.m_dLineDiggingDepth) << "nothing stored";
    EXPECT_DOUBLE_EQ(Opt(0).m_dHPileJointLen, before.m_dHPileJointLen);
  }
}

TEST_F(QuantityOptions, TheGroutingTableIsBoundToTheSite)
{
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        CGridCtrlMng& grid = s.dlg.GetSheet()->m_pageGrouting.GetGrid();
        // Seven rows are the 2 fixed ones and 5 rows of values, and five columns are the 2 fixed
        // ones and 3 columns of values.
        EXPECT_EQ(grid.GetRowCount(), 7);
        EXPECT_EQ(grid.GetColumnCount(), 5);
        EXPECT_EQ(grid.GetFixedRowCount(), 2);
        EXPECT_EQ(grid.GetFixedColumnCount(), 2);
        EXPECT_EQ(grid.GetColumnWidth(0), 56);
        EXPECT_EQ(grid.GetTextMatrix(1, 3), "현탁액형");
        EXPECT_EQ(grid.GetTextMatrix(4, 1), "30 이상");
        // A merged cell reports the top left cell of its block, so (4, 0) answers with (3, 0), and
        // in the heading (0, 4) answers with (0, 3).
        EXPECT_EQ(grid.GetMergeOrigin(4, 0), (CCellID{3, 0})) << "the two 사질토 cells join";
        EXPECT_EQ(grid.GetMergeOrigin(0, 4), (CCellID{0, 3}));
        EXPECT_EQ(grid.GetTextMatrix(6, 2), "20");
        CGridDriver driver = s.Page(4).Grid(Grouting::IDC_GRID);
        // Less the two fixed rows and columns, cell (3, 4) is [1][2] in the stored table, which is
        // where the 75 is expected.
        EXPECT_TRUE(driver.Edit(3, 4, "75"));
        ASSERT_TRUE(s.Page(4).SetText(Grouting::IDC_EDIT_WIDTH, "12"));
        s.d.Ok();
      }));
  EXPECT_DOUBLE_EQ(Opt(0).m_dGroutingSoil[1][2], 75.0);
  EXPECT_DOUBLE_EQ(Opt(0).m_dGroutingWidth, 12.0);
  // The same cell of the second site keeps its 80, so the grid wrote only to the site being shown.
  EXPECT_DOUBLE_EQ(Opt(1).m_dGroutingSoil[1][2], 80.0);
}

TEST_F(QuantityOptions, OutputSitesAndTheRecomputationMessage)
{
  // One site unchecked: its flag 0 and one message.
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        // The selection mode has to come first, because the site list is disabled while all sites
        // are output.
        ASSERT_TRUE(s.Page(0).Check(Gen::IDC_RADIO_SELECT));
        CCheckComboBox& sites = s.dlg.GetSheet()->m_pageGen.GetSiteCombo();
        sites.UserDropDown();
        // The sites start out checked, so toggling item 1 clears it. The list is opened and closed
        // around it as a user would do, and the flags become 1, 0, 1.
        sites.UserToggleItem(1);
        sites.UserCloseList();
        ASSERT_TRUE(s.Page(0).SetText(Gen::IDC_EDIT_SITES_PER_TABLE, "4"));
        s.d.Ok();
      }));
  EXPECT_EQ(f.root.m_bAllCalc, 0);
  ASSERT_EQ(f.root.m_nArrCalcBM.GetSize(), 3);
  EXPECT_EQ(f.root.m_nArrCalcBM[0], 1);
  EXPECT_EQ(f.root.m_nArrCalcBM[1], 0);
  EXPECT_EQ(f.root.m_nArrCalcBM[2], 1);
  EXPECT_EQ(f.root.m_nSitesPerSumTable, 4);
  // The count of sites per table changed in the same session, yet one message is expected in
  // total.
  EXPECT_EQ(nReaggregate, 1);
  // OK again without changes: no message; the combo showed the stored checks.
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        CCheckComboBox& sites = s.dlg.GetSheet()->m_pageGen.GetSiteCombo();
        EXPECT_TRUE(sites.IsWindowEnabled());
        EXPECT_FALSE(sites.GetCheck(1));
        EXPECT_EQ(s.Text(0, Gen::IDC_EDIT_SITES_PER_TABLE), "4");
        s.d.Ok();
      }));
  // The count runs on through the whole test, so an unchanged 1 means that this OK sent nothing.
  EXPECT_EQ(nReaggregate, 1);
  // "모든 가시설 출력": every flag 1, and the change is announced.
  ASSERT_TRUE(Run(
      [](COptionSession& s)
      {
        // The stored flags were 1, 0, 1, so going back to all sites changes the second one and is
        // announced, although no single site was toggled.
        ASSERT_TRUE(s.Page(0).Check(Gen::IDC_RADIO_ALL));
        EXPECT_FALSE(s.dlg.GetSheet()->m_pageGen.GetSiteCombo().IsWindowEnabled());
        s.d.Ok();
      }));
  EXPECT_EQ(f.root.m_bAllCalc, 1);
  for (INT_PTR i = 0; i < f.root.m_nArrCalcBM.GetSize(); ++i)
    EXPECT_EQ(f.root.m_nArrCalcBM[i], 1);
  EXPECT_EQ(nReaggregate, 2);
}

TEST(QuantityOptionFlags, FirstChangedFlag)
{
  auto flags = [](std::initializer_list<LONG> values)
  {
    CLongArray a;
    for (LONG v : values)
      a.Add(v);
    return a;
  };
  // The result is the index of the first flag that differs, or -1 if none does.
  EXPECT_EQ(FirstChangedCalcFlag(flags({1, 1, 1}), flags({1, 1, 1})), -1);
  // Flags 1 and 2 both differ here, and the lower index is returned.
  EXPECT_EQ(FirstChangedCalcFlag(flags({1, 1, 1}), flags({1, 0, 0})), 1);
  // The second list ends before index 1, where the missing flag counts as 1 and so differs from
  // the 0 in the first list.
  EXPECT_EQ(FirstChangedCalcFlag(flags({1, 0}), flags({1})), 1) << "a missing flag reads 1";
  EXPECT_EQ(FirstChangedCalcFlag(flags({}), flags({0})), -1) << "over the earlier list only";
}

} // namespace
