// The site list page: the first site of a new project, sites added, renamed (with their tree
// items), moved and deleted after the question, the focus and current site after a delete, and the
// erase of a site's 3-D objects with the common layers.
#include "InputTestProject.h"

#include "ProjectSetup/InputBaseComposition.h"
#include "ProjectSetup/DlgGroundConstRef.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "SmartEntity.h"
#include "SmartEntityPiece.h"
#include "BoringData.h"
#include "BoringSoilValues.h"
#include "ConcSymbol.h"
#include "Ground/KsarGeologicColSec.h"
#include "VxEntityFactory.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Command/OrbentStd.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace
{
// The project and the driver are optional because each test chooses how many sites to start with
// and when to open the page. The message box service is declared first, so it is in place before a
// project is made and is removed after it.
class SiteListPage : public ::testing::Test
{
protected:
  // A project whose page was used before, so opening it adds no site.
  void OpenUsed(int nSites)
  {
    m_project.emplace(nSites);
    // The flag has to be set before Open, since it is the opening that adds a site to an unused
    // page. Without it the site counts of the tests would be one too high.
    m_project->Page(12007).SetUsedFlag(TRUE);
    m_driver.emplace(m_project->Open(12007));
  }
  CInputBaseComposition& Page() { return *m_project->Input().GetDialogAs<CInputBaseComposition>(12007); }
  CGridCtrl& Grid() { return Page().m_Grid; }
  CKsarDataStd& Root() { return m_project->Root(); }
  std::vector<CString> Names()
  {
    std::vector<CString> names;
    for (INT_PTR i = 0; i < Root().GetTempObjSize(); ++i)
      names.push_back(Root().GetTempObj(i)->GetName());
    return names;
  }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  std::optional<CInputTestProject> m_project;
  std::optional<CDialogDriver> m_driver;
};

TEST_F(SiteListPage, TheFirstOpeningAddsOneSiteAndLaterOnesNone)
{
  // A project with no site, opened without the used flag, is the one case in which the page makes
  // a site by itself.
  m_project.emplace(0);
  m_driver.emplace(m_project->Open(12007));
  EXPECT_EQ(Names(), std::vector<CString>{"가시설1"});
  ASSERT_EQ(Grid().GetRowCount(), 2);
  EXPECT_EQ(Grid().GetTextMatrix(0, 1), "가시설명");
  EXPECT_EQ(Grid().GetTextMatrix(1, 0), " 1");
  EXPECT_EQ(Grid().GetTextMatrix(1, 1), "가시설1");
  EXPECT_EQ(Grid().GetTextMatrix(1, 2), "가시설1 입니다");

  // Hiding and opening again shows that the page remembers its first use. The default button,
  // answered with Yes, must not bring in another site either.
  m_project->Input().HideDialog();
  m_driver.emplace(m_project->Open(12007));
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(Root().GetTempObjSize(), 1);
}

TEST_F(SiteListPage, AnAddedSiteIsListedAndARenameReachesItsTreeItem)
{
  OpenUsed(1);
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_ADD));
  ASSERT_EQ(Root().GetTempObjSize(), 2);
  // Sites are indexed from 0, while names and grid rows count from 1: the second site has index 1,
  // the name "가시설2" and row 2.
  CKsarObj* pNew = Root().GetTempObj(1);
  EXPECT_EQ(pNew->GetName(), "가시설2");
  EXPECT_EQ(pNew->GetIndex(), 1);
  ASSERT_NE(pNew->GetLtItem(), nullptr);
  EXPECT_EQ(pNew->GetLtItem()->GetParentItem(), m_project->Manage().GetRootItem());
  EXPECT_EQ(Grid().GetRowCount(), 3);

  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(2, 1, "북측 가시설"));
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(2, 2, "도로 북측"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  EXPECT_EQ(pNew->GetName(), "북측 가시설");
  EXPECT_EQ(pNew->GetDescription(), "도로 북측");
  EXPECT_EQ(pNew->GetLtItem()->GetLtName(), "북측 가시설");
}

