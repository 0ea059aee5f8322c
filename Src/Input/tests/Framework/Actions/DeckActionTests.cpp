// The deck actions driven through the picking path: the corners picked up to Return make one deck
// at the walls' top with its zone entity (corners on one point or on one line refused, the action
// waiting for more), or a user-defined area of the deck holding the first corner; two points make
// one bearing beam of the deck set on the action; picked beams get the girders between them and
// two girders a bracing, the girders with their deck plates. Each one step whose undo returns the project.
#include "DeckFixture.h"
#include "PlacementActionFixture.h"

#include "Commands/Actions/DeckActions.h"
#include "Commands/DeckEntities.h"
#include "Deck/KsarBearingBeam.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Support/MemberCatalogue.h"

#include "KsarMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace ksar::test;

namespace
{
using DeckActions = PlacementActions;

TEST_F(DeckActions, TheCornersPickedMakeOneDeckAtTheWallTopWithItsZone)
{
  Site().CreateLtObj(Manage().GetRootItem());
  const CState before = State();
  Start(kCmdActionDeckZone, "Linning");
  Type(CVector(0, 0, 0));
  Type(CVector(12, 0, 0));
  Type(CVector(12, 0.005, 0));
  EXPECT_TRUE(Logged("길이가 0인 부재는 만들 수 없습니다.")) << "a corner on the last one";
  Type(CVector(20, 0, 0));
  Return();
  EXPECT_TRUE(Logged(kDeckZoneFlat)) << "three corners on one line";
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "the action waits for another corner";
  EXPECT_EQ(Site().GetBokgongSize(), 0);
  Type(CVector(20, 8, 0));
  Type(CVector(0, 8, 0));
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(Site().GetBokgongSize(), 1);
  const CKsarLinning& deck = *Site().GetLining(Site().GetLiningFirstKey());
  const CDPointArray& outline = deck.GetOutline();
  ASSERT_GE(outline.GetSize(), 5);
  EXPECT_DOUBLE_EQ(outline[0].x, outline[outline.GetUpperBound()].x) << "closed with its first point";
  EXPECT_DOUBLE_EQ(outline[0].y, outline[outline.GetUpperBound()].y);
  auto* pZone = dynamic_cast<CSmartPieceRegularLinning*>(Manage().GetEtt(deck.GetKeyEtt()));
  ASSERT_NE(pZone, nullptr);
  EXPECT_EQ(pZone->GetEttKind(), kEttKindDeckZone);
  ASSERT_GT(pZone->GetOutline().GetSize(), 0);
  for (INT_PTR i = 0; i < pZone->GetOutline().GetSize(); ++i)
    EXPECT_NEAR(pZone->GetOutline()[i].z, 10.0, 1e-9) << "at the walls' top";
  // The deck's own layer items are new: the entity tree is rebuilt once.
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_LAYER_TREE_NOTIFY),
            (std::vector<CMainWindowMessage>{{WM_KSAR_LAYER_TREE_NOTIFY, KSAR_LT_NOTIFY_REBUILD_TREE, 0}}));
  const CState after = State();
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(Site().GetBokgongSize(), 0);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_TRUE(State() == after);

  // Esc after some corners leaves nothing.
  Start(kCmdActionDeckZone, "Linning");
  Type(CVector(0, 0, 0));
  Type(CVector(5, 0, 0));
  Router().OnCancel();
  EXPECT_EQ(Steps(), 1u);
  EXPECT_TRUE(State() == after);
}
TEST_F(DeckActions, AUserAreaLiesOnTheDeckHoldingItsFirstCorner)
{
  Start(kCmdActionUserDeck, "UserLinning");
  EXPECT_TRUE(Logged(kPlaceNoDeck)) << "a site without a deck";
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  Start(kCmdActionDeckZone, "Linning");
  for (const CVector& p : {CVector(0, 0, 0), CVector(20, 0, 0), CVector(20, 8, 0), CVector(0, 8, 0)})
    Type(p);
  Return();
  CKsarLinning& deck = *Site().GetLining(Site().GetLiningFirstKey());
  const std::size_t nSteps = Steps();

  Start(kCmdActionUserDeck, "UserLinning");
  for (const CVector& p : {CVector(25, 2, 0), CVector(28, 2, 0), CVector(28, 5, 0)})
    Type(p);
  Return();
  EXPECT_TRUE(Logged("복공 구역 안에서 시작하십시오."));
  EXPECT_EQ(Steps(), nSteps);
  EXPECT_EQ(deck.GetUserDefLinningSize(), 0);

  const CState before = State();
  Start(kCmdActionUserDeck, "UserLinning");
  for (const CVector& p : {CVector(2, 2, 0), CVector(6, 2, 0), CVector(6, 5, 0)})
    Type(p);
  Return();
  ASSERT_EQ(Steps(), nSteps + 1);
  ASSERT_EQ(deck.GetUserDefLinningSize(), 1);
  CPtrArray etts;
  Manage().GetEttsOfKind(kEttKindUserDeck, etts);
  ASSERT_EQ(etts.GetSize(), 1);
  const auto& area = *static_cast<CSmartPieceUserLinning*>(static_cast<CVxEntityObj*>(etts[0]));
  ASSERT_EQ(area.GetOutline().GetSize(), 3);
  for (INT_PTR i = 0; i < area.GetOutline().GetSize(); ++i)
    EXPECT_NEAR(area.GetOutline()[i].z, 10.0, 1e-9) << "at the deck's level";
  const CState after = State();
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(deck.GetUserDefLinningSize(), 0);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_TRUE(State() == after);
}
} // namespace

