// The support placement page: the kind from the input tree with its controls and commands, the
// anchor table's listing, editing and refusals, the stations of a placement along an alignment and
// the supports of every kind it places on the wales as one step.
#include "InputTestProject.h"
#include "SupportPageFixture.h"

#include "StructureLayout/InputLayoutSupport.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Fixture/SiteSupportFixture.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ksar::test;

namespace
{
// Walks one open page through three kinds in turn: an anchor kind fills the grid, the strut kind
// empties it and swaps the enabled and visible controls, and the last entry stands for no kind at
// all. The blocks share the page and the grid, so each one also checks that the previous kind's
// state is gone.
TEST_F(SupportPage, TheKindChoosesTheTableTheControlsAndTheCommands)
{
  AddThreeAnchors();
  OpenPage();
  SelectKind("어스앵커");
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetColumnCount(), 9);
  EXPECT_EQ(grid.GetTextMatrix(0, 4), "길이(mm)");
  EXPECT_EQ(grid.GetTextMatrix(1, 6), "자유장");
  // Rows 0 and 1 are headings, so the first anchor is in row 2 and anchor n (from 0) is in row n +
  // 2 throughout these tests.
  EXPECT_EQ(grid.GetTextMatrix(2, 0), "A1");
  EXPECT_TRUE(Page().GetDlgItem(IDC_SUPPORT_PHI)->IsWindowEnabled());
  EXPECT_FALSE(Page().GetDlgItem(IDC_SUPPORT_CC)->IsWindowVisible());
  EXPECT_TRUE(Page().IsStandUpdate());
  CString strHelp;
  Page().GetCommandHelpBB(strHelp);
  EXPECT_EQ(strHelp, "어스앵커 선형 설치");
  // Cleared just before the command so that the last journal entry can only come from it.
  m_project.ClearJournal();
  Page().ExecuteActionAA();
  EXPECT_EQ(m_project.Journal().back(), "StartAction 10040 \"Earth Anghor\" 0");

  SelectKind("버팀보");
  EXPECT_EQ(grid.GetColumnCount(), 0);
  EXPECT_FALSE(Page().GetDlgItem(IDC_SUPPORT_PHI)->IsWindowEnabled());
  EXPECT_TRUE(Page().GetDlgItem(IDC_SUPPORT_CC)->IsWindowVisible());
  EXPECT_TRUE(Page().IsValidCommandCC());
  EXPECT_FALSE(Page().IsStandUpdate());
  m_project.ClearJournal();
  Page().ExecuteActionCC();
  EXPECT_EQ(m_project.Journal().back(), "StartAction 10104 \"Strut\" 0");

  SelectKind("기타");
  m_project.MainWindow().Clear();
  m_project.ClearJournal();
  Page().ExecuteActionAA();
  EXPECT_TRUE(m_project.Journal().empty()) << "no kind: the status text only";
  EXPECT_EQ(m_project.MainWindow().Texts(), std::vector<CString>{CInputLayoutSupport::kSelectPlaceMenu});
  // The count is taken before the command because a question would show up only as one more
  // message box.
  const size_t nBoxes = Boxes().Texts().size();
  Page().ExecuteActionBB();
  EXPECT_EQ(m_project.MainWindow().Texts().back(), CInputLayoutSupport::kSelectSubMenu);
  EXPECT_EQ(Boxes().Texts().size(), nBoxes) << "no question without a kind";
  Page().GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, CKsarInputBaseDlg::kNoCommandHelp);
}

// The list has two sources. Without picked anchors the level and wall combos filter it; once
// anchors are picked and the page is reloaded, the selection replaces the filter.
TEST_F(SupportPage, TheAnchorsListedFollowTheSelectionTheLevelAndTheWall)
{
  AddThreeAnchors();
  OpenPage();
  SelectKind("어스앵커");
  EXPECT_EQ(ListedNames(), std::vector<CString>{"A1"}) << "level 1 of wall A";
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_LEVEL, CInputLayoutSupport::kAllLevels));
  EXPECT_EQ(ListedNames(), (std::vector<CString>{"A1", "A2"}));
  // Two heading rows plus A1 and A2.
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 4);
  // The level combo still shows all levels, so only the wall filter changes here and B1 alone is
  // left.
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_WALL, "W 2"));
  EXPECT_EQ(ListedNames(), std::vector<CString>{"B1"});

  // A2 and B1 stand on different walls, so no single setting of the wall combo could list both.
  Pick(*m_pAnchorA2);
  Pick(*m_pAnchorB1);
  Page().SetDataInit();
  EXPECT_EQ(ListedNames(), (std::vector<CString>{"A2", "B1"})) << "the selection, whatever the combos show";
}

