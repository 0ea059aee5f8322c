// The 2-D view's sheets: the page controls, the moves between sheets and categories, the category
// order, the layout reset and the update rule without a project.
#include "ViewCoreRig.h"

#include "DrawStd.h"
#include "PageSortDialog.h"

#include <gtest/gtest.h>

using namespace view2d;
using ksar::test::CViewCoreRig;

// The rig's twelve sheets run by category and then by site: "일반도" has sheets 1 to 3 on the first
// site and its second site starts at 4, "상세도" has none, and "구조도" has 6 to 9 on the first site and
// 10 to 12 on the second. The page numbers expected in these tests follow from that layout, so a
// change to it shifts them all.
TEST(SheetNavigation, ThePageEditClampsTheNumberWritesItBackAndDrawsTheSheet)
{
  struct Case
  {
    const char* text;
    int page;
    const char* written;
    int site;
    int category;
  };
  // clang-format off
  const Case cases[] = {
    {"0", 1, "1", 0, 0}, {"-5", 1, "1", 0, 0}, {"abc", 1, "1", 0, 0}, {"999", 12, "12", 1, 2},
    {"4", 4, "4", 1, 0}, {"9", 9, "9", 0, 2},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    // Each case gets a rig of its own, so neither the current sheet nor the control texts carry
    // over from the case before.
    CViewCoreRig rig;
    rig.Core().OnPageControl(kPageEdit, c.text, 0);
    EXPECT_EQ(rig.drawings->GetCurPage(), c.page);
    // The edit shows the number really used, not the text typed: "999" becomes "12", and "abc",
    // which holds no number, becomes "1".
    EXPECT_EQ(rig.surface.m_drawingControls.strSubPage, c.written);
    EXPECT_EQ(rig.surface.m_drawingControls.nSite, c.site);
    EXPECT_EQ(rig.surface.m_drawingControls.nCategory, c.category);
    EXPECT_FALSE(rig.View().GetSkedra()->IsExtEmpty()) << "the sheet is drawn into the view";
    // Clamping is silent; a wrong number is corrected without a message box.
    EXPECT_TRUE(rig.Boxes().empty());
  }
}

TEST(SheetNavigation, ASiteAndCategoryWithoutSheetsKeepsTheNumberAndSaysSo)
{
  CViewCoreRig rig;
  rig.Core().OnPageControl(kPageEdit, "3", 0);
  rig.Core().OnPageControl(kCategoryCombo, CString(), 1); // "상세도" has no sheets
  EXPECT_EQ(rig.Boxes(),
            std::vector<CString>{"선택된 카테고리에 SubPage가 없습니다.\n이전 상태로 바뀝니다."});
  EXPECT_EQ(rig.pBox->Calls()[0].type, MB_ICONINFORMATION);
  // All three values must agree after the refusal: the number stays 3, the category control goes
  // back from the chosen 1 to 0, and the sheet shown does not change.
  EXPECT_EQ(rig.surface.m_drawingControls.strSubPage, "3");
  EXPECT_EQ(rig.surface.m_drawingControls.nCategory, 0);
  EXPECT_EQ(rig.drawings->GetCurPage(), 3);

  rig.Core().OnPageControl(kSiteCombo, CString(), 1); // the second site of "일반도" starts at 4
  EXPECT_EQ(rig.drawings->GetCurPage(), 4);
  // The site chosen just before is kept when the category changes, so the move lands on 10 and not
  // on 6, the first sheet of "구조도" on the first site.
  rig.Core().OnPageControl(kCategoryCombo, CString(), 2); // "구조도" of the second site starts at 10
  EXPECT_EQ(rig.surface.m_drawingControls.strSubPage, "10");
  EXPECT_EQ(rig.drawings->GetCurPage(), 10);
}

TEST(SheetNavigation, PreviousAndNextStopAtTheEndsWithTheirMessages)
{
  CViewCoreRig rig;
  rig.drawings->SetCurPage(1);
  rig.Core().OnCommand(kPrevSheet);
  EXPECT_EQ(rig.Boxes(), std::vector<CString>{"더이상 앞으로 갈 수 없습니다."});
  EXPECT_EQ(rig.drawings->GetCurPage(), 1);
  rig.Core().OnCommand(kNextSheet);
  EXPECT_EQ(rig.drawings->GetCurPage(), 2);
  rig.Core().OnCommand(kFirstOutputButton + 1); // the output tab's previous sheet
  EXPECT_EQ(rig.drawings->GetCurPage(), 1);
  rig.drawings->SetCurPage(12);
  rig.Core().OnCommand(kNextSheet);
  // The box list still holds the message from the first sheet, so only the last entry is compared.
  EXPECT_EQ(rig.Boxes().back(), "더이상 뒤로 갈 수 없습니다.");
  EXPECT_EQ(rig.drawings->GetCurPage(), 12);
  // The surface records other calls as well, so the two of interest are searched for; their order
  // is not checked.
  const std::vector<CString> calls = rig.surface.TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SelectNavigationItem 50065"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SelectDrawingListPage 12"), calls.end());
}