// A changed name is announced once, with both names, to the main window; an unchanged one is not.
TEST_F(SiteListPage, RenameSendsSiteRenamed)
{
  OpenUsed(2);
  std::vector<std::pair<CString, CString>> renames;
  // Registering the same text again gives the same message number within a session, so the number
  // obtained here matches the one the sender uses.
  const UINT nRenamed = RegisterWindowMessage(kRegMsgSiteRenamed);
  CBusTarget window(
      [&](const CBusMessage& msg)
      {
        // The payload is read only when the number matches; for other messages the pointer is null
        // and nothing is recorded.
        if (const CSiteRenamed* p = msg.message == nRenamed ? msg.Payload<CSiteRenamed>() : nullptr)
          renames.emplace_back(p->strOld, p->strNew);
        return LRESULT{0};
      });
  const HWND hPrevious = GetMainWindow();
  SetMainWindow(window);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(2, 1, "B동"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  // This edit changes only the description, so the second Apply must add nothing to the list of
  // renames.
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(1, 2, "설명만 바뀜"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  // The earlier main window is put back while the local target still exists, so the handle does
  // not go on naming a window that is gone.
  SetMainWindow(hPrevious);
  EXPECT_EQ(renames, (std::vector<std::pair<CString, CString>>{{"가시설2", "B동"}}));
}

TEST_F(SiteListPage, MovesSwapNeighboursAndStopAtTheEnds)
{
  OpenUsed(3);
  const std::vector<CString> before = Names();
  // clang-format off
  struct Case { const char* name; int nRow; UINT nButton; std::vector<int> order; int nFocusRow; };
  // The cases build on each other and must stay in this order: the third leaves 1, 0, 2 and the
  // fourth puts it back. The numbers in the order are indices into the names taken at the start,
  // and the focus row follows the moved site.
  const Case cases[] = {
      {"the first up does nothing", 1, IDC_COMPOSITION_UP, {0, 1, 2}, 1},
      {"the last down does nothing", 3, IDC_COMPOSITION_DOWN, {0, 1, 2}, 3},
      {"the first down swaps with the second", 1, IDC_COMPOSITION_DOWN, {1, 0, 2}, 2},
      {"and up again", 2, IDC_COMPOSITION_UP, {0, 1, 2}, 1},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(c.nRow, 1));
    ASSERT_TRUE(m_driver->Click(c.nButton));
    std::vector<CString> expected;
    for (int i : c.order)
      expected.push_back(before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Grid().GetFocusCell().row, c.nFocusRow);
  }
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{}) << "the ends say nothing";
}

