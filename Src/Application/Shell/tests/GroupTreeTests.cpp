// The group tree on a real command generator: the rows of "Line", "Face" and the groups under them
// with their planes, dimensions and counts, the refresh after an action and the selection of a
// group's entities with the message to the main window.
#include "Panes/GrpTreeListCtrl.h"

#include "Command/CmdEttLine.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "View/CmdRenderWnd.h"
#include "VxEttFace.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The fixture makes its own bus target the main window and puts the previous one back at the end,
// so that messages of later tests do not reach a destroyed target. Only the wParam of the layer
// tree notification is kept, in order of arrival; other messages are answered with 0 and
// forgotten.
struct GroupTree : ::testing::Test
{
  GroupTree()
  {
    orbent.CreateFixedLt();
    m_hPrevious = GetMainWindow();
    SetMainWindow(m_main);
  }
  ~GroupTree() override { SetMainWindow(m_hPrevious); }
  CVxLtEntityItem* Line() { return orbent.GetLtLineItem(); }
  CVxLtEntityItem* Face() { return orbent.GetLtFaceItem(); }
  CCmdEttLine* AddLine(CVxLtEntityItem* pGroup, const CVector& a, const CVector& b)
  {
    // The group takes the new line and hands the same object back as a base pointer, which makes
    // the static cast valid.
    return static_cast<CCmdEttLine*>(pGroup->TakeLtEtt(new CCmdEttLine(a, b)));
  }

  COrbentStd orbent;
  std::vector<WPARAM> codes;

private:
  CBusTarget m_main{[this](const CBusMessage& m)
                    {
                      if (m.message == WM_KSAR_LAYER_TREE_NOTIFY)
                        codes.push_back(m.wParam);
                      return LRESULT{0};
                    }};
  HWND m_hPrevious = nullptr;
};

// The plane follows from the coordinate that stays constant: z = 1 gives "XY", y = 3 gives "ZX", x
// = 1 gives "YZ", and a line changing in all three gives "3D". The count covers a group's own
// entities only, so "Line" shows 2 although three more lines lie in the groups under it.
TEST_F(GroupTree, RowsGiveNamePlaneDimensionAndCount)
{
  AddLine(Line(), CVector(0, 0, 1), CVector(5, 2, 1));
  AddLine(Line(), CVector(5, 2, 1), CVector(6, 8, 1));
  CVxLtEntityItem* pWall = Line()->TakeLtEtt(new CVxLtEntityItem("벽체"));
  AddLine(pWall, CVector(0, 3, 0), CVector(2, 3, 4));
  CVxLtEntityItem* pSection = Line()->TakeLtEtt(new CVxLtEntityItem("단면"));
  AddLine(pSection, CVector(1, 0, 0), CVector(1, 5, 2));
  CVxLtEntityItem* pSpace = Line()->TakeLtEtt(new CVxLtEntityItem("공간"));
  AddLine(pSpace, CVector(0, 0, 0), CVector(1, 1, 1));
  auto* pFace = static_cast<CVxEttFace*>(Face()->TakeLtEtt(new CVxEttFace()));
  pFace->SetRectangle(CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 0, 3), CVector(0, 0, 3));

  struct CExpected
  {
    const char* pszName;
    const char* pszPlane;
    const char* pszDimension;
    int nCount;
  };
  const CExpected kRows[] = {{"Line", "XY", "1D", 2},
                             {"벽체", "ZX", "1D", 1},
                             {"단면", "YZ", "1D", 1},
                             {"공간", "3D", "1D", 1},
                             {"Face", "ZX", "2D", 1}};
  const std::vector<CGroupTreeRow> rows = CollectGroupRows(orbent);
  ASSERT_EQ(rows.size(), std::size(kRows));
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    EXPECT_EQ(rows[i].strName, kRows[i].pszName) << i;
    EXPECT_EQ(rows[i].strPlane, kRows[i].pszPlane) << i;
    EXPECT_EQ(rows[i].strDimension, kRows[i].pszDimension) << i;
    EXPECT_EQ(rows[i].nCount, kRows[i].nCount) << i;
  }

  // Deleting the face also takes it out of its group, so the last row stays but has no geometry to
  // derive a plane from.
  delete pFace;
  EXPECT_EQ(CollectGroupRows(orbent).back().strPlane, "") << "an empty group has no plane";
}

TEST_F(GroupTree, TheTreeFollowsActionsAndAClickSelectsTheGroup)
{
  CGrpTreeListCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 1401));
  // The columns exist before the first Generation; the checks below read the name from column 0
  // and the count from column 3.
  for (int i = 0; i < 4; ++i)
    tree.InsertColumn(i, "c");
  CCmdManage& manage = *orbent.GetCmdManage();
  manage.SetActionEndedHandler([&] { tree.Generation(&orbent); });
  tree.Generation(&orbent);
  ASSERT_EQ(tree.GetCount(), 2u);

  CVxLtEntityItem* pWall = Line()->TakeLtEtt(new CVxLtEntityItem("벽체"));
  CCmdEttLine* pA = AddLine(pWall, CVector(0, 0, 0), CVector(1, 0, 0));
  CCmdEttLine* pB = AddLine(pWall, CVector(0, 1, 0), CVector(1, 1, 0));
  CCmdEttLine* pOther = AddLine(Line(), CVector(0, 2, 0), CVector(1, 2, 0));
  // An action that is started and cancelled still calls the ended handler, and that call brings
  // the third row. Adding the group and its lines did not refresh the tree by itself.
  manage.StartAction(19991, "nothing", 0);
  manage.CancelAction();
  ASSERT_EQ(tree.GetCount(), 3u) << "refreshed after the action";

  // One line outside the group is selected first, to show that SelectGroup replaces the selection
  // instead of adding to it.
  pOther->SetSelection(TRUE);
  // The rows lie on one level: the wall group is under "Line" in the generator but is its next
  // sibling in the tree.
  HTREEITEM hWall = tree.GetNextSiblingItem(tree.GetRootItem());
  ASSERT_EQ(tree.GetItemText(hWall, 0), "벽체");
  EXPECT_EQ(tree.GetItemText(hWall, 3), "2");
  EXPECT_TRUE(tree.SelectGroup(hWall));
  EXPECT_TRUE(pA->IsSelected());
  EXPECT_TRUE(pB->IsSelected());
  EXPECT_FALSE(pOther->IsSelected()) << "the selection is the group's";
  EXPECT_EQ(codes, (std::vector<WPARAM>{kVxSelectionChangedCode, 2}));

  delete pWall;
  // No action has ended since the deletion, so the tree still shows the row. SelectGroup has to
  // notice that its group is gone and return FALSE.
  EXPECT_FALSE(tree.SelectGroup(hWall)) << "a group deleted since";
  tree.Clear();
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_FALSE(tree.SelectGroup(nullptr));
}

} // namespace
