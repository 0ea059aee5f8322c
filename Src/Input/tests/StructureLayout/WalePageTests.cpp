// The wale page: the stretch table of the current wall with its tail and layer cells, the save of
// offsets, lengths, layers and sections, the recommendation's entities, one section for all wales,
// the connected wales and the wall spin.
#include "SupportPageFixture.h"

#include "StructureLayout/InputLayoutWale.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/InputCommands.h"
#include "Commands/StrutEntity.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Controls/SpinButtonCtrl.h"
#include "Fixture/SiteSupportFixture.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{

class WalePage : public ksar::test::SupportSite
{
protected:
  void OpenPage(bool bDefaulted = true)
  {
    if (bDefaulted)
      Site().SetDefaultedState(static_cast<LONG>(CInputLayoutWale::IDD), 1);
    m_user.emplace(m_project.Open(12014));
  }
  CInputLayoutWale& Page() { return *m_project.Input().GetDialogAs<CInputLayoutWale>(12014); }

  // Two wales of wall A on level 1 and one on level 2.
  void AddThreeWales()
  {
    m_pWale11 = AddWale(m_level1, m_wallA, 0.0, 8.0);
    m_pWale12 = AddWale(m_level1, m_wallA, 10.0, 16.0, 2);
    m_pWale21 = AddWale(m_level2, m_wallA, 1.0, 19.0);
  }
  CSmartBeamWale& EntityOf(const CKsarWale& wale)
  {
    return *dynamic_cast<CSmartBeamWale*>(Manage().GetEtt(wale.GetKeyEtt()));
  }

  CKsarWale* m_pWale11 = nullptr;
  CKsarWale* m_pWale12 = nullptr;
  CKsarWale* m_pWale21 = nullptr;
};

TEST_F(WalePage, TwoStretchesGiveFourteenColumnsWithAReadOnlyTail)
{
  AddThreeWales();
  OpenPage();
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetColumnCount(), 14);
  ASSERT_EQ(grid.GetRowCount(), 4);
  EXPECT_EQ(grid.GetTextMatrix(0, 2), "1구간");
  EXPECT_EQ(grid.GetTextMatrix(0, 8), "2구간");
  EXPECT_EQ(grid.GetTextMatrix(1, 6), "Type");
  EXPECT_EQ(grid.GetTextMatrix(2, 1), "2");
  EXPECT_EQ(grid.GetTextMatrix(2, 9), "6.000") << "the second wale of level 1";
  for (int c = 8; c < 14; ++c)
  {
    EXPECT_EQ(grid.GetTextMatrix(3, c), "") << c;
    EXPECT_TRUE(grid.GetItemState(3, c) & GVIS_READONLY) << c;
    EXPECT_EQ(grid.GetItemBkColour(3, c), CInputLayoutWale::kTailColour) << c;
  }
  EXPECT_EQ(grid.GetCellType(2, 4), GRID_KIND_COMBO);
  EXPECT_EQ(grid.GetCellType(2, 7), GRID_KIND_BUTTON);
  EXPECT_TRUE(grid.GetItemState(2, 5) & GVIS_READONLY) << "a single wale's gap";
  EXPECT_FALSE(grid.GetItemState(2, 11) & GVIS_READONLY) << "a double wale's gap";
}

TEST_F(WalePage, LayersLengthsAndOffsetsAreStored)
{
  AddThreeWales();
  OpenPage();
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_TRUE(grid.UserEndEdit(2, 4, "NONE"));
  EXPECT_EQ(m_pWale11->GetBeamCount(), 0);
  EXPECT_EQ(grid.GetTextMatrix(2, 4), "NONE");
  ASSERT_TRUE(grid.UserEndEdit(3, 4, "2"));
  EXPECT_EQ(m_pWale21->GetBeamCount(), 2);
  EXPECT_FALSE(grid.GetItemState(3, 5) & GVIS_READONLY) << "the gap opens after the reload";

  ASSERT_TRUE(grid.UserEndEdit(3, 3, "12.5"));
  EXPECT_DOUBLE_EQ(m_pWale21->GetDistStt().x, 1.0);
  EXPECT_DOUBLE_EQ(m_pWale21->GetDistEnd().x, 13.5);
  ASSERT_TRUE(grid.UserEndEdit(3, 2, "2.0"));
  EXPECT_DOUBLE_EQ(m_pWale21->GetDistStt().x, 2.0);
  EXPECT_DOUBLE_EQ(m_pWale21->GetDistEnd().x, 14.5);
  EXPECT_DOUBLE_EQ(m_pWale21->GetDistStt().z, -5.0) << "the depth is kept";
}