// Two separate settings are involved: the site's mode, set by the combo, enables the column combo,
// while each anchor's own mode decides what its cell in column 8 is.
TEST_F(SupportPage, TheUserColumnEnablesTheColumnComboAndOnlyModeTwoAnchorsGetADropDown)
{
  AddThreeAnchors();
  // Only A2 gets mode 2. A1 in row 2 is the control case and A2 in row 3 is the one expected to
  // have a list.
  m_pAnchorA2->SetCalcTypePhi(2);
  OpenPage();
  SelectKind("어스앵커");
  m_user->SelectCombo(IDC_SUPPORT_LEVEL, CInputLayoutSupport::kAllLevels);
  EXPECT_FALSE(Page().GetDlgItem(IDC_SUPPORT_GEOCOL)->IsWindowEnabled());
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_PHI, "사용자 정의"));
  EXPECT_EQ(Site().GetStandCalcTypePhi(), 2);
  EXPECT_TRUE(Page().GetDlgItem(IDC_SUPPORT_GEOCOL)->IsWindowEnabled());
  CGridCtrlMng& grid = Page().m_Grid;
  // The site is in mode 2 by now, yet A1's cell stays a read-only text because its own mode was
  // not changed.
  EXPECT_NE(grid.GetCellType(2, 8), GRID_KIND_COMBO);
  EXPECT_EQ(grid.GetTextMatrix(2, 8), "거리별 가중치");
  EXPECT_TRUE(grid.GetItemState(2, 8) & GVIS_READONLY);
  EXPECT_EQ(grid.GetCellType(3, 8), GRID_KIND_COMBO);
}

// An anchor whose type can't be found still takes up a row. If it were skipped, the rows below
// would move up by one and an edit would land on the wrong anchor.
TEST_F(SupportPage, AnAnchorWithoutItsTypeKeepsTheRowsAlignedAndIsNeverStored)
{
  CKsarWale* pWale = AddWale(m_level1, m_wallA);
  CKsarEarthAnchor* pFirst = AddAnchor(m_level1, *pWale, "E1");
  // 99 is an index without a type record, placed between two good anchors so that a shift of the
  // rows would show.
  CKsarEarthAnchor* pMissing = AddAnchor(m_level1, *pWale, "E2", 99);
  CKsarEarthAnchor* pLast = AddAnchor(m_level1, *pWale, "E3");
  OpenPage();
  SelectKind("어스앵커");
  CGridCtrlMng& grid = Page().m_Grid;
  // Two headings and three anchors, the one without a type included.
  ASSERT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetTextMatrix(3, 0), "E2");
  EXPECT_EQ(grid.GetTextMatrix(3, 6), "-");
  EXPECT_TRUE(grid.GetItemState(3, 6) & GVIS_READONLY);
  // Row 4 less the two heading rows is index 2, which is E3; the checks after it make sure E1 and
  // E2 keep their 5000.
  ASSERT_TRUE(grid.UserEndEdit(4, 6, "6200"));
  EXPECT_DOUBLE_EQ(pLast->GetLenFree(), 6200.0) << "the third row lands on the third anchor";
  EXPECT_DOUBLE_EQ(pFirst->GetLenFree(), 5000.0);
  EXPECT_DOUBLE_EQ(pMissing->GetLenFree(), 5000.0);
  // The unknown index is kept as it is, so editing other rows does not replace it with a valid
  // type.
  EXPECT_EQ(pMissing->GetIdxDB(), 99);
  // Picking a type by its name in column 1 stores that type's index, here 1, in the anchor of the
  // row.
  ASSERT_TRUE(grid.UserEndEdit(2, 1, "토목_4Set_30도"));
  EXPECT_EQ(pFirst->GetIdxDB(), 1);
}

