// The steel tally page: no table while the detail is hidden, the member list's editable buried
// quantities and their two copy buttons, the premium popup's rebuild and its refusal of a typo, and
// the pile table's total row.
#include "InputTestProject.h"

#include "StructureLayout/Deck/DlgSteelPremium.h"
#include "StructureLayout/Deck/InputLiningSteelTally.h"

#include "Fixture/QuantitySiteFixture.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Script/ModalScript.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Site/TempJewon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using namespace ksar::test;

namespace
{

// Tests put records straight into the first site, open the page, then compare the grid with those
// same records. Records must be in place before Open, since the page fills its tables from them.
class SteelTallyPage : public ::testing::Test
{
protected:
  // The site counts as defaulted, so the page shows the records the test puts in.
  void Open(bool bDefaulted = true)
  {
    // The flag is kept per dialog id. Without it the first entry builds the site's lists itself,
    // which the premium test wants and the others must avoid.
    if (bDefaulted)
      Site().SetDefaultedState(static_cast<LONG>(CInputLiningSteelTally::IDD), 1);
    m_user.emplace(m_project.Open(12044));
  }
  CInputLiningSteelTally& Page() { return *m_project.Input().GetDialogAs<CInputLiningSteelTally>(12044); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  // The array holds the pointer itself, so the returned record is the one the page edits and a
  // test can read results from it directly.
  CTempJewon* AddRecord(LONG nClass, LONG nGroup, double dBuried)
  {
    auto* p = new CTempJewon;
    p->m_nClassBig = nClass;
    p->m_nGroupIndex = nGroup;
    p->m_dLengthBurying = dBuried;
    p->m_dLength = 12.0;
    Site().m_arrJewon.Add(p);
    return p;
  }
  // Returns void because ASSERT_TRUE can only be used in a function without a return value.
  void ShowDetail() { ASSERT_TRUE(m_user->Check(IDC_INPUT_SHOW_DETAIL, 1)); }
  // A control that does not exist counts as not visible.
  bool Visible(UINT nID) { return m_user->Item(nID) && m_user->Item(nID)->IsWindowVisible(); }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
};

TEST_F(SteelTallyPage, WithoutTheDetailNoTabShowsATable)
{
  // With a record present, an empty grid can only come from the hidden detail.
  AddRecord(0, 0, 1.0);
  Open();
  for (int nTab = 0; nTab < CInputLiningSteelTally::kTabs; ++nTab)
  {
    Page().SelectTab(nTab);
    EXPECT_EQ(Page().GetCurrentTab(), nTab);
    EXPECT_EQ(Page().m_Grid.GetRowCount(), 0) << "tab " << nTab;
  }
  // The loop ends on the last tab, so ticking the detail fills that tab's table.
  ShowDetail();
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 3) << "the anchor tab: two header rows and the total row";
}

TEST_F(SteelTallyPage, TheMemberListEditsBuriedQuantitiesExceptDeckPlates)
{
  // Records start below the two header rows: the pile is row 2, the plate row 3.
  CTempJewon* pPile = AddRecord(0, 0, 1.5);
  CTempJewon* pPlate = AddRecord(CInputLiningSteelTally::kClassDeckPlate, 0, 0.0);
  Open();
  ShowDetail();
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetRowCount(), 4);
  EXPECT_EQ(grid.GetColumnCount(), 12);
  EXPECT_EQ(grid.GetTextMatrix(2, 9), "1.500");
  EXPECT_TRUE(grid.IsCellEditable(2, 9)) << "a side pile's buried quantity is edited";
  EXPECT_FALSE(grid.IsCellEditable(3, 9)) << "a deck plate's is not";
  EXPECT_FALSE(grid.IsCellEditable(2, 4));
  EXPECT_EQ(grid.GetTextMatrix(2, 10), "-") << "no member behind the record";
  EXPECT_EQ(grid.GetTextMatrix(3, 11), "1");
  EXPECT_EQ(grid.GetColumnWidth(10), 0);
  EXPECT_EQ(grid.GetMergeOrigin(1, 9), CCellID(0, 9)) << "the two header rows are one";
  EXPECT_TRUE(Visible(IDC_TALLY_SAME_GROUP));

