// The bearing-beam page: the beam table of the current deck, the two recommendations with their
// entities in one undoable step that also erases the old beams' entities, the stored edits and
// the two commands.
#include "DeckFixture.h"
#include "InputTestProject.h"

#include "StructureLayout/Deck/InputLiningBearingBeam.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/DeckEntities.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace ksar::test;

namespace
{

// Drives the bearing-beam page through its buttons and edits, then compares three records of the
// result: the beams in the deck's map, the beam entities in the manager and the journal of
// commands. SetUp builds the tree, catalogue, wall and deck before it opens the page. The
// recommendation buttons ask a question, so Answers must script the reply before the click;
// RecommendByOffset does both for the offset button. Beams and entities are linked by key, and
// most checks follow that link, also after undo and redo.
class BearingBeamPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AddSiteTree(m_project, Site());
    NameDeckCatalogue(m_project);
    m_pWall = AddBearingWall(Site());
    m_pDeck = AddDeckAlongWall(Site());
    m_pDeck->SetBearingOffsetFrTop(500.0);
    m_user.emplace(m_project.Open(12021));
    // Cleared last, so the journal a test compares starts after the set-up and the opening of the
    // page.
    m_project.ClearJournal();
  }
  CInputLiningBearingBeam& Page() { return *m_project.Input().GetDialogAs<CInputLiningBearingBeam>(12021); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  std::vector<CKsarBearingBeam*> Beams(const CKsarLinning& deck)
  {
    std::vector<CKsarBearingBeam*> beams;
    // The result keeps the map's order, and the tests rely on it when they take beam 0 and beam 1.
    for (CKsarBearingBeam& b : SmartItems<CKsarBearingBeam>(deck.GetMapBearing()))
      beams.push_back(&b);
    return beams;
  }
  // Every bearing-beam entity of the manager.
  std::vector<CSmartBeamBearing*> BeamEntities()
  {
    CPtrArray arr;
    Manage().GetEttsOfKind(kEttKindBearingBeam, arr);
    std::vector<CSmartBeamBearing*> etts;
    // The array holds untyped pointers, so each one is first cast to the entity base and only then
    // checked for its real type. An entity of another type would enter the list as null.
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
      etts.push_back(dynamic_cast<CSmartBeamBearing*>(static_cast<CVxEntityObj*>(arr[i])));
    return etts;
  }
  // A recording message box with the scripted answers, installed until the next call.
  CRecordingMessageBox& Answers(std::vector<int> answers = {})
  {
    // The previous box goes away here, so a reference from an earlier call must not be used after
    // the next one. RecommendByOffset calls this too.
    m_boxes.reset();
    m_boxes.emplace(std::make_unique<CRecordingMessageBox>(std::move(answers)));
    return *static_cast<CRecordingMessageBox*>(m_boxes->Get());
  }
  void RecommendByOffset(int nAnswer = IDYES)
  {
    Answers({nAnswer});
    m_user->Click(IDC_BUTTON_DEFAULT);
  }

  // Members are destroyed in reverse order: the message box scope first, then the driver, and last
  // the project whose dialog the driver works on.
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  std::optional<CScopedMessageBoxService> m_boxes;
  CKsarRetainingWall* m_pWall = nullptr;
  CKsarLinning* m_pDeck = nullptr;
};