TEST_F(SiteListPage, DeleteAsksAndTheLastRowMovesTheCurrentSite)
{
  OpenUsed(3);
  const std::vector<CString> before = Names();
  // The current site is set to the last index, so that deleting the last row has to change it.
  m_project->Input().m_nCurTempObj = 2;

  Grid().SetFocusCell(0, 1);
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_DELETE));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseComposition::kSelectToDelete);
  // A row chosen by its selection alone (picked by its header) is the one asked about.
  Boxes().AddAnswer(IDNO);
  // With no focus cell the page has only the selected range to go by. Row 2 is index 1, hence the
  // question about the second name.
  Grid().SetFocusCell(-1, -1);
  Grid().SetSelectedRange(2, 0, 2, Grid().GetColumnCount() - 1);
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_DELETE));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseComposition::DeleteQuestion(before[1]));
  Grid().ResetSelectedRange();

  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(3, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_DELETE));
  EXPECT_EQ(Names(), before);
  ASSERT_FALSE(Boxes().Calls().empty());
  EXPECT_EQ(Boxes().Calls().back().text, CInputBaseComposition::DeleteQuestion(before[2]));
  EXPECT_EQ(Boxes().Calls().back().caption, CInputBaseComposition::kDeleteCaption);

  // Earlier messages are dropped so that the count below covers this deletion only.
  m_project->MainWindow().Clear();
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(3, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_DELETE));
  EXPECT_EQ(Names(), (std::vector<CString>{before[0], before[1]}));
  // The list shrinks from three to two, so the current index falls from 2 to 1 and the focus goes
  // to row 2, the new last row. The empty history shows that a deleted site cannot be brought back
  // by undo.
  EXPECT_EQ(m_project->Input().m_nCurTempObj, 1);
  EXPECT_EQ(Grid().GetFocusCell(), (CCellID{2, 0}));
  EXPECT_EQ(Grid().GetRowCount(), 3);
  EXPECT_EQ(m_project->MainWindow().MessagesOf(42318).size(), 1u);
  EXPECT_EQ(m_project->Manage().GetHistory().GetUndoCount(), 0u);

  // A row that is not the last leaves the current site alone, but never past the list.
  Boxes().AddAnswer(IDYES);
  // Row 1 of two is deleted while the current index is 1. One site is left, so the index has to
  // come down to 0, and the remaining site is renumbered to 0 as well.
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(1, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_DELETE));
  EXPECT_EQ(Names(), std::vector<CString>{before[1]});
  EXPECT_EQ(Root().GetTempObj(0)->GetIndex(), 0);
  EXPECT_EQ(m_project->Input().m_nCurTempObj, 0);
}

TEST_F(SiteListPage, EraseObjectsAsksAndErasesTheSitesAndTheCommonEntitiesAsOneStep)
{
  OpenUsed(1);
  m_project->MainWindow().SetShellDeletion(true);
  CKsarObj& site = *Root().GetTempObj(0);
  // The site's sublayers are needed for GetLtItemAt below, so the tree item is made here if the
  // project has not given it one.
  if (!site.GetLtItem())
    site.CreateLtObj(m_project->Manage().GetRootItem());
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_ADD));
  CKsarObj& other = *Root().GetTempObj(1);
  auto* pMine = new CVxEttFace();
  site.GetLtItemAt(1)->TakeLtEtt(pMine);
  auto* pGround = new CVxEttFace();
  m_project->Orbent().GetFixedLt(OrbentFixedLt::Topographic)->TakeLtEtt(pGround);
  auto* pOther = new CVxEttFace();
  other.GetLtItemAt(1)->TakeLtEtt(pOther);
  // Keys are copied before the erase: afterwards an entity is looked up by its key, and the raw
  // pointers may no longer be used.
  const CString strMine = pMine->GetKey(), strGround = pGround->GetKey(), strOther = pOther->GetKey();
  ASSERT_EQ(site.GetRetainingWallSize(), 0);

  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(1, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_ERASE));
  EXPECT_EQ(Boxes().Calls().back().text, CInputBaseComposition::EraseQuestion(site.GetName()));
  EXPECT_EQ(DefaultMessageBoxButton(Boxes().Calls().back().type), IDNO);
  EXPECT_NE(m_project->Manage().GetEtt(strMine), nullptr) << "No erases nothing";

  // Counted after the refused attempt. The site's own face and the ground face lie in different
  // layers, yet erasing both may add only one step.
  const std::size_t nSteps = m_project->Manage().GetHistory().GetUndoCount();
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(1, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_ERASE));
  EXPECT_EQ(m_project->Manage().GetEtt(strMine), nullptr);
  EXPECT_EQ(m_project->Manage().GetEtt(strGround), nullptr);
  EXPECT_NE(m_project->Manage().GetEtt(strOther), nullptr) << "another site keeps its entities";
  EXPECT_EQ(m_project->Manage().GetHistory().GetUndoCount(), nSteps + 1) << "one erase step";
  EXPECT_TRUE(m_project->Manage().m_mapSelected.IsEmpty()) << "nothing is left marked";
  EXPECT_EQ(Root().GetTempObjSize(), 2) << "the sites stay";
}
// A member's entity as the member pages make them: a smart entity of a class the tree can copy.
class CProbeMemberEntity : public CSmartEntity
{
public:
  // This name must equal the one registered with the factory in the test below, because it is by
  // name that a copy of the entity can be created.
  CString GetRuntimeClassName() const override { return "CProbeMemberEntity"; }
};