// Covers both ways an entry can fail, a number out of range and a text that is no number, for a
// grid cell and for the spacing box. The stored value must survive each of them.
TEST_F(SupportPage, BadAnchorLengthsAndSpacingsStoreNothing)
{
  CKsarWale* pWale = AddWale(m_level1, m_wallA);
  CKsarEarthAnchor* pAnchor = AddAnchor(m_level1, *pWale, "E1");
  OpenPage();
  SelectKind("어스앵커");
  Page().m_Grid.UserEndEdit(2, 7, "-1");
  EXPECT_DOUBLE_EQ(pAnchor->GetLenBond(), 4500.0);
  EXPECT_EQ(Boxes().Texts().back(), CInputLayoutSupport::kAnchorLengthMessage);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 7), "4500.000") << "the table shows the stored length again";
  Page().m_Grid.UserEndEdit(2, 6, "abc");
  EXPECT_DOUBLE_EQ(pAnchor->GetLenFree(), 5000.0);

  ASSERT_TRUE(m_user->SetText(IDC_SUPPORT_SPAN, "3.5"));
  // The spacing is stored when the box loses the focus, so setting the text alone would not be
  // enough.
  ASSERT_TRUE(m_user->KillFocus(IDC_SUPPORT_SPAN));
  EXPECT_DOUBLE_EQ(Site().GetStandSpan(), 3.5);
  m_user->SetText(IDC_SUPPORT_SPAN, "x");
  m_user->KillFocus(IDC_SUPPORT_SPAN);
  // The refused text leaves the 3.5 stored just before, not zero or a default.
  EXPECT_DOUBLE_EQ(Site().GetStandSpan(), 3.5);
}

TEST_F(SupportPage, TheSiteSettingsAreStoredAsTheirCombosChange)
{
  OpenPage();
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_SORT, "종점부터 배치"));
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_BASE, "띠장 기준"));
  EXPECT_EQ(Site().GetStandTypeSort(), 2);
  EXPECT_EQ(Site().GetStandTypeBase(), 1);
  // Opening the page again makes it fill the combos from the site, which shows that the values
  // survive the round trip and not just the combo's own state.
  m_project.Open(12015);
  EXPECT_EQ(Page().m_cbSort.GetCurSel(), 2);
  EXPECT_EQ(Page().m_cbBase.GetCurSel(), 1);
}