TEST_F(BearingBeamPage, TheOffsetLayoutMakesOneBeamPerSegmentWithItsEntityInOneStep)
{
  RecommendByOffset();
  const std::vector<CKsarBearingBeam*> beams = Beams(*m_pDeck);
  ASSERT_EQ(beams.size(), 2u);
  for (CKsarBearingBeam* pBeam : beams)
  {
    // The link is checked in both directions: the beam's key must find the entity, and the entity
    // must lead back to the same beam.
    auto* pEtt = dynamic_cast<CSmartBeamBearing*>(Manage().GetEtt(pBeam->GetKeyEtt()));
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetBearingBeam(), pBeam);
    EXPECT_EQ(pEtt->GetParentItem()->GetLtName(), "주형받침보");
  }
  // Action 10083 opens before the create action 10068 and closes after it. This bracket is what
  // lets a single undo cover the whole recommendation.
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"StartAction 10083 \"주형받침보 권고안\" 0",
                                                       "StartAction 10068 \"주형받침보 생성\" 0 [2 objects]",
                                                       "CloseAction 10083"}));
  EXPECT_EQ(Site().IsFirstDefault(CInputLiningBearingBeam::IDD), FALSE);

  // The table: rows P1, P2 in map order with the wall's member text.
  ASSERT_EQ(Page().m_Grid.GetRowCount(), 4);
  // Beam i stands in row i + 2, so two beams fill rows 2 and 3 of the four.
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 0), "P1");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(3, 0), "P2");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 5), "흙막이벽");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 6), "W1") << "wall index 0 with the wall flag";

  // One undo takes beams and entities away together; redo brings both back.
  const std::vector<CString> keys = {beams[0]->GetKey(), beams[1]->GetKey()};
  // The keys were copied beforehand because undo empties the deck's map, after which the pointers
  // in beams are no longer a sound way to identify the beams.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(BeamEntities().empty());
  EXPECT_TRUE(Beams(*m_pDeck).empty()) << "no beam of the step is left without its entity";
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  ASSERT_EQ(Beams(*m_pDeck).size(), 2u);
  EXPECT_EQ(Beams(*m_pDeck)[0]->GetKey(), keys[0]);
  EXPECT_EQ(Beams(*m_pDeck)[1]->GetKey(), keys[1]);
  for (CSmartBeamBearing* pEtt : BeamEntities())
    EXPECT_NE(pEtt->GetBearingBeam(), nullptr);
}

TEST_F(BearingBeamPage, ARecommendationErasesTheOldBeamsEntitiesInsideItsStep)
{
  RecommendByOffset();
  const std::vector<CString> oldKeys = {Beams(*m_pDeck)[0]->GetKey(), Beams(*m_pDeck)[1]->GetKey()};
  m_project.ClearJournal();
  RecommendByOffset();
  // The erase is logged after 10083 starts and before the new beams are created, so it belongs to
  // the same undo step as the creation.
  EXPECT_EQ(
      m_project.Journal(),
      (std::vector<CString>{"StartAction 10083 \"주형받침보 권고안\" 0", "StartAction 10005 \"Erase\" 0",
                            "StartAction 10068 \"주형받침보 생성\" 0 [2 objects]", "CloseAction 10083"}));
  ASSERT_EQ(Beams(*m_pDeck).size(), 2u);
  // No entity is left on a beam that is gone.
  ASSERT_EQ(BeamEntities().size(), 2u);
  for (CSmartBeamBearing* pEtt : BeamEntities())
  {
    ASSERT_NE(pEtt->GetBearingBeam(), nullptr);
    // The new entities must carry other beam keys than before: the old beams are replaced, not
    // reused.
    EXPECT_TRUE(std::find(oldKeys.begin(), oldKeys.end(), pEtt->GetKeyData()) == oldKeys.end());
  }
  // Undo brings the old beams back with their entities and takes the new entities away.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  // The old beams are looked up by key again, since undo need not bring back the same objects.
  for (const CString& strKey : oldKeys)
  {
    const CKsarBearingBeam* pBeam = m_pDeck->GetBearing(strKey);
    ASSERT_NE(pBeam, nullptr);
    auto* pEtt = dynamic_cast<CSmartBeamBearing*>(Manage().GetEtt(pBeam->GetKeyEtt()));
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetBearingBeam(), pBeam);
  }
  // Two, not four: the restored entities must not stand beside those of the undone recommendation.
  EXPECT_EQ(BeamEntities().size(), 2u);
  const std::vector<CKsarBearingBeam*> restored = Beams(*m_pDeck);
  ASSERT_EQ(restored.size(), 2u) << "the new beams leave with their entities";
  EXPECT_EQ(restored[0]->GetKey(), oldKeys[0]);
  EXPECT_EQ(restored[1]->GetKey(), oldKeys[1]);
}