namespace
{
class BearingBeamAction : public PlacementActions
{
protected:
  void SetUp() override
  {
    PlacementActions::SetUp();
    NameDeckCatalogue(m_project);
    m_pDeck = AddDeckAlongWall(Site());
    m_pDeck->SetBearingElev(9500.0);
  }
  // Starts the action as the bearing-beam page does: the site, then the deck on the action.
  void StartOnDeck(const CString& strDeck)
  {
    Manage().SetTemp(&Site());
    CCmdActBase* pAction = Manage().CreateAction(kCmdActionBearingBeam, 0);
    ASSERT_NE(pAction, nullptr);
    pAction->SetKeyLinning(strDeck);
    Manage().RunAction(pAction, "주형받침보 수동설치");
  }
  // Bearing beams of the deck from (x, 1) to (x, 6), one a position, placed by the action.
  std::vector<CVxEntityObj*> PlaceBeams(std::initializer_list<double> xs)
  {
    std::vector<CVxEntityObj*> beams;
    for (const double x : xs)
    {
      StartOnDeck(m_pDeck->GetKey());
      Type(CVector(x, 1, 0));
      Type(CVector(x, 6, 0));
      CPtrArray etts;
      Manage().GetEttsOfKind(kEttKindBearingBeam, etts);
      beams.push_back(static_cast<CVxEntityObj*>(etts[etts.GetSize() - 1]));
    }
    return beams;
  }
  CKsarLinning* m_pDeck = nullptr;
};

TEST_F(BearingBeamAction, TwoPointsMakeOneBeamOfTheDeckAtItsBearingElevationAndABracketHangsFromItsEnd)
{
  StartOnDeck(CString());
  EXPECT_TRUE(Logged(kPlaceNoDeck));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);