// Needs no site or page since the stations come from a static function. The number of stations is
// the count of whole spacings between start and end: 10 / 2.5 gives 4, and 9 / 2.5 = 3.6 gives 3,
// so 7.5 m is left out although it lies before 9.
TEST(SupportPlacementStations, StationsRunFromTheStartBeforeTheEnd)
{
  struct Case
  {
    const char* name;
    // Start, end and spacing go in as metres, while the stations come back in millimetres.
    double dStt, dEnd, dSpan;
    std::vector<double> stations; // mm
  };
  // The 0.1 case guards the rounding: 0.3 / 0.1 is slightly below 3 in double arithmetic, so plain
  // truncation would give 2 stations instead of 3. The last four cases must give an empty list,
  // without a division by zero or an endless run.
  const Case cases[] = {
      {"the end station is never a station", 0.0, 10.0, 2.5, {0.0, 2500.0, 5000.0, 7500.0}},
      {"a part spacing before the end is dropped", 0.0, 9.0, 2.5, {0.0, 2500.0, 5000.0}},
      {"a count landing on a whole number keeps it", 0.0, 0.3, 0.1, {0.0, 100.0, 200.0}},
      {"an offset start", 12.0, 17.0, 2.0, {12000.0, 14000.0}},
      {"spacing 0", 0.0, 10.0, 0.0, {}},
      {"a negative spacing", 0.0, 10.0, -2.5, {}},
      {"start equal to the end", 5.0, 5.0, 2.5, {}},
      {"start beyond the end", 10.0, 0.0, 2.5, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<double> stations = CInputLayoutSupport::GetStations(c.dStt, c.dEnd, c.dSpan);
    // Stops the case on a wrong count, because the loop below indexes both lists with the same i.
    ASSERT_EQ(stations.size(), c.stations.size());
    for (size_t i = 0; i < stations.size(); ++i)
      EXPECT_NEAR(stations[i], c.stations[i], 1e-6);
  }
}

// Follows a placement from the question to the undo: No leaves the level empty, Yes creates a
// strut per station between the two wales of a level, and everything lands in one step that can be
// undone and redone.
TEST_F(SupportPage, StrutsAlongTheMiddleLineAlternateTheirJacksInOneStep)
{
  const CKsarWale* pWaleA = AddWale(m_level1, m_wallA);
  const CKsarWale* pWaleB = AddWale(m_level1, m_wallB);
  AddWale(m_level2, m_wallA);
  ASSERT_TRUE(AddMiddleLine(m_project.Root())->IsHasData());
  OpenPage();
  SelectKind("버팀보");
  EXPECT_DOUBLE_EQ(Page().m_dStaEnd, 20.0) << "the alignment's stations are shown in metres";
  // Stations 1, 3.5, 6 and 8.5 m, off the wales' ends.
  m_user->SetText(IDC_SUPPORT_STA_STT, "1");
  // From 1 to 11 m there are 10 / 2.5 = 4 whole spacings, so four struts are due and none stands
  // at 11.
  m_user->SetText(IDC_SUPPORT_STA_END, "11");
  m_user->SetText(IDC_SUPPORT_SPAN, "2.5");

  // The answer is queued first because the question is asked and answered inside the command.
  Boxes().AddAnswer(IDNO);
  Page().ExecuteActionBB();
  EXPECT_EQ(Level(m_level1).GetSizeDataStrut(), 0) << "No creates nothing";
  EXPECT_EQ(Boxes().Texts().back(), "선형=중심선, 간격(m)=2.5, 지보단=1 기준으로 버팀보를 설치하시겠습니까?");

  // With all levels chosen level 2 is visited too, which is what puts its single wale to the test.
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_LEVEL, CInputLayoutSupport::kAllLevels));
  Boxes().AddAnswer(IDYES);
  m_project.ClearJournal();
  Page().ExecuteActionBB();
  EXPECT_EQ(Boxes().Texts().back(),
            "선형=중심선, 간격(m)=2.5, 지보단전체 기준으로 버팀보를 설치하시겠습니까?");
  CKsarSppStep& level = Level(m_level1);
  // Also guards the loop, which reads stations[n] for each strut in the map.
  ASSERT_EQ(level.GetSizeDataStrut(), 4);
  EXPECT_EQ(Level(m_level2).GetSizeDataStrut(), 0) << "one wale on level 2 gives no pair";
  const double stations[] = {1000.0, 3500.0, 6000.0, 8500.0};
  int n = 0;
  // The nth strut of the walk is compared with the nth station, so the check relies on the map
  // giving the struts in station order.
  for (POSITION pos = level.m_mapStrut.GetStartPosition(); pos; ++n)
  {
    CString strKey;
    void* pValue = nullptr;
    level.m_mapStrut.GetNextAssoc(pos, strKey, pValue);
    // The map holds untyped pointers. They go back to CKsarSmartData first, since a dynamic cast
    // can't start from void, and the cast then proves that the member is a strut.
    const auto* pStrut = dynamic_cast<const CKsarStrut*>(static_cast<CKsarSmartData*>(pValue));
    ASSERT_NE(pStrut, nullptr);
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(pStrut->GetStation(), stations[n]) << "stations in mm along the alignment";
    // The jack position alternates 1, 0, 1, 0 along the line, starting with 1 at the first
    // station.
    EXPECT_EQ(pStrut->GetPosJack(), n % 2 == 0 ? 1 : 0);
    // Positions are in metres and the line runs along x from 0, so station 3500 mm stands at x
    // 3.5. Equal x at both ends means the strut is square to the line.
    EXPECT_NEAR(pStrut->GetPositionStt().x, stations[n] * 0.001, 1e-9);
    EXPECT_NEAR(pStrut->GetPositionEnd().x, stations[n] * 0.001, 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(pStrut->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKeyRefFirst(), pWaleA->GetKeyEtt());
    EXPECT_EQ(pEtt->GetEttKeyRefSecond(), pWaleB->GetKeyEtt());
  }
  // The whole journal is compared, so a second commit or an action per strut would fail here.
  EXPECT_EQ(
      m_project.Journal(),
      (std::vector<CString>{"CreateAction 10068 0", "RunAction 10068 \"Create 4 Object(s)\" [4 objects]"}));
  // The undo takes the struts out of the level with their entities; the redo brings them back.
  ASSERT_TRUE(Manage().GetHistory().Undo(Manage()));
  EXPECT_EQ(level.GetSizeDataStrut(), 0);
  ASSERT_TRUE(Manage().GetHistory().Redo(Manage()));
  EXPECT_EQ(level.GetSizeDataStrut(), 4);
}

} // namespace