TEST_F(WalePage, BadEntriesAreRefusedAndAnUnknownTypeKeepsTheSection)
{
  AddThreeWales();
  OpenPage();
  CGridCtrlMng& grid = Page().m_Grid;
  grid.UserEndEdit(3, 3, "abc");
  EXPECT_DOUBLE_EQ(m_pWale21->GetLength(), 18.0);
  grid.UserEndEdit(3, 3, "0");
  EXPECT_DOUBLE_EQ(m_pWale21->GetDistEnd().x, 19.0);
  EXPECT_EQ(Boxes().Texts().back(), CInputLayoutWale::kLengthMessage);
  const CString strBefore = m_pWale21->GetStrWaleType();
  ASSERT_TRUE(grid.UserEndEdit(3, 6, "no such section"));
  EXPECT_EQ(m_pWale21->GetStrWaleType(), strBefore);
  ASSERT_TRUE(grid.UserEndEdit(3, 6, "H-250x250x9x14"));
  EXPECT_EQ(m_pWale21->GetStrWaleType(), "H-250x250x9x14");
}

// A wale given a deeper section keeps its wall-side face: the fixture's H-300 wale of level 2 at
// 0.200 m off its wall line moves half the change of depth toward the excavation, H-400 50 mm to
// 0.250, then H-250 back 75 mm to 0.175; saving the same section again moves nothing. The one-section
// button does the same for every wale of the wall.
TEST_F(WalePage, ANewSectionKeepsTheWalesFaceWhereItWas)
{
  AddThreeWales();
  OpenPage();
  CGridCtrlMng& grid = Page().m_Grid;
  struct Case
  {
    const char* section;
    double y;
  };
  for (const Case& c :
       {Case{"H-400x400x13x21", 0.250}, Case{"H-400x400x13x21", 0.250}, Case{"H-250x250x9x14", 0.175}})
  {
    SCOPED_TRACE(c.section);
    ASSERT_TRUE(grid.UserEndEdit(3, 6, c.section));
    EXPECT_EQ(m_pWale21->GetStrWaleType(), c.section);
    EXPECT_NEAR(m_pWale21->GetDistStt().y, c.y, 1e-12);
    EXPECT_NEAR(m_pWale21->GetDistEnd().y, c.y, 1e-12);
    EXPECT_NEAR(m_pWale11->GetDistStt().y, 0.200, 1e-12) << "the other wales stay";
  }
  ASSERT_TRUE(grid.UserEndEdit(2, 6, "H-350x350x12x19"));
  grid.SetFocusCell(2, 6);
  Boxes().AddAnswer(IDYES);
  Page().OnButtonSameType();
  // Level 1's wales from H-300 at 0.200 + 0.025; level 2's from H-250 at 0.175 + 0.050.
  for (const CKsarWale* p : {m_pWale11, m_pWale12, m_pWale21})
    EXPECT_NEAR(p->GetDistStt().y, 0.225, 1e-12);
}

TEST_F(WalePage, ApplyRebuildsTheWaleSolidAlongItsWall)
{
  AddThreeWales();
  OpenPage();
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(3, 3, "10.0"));
  Page().OnButtonApply();
  CVxRenderData data;
  EntityOf(*m_pWale21).GetRenderData(data);
  CVector vMin, vMax;
  ASSERT_TRUE(data.GetExtent(vMin, vMax));
  // H-300x300x10x15 from x 1 to 11 at 5.0 m, its depth off the wall along y.
  EXPECT_NEAR(vMin.x, 1.0, 1e-9);
  EXPECT_NEAR(vMax.x, 11.0, 1e-9);
  EXPECT_NEAR(vMax.z - vMin.z, 0.3, 1e-9);
  EXPECT_NEAR(vMax.y - vMin.y, 0.3, 1e-9);
  EXPECT_NEAR(EntityOf(*m_pWale21).GetHalfWidth(), 0.15, 1e-12);
}

