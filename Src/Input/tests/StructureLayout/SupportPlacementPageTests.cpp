// The support placement page: the kind from the input tree with its controls and commands, the
// anchor table's listing, editing and refusals, the stations of a placement along an alignment and
// the struts it places between the wales as one step.
#include "InputTestProject.h"

#include "StructureLayout/InputLayoutSupport.h"

#include "Command/CmdManage.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Fixture/SiteSupportFixture.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

class SupportPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_project.WireModelToCommands();
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_wallA = AddWall("W 1", CVector(0, 0, 10), CVector(20, 0, 10));
    m_wallB = AddWall("W 2", CVector(20, 8, 10), CVector(0, 8, 10));
    m_level1 = AddLevel(7.5);
    m_level2 = AddLevel(5.0);
  }
  void OpenPage() { m_user.emplace(m_project.Open(12015)); }
  CInputLayoutSupport& Page() { return *m_project.Input().GetDialogAs<CInputLayoutSupport>(12015); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CKsarSppStep& Level(const CString& strKey) { return *Site().GetDataSppStepKey(strKey); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  // Selects an item under the tree text of a kind (or an item of no kind) and refreshes the page.
  void SelectKind(const char* pszText)
  {
    CXTTreeCtrl& tree = m_project.InputTree();
    HTREEITEM hItem = tree.InsertItem(pszText);
    tree.SelectItem(tree.InsertItem("type", hItem));
    Page().SetDataInit();
  }
  CString AddWall(const CString& strName, const CVector& a, const CVector& b)
  {
    CKsarRetainingWall* pWall = ksar::test::AddSiteWall(Site(), a, b, 0.0);
    pWall->SetWallName(strName);
    auto* pEtt = new CSmartBeamRetWall;
    pEtt->SetTempObj(&Site());
    pEtt->Create(pWall->GetKey());
    pWall->SetKeyEtt(pEtt->GetKey());
    Site().GetLtItem()->TakeLtEtt(pEtt, strName);
    return pWall->GetKey();
  }
  CString AddLevel(double dElevation)
  {
    CKsarSppStep* pStep = Site().AddDataSppStep(CString());
    pStep->SetElevation(dElevation);
    return pStep->GetKey();
  }
  // A wale along the whole wall on the level, with its entity.
  CKsarWale* AddWale(const CString& strLevel, const CString& strWall)
  {
    CKsarSppStep& step = Level(strLevel);
    CKsarWale* pWale = step.AddWale();
    const double z = step.GetElevation() - 10.0;
    pWale->SetDistStt(CVector(0.0, 0.2, z));
    pWale->SetDistEnd(CVector(20.0, 0.2, z));
    pWale->SetLength(20.0);
    pWale->SetBeamCount(1);
    auto* pEtt = new CSmartBeamWale;
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pWale->GetKey());
    pEtt->SetKeyEttRetWall(Site().GetRetainingWall(strWall)->GetKeyEtt());
    pEtt->SetRfKeySppStep(strLevel);
    Site().GetLtItem()->TakeLtEtt(pEtt, "wale");
    pWale->SetKeyEtt(pEtt->GetKey());
    pEtt->Create();
    return pWale;
  }
  // An anchor on the wale with its entity; nType is its catalogue type index.
  CKsarEarthAnchor* AddAnchor(const CString& strLevel, const CKsarWale& wale, const CString& strName,
                              LONG nType = 0)
  {
    CKsarEarthAnchor* pAnchor = Level(strLevel).AddDataEarthAnchor(CString(), nType);
    pAnchor->SetName(strName);
    pAnchor->SetPositionStt(CVector(5, 0, 7));
    pAnchor->SetPositionEnd(CVector(5, -5, 4));
    pAnchor->SetLenFree(5000.0);
    pAnchor->SetLenBond(4500.0);
    auto* pEtt = new CSmartBeamEarthAnchor;
    pEtt->SetTempObj(&Site());
    pEtt->SetRfKeySppStep(strLevel);
    pEtt->SetKeyData(pAnchor->GetKey());
    pEtt->SetKeyEttWale(wale.GetKeyEtt());
    Site().GetLtItem()->TakeLtEtt(pEtt, strName);
    pAnchor->SetKeyEtt(pEtt->GetKey());
    pEtt->Make();
    return pAnchor;
  }
  void Pick(const CKsarSmartData& member)
  {
    CVxEntityObj* pEtt = Manage().GetEtt(member.GetKeyEtt());
    Manage().m_mapSelected.SetAt(pEtt->GetKey(), pEtt);
  }
  std::vector<CString> ListedNames()
  {
    std::vector<CString> names;
    for (const CKsarEarthAnchor* pAnchor : Page().GetListedAnchors())
      names.push_back(pAnchor->GetName());
    return names;
  }
  // Three anchors: two of wall A (levels 1 and 2) and one of wall B on level 1.
  void AddThreeAnchors()
  {
    CKsarWale* pWaleA1 = AddWale(m_level1, m_wallA);
    CKsarWale* pWaleA2 = AddWale(m_level2, m_wallA);
    CKsarWale* pWaleB1 = AddWale(m_level1, m_wallB);
    m_pAnchorA1 = AddAnchor(m_level1, *pWaleA1, "A1");
    m_pAnchorA2 = AddAnchor(m_level2, *pWaleA2, "A2");
    m_pAnchorB1 = AddAnchor(m_level1, *pWaleB1, "B1");
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CString m_wallA, m_wallB, m_level1, m_level2;
  CKsarEarthAnchor* m_pAnchorA1 = nullptr;
  CKsarEarthAnchor* m_pAnchorA2 = nullptr;
  CKsarEarthAnchor* m_pAnchorB1 = nullptr;
};

TEST_F(SupportPage, TheKindChoosesTheTableTheControlsAndTheCommands)
{
  AddThreeAnchors();
  OpenPage();
  SelectKind("어스앵커");
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetColumnCount(), 9);
  EXPECT_EQ(grid.GetTextMatrix(0, 4), "길이(mm)");
  EXPECT_EQ(grid.GetTextMatrix(1, 6), "자유장");
  EXPECT_EQ(grid.GetTextMatrix(2, 0), "A1");
  EXPECT_TRUE(Page().GetDlgItem(IDC_SUPPORT_PHI)->IsWindowEnabled());
  EXPECT_FALSE(Page().GetDlgItem(IDC_SUPPORT_CC)->IsWindowVisible());
  EXPECT_TRUE(Page().IsStandUpdate());
  CString strHelp;
  Page().GetCommandHelpBB(strHelp);
  EXPECT_EQ(strHelp, "어스앵커 선형 설치");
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
  const size_t nBoxes = Boxes().Texts().size();
  Page().ExecuteActionBB();
  EXPECT_EQ(m_project.MainWindow().Texts().back(), CInputLayoutSupport::kSelectSubMenu);
  EXPECT_EQ(Boxes().Texts().size(), nBoxes) << "no question without a kind";
  Page().GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, CKsarInputBaseDlg::kNoCommandHelp);
}

