// The drawing-list dialog driven as the user drives it: the site combo and the records it opens
// with, edits kept across a site change and on OK, the recommended list, adding and deleting.
#include "DrawingSetHarness.h"
#include "Dialogs/MainWindowRecorder.h"

#include "Dialogs/KsarContentsDlg.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Root/RootRecords.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{
using D = CKsarContentsDlg;

// The options are set before MakePageInfo because the pages are built from them. The sites start
// without drawing-list records, which lets a test watch the dialog fill them in.
std::unique_ptr<CDrawingSetHarness> MakeContentsSet()
{
  SetUiThread();
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty();
  for (LONG s = 0; s < 2; ++s)
  {
    AddDrawingSite(h->project, s);
    h->Option(s).m_dwGeneral = 0x1;
    // The scale applies to A1; A3 shows twice the denominator, so 300 appears as 1/300 and 1/600
    // in the grid.
    h->Option(s).m_dScaleGeneral = 300.0;
  }
  h->set.MakePageInfo();
  return h;
}

// The script is registered under the dialog's ID before DoModal blocks, and act runs against the
// open dialog. Each call builds a new dialog on the same set, so changes to the records carry over
// from one call to the next.
INT_PTR RunDialog(CDrawingSetHarness& h, const std::function<void(D&, CDialogDriver&)>& act)
{
  CScopedModalScript script(D::IDD,
                            [&](CDialogDriver& user)
                            {
                              auto* pDlg = dynamic_cast<D*>(&user.Window());
                              ASSERT_NE(pDlg, nullptr);
                              act(*pDlg, user);
                            });
  D dlg(h.set);
  return dlg.DoModal();
}

// The index is zero-based and unchecked, so the caller makes sure the record exists. Record i is
// shown in grid row i + 1, since row 0 holds the headings.
const CKsarContents& Record(const CKsarObj& site, int i)
{
  return *static_cast<const CKsarContents*>(site.m_arrContents.GetAt(i));
}

// The titles are copied, so a list taken before an edit can still be compared after records were
// added, deleted or replaced.
std::vector<CString> Titles(const CKsarObj& site)
{
  std::vector<CString> titles;
  for (INT_PTR i = 0; i < site.m_arrContents.GetSize(); ++i)
    titles.push_back(Record(site, static_cast<int>(i)).m_strTitle);
  return titles;
}
} // namespace

TEST(ContentsDialog, OpensOnTheFirstSiteWithTheRecommendedListOfEverySiteWithoutOne)
{
  auto h = MakeContentsSet();
  CKsarObj& first = *h->project.Site(0);
  CKsarObj& second = *h->project.Site(1);
  // Empty lists are the precondition here: the records found inside the dialog can then only come
  // from opening it, and the second site gets its own although it is not the one shown.
  ASSERT_EQ(first.m_arrContents.GetSize(), 0);
  RunDialog(*h,
            [&](D& dlg, CDialogDriver& user)
            {
              ASSERT_EQ(dlg.m_combo.GetCount(), 2);
              CString entry;
              dlg.m_combo.GetLBText(1, entry);
              CString expected;
              expected.Format("가시설 2 : %s", second.GetName().GetString());
              EXPECT_EQ(entry, expected);
              EXPECT_EQ(dlg.GetShownSite(), 0);
              ASSERT_GT(first.m_arrContents.GetSize(), 0);
              EXPECT_GT(second.m_arrContents.GetSize(), 0);
              ASSERT_EQ(dlg.m_grid.GetRowCount(), first.m_arrContents.GetSize() + 1);
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(0, D::ColTitle), "도   면   명");
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColNumber), "1");
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColTitle), Record(first, 0).m_strTitle);
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColSheets), "1");
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColSerial), "C-001");
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColScaleA3), "1/600"); // a general plan at 1/300 on A1
              EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColScaleA1), "1/300");
              // The row number and the two scales are locked, while the columns that are typed by
              // hand accept edits.
              for (const int c : {D::ColNumber, D::ColScaleA1, D::ColScaleA3})
                EXPECT_FALSE(dlg.m_grid.IsCellEditable(1, c)) << c;
              for (const int c : {D::ColTitle, D::ColSheets, D::ColSerial, D::ColRemark})
                EXPECT_TRUE(dlg.m_grid.IsCellEditable(1, c)) << c;
              user.Cancel();
            });
}

