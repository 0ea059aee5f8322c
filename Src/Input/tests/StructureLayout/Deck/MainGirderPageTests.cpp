// The main-girder page: the listed decks and the radio row among them, girder rows written back
// by key, the protrusions of the combo deck, and Apply's lining-board entities in one step.
#include "DeckFixture.h"
#include "InputTestProject.h"

#include "StructureLayout/Deck/InputLiningMainGirder.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Commands/DeckEntities.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ksar::test;

namespace
{

// Sets up two decks that differ in whether the page lists them, so each test can tell the grid's
// deck (m_pDeck) from one that only the combo reaches (m_pBare).
class MainGirderPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    AddSiteTree(m_project, Site());
    NameDeckCatalogue(m_project);
    // The first deck has no deck-plate record, the second has three girders.
    m_pBare = AddDeckAlongWall(Site());
    m_pBare->SetIdxBokgong(999);
    m_pDeck = AddDeckAlongWall(Site());
    m_pDeck->SetIdxBokgong(0);
    for (int i = 0; i < 3; ++i)
    {
      // Girder i runs from (i, 0, 10) to (i, 5, 10), so its x names it in every later check.
      CKsarMainGirder* pGirder = m_pDeck->AddMainGirder();
      pGirder->SetPositionStt(CVector(i, 0, 10));
      pGirder->SetPositionEnd(CVector(i, 5, 10));
    }
    // One girder against three: if the page showed the wrong deck, the girder table would have a
    // different row count.
    m_pBare->AddMainGirder();
    // Opened after the decks and girders exist, because the page reads them as it loads.
    m_user.emplace(m_project.Open(12022));
    // Journal checks compare the whole list, so entries from the setup must go first.
    m_project.ClearJournal();
  }
  CInputLiningMainGirder& Page() { return *m_project.Input().GetDialogAs<CInputLiningMainGirder>(12022); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  std::vector<CKsarMainGirder*> Girders(const CKsarLinning& deck)
  {
    std::vector<CKsarMainGirder*> girders;
    for (CKsarMainGirder& g : SmartItems<CKsarMainGirder>(deck.GetMapMainGirder()))
      girders.push_back(&g);
    return girders;
  }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CKsarLinning* m_pBare = nullptr;
  CKsarLinning* m_pDeck = nullptr;
};

TEST_F(MainGirderPage, TheRadioRowCountsOnlyTheListedDecks)
{
  ASSERT_EQ(Page().m_Grid.GetRowCount(), 2) << "the deck without a deck-plate record is not listed";
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 2), m_pDeck->GetLinningName());
  EXPECT_EQ(Page().GetRadioLinning(), m_pDeck);
  // Two header rows and three girders; row r therefore holds girder r - 2.
  ASSERT_EQ(Page().m_GridGirder.GetRowCount(), 5);
  EXPECT_EQ(Page().m_GridGirder.GetTextMatrix(2, 0), "Ju1");
  EXPECT_EQ(Page().m_GridGirder.GetTextMatrix(4, 0), "Ju3");
  // Row 4 is girder i = 2: start x is 2 in column 2, end y is 5 in column 6.
  EXPECT_EQ(Page().m_GridGirder.GetTextMatrix(4, 2), "2.000");
  EXPECT_EQ(Page().m_GridGirder.GetTextMatrix(4, 6), "5.000");
}