  const CState before = State();
  const INT_PTR nBeams = m_pDeck->GetBearingSize();
  StartOnDeck(m_pDeck->GetKey());
  Type(CVector(2, 1, 0));
  Type(CVector(2, 1.005, 3));
  EXPECT_TRUE(Logged("길이가 0인 부재는 만들 수 없습니다.")) << "the same plan point";
  Type(CVector(2, 6, 0));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), 1u);
  ASSERT_EQ(m_pDeck->GetBearingSize(), nBeams + 1);
  const CKsarBearingBeam* pBeam = nullptr;
  for (POSITION pos = m_pDeck->GetMapBearing().GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    m_pDeck->GetMapBearing().GetNextAssoc(pos, strKey, pValue);
    if (static_cast<CKsarBearingBeam*>(pValue)->GetKeyEtt().GetLength() > 0)
      pBeam = static_cast<CKsarBearingBeam*>(pValue);
  }
  ASSERT_NE(pBeam, nullptr);
  EXPECT_NEAR((pBeam->GetRefStt() - CVector(2, 1, 9.5)).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR((pBeam->GetRefEnd() - CVector(2, 6, 9.5)).GetLength(), 0.0, 1e-9);
  EXPECT_EQ(pBeam->GetKeyLinning(), m_pDeck->GetKey());
  const CVxEntityObj* pEtt = Manage().GetEtt(pBeam->GetKeyEtt());
  ASSERT_NE(pEtt, nullptr);
  EXPECT_EQ(pEtt->GetEttKind(), kEttKindBearingBeam);
  EXPECT_EQ(pEtt->GetSyncData(), pBeam);
  ExpectUndoAndRedo(before);

  // A piece bracket hangs from the end picked near, by its type's length.
  const CState withBeam = State();
  Start(kCmdActionPieceBracket, "PeaceBracket");
  Click(*Manage().GetEtt(pBeam->GetKeyEtt()), pBeam->GetLine1Stt() * 0.8 + pBeam->GetLine1End() * 0.2);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  CPtrArray brackets;
  Manage().GetEttsOfKind(kEttKindPieceBracket1, brackets);
  ASSERT_EQ(brackets.GetSize(), 1);
  const auto* pBracket = static_cast<CVxEntityObj*>(brackets[0]);
  const double dLength = GetDBDefaultOfTemp(&Site())->GetPieceBracket(pBeam->GetIdxPieceBracket())->m_dLength;
  EXPECT_NEAR((pBracket->GetPositionStt() - pBeam->GetLine1Stt()).GetLength(), 0.0, 1e-9);
  EXPECT_NEAR(
      (pBracket->GetPositionEnd() - (pBeam->GetLine1Stt() - CVector(0, 0, dLength / 1000.0))).GetLength(),
      0.0, 1e-9);
  ExpectUndoAndRedo(withBeam);
}
} // namespace

