// The side-pile page: the per-wall save passes values only to the piles of edited walls, the pile
// table lists piles with an entity and turns spacings into positions, and the bracing command
// needs the bracing item of the input tree; the corner-pile table stores type and angle, and its
// default makes the missing pile entities in one step.
#include "InputTestProject.h"

#include "StructureLayout/InputLayoutSidePile.h"

#include "Command/CmdManage.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/TemplateLayout.h"
#include "Commands/WallEntities.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

CVectorArray Row(std::initializer_list<CVector> pts)
{
  CVectorArray arr;
  for (const CVector& p : pts)
    arr.Add(p);
  return arr;
}

class SidePilePage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_wallA = AddWall("W 1", 0.0, {0.0, 2000.0, 4000.0});
    m_wallB = AddWall("W 2", 20.0, {0.0, 2000.0});
    m_user.emplace(m_project.Open(12012));
    m_project.ClearJournal();
  }
  CInputLayoutSidePile& Page() { return *m_project.Input().GetDialogAs<CInputLayoutSidePile>(12012); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CKsarRetainingWall& Wall(const CString& strKey) { return *Site().GetRetainingWall(strKey); }

  // A straight 10 m wall at plan offset y, its piles at the distances (mm), each with an entity.
  CString AddWall(const CString& strName, double y, std::initializer_list<double> dists)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    pWall->SetWallName(strName);
    pWall->SetArrBasicPosUpper(Row({CVector(0, y, 10), CVector(10, y, 10)}));
    pWall->SetArrBasicPosLower(Row({CVector(0, y, 0), CVector(10, y, 0)}));
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(Row({CVector(0, y, 10), CVector(10, y, 10)}));
    pBit->SetBoundaryLower(Row({CVector(0, y, 0), CVector(10, y, 0)}));
    for (double d : dists)
    {
      CKsarSidePile* pPile = pWall->AddSidePile();
      pPile->SetDistance(d);
      AddEntity(*pPile);
    }
    return pWall->GetKey();
  }
  void AddEntity(CKsarSidePile& pile)
  {
    auto* pEtt = new CSmartBeamSidePile;
    pEtt->SetTempObj(&Site());
    pEtt->Create(pile.GetKey());
    pile.SetKeyEtt(pEtt->GetKey());
    Site().GetLtItem()->TakeLtEtt(pEtt, "pile");
  }
  std::vector<double> Distances(const CString& strWall)
  {
    CStringArray keys;
    Wall(strWall).GetSortedSidePileKeyArray(keys);
    std::vector<double> d;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      d.push_back(Wall(strWall).GetSidePile(keys[i])->GetDistance());
    return d;
  }
  // The lower and upper corners of the rendered entity of the wall's first pile along it.
  std::pair<CVector, CVector> FirstPileExtent(const CString& strWall)
  {
    CStringArray keys;
    Wall(strWall).GetSortedSidePileKeyArray(keys);
    CVxRenderData data;
    Manage().GetEtt(Wall(strWall).GetSidePile(keys[0])->GetKeyEtt())->GetRenderData(data);
    CVector vMin, vMax;
    EXPECT_TRUE(data.GetExtent(vMin, vMax));
    return {vMin, vMax};
  }
  void ShowPileTable()
  {
    Page().m_nInputMode = CInputLayoutSidePile::kPerPile;
    Page().m_nWallIndex = 0;
    Page().SetDataInit();
  }
  void EditPileCell(int nRow, int nCol, const CString& text)
  {
    ASSERT_TRUE(Page().m_Grid.UserEndEdit(nRow, nCol, text));
  }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CString m_wallA, m_wallB;
};

TEST_F(SidePilePage, EditingOneWallKeepsThePileValuesOfTheOthers)
{
  // Pile values entered one by one on wall B.
  CStringArray keysB;
  Wall(m_wallB).GetSortedSidePileKeyArray(keysB);
  Wall(m_wallB).GetSidePile(keysB[0])->SetProtrusion(777.0);
  Page().SetDataInit();
  ASSERT_EQ(Page().GetWallRows().size(), 2u);
  ASSERT_EQ(Page().GetWallRows()[0].strKey, m_wallA);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 3), "돌출높이(mm)");

  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 3, "250"));

  EXPECT_DOUBLE_EQ(Wall(m_wallA).GetTopExtension(), 250.0);
  CStringArray keysA;
  Wall(m_wallA).GetSortedSidePileKeyArray(keysA);
  for (INT_PTR i = 0; i < keysA.GetSize(); ++i)
    EXPECT_DOUBLE_EQ(Wall(m_wallA).GetSidePile(keysA[i])->GetProtrusion(), 250.0)
        << "the edited wall's pile " << i;
  EXPECT_DOUBLE_EQ(Wall(m_wallB).GetSidePile(keysB[0])->GetProtrusion(), 777.0);
}

