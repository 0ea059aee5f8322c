// The basic-data page: the five project texts shown and stored, the row order that differs from
// the stored order, empty texts, the Default button that changes nothing, a text the project file
// cannot hold, and Next right after opening.
#include "InputTestProject.h"

#include "ProjectSetup/InputBaseProject.h"

#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace
{
// Drives page 12001 through a dialog driver and compares the grid cells, the first five entries of
// m_strProject and the message texts that were recorded. SetUp opens the page before the test body
// runs, so a test that writes into the root's texts has to hide and reopen the page before the
// grid can show them. Grid() imitates the user's typing, while Page().m_Grid gives direct access
// to the cells.
class BasicDataPage : public ::testing::Test
{
protected:
  void SetUp() override { m_user.emplace(m_project.Open(12001)); }
  CInputBaseProject& Page() { return *m_project.Input().GetDialogAs<CInputBaseProject>(12001); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  std::array<CString, 5> Stored() const
  {
    // Copies in stored order, so a result taken before a click can be compared with one taken
    // after it. Index 3 is the site name and index 4 the designer, the reverse of the rows.
    const CString* p = m_root.m_strProject;
    return {p[0], p[1], p[2], p[3], p[4]};
  }

  // Declared before m_project, so the recorder is in place while the project is built and outlives
  // it on teardown.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CInputTestProject m_project;
  // Bound from m_project in its initializer, so it has to stay declared after it.
  CKsarDataStd& m_root = m_project.Root();
  std::optional<CDialogDriver> m_user;
};

TEST_F(BasicDataPage, ANewProjectShowsTheFiveInitialTextsInRowOrder)
{
  const CGridCtrl& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetRowCount(), 5);
  ASSERT_EQ(grid.GetColumnCount(), 2);
  EXPECT_EQ(grid.GetFixedColumnCount(), 1);
  // Without a header row, grid row 0 is already the first text; the row numbers in these tests
  // need no offset.
  EXPECT_EQ(grid.GetFixedRowCount(), 0);
  const char* labels[] = {"사 업 명", "발 주 처", "시 공 사", "설 계 사", "현 장 명"};
  const char* texts[] = {"사업명", "발주처", "시공사", "설계사", "현장명"};
  for (int r = 0; r < 5; ++r)
  {
    EXPECT_EQ(grid.GetTextMatrix(r, 0), labels[r]);
    EXPECT_EQ(grid.GetTextMatrix(r, 1), texts[r]);
    EXPECT_EQ(grid.GetRowHeight(r), 20);
  }
  EXPECT_EQ(grid.GetColumnWidth(0), 120);
  EXPECT_EQ(grid.GetColumnWidth(1), 400);
  EXPECT_EQ(grid.GetItemBkColour(0, 1), RGB(225, 250, 250));
  EXPECT_EQ(Page().m_ctlTab.GetItemCount(), 1);
  EXPECT_EQ(Page().m_ctlTab.GetItemText(0), "프로젝트설정");
  EXPECT_EQ(Page().m_ctlTab.GetPadding(), CSize(6, 6));
}

TEST_F(BasicDataPage, ApplyStoresEveryRowIntoItsProjectText)
{
  // clang-format off
  struct Case { const char* name; int nRow; const char* pszText; int nStored; };
  // The cases run in order on one open page. The empty text therefore replaces the project name
  // stored by the first case, which shows that an emptied cell overwrites the old value.
  const Case cases[] = {
      {"row 0 is the project name", 0, "도로 확장 공사", 0},
      {"row 1 is the client", 1, "서울특별시", 1},
      {"row 2 is the contractor", 2, "대한건설", 2},
      {"row 3 is the designer, the fifth text", 3, "한국엔지니어링", 4},
      {"row 4 is the site name, the fourth text", 4, "강남 1공구", 3},
      {"an emptied cell stores an empty text", 0, "", 0},
      {"texts are stored as typed, blanks included", 1, "  발주처  ", 1},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Grid().Edit(c.nRow, 1, c.pszText));
    ASSERT_TRUE(m_user->Click(IDC_BUTTON_APPLY));
    EXPECT_EQ(m_root.m_strProject[c.nStored], c.pszText);
  }
  EXPECT_TRUE(m_project.Document().m_bModified);
  EXPECT_EQ(m_root.m_strProject[5], "") << "the sixth text is not on the page";
}

TEST_F(BasicDataPage, DefaultAsksAndChangesNothing)
{
  // Typed but not applied, so grid and stored text differ: a store would show up in Stored(), a
  // reload in the cell.
  ASSERT_TRUE(Grid().Edit(0, 1, "입력 중"));
  const auto before = Stored();
  for (int answer : {IDNO, IDYES})
  {
    // Queued before the click, because the question is answered while Click runs.
    Boxes().AddAnswer(answer);
    ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 1), "입력 중") << "the grid is not reloaded";
    EXPECT_FALSE(Page().IsDefaultClicked());
  }
  ASSERT_EQ(Boxes().Texts().size(), 2u);
  EXPECT_EQ(Boxes().Texts()[0], CKsarInputBaseDlg::kDefaultQuestion);
}

TEST_F(BasicDataPage, ATextTheProjectFileCannotHoldIsRefusedAndNothingIsStored)
{
  // A valid change in row 1 stands before the bad text in row 2. Unchanged stored texts thus prove
  // that the check covers the rows before the first one is stored.
  ASSERT_TRUE(Grid().Edit(1, 1, "새 발주처"));
  // The grid's own cells are plain texts: the page checks what it stores itself.
  Page().m_Grid.SetTextMatrix(2, 1, "시공사 😀");
  const auto before = Stored();
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_NEXT));
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"프로젝트 파일에 저장할 수 없는 문자가 있습니다: 😀"});
  EXPECT_EQ(m_project.Input().GetCurrentMenuID(), 12001u) << "Next stopped";
  EXPECT_EQ(Page().m_Grid.GetFocusCell(), (CCellID{2, 1}));
}

TEST_F(BasicDataPage, NextRightAfterOpeningKeepsTheTexts)
{
  m_root.m_strProject[0] = "기존 사업";
  // Stored index 4 is shown in row 3. Loading and storing must use the same swap, or this text
  // would come back at index 3.
  m_root.m_strProject[4] = "기존 설계사";
  // Reopening loads the texts with the window.
  m_project.Input().HideDialog();
  // Replaces the driver of the hidden window with one for the reopened page.
  m_user.emplace(m_project.Open(12001));
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_NEXT));
  EXPECT_EQ(m_root.m_strProject[0], "기존 사업");
  EXPECT_EQ(m_root.m_strProject[4], "기존 설계사");
  EXPECT_EQ(m_project.Input().GetCurrentMenuID(), 12002u);
}
} // namespace