namespace
{
TEST_F(BearingBeamAction, GirdersRunBetweenNeighbouringBeamsAtTheTypesSpacingAndABracingJoinsTwo)
{
  CKsarDBMainGirder* pType = GetDBDefaultOfTemp(&Site())->GetJuhyeung(m_pDeck->GetIdxMainGirder());
  ASSERT_NE(pType, nullptr);
  pType->m_dGirderSpace = 1000.0;
  const std::vector<CVxEntityObj*> beams = PlaceBeams({2.0, 6.0, 10.0});
  const CState before = State();
  const std::size_t nSteps = Steps();
  Start(kCmdActionGirdersBetween, "MainGirder_BB");
  Click(*beams[0], beams[0]->GetPositionStt() * 0.5 + beams[0]->GetPositionEnd() * 0.5);
  Return();
  EXPECT_TRUE(Logged("주형받침보를 두 개 이상 선택하십시오.")) << "one beam has no neighbour";
  EXPECT_EQ(Steps(), nSteps);
  ASSERT_NE(Manage().GetCurAction(), nullptr) << "the action waits for more beams";
  EXPECT_EQ(m_pDeck->GetMainGirderSize(), 0);
  for (CVxEntityObj* pBeam : {beams[1], beams[2]})
    Click(*pBeam, pBeam->GetPositionStt() * 0.3 + pBeam->GetPositionEnd() * 0.7);
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), nSteps + 1);
  ASSERT_GT(m_pDeck->GetMainGirderSize(), 0);
  CPtrArray girders;
  Manage().GetEttsOfKind(kEttKindMainGirder, girders);
  EXPECT_EQ(girders.GetSize(), m_pDeck->GetMainGirderSize()) << "one entity a girder";
  // Across the 5 m long beams at 1 m: four girders in each of the two bays.
  EXPECT_EQ(m_pDeck->GetMainGirderSize(), 8);
  for (INT_PTR i = 0; i < girders.GetSize(); ++i)
  {
    const auto* pEtt = static_cast<CVxEntityObj*>(girders[i]);
    EXPECT_NEAR(std::fabs(pEtt->GetPositionEnd().x - pEtt->GetPositionStt().x), 4.0, 0.5)
        << "from beam to beam";
  }
  // The deck plates lie on the girders: in each bay a row between each neighbouring pair of its four
  // girders, 3 rows, each of ceil(L / 0.75) plates 750 mm wide along the girders of length L; every
  // plate with its entity in the same step (the undo below takes them away with the girders).
  const auto* pFirstGirder = static_cast<CVxEntityObj*>(girders[0]);
  const double dGirder = (pFirstGirder->GetPositionEnd() - pFirstGirder->GetPositionStt()).GetLength();
  EXPECT_EQ(m_pDeck->GetLinningBoardSize(), 2 * 3 * static_cast<INT_PTR>(std::ceil(dGirder / 0.75)));
  CPtrArray plates;
  Manage().GetEttsOfKind(kEttKindDeckPlate, plates);
  ASSERT_EQ(plates.GetSize(), m_pDeck->GetLinningBoardSize()) << "one entity a plate";
  for (INT_PTR i = 0; i < plates.GetSize(); ++i)
  {
    const auto* pPlate =
        dynamic_cast<const CKsarLinningBoard*>(static_cast<CVxEntityObj*>(plates[i])->GetSyncData());
    ASSERT_NE(pPlate, nullptr);
    // The plate plan draws each plate along its entity's axis.
    CVector a, b;
    EXPECT_TRUE(pPlate->GetBeamPosStt(a) && pPlate->GetBeamPosEnd(b));
  }
  EXPECT_TRUE(Site().IsMeetLinningBoardAtDanmyeon(CVector(0, 3.5, 0), CVector(12, 3.5, 0)))
      << "a section across the bays meets the plates";
  ExpectUndoAndRedo(before);

  // A bracing from a point of one girder square to another of its bay.
  auto* pA = static_cast<CVxEntityObj*>(girders[0]);
  CVxEntityObj* pB = nullptr;
  for (INT_PTR i = 1; i < girders.GetSize() && !pB; ++i)
    if (auto* p = static_cast<CVxEntityObj*>(girders[i]);
        std::fabs(p->GetPositionStt().x - pA->GetPositionStt().x) < 1e-6)
      pB = p;
  ASSERT_NE(pB, nullptr);
  const CState withGirders = State();
  Start(kCmdActionGirderBracing, "Girder Bracing");
  const CVector a = pA->GetPositionStt() * 0.5 + pA->GetPositionEnd() * 0.5;
  Click(*pA, a);
  Click(*pA, a);
  EXPECT_TRUE(Logged("같은 복공의 다른 주형보를 선택하십시오.")) << "one girder twice";
  Click(*pB, pB->GetPositionStt() * 0.2 + pB->GetPositionEnd() * 0.8);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(m_pDeck->GetGirderBracingSize(), 1);
  CPtrArray bracings;
  Manage().GetEttsOfKind(kEttKindGirderBracing, bracings);
  ASSERT_EQ(bracings.GetSize(), 1);
  const auto* pBracing = static_cast<CVxEntityObj*>(bracings[0]);
  EXPECT_NEAR((pBracing->GetPositionStt() - a).GetLength(), 0.0, 1e-9);
  const CVector d = pBracing->GetPositionEnd() - pBracing->GetPositionStt();
  EXPECT_NEAR(d.Dot((pA->GetPositionEnd() - pA->GetPositionStt()).Normalized()), 0.0, 1e-9)
      << "square to the girders";
  ExpectUndoAndRedo(withGirders);
}
} // namespace