TEST_F(WalePage, SameTypeNeedsATypeCellThenChangesEveryWaleOfTheWallInOneStep)
{
  AddThreeWales();
  OpenPage();
  CGridCtrlMng& grid = Page().m_Grid;
  grid.SetFocusCell(2, 3);
  Page().OnButtonSameType();
  EXPECT_EQ(Boxes().Texts().back(), CInputLayoutWale::kSelectTypeMessage);

  ASSERT_TRUE(grid.UserEndEdit(2, 6, "H-250x250x9x14"));
  grid.SetFocusCell(2, 6);
  Boxes().AddAnswer(IDYES);
  m_project.ClearJournal();
  Page().OnButtonSameType();
  EXPECT_EQ(Boxes().Texts().back(), "H-250x250x9x14 모든 띠장에 동일하게 적용하시겠습니까?");
  for (const CKsarWale* p : {m_pWale11, m_pWale12, m_pWale21})
    EXPECT_EQ(p->GetStrWaleType(), "H-250x250x9x14");
  EXPECT_EQ(m_project.Journal().front(), "StartAction 10078 \"띠장강종 변경\" 0 [3 objects]");
}

TEST_F(WalePage, RecommendingTwiceMakesOneEntityPerWale)
{
  OpenPage(false);
  // One straight wall per side: one stretch per level and wall.
  EXPECT_EQ(Level(m_level1).GetWaleSize(), 2);
  EXPECT_EQ(Manage().GetCount(kEttKindWale), 4);
  m_project.ClearJournal();
  Page().RecommendWale();
  EXPECT_EQ(Manage().GetCount(kEttKindWale), 4);
  const std::vector<CString> journal = m_project.Journal();
  EXPECT_EQ(
      std::count(journal.begin(), journal.end(), CString("StartAction 10078 \"띠장 수정\" 0 [2 objects]")), 2)
      << "one modify per wall, no creation";
  EXPECT_EQ(journal.back(), "CloseAction 10083");
  for (LONG i = 0; i < 2; ++i)
  {
    CStringList keys;
    Site().GetDataSppStep(i)->GetWaleKeyArray(keys, m_wallA);
    ASSERT_EQ(keys.GetCount(), 1);
    const CKsarWale* pWale = Site().GetDataSppStep(i)->GetWale(keys.GetHead());
    EXPECT_EQ(pWale->GetKeyRWall(), m_wallA);
  }
}

