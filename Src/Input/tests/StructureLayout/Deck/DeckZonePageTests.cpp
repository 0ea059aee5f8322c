// The deck-zone page: the deck over all wall tops with its zone entity in one undoable step, the
// outline grid of the selected zone, and the deck-top level of the shown deck.
#include "InputTestProject.h"

#include "ProjectSetup/PickedEntities.h"

#include "StructureLayout/Deck/InputLiningZone.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/DeckEntities.h"
#include "Commands/WallEntities.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// Presses the create button of the deck-zone page and follows the new deck from the site's map to
// its zone entity, the outline grid and the level edit. SetUp leaves the site without walls, so a
// test that needs a deck adds walls before the click. Which deck the page shows depends on the
// picked entity, and Select controls that. Decks and Zone read the site and the manager afresh at
// each call, so they also serve after undo and redo.
class DeckZonePage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    // The deck item hangs below the site item, so the site item has to be set first.
    Site().SetLtItemLinning(Site().GetLtItem()->TakeLtEtt(new CVxLtEntityItem("복공")));
    m_user.emplace(m_project.Open(12020));
    m_project.ClearJournal();
  }
  CInputLiningZone& Page() { return *m_project.Input().GetDialogAs<CInputLiningZone>(12020); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }

  // Three walls round a 10 x 8 pit, tops at 10, 10.5 and 10 m.
  void AddWalls()
  {
    const CVector corners[] = {CVector(0, 0, 10), CVector(10, 0, 10), CVector(10, 8, 10.5),
                               CVector(0, 8, 10)};
    // Wall i runs from corner i to corner i + 1, so neighbouring walls share an end. Four corners
    // give three walls, and the side from the last corner back to the first stays open.
    for (int i = 0; i < 3; ++i)
    {
      CKsarRetainingWall* pWall = Site().AddRetainingWall();
      CVectorArray upper, lower;
      upper.Add(corners[i]);
      upper.Add(corners[i + 1]);
      // Each lower point lies straight below its upper point at z = 0, in the same order.
      lower.Add(CVector(corners[i].x, corners[i].y, 0));
      lower.Add(CVector(corners[i + 1].x, corners[i + 1].y, 0));
      pWall->SetArrBasicPosUpper(upper);
      pWall->SetArrBasicPosLower(lower);
    }
  }
  std::vector<CKsarLinning*> Decks()
  {
    std::vector<CKsarLinning*> decks;
    for (CKsarLinning& d : SmartItems<CKsarLinning>(Site().m_mapLinning))
      decks.push_back(&d);
    return decks;
  }
  CSmartPieceRegularLinning* Zone(const CKsarLinning& deck)
  {
    // Gives null when the manager has no entity for the deck's key or one of another type; the
    // undo check relies on this.
    return dynamic_cast<CSmartPieceRegularLinning*>(Manage().GetEtt(deck.GetKeyEtt()));
  }
  void Select(CVxEntityObj* pEtt)
  {
    // The old selection is cleared first, so at most one entity is picked afterwards, and null
    // means nothing is picked.
    ClearPickedEntities(Manage());
    if (pEtt)
      pEtt->SetSelection(TRUE);
  }

  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  // Declared before the project, so the box is still installed while the driver and the project
  // are destroyed.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
};

TEST_F(DeckZonePage, WithoutWallsNoDeckIsMadeAndThePageSaysWhy)
{
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  EXPECT_TRUE(Decks().empty());
  EXPECT_TRUE(m_project.Journal().empty());
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CInputLiningZone::kNoWallsMessage});
}