TEST_F(BearingBeamPage, NoToTheFirstStillMakesMissingEntitiesNoToTheSecondDoesNothing)
{
  CKsarBearingBeam* pHand = m_pDeck->AddBearingBeam(); // placed by hand, without an entity
  RecommendByOffset(IDNO);
  // One beam shows that no layout ran. A layout would have left two beams, as in the tests that
  // answer yes.
  ASSERT_EQ(Beams(*m_pDeck).size(), 1u);
  EXPECT_NE(Manage().GetEtt(pHand->GetKeyEtt()), nullptr);
  EXPECT_EQ(Site().IsFirstDefault(CInputLiningBearingBeam::IDD), TRUE);

  // The first beam has its entity by now, so a fresh beam is needed to show that this button makes
  // none after a no.
  CKsarBearingBeam* pSecond = m_pDeck->AddBearingBeam();
  m_project.ClearJournal();
  Answers({IDNO});
  m_user->Click(IDC_BEARING_DEFAULT_ELEV);
  EXPECT_TRUE(m_project.Journal().empty());
  EXPECT_EQ(Manage().GetEtt(pSecond->GetKeyEtt()), nullptr);
}

TEST_F(BearingBeamPage, ADeckWithoutItsTreeItemKeepsItsBeamsButGetsTheirEntities)
{
  CKsarLinning* pLoose = Site().AddBokgong(); // no MakeLinningObj: no tree item
  CKsarBearingBeam* pBeam = pLoose->AddBearingBeam();
  // The page was opened when the site had one deck. The combo is filled again so that the new deck
  // appears at index 1, behind the fixture's deck at 0.
  m_project.Input().SetLinningCombo(&Page().m_cbDeck);
  Page().m_cbDeck.SetCurSel(1);
  Page().OnSelchangeComboBok();
  ASSERT_EQ(Page().GetCurrentLinning(), pLoose);
  // The answer is yes, yet the deck still holds just its own beam afterwards: without a tree item
  // only the missing entity is made.
  RecommendByOffset();
  ASSERT_EQ(Beams(*pLoose).size(), 1u);
  EXPECT_EQ(Beams(*pLoose)[0], pBeam);
  EXPECT_NE(Manage().GetEtt(pBeam->GetKeyEtt()), nullptr);
  EXPECT_TRUE(Beams(*m_pDeck).empty()) << "the other deck is not touched";
}

TEST_F(BearingBeamPage, TheElevationLayoutUsesTheEnteredElevation)
{
  m_user->SetText(IDC_BEARING_ELEV, "7500");
  // Leaving the field is what stores the text in the deck; the button then works from the stored
  // value.
  m_user->KillFocus(IDC_BEARING_ELEV);
  EXPECT_DOUBLE_EQ(m_pDeck->GetBearingElev(), 7500.0);
  Answers({IDYES});
  m_user->Click(IDC_BEARING_DEFAULT_ELEV);
  ASSERT_EQ(Beams(*m_pDeck).size(), 2u);
  // The elevation is entered in millimetres and the beam line is in metres: 7500 becomes z = 7.5.
  EXPECT_NEAR(Beams(*m_pDeck)[0]->GetLine1Stt().z, 7.5, 1e-9);
  EXPECT_EQ(Site().IsFirstDefault(CInputLiningBearingBeam::IDD), TRUE)
      << "the defaulted state is not changed";
}