TEST_F(WalePage, ConnectedWalesAreShownAndSeparatedWithTheirMessages)
{
  AddThreeWales();
  OpenPage();
  Page().OnButtonShowConnected();
  EXPECT_EQ(Boxes().Texts().back(), CInputLayoutWale::kSelectToShow);
  Page().OnButtonSeparate();
  EXPECT_EQ(Boxes().Texts().back(), CInputLayoutWale::kSelectToSeparate);

  CSmartBeamWale& a = EntityOf(*m_pWale11);
  CSmartBeamWale& b = EntityOf(*m_pWale12);
  a.SetSelection(TRUE);
  Page().OnButtonShowConnected();
  EXPECT_EQ(Boxes().Texts().back(), CInputLayoutWale::kNoConnected);

  a.AddConnectedObj(&b);
  b.AddConnectedObj(&a);
  b.SetSelection(FALSE);
  const std::size_t nBoxes = Boxes().Calls().size();
  Page().OnButtonShowConnected();
  EXPECT_EQ(Boxes().Calls().size(), nBoxes) << "no message";
  EXPECT_TRUE(b.IsSelected());
  Page().OnButtonSeparate();
  CPtrList list;
  a.GetListConnectedObj(list);
  EXPECT_TRUE(list.IsEmpty());
  b.GetListConnectedObj(list);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(WalePage, TheWallSpinStopsAtBothEnds)
{
  OpenPage();
  auto step = [this](int nDelta)
  {
    NMUPDOWN nm{};
    nm.iDelta = nDelta;
    Page().OnDeltaposSpinWall(reinterpret_cast<NMHDR*>(&nm), nullptr);
    return Page().m_nWallIndex;
  };
  EXPECT_EQ(step(1), 0) << "before the first";
  EXPECT_EQ(step(-1), 1);
  EXPECT_EQ(step(-1), 1) << "past the last";
  EXPECT_EQ(step(1), 0);
}

TEST_F(WalePage, TheCutbackTrimsAWaleEndAtAnotherWallsWale)
{
  // Wall B at y 8 runs from x 20 to 0; a wall C across x 20 meets the end of wall A's wale.
  const CString wallC = AddWall("W 3", CVector(20, -5, 10), CVector(20, 13, 10));
  CKsarWale* pA = AddWale(m_level1, m_wallA, 0.0, 20.0);
  AddWale(m_level1, wallC, 0.0, 18.0);
  OpenPage();
  Page().ApplyCutbackWale();
  EXPECT_DOUBLE_EQ(EntityOf(*pA).GetCutbackLengthStt(), 0.0);
  EXPECT_NEAR(EntityOf(*pA).GetCutbackLengthEnd(), 0.15, 1e-12);
}

// A strut of "H-300x300x10x15" between the wales of walls A (y 0) and B (y 8), at x 5 on level 1,
// its ends on the wales' centre lines.
TEST_F(WalePage, AStrutIsCutBackToTheWaleFacesAndDrawnAsItsSection)
{
  CKsarWale* pA = AddWale(m_level1, m_wallA, 0.0, 20.0);
  CKsarWale* pB = AddWale(m_level1, m_wallB, 0.0, 20.0);
  OpenPage();
  CSmartBeamWale& wa = EntityOf(*pA);
  CSmartBeamWale& wb = EntityOf(*pB);
  CKsarSppStep& step = Level(m_level1);
  CKsarStrut* pStrut = step.AddDataStrut(CString());
  const double yA = wa.GetPositionStt().y, yB = wb.GetPositionStt().y;
  pStrut->SetPositionStt(CVector(5.0, yA, 7.5));
  pStrut->SetPositionEnd(CVector(5.0, yB, 7.5));
  auto* pEtt = new CSmartBeamStrut;
  pEtt->SetTempObj(&Site());
  pEtt->SetKeyData(pStrut->GetKey());
  pEtt->SetRfKeySppStep(m_level1);
  pEtt->SetKeyWale1(wa.GetKey());
  pEtt->SetKeyWale2(wb.GetKey());
  Site().GetLtItem()->TakeLtEtt(pEtt, "strut");
  pStrut->SetKeyEtt(pEtt->GetKey());
  ASSERT_TRUE(pEtt->Make());
  for (int nEnd : {0, 1})
  {
    Manage().AddObjForNextAction(pEtt);
    Manage().StartAction(kCmdActionOptimizeCutback, "OPTIMIZE CUTBACK", static_cast<DWORD>(nEnd));
  }
  // Both wales run across the strut: each end is trimmed by the wale's half width, 0.15 m.
  EXPECT_NEAR(pEtt->GetCutbackLengthStt(), 0.15, 1e-12);
  EXPECT_NEAR(pEtt->GetCutbackLengthEnd(), 0.15, 1e-12);
  CVxRenderData data;
  pEtt->GetRenderData(data);
  CVector vMin, vMax;
  ASSERT_TRUE(data.GetExtent(vMin, vMax));
  const double L = std::fabs(yB - yA);
  EXPECT_NEAR(vMax.y - vMin.y, L - 0.3, 1e-9) << "the cut-back length";
  EXPECT_NEAR(vMax.x - vMin.x, 0.3, 1e-9) << "the flange width B";
  EXPECT_NEAR(vMax.z - vMin.z, 0.3, 1e-9) << "the depth H";
}

} // namespace