TEST_F(DeckZonePage, TheDeckOverAllWallTopsIsClosedAtTheHighestTopAndShownWhenItsZoneIsPicked)
{
  AddWalls();
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  ASSERT_EQ(Decks().size(), 1u);
  CKsarLinning& deck = *Decks()[0];
  const CVectorArray& outline = deck.GetOutline3D();
  // Three walls have six top ends, but two corners are shared, which leaves four points. The fifth
  // closes the ring.
  ASSERT_EQ(outline.GetSize(), 5) << "four wall tops and the first repeated";
  EXPECT_LT((outline.GetAt(4) - outline.GetAt(0)).GetLength(), 1e-12);
  // The tops lie at 10 and 10.5, and the whole outline is lifted to the higher value, so the deck
  // is level.
  for (INT_PTR i = 0; i < outline.GetSize(); ++i)
    EXPECT_DOUBLE_EQ(outline.GetAt(i).z, 10.5);

  CSmartPieceRegularLinning* pZone = Zone(deck);
  ASSERT_NE(pZone, nullptr);
  EXPECT_EQ(pZone->GetEttKind(), kEttKindDeckZone);
  EXPECT_EQ(pZone->GetParentItem()->GetLtName(), "복공면");
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"CreateAction 10068 0",
                                                       "RunAction 10068 \"Create 1 Object(s)\" [1 object]"}));
  // The zone is a slab 0.2 m thick under the outline.
  CVxRenderData data;
  pZone->GetRenderData(data);
  CVector vMin, vMax;
  ASSERT_TRUE(data.GetExtent(vMin, vMax));
  // The outline is the upper face: 10.5 - 0.2 = 10.3 for the lower one.
  EXPECT_NEAR(vMin.z, 10.3, 1e-9);
  EXPECT_NEAR(vMax.z, 10.5, 1e-9);
  EXPECT_NEAR(vMax.x - vMin.x, 10.0, 1e-9);

  // The page shows the deck it made at once, nothing else picked.
  ASSERT_EQ(Page().m_Grid.GetColumnCount(), 7);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 0), deck.GetLinningName());
  Select(pZone);
  Page().SetDataInit();
  ASSERT_EQ(Page().m_Grid.GetColumnCount(), 7);
  // Two leading columns hold the name and the axis, so point n stands in column n + 1 and five
  // points make seven columns.
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 2), "Point 1");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 0), deck.GetLinningName());
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(3, 1), "Z");
  // Rows 1 to 3 hold x, y and z. Row 2, column 4 is therefore the y of the third corner (10, 8).
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 4), "8.000") << "y of point 3";
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(3, 6), "10.500");
  // The deck name is one merged cell over the three axis rows, so row 3 refers back to row 1.
  EXPECT_EQ(Page().m_Grid.GetMergeOrigin(3, 0), CCellID(1, 0));

  // Undo takes the zone entity and the deck the button made away with its step; redo brings both.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Zone(deck), nullptr);
  EXPECT_TRUE(Decks().empty());
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  ASSERT_EQ(Decks().size(), 1u);
  EXPECT_NE(Zone(*Decks()[0]), nullptr);
}

TEST_F(DeckZonePage, OnATwoSidedSiteTheDeckCoversTheAreaBetweenTheWalls)
{
  // Two walls along the long sides of a 10 x 8 pit open at its ends, both drawn from x 0 to x 10:
  // the second does not start where the first ends, and the deck still spans the pit between them.
  const CVector ends[2][2] = {{CVector(0, 0, 10), CVector(10, 0, 10)},
                              {CVector(0, 8, 10), CVector(10, 8, 10)}};
  for (const auto& wall : ends)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    CVectorArray upper, lower;
    upper.Add(wall[0]);
    upper.Add(wall[1]);
    lower.Add(CVector(wall[0].x, wall[0].y, 0));
    lower.Add(CVector(wall[1].x, wall[1].y, 0));
    pWall->SetArrBasicPosUpper(upper);
    pWall->SetArrBasicPosLower(lower);
  }
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  ASSERT_EQ(Decks().size(), 1u);
  const CVectorArray& outline = Decks()[0]->GetOutline3D();
  ASSERT_EQ(outline.GetSize(), 5) << "the four wall ends and the first repeated";
  // Shoelace over the closed outline: 10 x 8 = 80 m2, not the 0 of a line along one wall.
  double dTwiceArea = 0.0;
  // The last point repeats the first, so the loop stops one short and still covers all four sides.
  // For corners taken in ring order the terms are 0, 80, 80 and 0, half of which is 80.
  for (INT_PTR i = 0; i + 1 < outline.GetSize(); ++i)
    dTwiceArea += outline[i].x * outline[i + 1].y - outline[i + 1].x * outline[i].y;
  // The sign depends on the direction of the outline, which the test leaves open, so the absolute
  // value is compared.
  EXPECT_NEAR(std::fabs(dTwiceArea) / 2.0, 80.0, 1e-9);
  // Each wall end must occur exactly once among the first four points. This alone would accept a
  // crossed outline, but such an outline has area 0 and fails the check above.
  for (const auto& wall : ends)
    for (const CVector& corner : wall)
    {
      int nAt = 0;
      for (INT_PTR i = 0; i < 4; ++i)
        nAt += (outline[i] - corner).GetLength() < 1e-12 ? 1 : 0;
      EXPECT_EQ(nAt, 1) << corner.x << ", " << corner.y;
    }
}

TEST_F(DeckZonePage, PressingTwiceMakesTwoDecksAndRebuildsTheFirstZone)
{
  AddWalls();
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  // The key is copied before the second click, so a first zone that got a new entity would show up
  // as a different key.
  const CString strFirstEtt = Decks()[0]->GetKeyEtt();
  m_project.ClearJournal();
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  ASSERT_EQ(Decks().size(), 2u);
  EXPECT_EQ(Decks()[0]->GetKeyEtt(), strFirstEtt);
  EXPECT_NE(Zone(*Decks()[1]), nullptr);
  // Only one object is logged for the second click: the step creates the new deck's zone and does
  // not create the first one again.
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"CreateAction 10068 0",
                                                       "RunAction 10068 \"Create 1 Object(s)\" [1 object]"}));
}

