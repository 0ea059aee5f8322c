// The sample input page end to end without a display: created from its template, filled from its
// model, driven by scripted input, stored on Apply, destroyed and made again; a refused entry keeps
// the model and puts the focus on its field.
#include "Pages/SamplePage.h"

#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Script/DialogDriver.h"
#include "Script/TreeDriver.h"
#include "Grid/GridDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace sample_page;

// Runs the page the way a user would and checks the model behind it. Each test starts with a fresh
// default model and a newly created window; m_user enters values in the controls, and a click on
// Apply is what moves them into the model. Message boxes go to a recorder, so a refused entry can
// be checked without anyone closing a box. The order of the members matters: the page is
// constructed on the model and the driver on the page. The template is registered once for the
// whole suite.
class PlatformDialogSamplePage : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { RegisterTemplate(); }
  void SetUp() override { ASSERT_TRUE(m_page.Create(IDD)); }

  CString TextOf(UINT nID) const
  {
    CString text;
    m_page.GetDlgItemText(static_cast<int>(nID), text);
    return text;
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  // The cast holds because m_boxes was constructed with a CRecordingMessageBox.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CSamplePageModel m_model;
  CSamplePage m_page{m_model};
  CDialogDriver m_user{m_page};
};

// The expected values are the defaults of CSamplePageModel, so a change of those defaults has to
// be repeated here.
TEST_F(PlatformDialogSamplePage, ControlsShowTheModel)
{
  EXPECT_EQ(TextOf(IDC_NAME), "가시설 1");
  EXPECT_EQ(TextOf(IDC_COUNT), "3");
  EXPECT_EQ(TextOf(IDC_DEPTH), "12.5");
  EXPECT_EQ(m_page.IsDlgButtonChecked(IDC_WATER), 1u);
  EXPECT_EQ(m_page.GetCheckedRadioButton(IDC_KIND_HPILE, IDC_KIND_SHEET), static_cast<int>(IDC_KIND_HPILE));
  EXPECT_EQ(m_page.m_comboSoil.GetCurSel(), 1);
  EXPECT_EQ(m_page.m_spinStep.GetPos(), 2);
  EXPECT_EQ(m_page.m_tree.GetItemText(m_page.m_tree.GetSelectedItem()), "현장 B");
  // The merged title over both value columns, and the values at their decimals.
  EXPECT_EQ(m_page.m_grid.GetMergeOrigin(0, 2), (CCellID{0, 1}));
  EXPECT_EQ(m_page.m_grid.GetTextMatrix(2, 1), "1.50");
  EXPECT_EQ(m_page.m_grid.GetTextMatrix(3, 1), "280");
  EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(PlatformDialogSamplePage, ApplyStoresWhatTheUserEnteredAndTheNewWindowShowsIt)
{
  ASSERT_TRUE(m_user.SetText(IDC_NAME, "가시설 2"));
  ASSERT_TRUE(m_user.SetText(IDC_COUNT, "5"));
  ASSERT_TRUE(m_user.SetText(IDC_DEPTH, "15.25"));
  ASSERT_TRUE(m_user.Check(IDC_WATER, 0));
  ASSERT_TRUE(m_user.Click(IDC_KIND_SHEET));
  ASSERT_TRUE(m_user.SelectCombo(IDC_SOIL, "풍화암"));
  // One step up from the initial 2, which gives the 3 expected in nStep.
  ASSERT_TRUE(m_user.Spin(IDC_STEP_SPIN, 1));
  ASSERT_TRUE(m_user.SelectTab(IDC_TAB, 1));
  ASSERT_TRUE(m_user.Tree(IDC_TREE).Select({"현장", "현장 C"}));
  ASSERT_TRUE(m_user.Grid(IDC_GRID).Edit(2, 2, "2.5"));
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_APPLY));

  EXPECT_TRUE(Boxes().Calls().empty());
  EXPECT_EQ(m_model.strName, "가시설 2");
  EXPECT_EQ(m_model.nCount, 5);
  EXPECT_EQ(m_model.dDepth, 15.25);
  EXPECT_EQ(m_model.nWater, 0);
  EXPECT_EQ(m_model.nWallKind, 1);
  EXPECT_EQ(m_model.nSoil, 3);
  EXPECT_EQ(m_model.nStep, 3);
  EXPECT_EQ(m_model.nTab, 1);
  EXPECT_EQ(m_model.strSite, "현장 C");
  // The levels run row by row from grid cell (2, 1): that cell is index 0, the edited (2, 2) is
  // index 1 and (3, 1) is index 2.
  EXPECT_EQ(m_model.dLevels[1], 2.5);
  // Shown with no decimals, the untouched 280.4 keeps its value through the edit of another cell.
  EXPECT_EQ(m_model.dLevels[2], 280.4);

  // The page object lives on and only its window is made anew, so what the controls show next has
  // to come from the stored values.
  ASSERT_TRUE(m_page.DestroyWindow());
  EXPECT_EQ(m_page.GetDlgItem(IDC_NAME), nullptr);
  ASSERT_TRUE(m_page.Create(IDD));
  EXPECT_EQ(TextOf(IDC_NAME), "가시설 2");
  EXPECT_EQ(TextOf(IDC_DEPTH), "15.25");
  EXPECT_EQ(m_page.IsDlgButtonChecked(IDC_WATER), 0u);
  EXPECT_EQ(m_page.GetCheckedRadioButton(IDC_KIND_HPILE, IDC_KIND_SHEET), static_cast<int>(IDC_KIND_SHEET));
  EXPECT_EQ(m_page.m_comboSoil.GetCurSel(), 3);
  EXPECT_EQ(m_page.m_spinStep.GetPos(), 3);
  EXPECT_EQ(m_page.m_tab.GetCurSel(), 1);
  EXPECT_EQ(m_page.m_tree.GetItemText(m_page.m_tree.GetSelectedItem()), "현장 C");
  EXPECT_EQ(m_page.m_grid.GetTextMatrix(2, 2), "2.50");
}