TEST_F(SiteListPage, ACopyIsNamedAfterItsSourceAndItsMembersPointOnlyAtCopiedEntities)
{
  // Registered before the copy is made; the factory function has to return the same class that
  // reports this name.
  RegisterVxItemClass("CProbeMemberEntity", [] { return std::make_unique<CProbeMemberEntity>(); });
  OpenUsed(1);
  CKsarObj& site = *Root().GetTempObj(0);
  if (!site.GetLtItem())
    site.CreateLtObj(m_project->Manage().GetRootItem());
  CKsarSppStep* pLevel = site.AddDataSppStep("level-1");
  CKsarStrut* pStrut = pLevel->AddDataStrut("strut-1");
  auto* pEtt = new CProbeMemberEntity();
  site.GetLtItemAt(1)->TakeLtEtt(pEtt);
  // A member refers to its entity by key alone. Copying the key as it stands would leave the new
  // strut pointing at the source's entity, which is what this test guards against.
  pStrut->SetKeyEtt(pEtt->GetKey());
  // A member whose entity lies outside the site's tree is not copied with it.
  CKsarStrut* pLoose = pLevel->AddDataStrut("strut-2");
  auto* pOutside = new CProbeMemberEntity();
  // This entity hangs directly under the root, beside the site's own tree, so copying that tree
  // does not reach it and the copied member has to end with an empty key.
  m_project->Manage().GetRootItem()->TakeLtEtt(pOutside);
  pLoose->SetKeyEtt(pOutside->GetKey());

  // With no row in focus the button must ask for a selection and copy nothing.
  Page().m_Grid.SetFocusCell(-1, -1);
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_COPY));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseComposition::kSelectToCopy);
  EXPECT_EQ(Root().GetTempObjSize(), 1);

  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(1, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_COPY));
  ASSERT_EQ(Root().GetTempObjSize(), 2);
  CKsarObj& copy = *Root().GetTempObj(1);
  EXPECT_EQ(copy.GetName(), site.GetName() + " - 복사");
  EXPECT_EQ(Grid().GetTextMatrix(2, 1), copy.GetName());
  ASSERT_NE(copy.GetLtItem(), nullptr);
  EXPECT_NE(copy.GetLtItem(), site.GetLtItem());
  EXPECT_EQ(copy.GetLtItem()->GetLtName(), copy.GetName());

  CKsarSppStep* pCopyLevel = static_cast<CKsarSppStep*>(copy.m_mapSppStep.PGetFirstAssoc()->value);
  ASSERT_NE(pCopyLevel, pLevel);
  // The copies are filed under new keys, in the order of their sources.
  const CMapStringToPtr* pStruts = pCopyLevel->GetMapsBySeqNumber(2);
  ASSERT_EQ(pStruts->GetCount(), 2);
  auto* pCopied = static_cast<CKsarStrut*>(pStruts->PGetFirstAssoc()->value);
  // The second entry is taken as the copy of "strut-2", which relies on the map returning its
  // entries in the order they were added.
  auto* pCopiedLoose = static_cast<CKsarStrut*>(pStruts->PGetNextAssoc(pStruts->PGetFirstAssoc())->value);
  ASSERT_NE(pCopied, pStrut);
  EXPECT_EQ(pCopied->GetTempObj(), &copy);
  auto* pCopiedEtt = dynamic_cast<CSmartEntity*>(m_project->Manage().GetEtt(pCopied->GetKeyEtt()));
  ASSERT_NE(pCopiedEtt, nullptr);
  EXPECT_NE(pCopiedEtt, pEtt);
  // The copied entity must sit in the new site's tree and refer back to the copied strut and the
  // copied level, so that no link leads into the source site.
  EXPECT_TRUE(copy.GetLtItem()->IsAncestorOf(pCopiedEtt));
  EXPECT_EQ(pCopiedEtt->GetSyncData(), pCopied);
  EXPECT_EQ(pCopiedEtt->GetRfKeySppStep(), pCopyLevel->GetKey());
  EXPECT_TRUE(pCopiedLoose->GetKeyEtt().IsEmpty()) << "never the source's entity";
  // The source keeps its own.
  EXPECT_EQ(pStrut->GetKeyEtt(), pEtt->GetKey());
  EXPECT_EQ(pLoose->GetKeyEtt(), pOutside->GetKey());
  EXPECT_EQ(pStrut->GetTempObj(), &site);
}