TEST_F(SupportPage, TheAnchorsListedFollowTheSelectionTheLevelAndTheWall)
{
  AddThreeAnchors();
  OpenPage();
  SelectKind("어스앵커");
  EXPECT_EQ(ListedNames(), std::vector<CString>{"A1"}) << "level 1 of wall A";
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_LEVEL, CInputLayoutSupport::kAllLevels));
  EXPECT_EQ(ListedNames(), (std::vector<CString>{"A1", "A2"}));
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 4);
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_WALL, "W 2"));
  EXPECT_EQ(ListedNames(), std::vector<CString>{"B1"});

  Pick(*m_pAnchorA2);
  Pick(*m_pAnchorB1);
  Page().SetDataInit();
  EXPECT_EQ(ListedNames(), (std::vector<CString>{"A2", "B1"})) << "the selection, whatever the combos show";
}

TEST_F(SupportPage, TheUserColumnEnablesTheColumnComboAndOnlyModeTwoAnchorsGetADropDown)
{
  AddThreeAnchors();
  m_pAnchorA2->SetCalcTypePhi(2);
  OpenPage();
  SelectKind("어스앵커");
  m_user->SelectCombo(IDC_SUPPORT_LEVEL, CInputLayoutSupport::kAllLevels);
  EXPECT_FALSE(Page().GetDlgItem(IDC_SUPPORT_GEOCOL)->IsWindowEnabled());
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_PHI, "사용자 정의"));
  EXPECT_EQ(Site().GetStandCalcTypePhi(), 2);
  EXPECT_TRUE(Page().GetDlgItem(IDC_SUPPORT_GEOCOL)->IsWindowEnabled());
  CGridCtrlMng& grid = Page().m_Grid;
  EXPECT_NE(grid.GetCellType(2, 8), GRID_KIND_COMBO);
  EXPECT_EQ(grid.GetTextMatrix(2, 8), "거리별 가중치");
  EXPECT_TRUE(grid.GetItemState(2, 8) & GVIS_READONLY);
  EXPECT_EQ(grid.GetCellType(3, 8), GRID_KIND_COMBO);
}