TEST_F(MainGirderPage, GirderRowsGoBackToTheirOwnGirdersByKey)
{
  // The indexes below rely on the map yielding girders in creation order. girders[0] must not be
  // used after its removal.
  const std::vector<CKsarMainGirder*> girders = Girders(*m_pDeck);
  // Row 3 is girders[1] and row 4 is girders[2]. Saving by position after the removal would shift
  // both onto the wrong girder.
  ASSERT_TRUE(Page().m_GridGirder.UserToggleCheck(3, 1));
  ASSERT_TRUE(Page().m_GridGirder.UserEndEdit(4, 4, "9.5"));
  // The first girder goes before the save: the rows must still find theirs.
  m_pDeck->RemoveMainGirder(girders[0]->GetKey());
  Page().SetDataSave();
  EXPECT_FALSE(girders[1]->IsTakeOff()) << "unticked 선택 stores 0";
  EXPECT_TRUE(girders[2]->IsTakeOff());
  EXPECT_DOUBLE_EQ(girders[2]->GetPositionStt().z, 9.5);
  EXPECT_DOUBLE_EQ(girders[1]->GetPositionStt().z, 10.0);
  EXPECT_DOUBLE_EQ(girders[2]->GetPosPlanStt().x, 2.0);

  // Reloaded with the first girder gone, row 2 now shows girders[1], whose start x is 1.
  Page().SetDataInit();
  Page().m_GridGirder.UserEndEdit(2, 2, "x");
  Page().SetDataSave();
  EXPECT_DOUBLE_EQ(girders[1]->GetPositionStt().x, 1.0) << "a non-number stores nothing";
}

TEST_F(MainGirderPage, TheDeckComboMovesTheProtrusionsNotTheGirderTable)
{
  m_pDeck->SetMGirderProtrusionStt(300.0);
  // The combo holds both decks, index 0 the bare one and 1 the listed one, unlike the grid.
  m_user->SelectCombo(IDC_INPUT_COMBO_BOK, 1);
  EXPECT_DOUBLE_EQ(Page().GetProtrusionStt(), 300.0);
  EXPECT_EQ(Page().GetRadioLinning(), m_pDeck);
  m_user->SelectCombo(IDC_INPUT_COMBO_BOK, 0);
  m_user->SetText(IDC_GIRDER_PROTRUSION_END, "450");
  // The typed protrusion is checked after the field loses focus, which completes the entry.
  m_user->KillFocus(IDC_GIRDER_PROTRUSION_END);
  EXPECT_DOUBLE_EQ(m_pBare->GetMGirderProtrusionEnd(), 450.0);
  EXPECT_DOUBLE_EQ(m_pDeck->GetMGirderProtrusionEnd(), 0.0);
  // Still m_pDeck's three girders under two header rows; the bare deck's single girder would give
  // three rows.
  EXPECT_EQ(Page().m_GridGirder.GetRowCount(), 5);
}

TEST_F(MainGirderPage, ApplyMakesTheBoardEntitiesInOneStepAndRebuildsThemLater)
{
  CKsarLinningBoard* pBoard = m_pDeck->AddLinningBoard();
  m_pDeck->AddLinningBoard();
  m_user->Click(IDC_BUTTON_APPLY);
  // Apply leaves the entity's key in the board, which is how the test finds it.
  auto* pEtt = dynamic_cast<CSmartBeamLinningBoard*>(m_project.Manage().GetEtt(pBoard->GetKeyEtt()));
  ASSERT_NE(pEtt, nullptr);
  EXPECT_EQ(pEtt->GetParentItem()->GetLtName(), "복공판");
  EXPECT_EQ(
      m_project.Journal(),
      (std::vector<CString>{"CreateAction 10068 0", "RunAction 10068 \"Create 2 Object(s)\" [2 objects]"}));
  m_project.ClearJournal();
  // The second run journals nothing and the key still leads to the same object, so the entity is
  // updated in place.
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_TRUE(m_project.Journal().empty());
  EXPECT_EQ(m_project.Manage().GetEtt(pBoard->GetKeyEtt()), pEtt);
}

TEST_F(MainGirderPage, TheButtonsStartThePlacementCommands)
{
  m_user->Click(IDC_BUTTON_DEFAULT);
  m_user->Click(IDC_GIRDER_ACTION_BB);
  // Comparing the whole journal also proves that neither click starts anything else.
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"StartAction 10051 \"MainGirder_AA\" 0",
                                                       "StartAction 10045 \"MainGirder_BB\" 0"}));
}

} // namespace