TEST_F(PlatformDialogSamplePage, ANumberWithLettersIsRefusedAndTheModelKeepsItsValues)
{
  ASSERT_TRUE(m_user.SetText(IDC_NAME, "가시설 3"));
  ASSERT_TRUE(m_user.SetText(IDC_COUNT, "7"));
  // The bad number comes after two valid fields, which shows that a refusal holds back the whole
  // entry and not just the one field.
  ASSERT_TRUE(m_user.SetText(IDC_DEPTH, "12a"));
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_APPLY));

  ASSERT_EQ(Boxes().Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  ASSERT_NE(CWnd::GetFocus(), nullptr);
  EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), static_cast<int>(IDC_DEPTH));
  // A default model serves as the baseline, as the fixture's own model started from the same
  // values.
  const CSamplePageModel untouched;
  EXPECT_EQ(m_model.strName, untouched.strName);
  EXPECT_EQ(m_model.nCount, untouched.nCount);
  EXPECT_EQ(m_model.dDepth, untouched.dDepth);
  // The fields before the refused one were taken in; the refused field still shows what was typed.
  EXPECT_EQ(TextOf(IDC_DEPTH), "12a");
  ASSERT_TRUE(m_user.SetText(IDC_DEPTH, "12"));
  // Only the depth was typed again; name and count are still in their controls and are stored with
  // it this time.
  ASSERT_TRUE(m_user.Click(IDC_BUTTON_APPLY));
  EXPECT_EQ(m_model.strName, "가시설 3");
  EXPECT_EQ(m_model.nCount, 7);
  EXPECT_EQ(m_model.dDepth, 12.0);
}

TEST_F(PlatformDialogSamplePage, AnchorsMoveTheBottomBarAndStretchTheTree)
{
  CRect applyBefore, defaultBefore, treeBefore;
  m_page.GetDlgItem(IDC_BUTTON_APPLY)->GetWindowRect(&applyBefore);
  m_page.GetDlgItem(IDC_BUTTON_DEFAULT)->GetWindowRect(&defaultBefore);
  m_page.GetDlgItem(IDC_TREE)->GetWindowRect(&treeBefore);
  CRect client;
  m_page.GetClientRect(&client);
  // Size takes client measures, so the client area grows by exactly 40 × 30.
  m_user.Size(client.Width() + 40, client.Height() + 30);

  CRect applyAfter, defaultAfter, treeAfter;
  m_page.GetDlgItem(IDC_BUTTON_APPLY)->GetWindowRect(&applyAfter);
  m_page.GetDlgItem(IDC_BUTTON_DEFAULT)->GetWindowRect(&defaultAfter);
  m_page.GetDlgItem(IDC_TREE)->GetWindowRect(&treeAfter);
  // The rectangles are in screen coordinates; as the page's origin stays put, the differences are
  // the controls' own movement. Apply follows the bottom right corner, Default only the bottom
  // edge, and the tree takes up the growth in its size.
  EXPECT_EQ(applyAfter.left - applyBefore.left, 40);
  EXPECT_EQ(applyAfter.top - applyBefore.top, 30);
  EXPECT_EQ(defaultAfter.left, defaultBefore.left);
  EXPECT_EQ(defaultAfter.top - defaultBefore.top, 30);
  EXPECT_EQ(treeAfter.Width() - treeBefore.Width(), 40);
  EXPECT_EQ(treeAfter.Height() - treeBefore.Height(), 30);
}
} // namespace