TEST(ContentsDialog, EditsAreKeptAcrossASiteChangeAndOkRefreshesThePageControls)
{
  auto h = MakeContentsSet();
  // The recorder takes the place of the main window before the dialog runs and puts the previous
  // one back when the test ends.
  CMainWindowRecorder main;
  const INT_PTR result = RunDialog(*h,
                                   [&](D& dlg, CDialogDriver& user)
                                   {
                                     // One driver serves both sites, because changing the site
                                     // refills the same grid control.
                                     CGridDriver grid = user.Grid(D::IDC_GRID);
                                     ASSERT_TRUE(grid.Edit(1, D::ColTitle, "가시설 평면도"));
                                     ASSERT_TRUE(grid.Edit(1, D::ColSheets, "3"));
                                     ASSERT_TRUE(grid.Edit(1, D::ColRemark, "변경"));
                                     ASSERT_TRUE(user.SelectCombo(D::IDC_SITE, 1));
                                     EXPECT_EQ(dlg.GetShownSite(), 1);
                                     // Row 2 of the second site is record 1, which is checked
                                     // after the dialog has closed.
                                     ASSERT_TRUE(grid.Edit(2, D::ColSerial, "S-2"));
                                     ASSERT_TRUE(user.SelectCombo(D::IDC_SITE, 0));
                                     EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColTitle), "가시설 평면도");
                                     EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColSheets), "3");
                                     // No site change follows this edit, so it shows that OK keeps
                                     // the shown site's values too, not just a switch to another
                                     // site.
                                     ASSERT_TRUE(grid.Edit(1, D::ColSerial, "S-1"));
                                     user.Ok();
                                   });
  EXPECT_EQ(result, IDOK);
  const CKsarObj& first = *h->project.Site(0);
  EXPECT_EQ(Record(first, 0).m_strTitle, "가시설 평면도");
  // The number of sheets is stored in m_nFlag, so the typed "3" is read back as 3.
  EXPECT_EQ(Record(first, 0).m_nFlag, 3);
  EXPECT_EQ(Record(first, 0).m_strRemark, "변경");
  EXPECT_EQ(Record(first, 0).m_strDrawingNumber, "S-1");
  EXPECT_EQ(Record(*h->project.Site(1), 1).m_strDrawingNumber, "S-2");
  // Exactly one message is expected: this dialog refreshes the pages without asking for the input
  // tree.
  ASSERT_EQ(main.seen.size(), 1u);
  EXPECT_EQ(main.seen[0].message, WM_KSAR_UPDATE_DRAWING_PAGES);
}

TEST(ContentsDialog, TheNumberOfSheetsTakesAWholeNumberOfAtLeastOne)
{
  auto h = MakeContentsSet();
  RunDialog(*h,
            [&](D& dlg, CDialogDriver& user)
            {
              CGridDriver grid = user.Grid(D::IDC_GRID);
              // The values cover text, zero, a negative number, a fraction and an empty cell. Each
              // is refused and the cell shows the earlier "1" again; the result of Edit is not
              // asserted because a refusal is what is wanted.
              for (const char* bad : {"abc", "0", "-2", "2.5", ""})
              {
                grid.Edit(1, D::ColSheets, bad);
                EXPECT_EQ(dlg.m_grid.GetTextMatrix(1, D::ColSheets), "1") << bad;
              }
              EXPECT_FALSE(h->Boxes().Texts().empty());
              EXPECT_EQ(h->Boxes().Texts().front(), "매수는 1 이상의 정수로 입력하세요.");
              user.Ok();
            });
  // The record still holds 1 after OK, so no refused value got past the grid into the data.
  EXPECT_EQ(Record(*h->project.Site(0), 0).m_nFlag, 1);
}