TEST_F(SupportPage, AnAnchorWithoutItsTypeKeepsTheRowsAlignedAndIsNeverStored)
{
  CKsarWale* pWale = AddWale(m_level1, m_wallA);
  CKsarEarthAnchor* pFirst = AddAnchor(m_level1, *pWale, "E1");
  CKsarEarthAnchor* pMissing = AddAnchor(m_level1, *pWale, "E2", 99);
  CKsarEarthAnchor* pLast = AddAnchor(m_level1, *pWale, "E3");
  OpenPage();
  SelectKind("어스앵커");
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetTextMatrix(3, 0), "E2");
  EXPECT_EQ(grid.GetTextMatrix(3, 6), "-");
  EXPECT_TRUE(grid.GetItemState(3, 6) & GVIS_READONLY);
  ASSERT_TRUE(grid.UserEndEdit(4, 6, "6200"));
  EXPECT_DOUBLE_EQ(pLast->GetLenFree(), 6200.0) << "the third row lands on the third anchor";
  EXPECT_DOUBLE_EQ(pFirst->GetLenFree(), 5000.0);
  EXPECT_DOUBLE_EQ(pMissing->GetLenFree(), 5000.0);
  EXPECT_EQ(pMissing->GetIdxDB(), 99);
  ASSERT_TRUE(grid.UserEndEdit(2, 1, "토목_4Set_30도"));
  EXPECT_EQ(pFirst->GetIdxDB(), 1);
}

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
  ASSERT_TRUE(m_user->KillFocus(IDC_SUPPORT_SPAN));
  EXPECT_DOUBLE_EQ(Site().GetStandSpan(), 3.5);
  m_user->SetText(IDC_SUPPORT_SPAN, "x");
  m_user->KillFocus(IDC_SUPPORT_SPAN);
  EXPECT_DOUBLE_EQ(Site().GetStandSpan(), 3.5);
}

TEST_F(SupportPage, TheSiteSettingsAreStoredAsTheirCombosChange)
{
  OpenPage();
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_SORT, "종점부터 배치"));
  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_BASE, "띠장 기준"));
  EXPECT_EQ(Site().GetStandTypeSort(), 2);
  EXPECT_EQ(Site().GetStandTypeBase(), 1);
  m_project.Open(12015);
  EXPECT_EQ(Page().m_cbSort.GetCurSel(), 2);
  EXPECT_EQ(Page().m_cbBase.GetCurSel(), 1);
}

TEST(SupportPlacementStations, StationsRunFromTheStartBeforeTheEnd)
{
  struct Case
  {
    const char* name;
    double dStt, dEnd, dSpan;
    std::vector<double> stations; // mm
  };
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
    ASSERT_EQ(stations.size(), c.stations.size());
    for (size_t i = 0; i < stations.size(); ++i)
      EXPECT_NEAR(stations[i], c.stations[i], 1e-6);
  }
}