TEST_F(BearingBeamPage, EditsAreStoredAndANonNumberIsRefused)
{
  m_user->SetText(IDC_BEARING_OFFSET, "650");
  m_user->KillFocus(IDC_BEARING_OFFSET);
  EXPECT_DOUBLE_EQ(m_pDeck->GetBearingOffsetFrTop(), 650.0);
  // No answer is scripted, because the refusal is a message whose text is merely recorded. The
  // texts are read before RecommendByOffset replaces this box.
  CRecordingMessageBox& boxes = Answers();
  m_user->SetText(IDC_BEARING_OFFSET, "abc");
  m_user->KillFocus(IDC_BEARING_OFFSET);
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  EXPECT_DOUBLE_EQ(m_pDeck->GetBearingOffsetFrTop(), 650.0);

  RecommendByOffset();
  CKsarBearingBeam* pHand = m_pDeck->AddBearingBeam();
  // The beam added by hand is the third, so the rebuilt table shows it in row 4, below the
  // recommended beams in rows 2 and 3.
  Page().SetDataInit();
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(4, 3, "받침보-B"));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 4, "브라켓-B"));
  ASSERT_TRUE(Page().m_Grid.UserToggleCheck(4, 1));
  // The grid edits reach the beams through this call. The chosen names are stored as indices, here
  // 1 for both the beam and the bracket.
  Page().SetDataSave();
  EXPECT_EQ(pHand->GetDBIndex(), 1);
  // The check mark was on before the toggle, so one toggle leaves the beam unselected.
  EXPECT_FALSE(pHand->IsSelected());
  EXPECT_EQ(Beams(*m_pDeck)[0]->GetIdxPieceBracket(), 1);
}

TEST_F(BearingBeamPage, ChoosingTheSameDeckAgainKeepsTheTable)
{
  RecommendByOffset();
  // A marker the page would never write itself: if the table were rebuilt, the cell would read P1
  // again.
  Page().m_Grid.SetTextMatrix(2, 0, "kept");
  Page().m_cbDeck.SetCurSel(0);
  Page().OnSelchangeComboBok();
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 0), "kept");
}

TEST_F(BearingBeamPage, ApplyRebuildsTheBeamEntities)
{
  RecommendByOffset();
  CKsarBearingBeam& beam = *Beams(*m_pDeck)[0];
  auto* pEtt = dynamic_cast<CSmartBeamBearing*>(Manage().GetEtt(beam.GetKeyEtt()));
  // Both ends move down by 1 m, so the line keeps its direction and length. Only the beam is
  // changed here; its entity has to catch up when Apply is clicked.
  beam.SetLine1(beam.GetLine1Stt() + CVector(0, 0, -1), beam.GetLine1End() + CVector(0, 0, -1));
  m_user->Click(IDC_BUTTON_APPLY);
  CVxRenderData data;
  // The entity pointer was taken before Apply, so the test also expects the same entity to be
  // rebuilt in place.
  pEtt->GetRenderData(data);
  CVector vMin, vMax;
  ASSERT_TRUE(data.GetExtent(vMin, vMax));
  // The H-300x300 section hangs from its line 1 m lower: the line is the level the girders stand on.
  EXPECT_NEAR(vMax.z, beam.GetLine1Stt().z, 1e-9);
  // A section height of 300 mm gives 0.3 m between the lowest and the highest point.
  EXPECT_NEAR(vMax.z - vMin.z, 0.3, 1e-9);
}

TEST_F(BearingBeamPage, TheCommandsRunOnTheSiteWithTheDeckKey)
{
  Page().ExecuteActionAA();
  Page().ExecuteActionBB();
  // The first command is created and then run, while the second is started as an action, so three
  // entries come from two calls.
  EXPECT_EQ(m_project.Journal(),
            (std::vector<CString>{"CreateAction 10054 0", "RunAction 10054 \"주형받침보 수동설치\"",
                                  "StartAction 10071 \"PeaceBracket\" 0"}));
  EXPECT_EQ(Manage().GetTemp(), &Site());
}

} // namespace