TEST(ContentsDialog, AddInsertsAfterTheCurrentRowOrAppendsAndDeleteNeedsARow)
{
  auto h = MakeContentsSet();
  const CKsarObj& first = *h->project.Site(0);
  RunDialog(*h,
            [&](D& dlg, CDialogDriver& user)
            {
              CGridDriver grid = user.Grid(D::IDC_GRID);
              // The list is read inside the dialog because opening it is what fills the site.
              // Three titles are needed, as the third is used below to see the records move down.
              const std::vector<CString> before = Titles(first);
              ASSERT_GE(before.size(), 3u);
              // No data row current: "삭제" only says so; "추가" appends.
              ASSERT_TRUE(user.Click(D::IDC_DELETE));
              EXPECT_EQ(h->Boxes().Texts(), (std::vector<CString>{"삭제할 목차를 선택하세요"}));
              EXPECT_EQ(Titles(first), before);
              ASSERT_TRUE(user.Click(D::IDC_ADD));
              ASSERT_EQ(first.m_arrContents.GetSize(), static_cast<INT_PTR>(before.size()) + 1);
              // A new record has an empty title, which is how the test recognises it.
              EXPECT_EQ(Titles(first).back(), "");
              // Row 2 current: the new record comes right after the second.
              ASSERT_TRUE(grid.Edit(2, D::ColTitle, "둘째"));
              ASSERT_TRUE(grid.Focus(2, D::ColTitle));
              ASSERT_TRUE(user.Click(D::IDC_ADD));
              // With titles t0, t1, t2 at the start, the list is now t0, "둘째", "", t2: the insert
              // pushed the old third record from index 2 to 3.
              EXPECT_EQ(Titles(first)[1], "둘째");
              EXPECT_EQ(Titles(first)[2], "");
              EXPECT_EQ(Titles(first)[3], before[2]);
              EXPECT_EQ(dlg.m_grid.GetRowCount(), first.m_arrContents.GetSize() + 1);
              // Deleting row 1 takes the first record.
              ASSERT_TRUE(grid.Focus(1, D::ColTitle));
              ASSERT_TRUE(user.Click(D::IDC_DELETE));
              // The renamed second record moves up to index 0, so the deleted one was the row in
              // focus.
              EXPECT_EQ(Titles(first)[0], "둘째");
              // The recommended list replaces every edit.
              ASSERT_TRUE(user.Click(D::IDC_RECOMMEND));
              // The rebuilt list equals the first one: both blank records are gone, the changed
              // title is back and so is the deleted record.
              EXPECT_EQ(Titles(first), before);
              user.Cancel();
            });
}

TEST(ContentsDialog, OnlyAChangedRecordMarksTheDocumentModified)
{
  auto h = MakeContentsSet();
  // Both sites get their default list before marks are counted. Opening the dialog then has
  // nothing to fill in, and the first run can expect zero.
  h->set.SetDomContentsDefault(0);
  h->set.SetDomContentsDefault(1);
  int nMarks = 0;
  h->set.SetDocumentModifiedCallback([&] { ++nMarks; });
  RunDialog(*h, [&](D&, CDialogDriver& user) { user.Ok(); });
  EXPECT_EQ(nMarks, 0) << "opening and confirming an unchanged list";
  RunDialog(*h,
            [&](D&, CDialogDriver& user)
            {
              ASSERT_TRUE(user.Grid(D::IDC_GRID).Edit(1, D::ColRemark, "비고"));
              user.Ok();
            });
  EXPECT_EQ(nMarks, 1);
  // Each button acts on the records at once and cancelling does not take that back, so the mark
  // has to be set even without OK. The counter restarts for each button.
  for (const UINT nButton : {D::IDC_ADD, D::IDC_RECOMMEND})
  {
    nMarks = 0;
    RunDialog(*h,
              [&](D&, CDialogDriver& user)
              {
                ASSERT_TRUE(user.Click(nButton));
                user.Cancel();
              });
    EXPECT_EQ(nMarks, 1) << nButton << ": the records changed even though the dialog was cancelled";
  }
}