// ---- the quick-input wizard ----
class SiteListWizard : public SiteListPage
{
protected:
  void OpenWizard(LONG nTempType)
  {
    OpenUsed(1);
    // The type is set before the wizard is switched on, so the grids come up for that type without
    // another load. The function returns void because the ASSERT macros require it.
    Record().m_nTempType = nTempType;
    ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 1));
    ASSERT_TRUE(Page().IsWizard());
  }
  CKsarEasyBaseTempConst& Record() { return *Root().GetTempObj(0)->GetEasyBaseTempConst(); }
  CGridCtrl& TypeGrid() { return Page().m_GridType; }
  CGridCtrl& LevelGrid() { return Page().m_GridLevel; }
  int Width(UINT nID)
  {
    CRect rc;
    Page().GetDlgItem(static_cast<int>(nID))->GetWindowRect(&rc);
    return rc.Width();
  }
};

TEST_F(SiteListWizard, TheSwitchShowsTheGridsBesideANarrowerListAndIsKeptByTheProject)
{
  OpenUsed(1);
  EXPECT_FALSE(Page().GetDlgItem(IDC_INPUT_GRID2)->IsWindowVisible());
  EXPECT_FALSE(Page().GetDlgItem(IDC_INPUT_GRID3)->IsWindowVisible());
  // The width is noted with the wizard off, so that switching it off again can be checked to
  // restore the list exactly.
  const int nWide = Width(IDC_INPUT_GRID);

  ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 1));
  EXPECT_EQ(Root().m_nEasyInputWizard, 1);
  EXPECT_TRUE(Page().GetDlgItem(IDC_INPUT_GRID2)->IsWindowVisible());
  EXPECT_TRUE(Page().GetDlgItem(IDC_INPUT_GRID3)->IsWindowVisible());
  EXPECT_LT(Width(IDC_INPUT_GRID), nWide);
  EXPECT_EQ(TypeGrid().GetRowCount(), 2);
  EXPECT_EQ(TypeGrid().GetTextMatrix(0, 0), "가시설 형식");

  ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 0));
  EXPECT_EQ(Root().m_nEasyInputWizard, 0);
  EXPECT_FALSE(Page().GetDlgItem(IDC_INPUT_GRID2)->IsWindowVisible());
  EXPECT_EQ(Width(IDC_INPUT_GRID), nWide);
}

TEST_F(SiteListWizard, TheReferenceButtonShowsWithTheWizardAndOpensOnePopup)
{
  OpenUsed(1);
  EXPECT_FALSE(Page().GetDlgItem(IDC_COMPOSITION_GROUND_REF)->IsWindowVisible());
  ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 1));
  EXPECT_TRUE(Page().GetDlgItem(IDC_COMPOSITION_GROUND_REF)->IsWindowVisible());
  EXPECT_EQ(Page().GetGroundConstRef(), nullptr) << "made on the first click";
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_GROUND_REF));
  const CDlgGroundConstRef* pPopup = Page().GetGroundConstRef();
  ASSERT_NE(pPopup, nullptr);
  EXPECT_TRUE(pPopup->IsWindowVisible());
  // A second click must reuse the popup made by the first: the pointer has to stay the same.
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_GROUND_REF));
  EXPECT_EQ(Page().GetGroundConstRef(), pPopup);
}

