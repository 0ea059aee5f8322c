// The PS-II wale settings page: a choice reaches the PS-II wales of every site at once while an
// ordinary wale beside them keeps its section and length; the recommended values restore the record
// and the wales follow at the next save; the page's input-tree entry.
#include "TypeListFixture.h"

#include "MemberType/Wale/InputDefPS2Wale.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"
#include "Tree/XTTreeCtrl.h"

namespace
{
// Builds two sites, each with a level L1 that holds one PS-II wale, and puts one ordinary wale on
// the first site's level. The page is opened last, when the wales it has to reach already exist.
class PS2WalePage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CKsarDataStd& root = m_project.Root();
    // Tops the project up to two sites, whatever number it starts with, so the loop below can
    // index 0 and 1.
    while (root.GetTempObjSize() < 2)
      root.AddTempObj();
    for (INT_PTR s = 0; s < 2; ++s)
    {
      CKsarSppStep* pLevel = root.GetTempObj(s)->AddDataSppStep("L1");
      m_ps2.push_back(pLevel->AddPS2Wale());
    }
    m_pOrdinary = root.GetTempObj(0)->GetDataSppStepKey("L1")->AddWale();
    // 7.5 is neither of the lengths the page offers, 9.0 and 11.0, so an ordinary wale overwritten
    // by mistake would show it.
    m_pOrdinary->SetLength(7.5);
    m_user.emplace(m_project.Open(12064));
  }
  CInputDefPS2Wale& Page() { return *m_project.Input().GetDialogAs<CInputDefPS2Wale>(12064); }
  CKsarDBPS2Wale& Record() { return *m_project.Project().Catalogue().m_pDBDefault->GetPS2Wale(); }

  // The order of declaration matters: the message box service comes before the project and so
  // outlives it, and the driver, built from the opened page, is destroyed before the project. The
  // wale pointers are borrowed and never deleted here.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  std::vector<CKsarWale*> m_ps2;
  CKsarWale* m_pOrdinary = nullptr;
};

TEST_F(PS2WalePage, TheGridShowsTheRecordsChoices)
{
  const CGridCtrl& g = Page().m_Grid;
  ASSERT_EQ(g.GetRowCount(), 2);
  ASSERT_EQ(g.GetColumnCount(), 4);
  EXPECT_EQ(g.GetTextMatrix(0, 3), "도면에 포함");
  EXPECT_EQ(g.GetTextMatrix(1, 0), "PS-Ⅱ 띠장");
  EXPECT_EQ(g.GetTextMatrix(1, 1), "PS-Ⅱ 700");
  EXPECT_EQ(g.GetTextMatrix(1, 2), "9.0m");
  EXPECT_EQ(g.GetColumnWidth(2), 120);
}

TEST_F(PS2WalePage, AChoiceReachesThePS2WalesOfEverySiteAndNoOrdinaryWale)
{
  // A copy by value, taken before the edits. A pointer to the wale's section would follow a wrong
  // change and then compare the section with itself.
  const CDBMatBeam ordinary = *m_pOrdinary->GetDBMatBeam();
  ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Edit(1, 2, "11.0m"));
  EXPECT_DOUBLE_EQ(Record().GetLength(), 11.0);
  ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Edit(1, 1, "PS-Ⅱ 800"));
  ASSERT_NE(Record().GetBeamLower(), nullptr);
  // Read after the choice of PS-Ⅱ 800, since the record's lower member depends on it. The null
  // check above must come first because the pointer is dereferenced here.
  const CDBMatBeam lower = *Record().GetBeamLower();
  for (CKsarWale* pWale : m_ps2)
  {
    EXPECT_DOUBLE_EQ(pWale->GetLength(), 11.0);
    EXPECT_EQ(pWale->GetDBMatBeam()->m_strName, lower.m_strName) << "the lower member of PS-Ⅱ 800";
    EXPECT_EQ(pWale->GetDBMatBeam()->m_dH, lower.m_dH);
  }
  EXPECT_DOUBLE_EQ(m_pOrdinary->GetLength(), 7.5) << "an ordinary wale keeps its length";
  EXPECT_EQ(m_pOrdinary->GetDBMatBeam()->m_dH, ordinary.m_dH);
  EXPECT_EQ(m_pOrdinary->GetDBMatBeam()->m_dT1, ordinary.m_dT1) << "and its section";
  EXPECT_TRUE(m_project.Document().m_bModified);
}

// The record's length type is an index: 0 gives 9.0 and 1 gives 11.0. An index on either side of
// that range, such as 2 or -1, gives 0.0 instead of a default length.
TEST_F(PS2WalePage, TheLengthOfAChoice)
{
  EXPECT_EQ(CInputDefPS2Wale::LengthOfChoice(0), 9.0);
  EXPECT_EQ(CInputDefPS2Wale::LengthOfChoice(1), 11.0);
  EXPECT_EQ(CInputDefPS2Wale::LengthOfChoice(2), 0.0);
  EXPECT_EQ(CInputDefPS2Wale::LengthOfChoice(-1), 0.0);
}

TEST_F(PS2WalePage, RecommendedValuesRestoreTheRecordAndTheWalesFollowAtTheNextSave)
{
  ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Edit(1, 2, "11.0m"));
  ASSERT_DOUBLE_EQ(m_ps2[0]->GetLength(), 11.0);
  // The edit above has already marked the document as modified, so the flag is cleared to prove
  // that restoring the defaults sets it again.
  m_project.Document().m_bModified = FALSE;
  // The answer is queued before the click, because the confirmation is asked while the click is
  // being handled.
  static_cast<CRecordingMessageBox*>(m_boxes.Get())->AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(Record().m_nLengthType, 0);
  EXPECT_DOUBLE_EQ(Record().GetLength(), 9.0);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 2), "9.0m");
  EXPECT_TRUE(m_project.Document().m_bModified);
  EXPECT_DOUBLE_EQ(m_ps2[0]->GetLength(), 11.0) << "the wales change at the next save";
  // Restoring changes the record and the grid, and the wales keep 11.0 until this save copies the
  // record's 9.0 to them.
  Page().SetDataSave();
  EXPECT_DOUBLE_EQ(m_ps2[0]->GetLength(), 9.0);
}

// The same call is made for two items, and just the wale settings item gains a child; the missing
// sibling shows that it gains exactly one. The tree text has an underscore where the grid's row
// name has a hyphen, so the two strings cannot be shared.
TEST_F(PS2WalePage, TheInputTreeEntryHangsUnderTheWaleSettings)
{
  CXTTreeCtrl& tree = m_project.InputTree();
  const HTREEITEM hItem = tree.InsertItem("띠장 설정", tree.InsertItem("지보재"));
  const HTREEITEM hOther = tree.InsertItem("지보재 배치", tree.GetRootItem());
  Page().SetTreeChildItem(hItem);
  Page().SetTreeChildItem(hOther);
  ASSERT_NE(tree.GetChildItem(hItem), nullptr);
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(hItem)), "PS_Ⅱ 띠장");
  EXPECT_EQ(tree.GetNextSiblingItem(tree.GetChildItem(hItem)), nullptr);
  EXPECT_EQ(tree.GetChildItem(hOther), nullptr);
}
} // namespace