namespace
{
// Beams picked out of their plan order (the far one, the near one, the middle one) still give a
// girder per bay between neighbours: four in each of the two 4 m bays, none across both.
TEST_F(BearingBeamAction, GirdersFollowThePlanOrderOfTheBeamsNotThePickOrder)
{
  CKsarDBMainGirder* pType = GetDBDefaultOfTemp(&Site())->GetJuhyeung(m_pDeck->GetIdxMainGirder());
  ASSERT_NE(pType, nullptr);
  pType->m_dGirderSpace = 1000.0;
  const std::vector<CVxEntityObj*> beams = PlaceBeams({2.0, 6.0, 10.0});
  Start(kCmdActionGirdersBetween, "MainGirder_BB");
  for (CVxEntityObj* pBeam : {beams[2], beams[0], beams[1]})
    Click(*pBeam, pBeam->GetPositionStt() * 0.5 + pBeam->GetPositionEnd() * 0.5);
  Return();
  EXPECT_EQ(m_pDeck->GetMainGirderSize(), 8);
  CPtrArray girders;
  Manage().GetEttsOfKind(kEttKindMainGirder, girders);
  for (INT_PTR i = 0; i < girders.GetSize(); ++i)
  {
    const auto* pEtt = static_cast<CVxEntityObj*>(girders[i]);
    EXPECT_NEAR(std::fabs(pEtt->GetPositionEnd().x - pEtt->GetPositionStt().x), 4.0, 0.5) << "one bay";
  }
}

TEST_F(BearingBeamAction, OneGirderRunsFromThePlacePickedOnTheFirstBeamSquareToTheSecond)
{
  const std::vector<CVxEntityObj*> beams = PlaceBeams({2.0, 6.0});
  const auto* pFirst = dynamic_cast<CSmartBeamBearing*>(beams[0])->GetBearingBeam();
  const CState before = State();
  const std::size_t nSteps = Steps();
  Start(kCmdActionGirderSingle, "MainGirder_AA");
  const CVector onFirst = beams[0]->GetPositionStt() * 0.6 + beams[0]->GetPositionEnd() * 0.4;
  Click(*beams[0], onFirst);
  Click(*beams[0], onFirst);
  EXPECT_TRUE(Logged("같은 복공의 다른 주형받침보를 선택하십시오.")) << "one beam twice";
  Click(*beams[1], beams[1]->GetPositionStt() * 0.5 + beams[1]->GetPositionEnd() * 0.5);
  Click(*beams[1], beams[1]->GetPositionStt() * 0.5 + beams[1]->GetPositionEnd() * 0.5);
  EXPECT_TRUE(Logged("첫 번째 주형받침보를 선택하십시오.")) << "the place lies on the first beam";
  EXPECT_EQ(m_pDeck->GetMainGirderSize(), 0);
  Click(*beams[0], onFirst);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), nSteps + 1);
  ASSERT_EQ(m_pDeck->GetMainGirderSize(), 1);
  CPtrArray girders;
  Manage().GetEttsOfKind(kEttKindMainGirder, girders);
  ASSERT_EQ(girders.GetSize(), 1);
  const auto* pGirder = static_cast<CVxEntityObj*>(girders[0]);
  // Square across the parallel beams (along x), at the place picked, above the first beam's line.
  const CVector onLine =
      CCmdActPlacement::NearestOnSegment(onFirst, pFirst->GetRefStt(), pFirst->GetRefEnd());
  const CVector s = pGirder->GetPositionStt(), e = pGirder->GetPositionEnd();
  EXPECT_NEAR(s.y, onLine.y, 1e-9);
  EXPECT_NEAR(e.y, onLine.y, 1e-9);
  EXPECT_GT(s.z, pFirst->GetRefStt().z) << "lifted onto the beam";
  EXPECT_NEAR(std::fabs(e.x - s.x), 4.0, 0.5);
  ExpectUndoAndRedo(before);
}
} // namespace

