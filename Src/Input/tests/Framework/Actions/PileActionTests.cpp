// The middle-pile page's actions driven through the picking path: a pile where two struts cross in
// plan, and piles at every crossing of the selected struts and along a strut that crosses none;
// each run one step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "Commands/Actions/PileActions.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ksar::test;

namespace
{
class PileActions : public StrutGridActions
{
protected:
  std::vector<CKsarTMidPile*> Piles() { return MembersOf<CKsarTMidPile>(Site().m_mapTMidPile); }
  // Whether a pile stands at the plan point.
  bool PileAt(double x, double y)
  {
    const std::vector<CKsarTMidPile*> piles = Piles();
    return std::any_of(piles.begin(), piles.end(),
                       [&](const CKsarTMidPile* p)
                       { return std::hypot(p->GetPositionStt().x - x, p->GetPositionStt().y - y) < 1e-6; });
  }
};

TEST_F(PileActions, APileStandsWhereTwoStrutsCrossFromItsProtrusionToItsEmbedment)
{
  const CState before = State();
  Start(kCmdActionMidPileAtCrossing, "MidPile");
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged("선택할 수 없는 객체입니다."));
  Click(*m_pAcross1, At(*m_pAcross1, 0.3));
  Click(*m_pAcross2, At(*m_pAcross2, 0.3));
  EXPECT_TRUE(Logged(kStrutsNotCrossing)) << "parallel struts";
  ASSERT_NE(Manage().GetCurAction(), nullptr);
  Click(*m_pAlong, At(*m_pAlong, 0.9));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Piles().size(), 1u);
  const CKsarTMidPile& pile = *Piles()[0];
  const double x = m_pAcross1->GetPositionStt().x, y = m_pAlong->GetPositionStt().y;
  EXPECT_NEAR(pile.GetPositionStt().x, x, 1e-9);
  EXPECT_NEAR(pile.GetPositionStt().y, y, 1e-9);
  // 500 mm over the struts' axis at 7.5 m, 1500 mm under the excavation bottom at 0 m.
  EXPECT_NEAR(pile.GetPositionStt().z, 8.0, 1e-9);
  EXPECT_NEAR(pile.GetPositionEnd().z, -1.5, 1e-9);
  const CVxEntityObj* pEtt = Manage().GetEtt(pile.GetKeyEtt());
  ASSERT_NE(pEtt, nullptr);
  EXPECT_EQ(pEtt->GetEttKind(), kEttKindStrutMidPile);
  EXPECT_EQ(pEtt->GetSyncData(), &pile);
  ExpectUndoAndRedo(before);

  // The same crossing again: the place is taken, no step.
  Start(kCmdActionMidPileAtCrossing, "MidPile");
  Click(*m_pAlong, At(*m_pAlong, 0.9));
  Click(*m_pAcross1, At(*m_pAcross1, 0.3));
  EXPECT_TRUE(Logged("중간파일이 이미 있는 위치 1곳은 건너뛰었습니다."));
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(Piles().size(), 1u);
}

TEST_F(PileActions, SelectedStrutsGetPilesAtTheirCrossingsAndALoneStrutAlongItAtTheSpacing)
{
  const CState before = State();
  for (CSmartBeamStrut* p : {m_pAcross1, m_pAcross2, m_pAlong})
    Manage().m_mapSelected.SetAt(p->GetKey(), p);
  Start(kCmdActionMidPileAuto, "MidPile");
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the selection needs no picks";
  ASSERT_EQ(Steps(), 1u);
  const double y = m_pAlong->GetPositionStt().y;
  EXPECT_EQ(Piles().size(), 2u) << "crossing struts get piles at their crossings only";
  EXPECT_TRUE(PileAt(m_pAcross1->GetPositionStt().x, y));
  EXPECT_TRUE(PileAt(m_pAcross2->GetPositionStt().x, y));
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before);

  // One strut picked: piles every 2 m from its start, short of its end.
  Manage().m_mapSelected.RemoveAll();
  Site().m_dMidPileAutoSpacing = 2000.0;
  Start(kCmdActionMidPileAuto, "MidPile");
  Type(At(*m_pAcross1, 0.2));
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  const CVector a = m_pAcross1->GetPositionStt();
  const double dLen = (m_pAcross1->GetPositionEnd() - a).GetLength();
  const auto nExpected = static_cast<std::size_t>(std::ceil(dLen / 2.0 - 0.005)) - 1;
  EXPECT_EQ(Piles().size(), nExpected);
  EXPECT_TRUE(PileAt(a.x, a.y + 2.0 * (m_pAcross1->GetPositionEnd().y > a.y ? 1 : -1)));
  EXPECT_EQ(Steps(), 1u) << "the undone step was replaced";
}

TEST_F(PileActions, ATypeDroppedOnSelectedStrutsPlacesPilesOfThatType)
{
  const CState before = State();
  for (CSmartBeamStrut* p : {m_pAcross1, m_pAlong})
    Manage().m_mapSelected.SetAt(p->GetKey(), p);
  Manage().SetTemp(nullptr); // the drop finds the struts' own site
  CSmartBeamTMidPile prototype;
  EXPECT_TRUE(Manage().CreateSelectedEttsByDragDrop(nullptr, &prototype, 2, 0));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Piles().size(), 1u) << "at the crossing of the two";
  EXPECT_EQ(Piles()[0]->GetIdxDB(), 2);
  ExpectUndoAndRedo(before);

  // Nothing selected that a pile stands on: no action, no step.
  Manage().m_mapSelected.RemoveAll();
  Manage().m_mapSelected.SetAt(WaleEtt(*m_pWaleA).GetKey(), &WaleEtt(*m_pWaleA));
  Manage().CreateSelectedEttsByDragDrop(nullptr, &prototype, 2, 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Steps(), 1u);
}

// The strut prompt lets clicks land on the site's struts only (the ground and the wales over them are
// passed through); an empty command line is its Return and Esc cancels it, leaving nothing behind.
TEST_F(PileActions, TheStrutPromptTakesStrutsOnlyAndEndsOnAnEmptyLineOrEsc)
{
  const CState before = State();
  Start(kCmdActionMidPileAuto, "MidPile");
  EXPECT_TRUE(Router().IsPickable(*m_pAcross1));
  EXPECT_FALSE(Router().IsPickable(WaleEtt(*m_pWaleA))) << "a wale is no strut";
  Click(*m_pAcross1, At(*m_pAcross1, 0.3));
  Click(*m_pAlong, At(*m_pAlong, 0.3));
  EXPECT_TRUE(Router().OnCommandText(" ")) << "the empty line is taken";
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "and ends the prompt";
  EXPECT_EQ(Piles().size(), 1u) << "at the crossing of the two picked";
  ASSERT_TRUE(Manage().UnDoCmdHsry());

  Start(kCmdActionMidPileAtCrossing, "MidPile");
  Click(*m_pAcross1, At(*m_pAcross1, 0.3));
  Router().OnCancel();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_TRUE(State() == before) << "Esc leaves the project as it was";
  EXPECT_FALSE(Router().OnCommandText("")) << "no prompt: the line is the command line's";
  EXPECT_TRUE(Router().IsPickable(WaleEtt(*m_pWaleA))) << "no prompt: everything can be picked";
}

} // namespace