TEST_F(SiteListWizard, AOneSidedSiteTakesItsWidthButNoStrutLevels)
{
  OpenWizard(0);
  // The width of a one-sided pit is its reach from the wall.
  EXPECT_FALSE(TypeGrid().GetItemState(1, 4) & GVIS_READONLY);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID2).Edit(1, 4, "15"));
  EXPECT_DOUBLE_EQ(Record().m_dWidth, 15.0);
  // The layers are changed in the record directly, which the page does not notice, so it has to be
  // loaded again. The level grid has two leading columns and one per level: 2 + 2 = 4, with the
  // first level in column 2.
  Record().MakeLayer(2);
  Page().LoadPage();
  ASSERT_EQ(LevelGrid().GetColumnCount(), 4);
  EXPECT_EQ(LevelGrid().GetTextMatrix(0, 2), "1단");
  // The stand-type choices of a one-sided site leave out the strut; a two-sided site offers it.
  ASSERT_NE(LevelGrid().GetCellInfo(2, 2), nullptr);
  EXPECT_EQ(LevelGrid().GetCellInfo(2, 2)->m_choices, (std::vector<CString>{"어스앵커", "레이커", "록볼트"}));
  // Changing the type through the grid refreshes the level grid by itself, without LoadPage. The
  // cell is fetched again afterwards and no pointer from before the edit is reused.
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID2).Edit(1, 0, "양면가시설"));
  EXPECT_EQ(Record().m_nTempType, 1);
  EXPECT_FALSE(TypeGrid().GetItemState(1, 4) & GVIS_READONLY);
  EXPECT_EQ(LevelGrid().GetCellInfo(2, 2)->m_choices.front(), "버팀보");
}

TEST_F(SiteListWizard, TheDropDownEntriesOfTheFocusCellAreFilledOnAPressAndOnTheClick)
{
  OpenWizard(0);
  Record().MakeLayer(1);
  Page().LoadPage();
  CKsarDBRetainingWall& type = *m_project->Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. For a missing cell
  // it returns one empty text, so the callers' front() and back() stay valid and the failure is
  // reported as a mismatch.
  const auto choices = [](CGridCtrl& grid, int r, int c)
  {
    const CGridCell* pCell = grid.GetCellInfo(r, c);
    EXPECT_NE(pCell, nullptr) << r << ", " << c;
    return pCell ? pCell->m_choices : std::vector<CString>{CString()};
  };

  // A press on the wall cell fills it before the editor opens: a renamed type is offered.
  type.m_strName = "새 흙막이벽";
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID2).Click(1, 1));
  EXPECT_EQ(choices(TypeGrid(), 1, 1).front(), "새 흙막이벽");
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID2).Click(1, 0));
  EXPECT_EQ(choices(TypeGrid(), 1, 0), (std::vector<CString>{"일면가시설", "양면가시설", "교각가시설"}));

  // The click's notification fills the clicked cell: a site made two-sided offers the strut.
  Record().m_nTempType = 1;
  ASSERT_EQ(choices(LevelGrid(), 2, 2).front(), "어스앵커");
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID3).Click(2, 2));
  EXPECT_EQ(choices(LevelGrid(), 2, 2), (std::vector<CString>{"버팀보", "어스앵커", "레이커", "록볼트"}));
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID3).Click(1, 1));
  EXPECT_EQ(choices(LevelGrid(), 1, 1).size(), 21u) << "없음, 1단 .. 20단";
  ASSERT_TRUE(m_driver->Grid(IDC_COMPOSITION_LAYERS).Click(1, 0));
  EXPECT_EQ(choices(Page().m_GridLayer, 1, 0).back(), "10개");
}