namespace
{
// Anchors need one wale each, not a pair, and picked wales narrow the placement: wale B is on the
// same level and the same line but must stay empty.
TEST_F(SupportPage, AnchorsAlongTheLineGoOnThePickedWalesWithTheirDefaultLengthsInOneStep)
{
  CKsarWale* pWaleA = AddWale(m_level1, m_wallA);
  const CKsarWale* pWaleB = AddWale(m_level1, m_wallB);
  AddMiddleLine(m_project.Root());
  OpenPage();
  SelectKind("어스앵커");
  m_user->SetText(IDC_SUPPORT_STA_STT, "1");
  m_user->SetText(IDC_SUPPORT_STA_END, "11");
  // 10 / 5 gives two stations, at 1 and 6 m.
  m_user->SetText(IDC_SUPPORT_SPAN, "5");
  // Picked before the command runs, as the selection decides which wales it uses.
  Pick(*pWaleA);
  Boxes().AddAnswer(IDYES);
  m_project.ClearJournal();
  Page().ExecuteActionBB();
  CKsarSppStep& level = Level(m_level1);
  ASSERT_EQ(level.GetSizeDataEarthAnchor(), 2) << "two stations on the picked wale only";
  for (POSITION pos = level.m_mapEarthAnchor.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    level.m_mapEarthAnchor.GetNextAssoc(pos, strKey, pValue);
    const auto* pAnchor = dynamic_cast<const CKsarEarthAnchor*>(static_cast<CKsarSmartData*>(pValue));
    ASSERT_NE(pAnchor, nullptr);
    // The free length reaches past the failure plane by the safety distance, in whole 10 mm, and
    // is never below 4500 mm.
    const double dReach = pAnchor->GetDistFailure() + pAnchor->GetDistSafe();
    // A safety distance of zero would make the rounding check below pass without testing that the
    // distance is added.
    EXPECT_GT(pAnchor->GetDistSafe(), 0.0);
    // For example a reach of 5234 mm becomes 5240, and a reach of 3000 mm is raised to 4500.
    EXPECT_DOUBLE_EQ(pAnchor->GetLenFree(), std::max(4500.0, std::ceil(dReach / 10.0) * 10.0));
    EXPECT_DOUBLE_EQ(pAnchor->GetLenBond(), 4500.0);
    EXPECT_DOUBLE_EQ(pAnchor->GetLenExtra(), 1500.0);
    EXPECT_EQ(pAnchor->GetKeyDataWale(), pWaleA->GetKey());
    EXPECT_NE(pAnchor->GetKeyDataWale(), pWaleB->GetKey());
  }
  const std::vector<CString> journal = m_project.Journal();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "RunAction 10068 \"Create 2 Object(s)\" [2 objects]");
}
} // namespace

namespace
{

// Shared scene for the kinds placed along the line: a pair of wales on level 1, one wale on level
// 2 that has to stay untouched, and the middle line. Place runs the command once and marks the
// journal and the undo count just before it, so the tests read the results of that run only.
class SupportAlongLine : public SupportPage
{
protected:
  void SetUp() override
  {
    SupportPage::SetUp();
    m_pWaleA = AddWale(m_level1, m_wallA);
    m_pWaleB = AddWale(m_level1, m_wallB);
    m_pWaleA2 = AddWale(m_level2, m_wallA);
    AddMiddleLine(m_project.Root());
    // Opened last, when the wales and the line it works with exist.
    OpenPage();
  }
  // Places the kind along the line at 1 and 6 m on the chosen level (level 1 when the combo is
  // left alone), answering Yes.
  void Place(const char* pszKind)
  {
    SelectKind(pszKind);
    m_user->SetText(IDC_SUPPORT_STA_STT, "1");
    m_user->SetText(IDC_SUPPORT_STA_END, "11");
    m_user->SetText(IDC_SUPPORT_SPAN, "5");
    Boxes().AddAnswer(IDYES);
    m_project.ClearJournal();
    // Marks the undo count right before the command; NewUndoSteps is measured from here.
    m_nUndoBefore = Manage().GetHistory().GetUndoCount();
    Page().ExecuteActionBB();
  }
  // The wale must have its entity in the manager, as the result of the cast is used unchecked.
  CSmartBeamWale& WaleEtt(const CKsarWale& wale)
  {
    return *dynamic_cast<CSmartBeamWale*>(Manage().GetEtt(wale.GetKeyEtt()));
  }
  // Valid after Place and before an undo, which lowers the count again.
  std::size_t NewUndoSteps() { return Manage().GetHistory().GetUndoCount() - m_nUndoBefore; }