  // Writing the cell changes the grid alone; SetDataSave carries it into the record.
  grid.SetTextMatrix(2, 9, "2.25");
  Page().SetDataSave();
  EXPECT_DOUBLE_EQ(pPile->m_dLengthBurying, 2.25);
  EXPECT_DOUBLE_EQ(pPlate->m_dLengthBurying, 0.0);

  ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, CInputLiningSteelTally::kTabPile));
  EXPECT_FALSE(Visible(IDC_TALLY_SAME_GROUP)) << "the copy buttons belong to the member list";
}

TEST_F(SteelTallyPage, TheCopyButtonsSpreadTheFocusRecordsQuantityByGroupOrClass)
{
  // The four records fill rows 2 to 5. Group index 0 appears in class 0 and in class 7, so a copy
  // that compared the group alone would reach pOtherClass.
  CTempJewon* pFocus = AddRecord(0, 0, 3.0);
  CTempJewon* pSameGroup = AddRecord(0, 0, 0.0);
  CTempJewon* pOtherGroup = AddRecord(0, 1, 0.0);
  CTempJewon* pOtherClass = AddRecord(7, 0, 0.0);
  Open();
  ShowDetail();
  // The focus row picks the source record, here pFocus with 3.0.
  Page().m_Grid.SetFocusCell(2, 9);
  ASSERT_TRUE(m_user->Click(IDC_TALLY_SAME_GROUP));
  EXPECT_DOUBLE_EQ(pSameGroup->m_dLengthBurying, 3.0);
  EXPECT_DOUBLE_EQ(pOtherGroup->m_dLengthBurying, 0.0);
  EXPECT_DOUBLE_EQ(pOtherClass->m_dLengthBurying, 0.0);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(3, 9), "3.000") << "the table shows the copy";

  // The first copy refilled the table, so the source is chosen again instead of trusting the old
  // focus.
  Page().m_Grid.SetFocusCell(2, 9);
  ASSERT_TRUE(m_user->Click(IDC_TALLY_SAME_CLASS));
  // Same class, other group: the wider button reaches it, while class 7 stays at 0.
  EXPECT_DOUBLE_EQ(pOtherGroup->m_dLengthBurying, 3.0);
  EXPECT_DOUBLE_EQ(pOtherClass->m_dLengthBurying, 0.0);
  EXPECT_DOUBLE_EQ(pFocus->m_dLengthBurying, 3.0);

  // A focus on the header names no record: nothing moves.
  pFocus->m_dLengthBurying = 9.0;
  // The 9.0 is loaded into the table first, so a copy wrongly made from the header focus would
  // show up as 9 instead of 3.
  Page().SetDataInit();
  Page().m_Grid.SetFocusCell(0, 9);
  ASSERT_TRUE(m_user->Click(IDC_TALLY_SAME_CLASS));
  EXPECT_DOUBLE_EQ(pOtherGroup->m_dLengthBurying, 3.0);
}

TEST_F(SteelTallyPage, ThePileTableEndsWithTheSumOfItsRows)
{
  // Each pile has its length in the first and last of the five drilling slots and a count of 1.
  for (double d : {1.0, 2.5})
  {
    auto* p = new CKsarPile;
    p->m_dLength[0] = d;
    p->m_dLength[4] = d;
    p->m_dCount = 1.0;
    Site().m_arrPile.Add(p);
  }
  AddRecord(0, 0, 0.0); // the member list is not empty, so nothing is rebuilt
  Open();
  ShowDetail();
  ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, CInputLiningSteelTally::kTabPile));
  CGridCtrlMng& grid = Page().m_Grid;
  // Two header rows, two piles and the total.
  ASSERT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetTextMatrix(1, 4), "토 사");
  EXPECT_EQ(grid.GetMergeOrigin(0, 8), CCellID(0, 4)) << "the drilling group over its five columns";
  EXPECT_EQ(grid.GetTextMatrix(4, 0), "합계");
  EXPECT_EQ(grid.GetMergeOrigin(4, 3), CCellID(4, 0));
  // 1.0 + 2.5 in the first drilling column; column 10 adds the two counts, 1 + 1.
  EXPECT_EQ(grid.GetTextMatrix(4, 4), "3.500");
  EXPECT_EQ(grid.GetTextMatrix(4, 10), "2.000");
}