TEST_F(SiteListWizard, TheViewShowsThePictureOfTheSiteTypeWithTheWizardOn)
{
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD | WS_VISIBLE));
  OpenWizard(0);
  Page().SetView(&view);
  struct Case
  {
    LONG nType;
    int nPictures;
  };
  // One-sided, two-sided and pier sites have their pictures; another type none.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{5, 0}})
  {
    SCOPED_TRACE(c.nType);
    Record().m_nTempType = c.nType;
    // A stray line is drawn before each picture. A count of 1 and not 2, or 0 for the type without
    // a picture, shows that the canvas was cleared.
    view.GetSkedra()->LineTo(0, 0, 1, 1);
    Page().DrawInputSkedraView(TRUE);
    EXPECT_EQ(view.GetSkedra()->GetObjCount(), c.nPictures) << "the canvas is cleared first";
  }
  ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 0));
  Record().m_nTempType = 0;
  Page().DrawInputSkedraView(TRUE);
  EXPECT_EQ(view.GetSkedra()->GetObjCount(), 0) << "no picture with the wizard off";
  // The view is local to this test while the page lives on in the fixture, so the page must let go
  // of the pointer first.
  Page().SetView(nullptr);
}

TEST_F(SiteListWizard, ALevelCountMakesTheLevelsAndNoneEmptiesThem)
{
  OpenWizard(1);
  // Three levels and the two leading columns make five; without levels only those two remain.
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID3).Edit(1, 1, "3단"));
  EXPECT_EQ(Record().m_xyArrSppStep.GetSize(), 3);
  EXPECT_EQ(LevelGrid().GetColumnCount(), 5);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID3).Edit(1, 1, "없음"));
  EXPECT_EQ(Record().m_xyArrSppStep.GetSize(), 0);
  EXPECT_EQ(LevelGrid().GetColumnCount(), 2);
}

TEST_F(SiteListWizard, APierSiteGetsOneLevelPerFull2Point5MetresAboveTheFooting)
{
  OpenWizard(2);
  ASSERT_EQ(LevelGrid().GetColumnCount(), 1);
  EXPECT_EQ(LevelGrid().GetTextMatrix(0, 0), "교각기초두께(m)");
  struct Case
  {
    const char* footing;
    INT_PTR nLevels;
  };
  // The counts fit an excavation depth from 10 m to just under 12.5 m. At 10 m, a footing of 2.5
  // leaves 7.5 m for 3 levels, one of 5 leaves 5 m for 2, and one of 10 leaves none. Going 3, 0, 2
  // shows that the levels are made anew and not added up.
  for (const Case& c : {Case{"2.5", 3}, Case{"10", 0}, Case{"5", 2}})
  {
    SCOPED_TRACE(c.footing);
    ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID3).Edit(1, 0, c.footing));
    EXPECT_EQ(Record().m_xyArrSppStep.GetSize(), c.nLevels);
  }
}

TEST_F(SiteListWizard, NextIsRefusedWithTheRecordsMessage)
{
  OpenWizard(1);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID2).Edit(1, 2, "0"));
  Page().OnButtonNext();
  ASSERT_FALSE(Boxes().Calls().empty());
  EXPECT_EQ(Boxes().Calls().back().text, "굴착깊이 데이터를 0보다 큰값을 입력해 주십시오");
  EXPECT_EQ(Boxes().Calls().back().caption, CInputBaseComposition::kWizardCaption);
}

TEST_F(SiteListWizard, ApplyAsksAboutExistingObjectsWithNoAsTheDefault)
{
  OpenWizard(1);
  auto* pPiece = new CSmartEntityPiece(static_cast<VxEttKind>(131));
  pPiece->SetLtName("흙막이벽1");
  // The piece is put under the root and not under the site, so the check has to look beyond the
  // site's own tree to ask about it.
  m_project->Manage().GetRootItem()->TakeLtEtt(pPiece);
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  ASSERT_FALSE(Boxes().Calls().empty());
  EXPECT_EQ(Boxes().Calls().back().text, CInputBaseComposition::ObjectsQuestion({pPiece->GetLtName()}));
  EXPECT_EQ(DefaultMessageBoxButton(Boxes().Calls().back().type), IDNO);
}