  CKsarWale* m_pWaleA = nullptr;
  CKsarWale* m_pWaleB = nullptr;
  CKsarWale* m_pWaleA2 = nullptr;
  std::size_t m_nUndoBefore = 0;
};

// A cable ties two wales together from outside, so its ends lie on the faces turned away from each
// other, half a width beyond each wale's axis.
TEST_F(SupportAlongLine, TieCablesReachThroughBothWalesToTheirFarFaces)
{
  Place("타이케이블");
  const std::vector<CKsarTieCable*> cables = MembersOf<CKsarTieCable>(Level(m_level1).m_mapTieCable);
  ASSERT_EQ(cables.size(), 2u);
  EXPECT_EQ(Level(m_level2).GetSizeDataTieCable(), 0);
  const CSmartBeamWale& a = WaleEtt(*m_pWaleA);
  const CSmartBeamWale& b = WaleEtt(*m_pWaleB);
  // With a half width of zero the far face and the axis would coincide, and the end checks could
  // not tell them apart.
  ASSERT_GT(a.GetHalfWidth(), 0.0);
  const double yA = a.GetPositionStt().y;
  const double yB = b.GetPositionStt().y;
  // Fixes the directions used below: away from B is toward smaller y at wale A, and away from A is
  // toward larger y at wale B.
  ASSERT_LT(yA, yB);
  for (const CKsarTieCable* pCable : cables)
  {
    SCOPED_TRACE(pCable->GetStation());
    EXPECT_TRUE(pCable->GetStation() == 1000.0 || pCable->GetStation() == 6000.0) << "stations in mm";
    EXPECT_NEAR(pCable->GetPositionStt().x, pCable->GetStation() * 0.001, 1e-9);
    // With an axis at y 0.2 and a half width of 0.15 the cable would start at y 0.05.
    EXPECT_NEAR(pCable->GetPositionStt().y, yA - a.GetHalfWidth(), 1e-9);
    EXPECT_NEAR(pCable->GetPositionEnd().y, yB + b.GetHalfWidth(), 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(pCable->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindTieCable);
    EXPECT_EQ(pEtt->GetEttKeyRefFirst(), a.GetKey());
    EXPECT_EQ(pEtt->GetEttKeyRefSecond(), b.GetKey());
  }
  EXPECT_EQ(m_project.Journal().back(), "RunAction 10068 \"Create 2 Object(s)\" [2 objects]");
  EXPECT_EQ(NewUndoSteps(), 1u);
}

// Placing nails does two things, creating them and hiding the wales that carry them. Both must
// share one undo step, or a single undo would leave hidden wales without nails.
TEST_F(SupportAlongLine, SoilNailsGoIntoTheGroundAndHideTheirWalesInTheSameStep)
{
  Place("소일네일");
  const std::vector<CKsarSoilNail*> nails = MembersOf<CKsarSoilNail>(Level(m_level1).m_mapSoilNail);
  ASSERT_EQ(nails.size(), 4u) << "two stations on each of the two wales";
  EXPECT_EQ(Level(m_level2).GetSizeDataSoilNail(), 0) << "level 1 only";
  for (const CKsarSoilNail* pNail : nails)
  {
    const CVxEntityObj* pEtt = Manage().GetEtt(pNail->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindSoilNail);
    // The nail's entity refers to its wale, which gives the wall and the excavation direction that
    // this nail has to be measured against.
    const auto& wale = *dynamic_cast<const CSmartBeamWale*>(Manage().GetEtt(pEtt->GetEttKeyRefFirst()));
    const CVector e = wale.GetRetainingWall()->GetVDirExcave();
    // The head sits half the wale's depth behind the wale axis; the nail runs 10 m into the ground.
    const CVector vHead = pNail->GetPositionStt();
    // Projecting on the excavation direction makes one check serve both walls; the minus sign puts
    // the head on the ground side of the axis.
    EXPECT_NEAR(vHead.Dot(e) - wale.GetPositionStt().Dot(e), -wale.GetHalfWidth(), 1e-9);
    EXPECT_NEAR((pNail->GetPositionEnd() - (vHead - e * 10.0)).GetLength(), 0.0, 1e-9);
    // The head distance is measured along the wale from its start. The absolute value is needed
    // since a wall may run toward smaller x.
    EXPECT_NEAR(pNail->GetHeadDist(), std::fabs(vHead.x - wale.GetPositionStt().x), 1e-6);
    EXPECT_FALSE(pNail->GetGroupName().IsEmpty());
  }
  EXPECT_FALSE(WaleEtt(*m_pWaleA).IsVisible());
  EXPECT_FALSE(WaleEtt(*m_pWaleB).IsVisible());
  EXPECT_TRUE(WaleEtt(*m_pWaleA2).IsVisible()) << "a wale without nails stays";
  const std::vector<CString> journal = m_project.Journal();
  // The entries are read from the end, back to the third last, so there must be at least three.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[journal.size() - 3], "RunAction 10068 \"Create 4 Object(s)\" [4 objects]");
  // Position 0 means that the entry begins with this text; what follows it is not compared.
  EXPECT_EQ(journal[journal.size() - 2].Find("StartSubAction 10078 \"Modify Wale\" 0"), 0);
  EXPECT_EQ(journal.back().Find("StartSubAction 10078 \"Modify Wale\" 0"), 0);
  EXPECT_EQ(NewUndoSteps(), 1u) << "the creation and the hiding are one undo step";

  // The key is copied now because the nail is gone from the level after the undo, and the redo
  // must bring back an entity under the same key.
  const CString strNailEtt = nails[0]->GetKeyEtt();
  ASSERT_TRUE(Manage().GetHistory().Undo(Manage()));
  EXPECT_TRUE(WaleEtt(*m_pWaleA).IsVisible());
  EXPECT_TRUE(WaleEtt(*m_pWaleB).IsVisible());
  EXPECT_EQ(Manage().GetEtt(strNailEtt), nullptr) << "the nails' entities leave with the undo";
  EXPECT_EQ(Level(m_level1).GetSizeDataSoilNail(), 0) << "and so do the nails";
  ASSERT_TRUE(Manage().GetHistory().Redo(Manage()));
  EXPECT_FALSE(WaleEtt(*m_pWaleA).IsVisible());
  EXPECT_NE(Manage().GetEtt(strNailEtt), nullptr);
  EXPECT_EQ(Level(m_level1).GetSizeDataSoilNail(), 4);
}

// Two placements in one test: the first on a picked wale with a bolt type available, the second
// after all types are removed, which must change nothing.
TEST_F(SupportAlongLine, RockBoltsGoOnlyOnThePickedWalesAndNeedABoltType)
{
  Pick(*m_pWaleB);
  Place("록볼트");
  const std::vector<CKsarRockBolt*> bolts = MembersOf<CKsarRockBolt>(Level(m_level1).m_mapRockBolt);
  ASSERT_EQ(bolts.size(), 2u);
  const CKsarDBRockBolt* pType = GetDBDefaultOfTemp(&Site())->GetRockBolt(0);
  for (const CKsarRockBolt* pBolt : bolts)
  {
    EXPECT_EQ(pBolt->GetKeyDataWale(), m_pWaleB->GetKey());
    // The bolt's length is taken from its type record, not from a field of the page.
    EXPECT_NEAR((pBolt->GetPositionEnd() - pBolt->GetPositionStt()).GetLength(), pType->m_dLength, 1e-9);
  }
  EXPECT_TRUE(WaleEtt(*m_pWaleA).IsVisible());
  EXPECT_FALSE(WaleEtt(*m_pWaleB).IsVisible());

  // Without any rock-bolt type nothing is placed, and the status line says why.
  CKsarDBDefault& db = *GetDBDefaultOfTemp(&Site());
  // Removing index 0 until none is left avoids skipping entries as the rest move up.
  while (db.GetRockBoltSize() > 0)
    db.RemoveTempRockBolt(0);
  m_project.MainWindow().Clear();
  Place("록볼트");
  // The two bolts are those of the first placement.
  EXPECT_EQ(Level(m_level1).GetSizeDataRockBolt(), 2);
  EXPECT_EQ(m_project.MainWindow().Texts(), std::vector<CString>{CInputLayoutSupport::kNoRockBoltType});
  // Place took a new mark, so this counts the second run alone.
  EXPECT_EQ(NewUndoSteps(), 0u);
}

// Each raker brings a base block with it, so four rakers, two stations on two wales, make eight
// objects in a single step.
TEST_F(SupportAlongLine, RakersStandAtTheirCutsWithABaseEach)
{
  Place("래이커");
  CKsarSppStep& level = Level(m_level1);
  const std::vector<CKsarRaker*> rakers = MembersOf<CKsarRaker>(level.m_mapRaker);
  ASSERT_EQ(rakers.size(), 4u);
  EXPECT_EQ(level.GetSizeDataRakerBase(), 4);
  for (const CKsarRaker* pRaker : rakers)
  {
    const CVxEntityObj* pEtt = Manage().GetEtt(pRaker->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindRaker);
    const double x = pRaker->GetPositionStt().x;
    EXPECT_TRUE(std::fabs(x - 1.0) < 1e-6 || std::fabs(x - 6.0) < 1e-6) << x;
    EXPECT_LT(pRaker->GetPositionEnd().z, pRaker->GetPositionStt().z) << "a raker runs down to its foot";
    EXPECT_FALSE(pRaker->GetGroupName().IsEmpty());
  }
  // Each base entity refers to its raker's entity and spans the block across the raker.
  int nBases = 0;
  CPtrArray bases;
  // Collected from the manager by kind, so the blocks are checked from the entity side and then
  // traced back to their rakers.
  Manage().GetEttsOfKind(kEttKindRakerBlock, bases);
  for (INT_PTR i = 0; i < bases.GetSize(); ++i, ++nBases)
  {
    const auto* pBase = static_cast<const CVxEntityObj*>(bases[i]);
    const auto* pRakerEtt =
        dynamic_cast<const CSmartMemberEntity*>(Manage().GetEtt(pBase->GetEttKeyRefFirst()));
    ASSERT_NE(pRakerEtt, nullptr);
    // The way back goes from the block's reference to the raker's entity, and from that entity's
    // data key to the raker of the level.
    const CKsarRaker* pRaker = level.GetDataRaker(pRakerEtt->GetKeyData());
    ASSERT_NE(pRaker, nullptr);
    const CVector centre = (pBase->GetPositionStt() + pBase->GetPositionEnd()) * 0.5;
    EXPECT_NEAR((centre - pRaker->GetPositionBaseOrigin()).GetLength(), 0.0, 1e-9);
    // The block: its length across the raker (along the walls, x), its width and height.
    const CKsarRakerBase* pBaseMember =
        level.GetDataRakerBase(dynamic_cast<const CSmartMemberEntity*>(pBase)->GetKeyData());
    ASSERT_NE(pBaseMember, nullptr);
    const CKsarDBRakerPile* pType = pBaseMember->GetDBRakerBase();
    ASSERT_NE(pType, nullptr);
    // The extent of the drawn solid is measured, so a block turned by 90 degrees would fail by
    // swapping its x and y sizes.
    CVxRenderData data;
    pBase->GetRenderData(data);
    CVector lo, hi;
    ASSERT_TRUE(data.GetExtent(lo, hi));
    EXPECT_NEAR(hi.x - lo.x, pType->m_dBlockLength, 1e-6);
    EXPECT_NEAR(hi.y - lo.y, pType->m_dBlockWidth, 1e-6);
    EXPECT_NEAR(hi.z - lo.z, pType->m_dBlockHeight, 1e-6);
  }
  // Without this count the loop would pass on an empty list.
  EXPECT_EQ(nBases, 4);
  EXPECT_EQ(m_project.Journal().back(), "RunAction 10068 \"Create 8 Object(s)\" [8 objects]");
  EXPECT_EQ(NewUndoSteps(), 1u);
}
} // namespace