// The alignment along the middle of the two walls (y = 4 m), 20 m long.
CLineInfo* AddMiddleLine(CKsarDataStd& root)
{
  auto* pApp = new CLineInfoApp;
  CLineInfo* pLine = pApp->AddLineInfo();
  pLine->SetName("중심선");
  pLine->SetStationStt(0.0);
  pLine->SetDrawStep(1000.0);
  pLine->SetPointStt(CDPoint(0.0, 4000.0));
  pLine->SetPointEnd(CDPoint(20000.0, 4000.0));
  pLine->m_arrVip = {{0.0, 10000.0, 0.0}, {30000.0, 10000.0, 0.0}};
  pLine->m_arrEarth = {{0.0, 10000.0}, {30000.0, 10000.0}};
  pLine->SetSlopePairs({{0.0, -0.02, 0.02}, {30000.0, -0.02, 0.02}});
  CString strError;
  pApp->SetDataIp(strError);
  root.AddTalvane(pApp);
  root.m_nTypeInputLine = 0;
  return pLine;
}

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
  m_user->SetText(IDC_SUPPORT_STA_END, "11");
  m_user->SetText(IDC_SUPPORT_SPAN, "2.5");

  Boxes().AddAnswer(IDNO);
  Page().ExecuteActionBB();
  EXPECT_EQ(Level(m_level1).GetSizeDataStrut(), 0) << "No creates nothing";
  EXPECT_EQ(Boxes().Texts().back(), "선형=중심선, 간격(m)=2.5, 지보단=1 기준으로 버팀보를 설치하시겠습니까?");

  ASSERT_TRUE(m_user->SelectCombo(IDC_SUPPORT_LEVEL, CInputLayoutSupport::kAllLevels));
  Boxes().AddAnswer(IDYES);
  m_project.ClearJournal();
  Page().ExecuteActionBB();
  EXPECT_EQ(Boxes().Texts().back(),
            "선형=중심선, 간격(m)=2.5, 지보단전체 기준으로 버팀보를 설치하시겠습니까?");
  CKsarSppStep& level = Level(m_level1);
  ASSERT_EQ(level.GetSizeDataStrut(), 4);
  EXPECT_EQ(Level(m_level2).GetSizeDataStrut(), 0) << "one wale on level 2 gives no pair";
  const double stations[] = {1000.0, 3500.0, 6000.0, 8500.0};
  int n = 0;
  for (POSITION pos = level.m_mapStrut.GetStartPosition(); pos; ++n)
  {
    CString strKey;
    void* pValue = nullptr;
    level.m_mapStrut.GetNextAssoc(pos, strKey, pValue);
    const auto* pStrut = dynamic_cast<const CKsarStrut*>(static_cast<CKsarSmartData*>(pValue));
    ASSERT_NE(pStrut, nullptr);
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(pStrut->GetStation(), stations[n]) << "stations in mm along the alignment";
    EXPECT_EQ(pStrut->GetPosJack(), n % 2 == 0 ? 1 : 0);
    EXPECT_NEAR(pStrut->GetPositionStt().x, stations[n] * 0.001, 1e-9);
    EXPECT_NEAR(pStrut->GetPositionEnd().x, stations[n] * 0.001, 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(pStrut->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKeyRefFirst(), pWaleA->GetKeyEtt());
    EXPECT_EQ(pEtt->GetEttKeyRefSecond(), pWaleB->GetKeyEtt());
  }
  EXPECT_EQ(m_project.Journal(),
            std::vector<CString>{"StartAction 10068 \"Create 4 Object(s)\" 0 [4 objects]"});
}

} // namespace

namespace
{
TEST_F(SupportPage, AnchorsAlongTheLineGoOnThePickedWalesWithTheirDefaultLengthsInOneStep)
{
  CKsarWale* pWaleA = AddWale(m_level1, m_wallA);
  const CKsarWale* pWaleB = AddWale(m_level1, m_wallB);
  AddMiddleLine(m_project.Root());
  OpenPage();
  SelectKind("어스앵커");
  m_user->SetText(IDC_SUPPORT_STA_STT, "1");
  m_user->SetText(IDC_SUPPORT_STA_END, "11");
  m_user->SetText(IDC_SUPPORT_SPAN, "5");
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
    EXPECT_GT(pAnchor->GetDistSafe(), 0.0);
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