TEST_F(SidePilePage, TheCornerPileTableEditsTypeAndAngleOfEachWall)
{
  ASSERT_TRUE(m_user->Check(IDC_SIDEPILE_KIND_CORNERS, 1));
  EXPECT_EQ(Page().m_nEditKind, CInputLayoutSidePile::kEditCornerPiles);
  ASSERT_EQ(Page().GetCornerRows().size(), 2u);
  EXPECT_EQ(Page().m_Grid.GetColumnCount(), 5);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 1), "코너파일 종류");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 2), "설치각도");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 0), "W 1");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 1), "A type");

  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 1, "B type"));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 2, "30"));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 3, "400"));
  EXPECT_EQ(Wall(m_wallB).GetCornerPileType(), "B type");
  EXPECT_DOUBLE_EQ(Wall(m_wallB).GetCornerPileAngle(), 30.0);
  EXPECT_DOUBLE_EQ(Wall(m_wallB).GetTopExtension(), 400.0) << "the protrusion of the side-pile table";
  EXPECT_EQ(Wall(m_wallA).GetCornerPileType(), "A type");
  const double dAngle = Wall(m_wallA).GetCornerPileAngle();
  Page().m_Grid.UserEndEdit(2, 2, "abc");
  EXPECT_DOUBLE_EQ(Wall(m_wallA).GetCornerPileAngle(), dAngle) << "a non-number stores nothing";

  // Back to the side piles: the per-wall table again.
  ASSERT_TRUE(m_user->Check(IDC_SIDEPILE_KIND_PILES, 1));
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 1), "측면파일 종류");
  EXPECT_TRUE(Page().GetCornerRows().empty());
}

TEST_F(SidePilePage, TheCornerDefaultMakesTheMissingPileEntitiesInOneStep)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CKsarSidePile* pBare = Wall(m_wallB).AddSidePile();
  pBare->SetDistance(6000.0);
  ASSERT_TRUE(m_user->Check(IDC_SIDEPILE_KIND_CORNERS, 1));
  const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
  Page().OnButtonDefault();
  const std::vector<CString> journal = m_project.Journal();
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const CString& line)
                          { return line.Find("RunAction 10068 \"코너파일 생성\"") == 0; }),
            1);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps + 1);
  for (const CString& strWall : {m_wallA, m_wallB})
  {
    CStringArray keys;
    Wall(strWall).GetSortedSidePileKeyArray(keys);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      EXPECT_NE(Manage().GetEtt(Wall(strWall).GetSidePile(keys[i])->GetKeyEtt()), nullptr)
          << "pile " << i << " of " << Wall(strWall).GetWallName().GetString();
  }
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Manage().GetEtt(pBare->GetKeyEtt()), nullptr) << "the undo takes the new entities out";
}

TEST_F(SidePilePage, ANonNumberIsRefusedAndStoresNothing)
{
  const double dBefore = Wall(m_wallA).GetSidePileSpace();
  Page().m_Grid.UserEndEdit(2, 2, "abc");
  EXPECT_DOUBLE_EQ(Wall(m_wallA).GetSidePileSpace(), dBefore);
}

TEST_F(SidePilePage, ThePileTableListsPilesWithAnEntityAndTheirSpacings)
{
  Wall(m_wallA).AddSidePile()->SetDistance(6000.0); // no entity
  ShowPileTable();
  ASSERT_EQ(Page().GetPileRows().size(), 3u);
  EXPECT_EQ(Page().m_Grid.GetColumnCount(), 4);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 0), "간격(mm)");
  const std::vector<double> spacings = {Page().GetPileRows()[0].dSpace, Page().GetPileRows()[1].dSpace,
                                        Page().GetPileRows()[2].dSpace};
  EXPECT_EQ(spacings, (std::vector<double>{0.0, 2000.0, 2000.0}));
}

TEST_F(SidePilePage, ASpacingMovesThatPileAndAllLaterOnes)
{
  ShowPileTable();
  EditPileCell(2, 2, "1500");
  EXPECT_EQ(Distances(m_wallA), (std::vector<double>{0.0, 1500.0, 3500.0}));
  EXPECT_EQ(Distances(m_wallB), (std::vector<double>{0.0, 2000.0})) << "other walls untouched";
  EXPECT_DOUBLE_EQ(Page().GetPileRows()[2].dDist, 3500.0) << "the table shows the new positions";
}