TEST(SheetNavigation, CategoriesSkipTheOneWithoutSheets)
{
  CViewCoreRig rig;
  rig.drawings->SetCurPage(2);
  rig.Core().OnCommand(kNextCategory);
  EXPECT_EQ(rig.drawings->GetCurPage(), 6) << "the first sheet of \"구조도\"";
  // Going back lands on the first sheet of the category, 1, and not on sheet 2 where the test
  // started.
  rig.Core().OnCommand(kPrevCategory);
  EXPECT_EQ(rig.drawings->GetCurPage(), 1);
  rig.Core().OnCommand(kPrevCategory);
  EXPECT_EQ(rig.drawings->GetCurPage(), 1);
  EXPECT_EQ(rig.Boxes().size(), 1u) << "the drawing set's message at the first category";
}

TEST(SheetNavigation, TheCategoryOrderKeepsTheShownSheetByItsRecordKey)
{
  class CReversingSort : public IPageSortDialog
  {
  public:
    // The titles go in and come out through the same array, so the reversed order is built in a
    // second array and copied back. TRUE stands for a confirmed dialog.
    BOOL Run(CStringArray& titles) override
    {
      CStringArray reversed;
      for (INT_PTR i = titles.GetSize() - 1; i >= 0; --i)
        reversed.Add(titles[i]);
      titles.Copy(reversed);
      return TRUE;
    }
  };
  const PageSortDialogFactory previous =
      InstallPageSortDialogFactory([] { return std::make_unique<CReversingSort>(); });
  CViewCoreRig rig;
  rig.drawings->SetCurPage(7); // "구조도", site 0, second sheet
  ASSERT_EQ(rig.drawings->GetPageInfo(7)->m_strKey, "구조도|0|2");
  rig.Core().OnCommand(kCategoryOrder);
  EXPECT_EQ(rig.drawings->GetTitleCategory(0), "구조도");
  // Reversing puts "구조도" first, so its first-site sheets 6 to 9 become 1 to 4 and the old sheet 7
  // is now 2. The record key checked next proves it is the same sheet and not merely the same
  // position.
  EXPECT_EQ(rig.drawings->GetCurPage(), 2);
  EXPECT_EQ(rig.drawings->GetPageInfo(2)->m_strKey, "구조도|0|2");
  // The previous factory has to be back before the second rig is used, because that half depends
  // on the reversing dialog no longer being installed.
  InstallPageSortDialogFactory(previous);

  CViewCoreRig unconfirmed; // without a dialog the order stays
  unconfirmed.drawings->SetCurPage(7);
  unconfirmed.Core().OnCommand(kCategoryOrder);
  EXPECT_EQ(unconfirmed.drawings->GetTitleCategory(0), "일반도");
  EXPECT_EQ(unconfirmed.drawings->GetCurPage(), 7);
}

TEST(SheetNavigation, TheLayoutResetAsksFirst)
{
  for (const int answer : {IDNO, IDYES})
  {
    CViewCoreRig rig;
    rig.pBox->AddAnswer(answer);
    rig.drawings->SetCurPage(1);
    rig.Core().OnCommand(kRedrawSheet);
    COutMovePoint* pRecord = rig.drawings->m_set.GetMovePoint(1);
    ASSERT_NE(pRecord, nullptr);
    // One stored move makes the count non-zero before the reset, so a count of zero afterwards can
    // only come from the reset.
    rig.drawings->m_set.GetMovePointStore().Set(rig.drawings->m_set.GetPageKey(1), 1, CDPoint(5, 5),
                                                "block 1");
    rig.Core().OnCommand(kResetLayout);
    EXPECT_EQ(rig.Boxes(),
              std::vector<CString>{"현재 도면의 배치 정보를 삭제하고 초기화합니다. 계속하시겠습니까?  "});
    // One comparison covers both answers: with No the store must not be empty, with Yes it must
    // be.
    EXPECT_EQ(rig.drawings->m_set.GetMovePointStore().GetCount() == 0, answer == IDYES) << answer;
  }
}

TEST(SheetNavigation, WithoutAProjectTheSheetCommandsAreDisabledAndDrawNothing)
{
  CViewCoreRig rig(ksar::test::TwelveSheets(), FALSE);
  for (const UINT nId : {kPrevSheet, kNextSheet, kRedrawSheet, kResetLayout, kFirstLayout, kZoomAll,
                         kDrawingSettings, kZoomMove, 50038u, kExportTool1, kMoveMode, kPrintDirect})
  {
    CCommandUpdate update;
    // The return value says that the command is known, the bEnable flag whether it can be used;
    // without a project the first is still TRUE.
    EXPECT_TRUE(rig.Core().OnUpdateCommand(nId, update)) << nId;
    EXPECT_FALSE(update.bEnable) << nId;
  }
  EXPECT_FALSE(rig.Core().DrawCurrentPage());
  rig.Core().OnPageControl(kPageEdit, "3", 0);
  EXPECT_TRUE(rig.View().GetSkedra()->IsExtEmpty());

  CViewCoreRig ready;
  CCommandUpdate update;
  ready.Core().OnUpdateCommand(kRedrawSheet, update);
  EXPECT_TRUE(update.bEnable);
  // The same update object is reused with bEnable still TRUE from the check before, so FALSE here
  // must have been set by this call.
  ready.Core().OnUpdateCommand(kDisabledSnap1, update);
  EXPECT_FALSE(update.bEnable) << "50042 and 50043 are always disabled";
}