TEST_F(SteelTallyPage, ThePremiumPopupRebuildsTheListAndRefusesATypo)
{
  AddQuantitySite(m_project.Project(), 0);
  // Not marked as defaulted, so this entry builds the member list from the quantity site.
  Open(false);
  ASSERT_GT(Site().m_arrJewon.GetSize(), 0) << "the first entry builds the lists";
  // Counts the records with a given factor. The tolerance is there because the factor is computed
  // from a percentage: 7 gives 1.07, 10 gives 1.1.
  auto countAt = [this](double dFactor)
  {
    int n = 0;
    for (INT_PTR i = 0; i < Site().m_arrJewon.GetSize(); ++i)
      if (std::abs(static_cast<const CTempJewon*>(Site().m_arrJewon[i])->m_dExtraFactor - dFactor) < 1e-12)
        ++n;
    return n;
  };
  const int nAtSeven = countAt(1.07);
  ASSERT_GT(nAtSeven, 0);
  {
    CScopedMessageBoxService boxes(std::make_unique<CRecordingMessageBox>());
    // The click runs a modal popup and returns after it closes, so the script that drives it must
    // be registered beforehand.
    CScopedModalScript script(CDlgSteelPremium::IDD,
                              [](CDialogDriver& d)
                              {
                                CString strH, strL;
                                d.Item(14549)->GetWindowText(strH);
                                d.Item(14552)->GetWindowText(strL);
                                EXPECT_EQ(strH, "7");
                                EXPECT_EQ(strL, "5");
                                // A typo keeps the popup open: only Cancel ends it.
                                d.SetText(14549, "1O");
                                // The text holds the letter O, not a zero, so OK reports it and
                                // leaves the popup open for Cancel.
                                d.Ok();
                                d.Cancel();
                              });
    ASSERT_TRUE(m_user->Click(IDC_TALLY_PREMIUM));
    auto* pBox = static_cast<CRecordingMessageBox*>(boxes.Get());
    EXPECT_EQ(pBox->Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  }
  // Neither the refused text nor Cancel touches the stored rate.
  EXPECT_DOUBLE_EQ(Site().m_dExtraRate1, 7.0);
  {
    CScopedModalScript script(CDlgSteelPremium::IDD,
                              [](CDialogDriver& d)
                              {
                                d.SetText(14549, "10");
                                d.Ok();
                              });
    ASSERT_TRUE(m_user->Click(IDC_TALLY_PREMIUM));
  }
  EXPECT_DOUBLE_EQ(Site().m_dExtraRate1, 10.0);
  EXPECT_GT(countAt(1.1), 0) << "the H-section records carry the new factor";
  // Fewer, not none: the check leaves room for records that keep 1.07 for another reason.
  EXPECT_LT(countAt(1.07), nAtSeven);
}

// Uses no fixture, since the fixture's Site() dereferences a first site that does not exist here.
TEST(SteelTallyPageWithoutSite, ThePremiumButtonIsDisabled)
{
  CInputTestProject project;
  // Removes the first site until none is left. The assertion also ends the loop should a removal
  // fail, which would otherwise repeat forever.
  while (project.Root().GetTempObjSize() > 0)
    ASSERT_TRUE(project.Root().RemoveTempObj(0));
  CDialogDriver user = project.Open(12044);
  ASSERT_NE(user.Item(IDC_TALLY_PREMIUM), nullptr);
  EXPECT_FALSE(user.Item(IDC_TALLY_PREMIUM)->IsWindowEnabled());
  // The driver reports false for a click on a disabled control.
  EXPECT_FALSE(user.Click(IDC_TALLY_PREMIUM));
}

} // namespace