namespace
{
TEST_F(BearingBeamAction, DeckPilesStandAtTheFootOfEachPointOnTheSideItWasPicked)
{
  StartOnDeck(m_pDeck->GetKey());
  Type(CVector(2, 1, 0));
  Type(CVector(2, 6, 0));
  CPtrArray etts;
  Manage().GetEttsOfKind(kEttKindBearingBeam, etts);
  auto* pBeam = static_cast<CVxEntityObj*>(etts[etts.GetSize() - 1]);
  const INT_PTR nBrackets = m_pDeck->GetSizeDataLMidPile_PeaceBracket();
  const CState before = State();
  const std::size_t nSteps = Steps();

  Start(kCmdActionDeckMidPile, "복공용 중간파일 생성");
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged(kPickWrongKind)) << "a wale where a bearing beam is asked";
  Click(*pBeam, CVector(2.3, 3, 9.5)); // right of the beam running along +y
  Click(*pBeam, CVector(1.7, 5, 9.5)); // left of it
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Steps(), nSteps + 1);
  ASSERT_EQ(m_pDeck->GetMidPileSize(), 2);
  EXPECT_GT(m_pDeck->GetSizeDataLMidPile_PeaceBracket(), nBrackets) << "with their brackets";
  CPtrArray piles;
  Manage().GetEttsOfKind(kEttKindDeckMidPile, piles);
  ASSERT_EQ(piles.GetSize(), 2);
  for (INT_PTR i = 0; i < piles.GetSize(); ++i)
  {
    const auto* pEtt = static_cast<CVxEntityObj*>(piles[i]);
    const auto* pPile = dynamic_cast<const CKsarLMidPile*>(pEtt->GetSyncData());
    ASSERT_NE(pPile, nullptr);
    const CVector top = pPile->GetPositionStt();
    const BOOL bFirst = std::fabs(top.y - 3.0) < 1e-9;
    EXPECT_TRUE(bFirst || std::fabs(top.y - 5.0) < 1e-9) << "at the foot of the point";
    EXPECT_EQ(top.x > 2.0, bFirst) << "on the side of the point";
    // 500 mm above the beam's reference line at 9.5 m, 1500 mm under the excavation bottom at 0 m.
    EXPECT_NEAR(top.z, 10.0, 1e-9);
    EXPECT_NEAR(pPile->GetPositionEnd().z, -1.5, 1e-9);
    EXPECT_NEAR(pPile->GetPositionEnd().x, top.x, 1e-9);
    EXPECT_EQ(pPile->GetKeyDataBearing(), dynamic_cast<CSmartBeamBearing*>(pBeam)->GetBearingBeam()->GetKey())
        << "the pile refers to the beam it carries";
  }
  // The two piles of the beam are each one's design spacing apart: 2 m along it (y = 3 and 5) and
  // 0.6 m across (on either side, 0.15 + 0.15 m from the axis): sqrt(2² + 0.6²) = sqrt(4.36) m.
  const auto* pFirstPile =
      dynamic_cast<const CKsarLMidPile*>(static_cast<CVxEntityObj*>(piles[0])->GetSyncData());
  EXPECT_NEAR(
      Site().GetCtcLinningMidPile(m_pDeck->GetKey(), pFirstPile->GetKeyDataBearing(), pFirstPile->GetKey()),
      std::sqrt(4.36), 1e-9);
  EXPECT_TRUE(m_project.MainWindow().MessagesOf(WM_KSAR_LAYER_TREE_NOTIFY).empty()) << "no new layer item";
  ExpectUndoAndRedo(before);
}

TEST_F(BearingBeamAction, AGirderTypeDroppedOnSelectedBeamsPlacesGirdersOfThatTypeBetweenNeighbours)
{
  CKsarDBDefault& db = *GetDBDefaultOfTemp(&Site());
  if (db.GetJuhyeungSize() < 2)
    db.AddTempJuhyeung(db.GetJuhyeungSize());
  ASSERT_GE(db.GetJuhyeungSize(), 2);
  db.GetJuhyeung(m_pDeck->GetIdxMainGirder())->m_dGirderSpace = 1000.0;
  const LONG nType = m_pDeck->GetIdxMainGirder() == 0 ? 1 : 0;
  db.GetJuhyeung(nType)->m_dGirderSpace = 2000.0;
  // Placed out of plan order: the drop orders them across their lines.
  const std::vector<CVxEntityObj*> beams = PlaceBeams({10.0, 2.0, 6.0});
  const CState before = State();
  const std::size_t nSteps = Steps();
  CSmartBeamMainGirder prototype;

  beams[0]->SetSelection(TRUE);
  ASSERT_TRUE(Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, nType, 0));
  EXPECT_EQ(Steps(), nSteps) << "one beam has no neighbour";
  for (CVxEntityObj* pBeam : beams)
    pBeam->SetSelection(TRUE);
  WaleEtt(*m_pWaleA).SetSelection(TRUE); // not a bearing beam: left out
  ASSERT_TRUE(
      Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, db.GetJuhyeungSize(), 0));
  EXPECT_EQ(Steps(), nSteps) << "a type the catalogue does not have";

  ASSERT_TRUE(Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, nType, 0));
  ASSERT_EQ(Steps(), nSteps + 1);
  // Across the 5 m long beams at the dropped type's 2 m: two girders in each of the two bays.
  ASSERT_EQ(m_pDeck->GetMainGirderSize(), 4);
  CPtrArray girders;
  Manage().GetEttsOfKind(kEttKindMainGirder, girders);
  ASSERT_EQ(girders.GetSize(), 4);
  for (INT_PTR i = 0; i < girders.GetSize(); ++i)
  {
    const auto* pEtt = static_cast<CVxEntityObj*>(girders[i]);
    const auto* pGirder = dynamic_cast<const CKsarMainGirder*>(pEtt->GetSyncData());
    ASSERT_NE(pGirder, nullptr);
    EXPECT_EQ(pGirder->GetDBIndex(), nType);
    EXPECT_NEAR(std::fabs(pEtt->GetPositionEnd().x - pEtt->GetPositionStt().x), 4.0, 0.5)
        << "from a beam to its neighbour, not across the middle one";
  }
  ExpectUndoAndRedo(before);
}

