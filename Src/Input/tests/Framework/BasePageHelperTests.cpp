// The base page's helpers and the pending page: vector comparison, the one-cell message grid, the
// editable grid look, the drawing of a page while the 3-D view is active, and what a page that is
// not built yet shows.
#include "InputTestProject.h"

#include "DrawingEntry.h"
#include "InputPageTable.h"
#include "InputPendingPage.h"
#include "KsarInputBaseDlg.h"
#include "ProjectSetup/InputBaseProject.h"

#include "Grid/GridCell.h"
#include "Grid/GridCtrl.h"
#include "Resources/TemplateLayout.h"
#include "SkedraGLView.h"
#include "Values/Vector.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

namespace
{
TEST(InputBasePageHelpers, CompareVecHoldsWhenEveryCoordinateSatisfiesTheRelation)
{
  const CVector a(1.0, 2.0, 3.0);
  // clang-format off
  struct Case { const char* name; CVector b; const char* pszRelation; BOOL bHolds; };
  const Case cases[] = {
      {"equal within the tolerance", {1.0005, 1.9995, 3.0}, "=", TRUE},
      {"one coordinate beyond the tolerance", {1.0, 2.01, 3.0}, "=", FALSE},
      {"greater by more than the tolerance", {0.5, 1.5, 2.5}, ">", TRUE},
      {"greater by less than the tolerance is not greater", {0.9995, 1.5, 2.5}, ">", FALSE},
      {"less", {1.5, 2.5, 3.5}, "<", TRUE},
      {"greater or equal takes either", {1.0, 1.5, 3.0}, ">=", TRUE},
      {"less fails where a is greater", {1.5, 1.5, 3.5}, "<", FALSE},
      {"no relation never holds", {1.0, 2.0, 3.0}, "", FALSE},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(CKsarInputBaseDlg::CompareVec(a, c.b, c.pszRelation, 0.001), c.bHolds) << c.name;
}

// A page's grid window to work on: the basic-data page's.
class InputBasePageGrids : public ::testing::Test
{
protected:
  void SetUp() override { m_project.Open(12001); }
  CInputTestProject m_project;
  CGridCtrl& m_grid = m_project.Input().GetDialogAs<CInputBaseProject>(12001)->m_Grid;
};

TEST_F(InputBasePageGrids, AMessageGridIsOneLargeCell)
{
  m_grid.SetGridDefault(6, 4, 1, 1);
  CKsarInputBaseDlg::ErrorMessageInGrid(m_grid, "선택된 현장이 없습니다.");
  EXPECT_EQ(m_grid.GetRowCount(), 1);
  EXPECT_EQ(m_grid.GetColumnCount(), 1);
  EXPECT_EQ(m_grid.GetFixedRowCount(), 1);
  EXPECT_EQ(m_grid.GetFixedColumnCount(), 1);
  EXPECT_EQ(m_grid.GetTextMatrix(0, 0), "선택된 현장이 없습니다.");
  EXPECT_EQ(m_grid.GetColumnWidth(0), 300);
  EXPECT_EQ(m_grid.GetRowHeight(0), 50);
}

TEST_F(InputBasePageGrids, GridEditMakesEveryCellEditableInTheEditColour)
{
  m_grid.SetGridDefault(3, 3, 1, 1);
  m_grid.SetItemState(2, 2, GVIS_READONLY);
  CKsarInputStd& input = m_project.Input();
  input.SetGridEdit(&m_grid);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
    {
      EXPECT_EQ(m_grid.GetItemState(r, c) & GVIS_READONLY, 0u) << r << "," << c;
      EXPECT_EQ(m_grid.GetItemBkColour(r, c), 0xFFFAFDu) << r << "," << c;
    }
  input.SetGridEdit(nullptr);
}

TEST(InputBasePageDrawing, WhileThe3DViewIsActiveTheMembersAreDrawnIntoItsScene)
{
  CInputTestProject project;
  std::vector<CDrawingEntryCall> log;
  drawing_entry::SetTestLog(&log);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  CKsarInputBaseDlg& page = project.Page(12010);
  page.SetView(&view);
  project.Input().SetCurrentInputMenuID(12010);
  project.Input().m_nCurTempObj = 1;

  page.DrawInputSkedraView(TRUE);
  EXPECT_EQ(log, (std::vector<CDrawingEntryCall>{{"Draw3D", {1, 1, 0, 1, 0}, {}}}));
  const std::vector<CRenderWndCall>& calls = project.Render().Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].name, "InvalidateAllWnd");
  EXPECT_EQ(calls.back().name, "Message") << "then 1135 to the render window's target";
  EXPECT_EQ(calls.back().values, (std::vector<double>{1135, 0, 0}));

  // A setup page is current: nothing is drawn into the scene.
  log.clear();
  project.Input().SetCurrentInputMenuID(12060);
  page.DrawInputSkedraView(TRUE);
  EXPECT_TRUE(log.empty());

  // The 2-D view is shown: it is zoomed, the scene is left alone.
  project.Input().SetCurrentInputMenuID(12010);
  view.ShowWindow(SW_SHOW);
  page.DrawInputSkedraView(TRUE);
  EXPECT_TRUE(log.empty());
  drawing_entry::SetTestLog(nullptr);
}

TEST(InputPendingPage, TheUnregisteredOldGirderPageIsThePendingPageNamingItsStep)
{
  // Every registered step has its page; only the old main-girder page, which is never registered,
  // is still made as the pending page.
  for (const CInputPageRow& row : GetInputPageTable())
    EXPECT_NE(row.pfnMake, nullptr) << row.nMenuId;
  const std::unique_ptr<CKsarInputBaseDlg> pPage = MakeInputPage(GetDefJuhyeungOldRow());
  const auto* pPending = dynamic_cast<const CInputPendingPage*>(pPage.get());
  ASSERT_NE(pPending, nullptr);
  EXPECT_EQ(pPending->GetPendingText(), "주형보: 이 단계의 입력 화면은 아직 준비되지 않았습니다.");
}
} // namespace