TEST_F(SiteListWizard, ApplyWithoutASitePasses)
{
  OpenWizard(1);
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(1, 1));
  ASSERT_TRUE(m_driver->Click(IDC_COMPOSITION_DELETE));
  ASSERT_EQ(Root().GetTempObjSize(), 0);
  // The deletion has already shown its question, so the boxes are counted from here. With the
  // wizard still on and no site left, Apply has no record to check and must pass silently.
  const std::size_t nBoxes = Boxes().Calls().size();
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  EXPECT_EQ(Boxes().Calls().size(), nBoxes) << "no check message";
}

TEST_F(SiteListWizard, AResizeKeepsTheListBesideTheWizardGrids)
{
  OpenWizard(1);
  CRect rcPage;
  Page().GetWindowRect(&rcPage);
  // The page is made 200 wider and 100 higher. Both rectangles are in screen coordinates, so the
  // gap of 2 between the list and the type grid can be compared directly.
  Page().MoveWindow(0, 0, rcPage.Width() + 200, rcPage.Height() + 100);
  CRect rcList, rcType;
  Page().GetDlgItem(IDC_INPUT_GRID)->GetWindowRect(&rcList);
  Page().GetDlgItem(IDC_INPUT_GRID2)->GetWindowRect(&rcType);
  EXPECT_EQ(rcList.right, rcType.left - 2);
}

TEST_F(SiteListWizard, TheLayerGridMakesLayersAndStoresTheirValuesInTonfUnits)
{
  OpenWizard(1);
  CGridCtrl& layers = Page().m_GridLayer;
  // Without layers the grid still has a second row, where the count is chosen. One layer would
  // give two rows as well, so the read-only state of the other cells is what marks the empty list.
  ASSERT_EQ(layers.GetRowCount(), 2);
  EXPECT_EQ(layers.GetTextMatrix(1, 0), "없음");
  EXPECT_TRUE(layers.GetItemState(1, 2) & GVIS_READONLY) << "no layer, nothing to edit";

  ASSERT_TRUE(m_driver->Grid(IDC_COMPOSITION_LAYERS).Edit(1, 0, "2개"));
  EXPECT_EQ(Record().GetBoringSize(), 2);
  ASSERT_EQ(layers.GetRowCount(), 3);
  EXPECT_FALSE(layers.GetItemState(1, 2) & GVIS_READONLY);

  ASSERT_TRUE(m_driver->Grid(IDC_COMPOSITION_LAYERS).Edit(1, 4, "1.8"));
  ASSERT_TRUE(m_driver->Grid(IDC_COMPOSITION_LAYERS).Edit(1, 7, "30"));
  const CBoringData* pLayer = Record().GetGeoColSec()->GetBoringDataEx()->GetBoringByIndex(0);
  ASSERT_NE(pLayer, nullptr);
  // The typed 1.8 is stored after conversion from tonf per cubic metre, so the expected value goes
  // through the same conversion. The friction angle is stored as typed.
  EXPECT_DOUBLE_EQ(BoringSoilValue(*pLayer, EBoringSoilValue::GammaT), Root().GetValueUnitSetTon_M3(1.8));
  EXPECT_DOUBLE_EQ(pLayer->m_dFrictionAngle, 30.0);
  // The texts in columns 1 and 3 both derive from the layer's soil code, so they must agree with
  // the record and not just with each other.
  EXPECT_EQ(layers.GetTextMatrix(1, 3), CConcSymbol().GetSoilName(pLayer->m_nSoilCode));
  EXPECT_EQ(layers.GetTextMatrix(1, 1),
            CKsarDataStd::GetStrDigType(CKsarDataStd::GetBoringType(pLayer->m_nSoilCode), 0));

  ASSERT_TRUE(m_driver->Grid(IDC_COMPOSITION_LAYERS).Edit(1, 0, "없음"));
  EXPECT_EQ(Record().GetBoringSize(), 0);
  EXPECT_EQ(layers.GetRowCount(), 2);
}
} // namespace