TEST_F(SidePilePage, ThePresentFlagShowsOrHidesThePileEntity)
{
  ShowPileTable();
  CStringArray keys;
  Wall(m_wallA).GetSortedSidePileKeyArray(keys);
  const CKsarSidePile* pPile = Wall(m_wallA).GetSidePile(keys[1]);
  ASSERT_TRUE(Page().m_Grid.UserToggleCheck(5, 2));
  EXPECT_FALSE(pPile->IsUse());
  EXPECT_FALSE(Manage().GetEtt(pPile->GetKeyEtt())->GetLtState(0));
  ASSERT_TRUE(Page().m_Grid.UserToggleCheck(5, 2));
  EXPECT_TRUE(Manage().GetEtt(pPile->GetKeyEtt())->GetLtState(0));
}

TEST_F(SidePilePage, ApplyPerWallRebuildsOnlyTheTickedWalls)
{
  // The first pile of each wall moves 1 m along it; only wall A is ticked "3D 적용".
  auto firstPileEntityCentreX = [this](const CString& strWall)
  {
    const auto [vMin, vMax] = FirstPileExtent(strWall);
    return (vMin.x + vMax.x) / 2;
  };
  for (const CString& strWall : {m_wallA, m_wallB})
  {
    CStringArray keys;
    Wall(strWall).GetSortedSidePileKeyArray(keys);
    Wall(strWall).GetSidePile(keys[0])->SetDistance(1000.0);
  }
  ASSERT_TRUE(Page().m_Grid.UserToggleCheck(2, 5));
  EXPECT_EQ(Wall(m_wallA).GetApply3D(), 1) << "the tick is the wall's own";
  EXPECT_EQ(Wall(m_wallB).GetApply3D(), 0);
  Page().OnButtonApply();
  EXPECT_NEAR(firstPileEntityCentreX(m_wallA), 1.0, 1e-6);
  EXPECT_NEAR(firstPileEntityCentreX(m_wallB), 0.0, 1e-6);
}

// A section given to a wall's piles in the per-wall table is built on Apply: its pile entities take
// the depth of H-350x350x12x19 across the wall, 350 mm. The two walls share one wall type, which
// follows only once both walls' piles have that section at the same spacing.
TEST_F(SidePilePage, ApplyBuildsThePilesInTheirSectionAndTheTypeFollowsAgreeingWalls)
{
  auto depthAcross = [this](const CString& strWall)
  {
    const auto [vMin, vMax] = FirstPileExtent(strWall);
    return vMax.y - vMin.y;
  };
  const CString strNew = "H-350x350x12x19";
  CKsarDBRetainingWall& type = *Wall(m_wallA).GetDBDataLast();
  ASSERT_EQ(&type, Wall(m_wallB).GetDBDataLast());
  const CString strOld = type.m_pBeam->m_strName;
  ASSERT_NE(strOld, strNew);
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 1, strNew));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 2, "2000"));
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_NEAR(depthAcross(m_wallA), 0.350, 1e-6);
  EXPECT_EQ(type.m_pBeam->m_strName, strOld) << "wall B's piles are not built in it";

  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 1, strNew));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 2, "2000"));
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_NEAR(depthAcross(m_wallB), 0.350, 1e-6);
  EXPECT_EQ(type.m_pBeam->m_strName, strNew) << "the type shows what both walls' piles have";
  EXPECT_DOUBLE_EQ(type.m_dSpace, 2.0);
}

TEST_F(SidePilePage, TheBracingCommandNeedsTheBracingItem)
{
  CXTTreeCtrl& tree = m_project.InputTree();
  HTREEITEM hOther = tree.InsertItem("측면파일 설정");
  HTREEITEM hBracing = tree.InsertItem(CInputLayoutSidePile::kBracingItemText);
  HTREEITEM hType = tree.InsertItem("H-300x300x10x15", hBracing);
  EXPECT_EQ(Page().GetParentIdxSelectItem(hType), 1);
  EXPECT_EQ(Page().GetParentIdxSelectItem(hBracing), 1);
  EXPECT_EQ(Page().GetParentIdxSelectItem(hOther), -1);

  tree.SelectItem(hOther);
  Page().ExecuteActionAA();
  const std::vector<CString> journal = m_project.Journal();
  EXPECT_TRUE(
      std::none_of(journal.begin(), journal.end(), [](const CString& s) { return s.Find("10103") >= 0; }));
  CString strHelp;
  Page().GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, "관련 명령이 없습니다.");
}