TEST_F(DeckZonePage, TheLevelEditFollowsTheShownDeck)
{
  AddWalls();
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  CKsarLinning& first = *Decks()[0];
  CKsarLinning& second = *Decks()[1];
  // The decks get different levels, 1.25 and 0, so the value shown tells which deck the page has
  // chosen.
  second.SetTopAboveGround(1.25);

  Select(Zone(second));
  // Going to another page and back makes the page load again, this time with the second zone
  // picked.
  m_project.Open(12012);
  m_user.emplace(m_project.Open(12020)); // reopened with the second zone picked
  EXPECT_DOUBLE_EQ(Page().GetTopLevel(), 1.25);
  m_user->SetText(IDC_LININGZONE_LEVEL, "-0.5");
  m_user->KillFocus(IDC_LININGZONE_LEVEL);
  EXPECT_DOUBLE_EQ(second.GetTopAboveGround(), -0.5) << "stored as entered, sign kept";
  // The first deck must stay at 0, which shows that the edit did not go to the first deck in the
  // map.
  EXPECT_DOUBLE_EQ(first.GetTopAboveGround(), 0.0);

  // Nothing picked: the deck the button made last, which the grid shows.
  Select(nullptr);
  m_user->SetText(IDC_LININGZONE_LEVEL, "0.75");
  m_user->KillFocus(IDC_LININGZONE_LEVEL);
  EXPECT_DOUBLE_EQ(second.GetTopAboveGround(), 0.75);
  EXPECT_DOUBLE_EQ(first.GetTopAboveGround(), 0.0);
}

TEST_F(DeckZonePage, AnotherKindPickedShowsHeadersOnly)
{
  AddWalls();
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  CKsarRetainingWall* pWall = Site().GetRetainingWall(Site().GetFirstKeyDataRWall());
  // AddWalls makes walls without entities, so one is built here. It gets its site before Create,
  // which receives nothing but the wall's key.
  auto* pWallEtt = new CSmartBeamRetWall;
  pWallEtt->SetTempObj(&Site());
  pWallEtt->Create(pWall->GetKey());
  Site().GetLtItem()->TakeLtEtt(pWallEtt, "wall");
  Select(pWallEtt);
  Page().SetDataInit();
  // Just the name and axis columns remain. The deck made last is shown only when nothing is
  // picked, not when something else is.
  EXPECT_EQ(Page().m_Grid.GetColumnCount(), 2);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 0), "복공명칭");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 1), "좌표");
  CMapStringToPtr map;
  Page().GetSmartEtt(map);
  EXPECT_EQ(map.GetCount(), 0);
}

TEST_F(DeckZonePage, PointEditsGoBackIntoTheOutlineAndANonNumberChangesNothing)
{
  AddWalls();
  m_user->Click(IDC_LININGZONE_CREATE_ALL);
  CKsarLinning& deck = *Decks()[0];
  Select(Zone(deck));
  Page().SetDataInit();
  // Row 1, column 3 is the x of Point 2, which is index 1 in the outline.
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(1, 3, "10.25"));
  Page().SetDataSave();
  EXPECT_DOUBLE_EQ(deck.GetOutline3D().GetAt(1).x, 10.25);
  // The deck keeps a second outline besides the 3D one, and saving must change both or they would
  // disagree.
  EXPECT_DOUBLE_EQ(deck.GetOutline().GetAt(1).x, 10.25);
  EXPECT_EQ(deck.GetOutline3D().GetSize(), 5);

  Page().SetDataInit();
  // The result of the edit is not asserted. Whether the grid or the save rejects the text, the
  // stored y must remain 0.
  Page().m_Grid.UserEndEdit(2, 3, "abc");
  Page().SetDataSave();
  EXPECT_DOUBLE_EQ(deck.GetOutline3D().GetAt(1).y, 0.0);
  CMapStringToPtr map;
  Page().GetSmartEtt(map);
  // The picked zone is collected, in contrast to the picked wall, which gives an empty map.
  EXPECT_EQ(map.GetCount(), 1);
}

TEST_F(DeckZonePage, OnlyThisPageBlocksDeckUpdates)
{
  EXPECT_TRUE(Page().IsLinningBlockUpdate());
  // A different page serves as the counterexample, so the answer cannot simply be the same for all
  // pages.
  EXPECT_FALSE(m_project.Page(12012).IsLinningBlockUpdate());
  Page().ExecuteActionAA();
  EXPECT_EQ(m_project.Journal(), std::vector<CString>{"StartAction 10057 \"Linning\" 0"});
  EXPECT_EQ(Manage().GetTemp(), &Site());
}

} // namespace