TEST_F(BearingBeamAction, ABearingTypeDroppedOnSelectedBeamsBecomesTheirTypeInOneStep)
{
  const std::vector<CVxEntityObj*> beams = PlaceBeams({2.0, 6.0});
  auto* pBeam = dynamic_cast<CKsarBearingBeam*>(beams[0]->GetSyncData());
  ASSERT_NE(pBeam, nullptr);
  ASSERT_EQ(pBeam->GetDBIndex(), 0);
  const CState before = State();
  const std::size_t nSteps = Steps();
  CSmartBeamBearing prototype;
  beams[0]->SetSelection(TRUE);
  WaleEtt(*m_pWaleA).SetSelection(TRUE);               // not a bearing beam: left out
  for (const LONG nOut : {LONG{-1}, LONG{2}, LONG{0}}) // outside the catalogue's two types; its own type
  {
    ASSERT_TRUE(Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, nOut, 0));
    EXPECT_EQ(Steps(), nSteps) << nOut;
  }
  ASSERT_TRUE(Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, 1, 0));
  ASSERT_EQ(Steps(), nSteps + 1);
  EXPECT_EQ(pBeam->GetDBIndex(), 1);
  EXPECT_EQ(dynamic_cast<CKsarBearingBeam*>(beams[1]->GetSyncData())->GetDBIndex(), 0) << "not selected";
  ExpectUndoAndRedo(before);
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(pBeam->GetDBIndex(), 0);
}

TEST_F(BearingBeamAction, APileTypeDroppedOnASelectedBeamStandsAPileUnderEveryGirderCrossingIt)
{
  CKsarDBMainGirder* pType = GetDBDefaultOfTemp(&Site())->GetJuhyeung(m_pDeck->GetIdxMainGirder());
  ASSERT_NE(pType, nullptr);
  pType->m_dGirderSpace = 1000.0;
  const std::vector<CVxEntityObj*> beams = PlaceBeams({2.0, 6.0});
  Start(kCmdActionGirdersBetween, "MainGirder_BB");
  for (CVxEntityObj* pBeam : beams)
    Click(*pBeam, pBeam->GetPositionStt() * 0.5 + pBeam->GetPositionEnd() * 0.5);
  Return();
  ASSERT_EQ(m_pDeck->GetMainGirderSize(), 4);
  const INT_PTR nBrackets = m_pDeck->GetSizeDataLMidPile_PeaceBracket();
  const CState before = State();
  const std::size_t nSteps = Steps();

  beams[1]->SetSelection(TRUE);
  WaleEtt(*m_pWaleA).SetSelection(TRUE); // not a bearing beam: left out
  CSmartBeamLMidPile prototype;
  ASSERT_TRUE(Manage().CreateSelectedEttsByDragDrop(&m_project.Render(), &prototype, 0, 0));
  ASSERT_EQ(Steps(), nSteps + 1);
  ASSERT_EQ(m_pDeck->GetMidPileSize(), 4) << "one under each girder";
  EXPECT_GT(m_pDeck->GetSizeDataLMidPile_PeaceBracket(), nBrackets) << "with their brackets";
  CPtrArray piles;
  Manage().GetEttsOfKind(kEttKindDeckMidPile, piles);
  ASSERT_EQ(piles.GetSize(), 4);
  for (INT_PTR i = 0; i < piles.GetSize(); ++i)
  {
    const auto* pPile =
        dynamic_cast<const CKsarLMidPile*>(static_cast<CVxEntityObj*>(piles[i])->GetSyncData());
    ASSERT_NE(pPile, nullptr);
    EXPECT_NEAR(pPile->GetPositionStt().x, 6.0, 0.5) << "beside the selected beam";
    EXPECT_NEAR(pPile->GetPositionEnd().z, -1.5, 1e-9) << "down past the excavation bottom";
    EXPECT_EQ(pPile->GetKeyDataBearing(),
              dynamic_cast<CSmartBeamBearing*>(beams[1])->GetBearingBeam()->GetKey());
  }
  ExpectUndoAndRedo(before);
}
} // namespace