// A wall whose embedment is changed in the per-wall table has its 3-D piles follow on Apply, ticked
// "3D 적용" or not: its piles' built toes move from 1.5 m to 4 m below the wall's bottom at 0 m, so
// the analyses measure the wall the model describes; the other wall is left as it was.
TEST_F(SidePilePage, ApplyRebuildsTheWallsWhosePileValuesWereEdited)
{
  auto toes = [this](const CString& strWall)
  {
    CStringArray keys;
    Wall(strWall).GetSortedSidePileKeyArray(keys);
    std::vector<double> z;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    {
      CVxRenderData data;
      Manage().GetEtt(Wall(strWall).GetSidePile(keys[i])->GetKeyEtt())->GetRenderData(data);
      CVector vMin, vMax;
      EXPECT_TRUE(data.GetExtent(vMin, vMax));
      z.push_back(vMin.z);
    }
    return z;
  };
  for (const CString& strWall : {m_wallA, m_wallB})
    for (double z : toes(strWall))
      EXPECT_NEAR(z, -1.5, 1e-9) << "the default embedment of 1500 mm";
  ASSERT_EQ(Wall(m_wallB).GetApply3D(), 0);
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 4, "4000"));
  m_user->Click(IDC_BUTTON_APPLY);
  for (double z : toes(m_wallB))
    EXPECT_NEAR(z, -4.0, 1e-9);
  for (double z : toes(m_wallA))
    EXPECT_NEAR(z, -1.5, 1e-9) << "a wall not edited keeps its piles";
}
// A wall whose spacing is changed in the per-wall table has its piles laid again on Apply, so that
// the analysis, which reads the piles' positions, and the lagging, which reads the spacing, agree:
// wall A is 10 m long with piles at 0, 2 and 4 m; 2.5 m lays 10 / 2.5 + 1 = 5 piles at 0, 2.5, 5,
// 7.5 and 10 m, the two new ones with their entities in one undoable step.
TEST_F(SidePilePage, ApplyingANewSpacingLaysTheWallsPilesAgainAtIt)
{
  const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 2, "2500"));
  EXPECT_EQ(Distances(m_wallA), (std::vector<double>{0.0, 2000.0, 4000.0})) << "nothing moves before Apply";
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_EQ(Distances(m_wallA), (std::vector<double>{0.0, 2500.0, 5000.0, 7500.0, 10000.0}));
  EXPECT_EQ(Distances(m_wallB), (std::vector<double>{0.0, 2000.0})) << "the other wall keeps its piles";
  CStringArray keys;
  Wall(m_wallA).GetSortedSidePileKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarSidePile& pile = *Wall(m_wallA).GetSidePile(keys[i]);
    EXPECT_NE(Manage().GetEtt(pile.GetKeyEtt()), nullptr) << "pile " << i;
    EXPECT_DOUBLE_EQ(pile.GetSpacing(), 2500.0) << "pile " << i;
  }
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps + 1);
  const CString strLast = Wall(m_wallA).GetSidePile(keys[4])->GetKeyEtt();
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Manage().GetEtt(strLast), nullptr) << "the undo takes the new piles' entities out";
}
// A wider spacing removes the surplus piles with their entities through the shell: 10 m at 10 m
// keeps 10 / 10 + 1 = 2 piles at 0 and 10 m, and the pile at 4 m goes with its entity.
TEST_F(SidePilePage, AWiderSpacingRemovesTheSurplusPilesWithTheirEntities)
{
  CStringArray before;
  Wall(m_wallA).GetSortedSidePileKeyArray(before);
  const CString strSurplusEtt = Wall(m_wallA).GetSidePile(before[2])->GetKeyEtt();
  std::vector<CString> requested;
  CBusTarget shell(
      [&](const CBusMessage& msg)
      {
        if (const auto* p =
                msg.message == WM_KSAR_DELETE_3D_ENTITIES ? msg.Payload<CDeleteEntitiesPayload>() : nullptr)
          for (INT_PTR i = 0; i < p->m_arrKeyEtt.GetSize(); ++i)
            requested.push_back(p->m_arrKeyEtt[i]);
        return LRESULT{1};
      });
  const HWND hPrevious = GetMainWindow();
  SetMainWindow(shell);
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 2, "10000"));
  m_user->Click(IDC_BUTTON_APPLY);
  SetMainWindow(hPrevious);
  EXPECT_EQ(Distances(m_wallA), (std::vector<double>{0.0, 10000.0}));
  EXPECT_EQ(requested, (std::vector<CString>{strSurplusEtt}));
}

} // namespace
