// The analysis-section page: the grid of a section with its sides, what storing and filling give
// back, the range rule, the questions before a rebuild or a deletion and their No paths, and the
// refusal of a position that is no number.
#include "SectionSiteFixture.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"

#include "Command/CmdInputRouter.h"
#include "Command/OrbentStd.h"
#include "Commands/DesignSectionAction.h"
#include "DrawingEntry.h"
#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"
#include "SkedraGLView.h"
#include "Skedra/Skedra.h"

namespace
{

using ksar::test::SectionSite;
using Page = CInputFemSection01;

class SectionPage : public SectionSite
{
protected:
  void SetUp() override
  {
    SectionSite::SetUp();
    AddTwoWalls();
    OpenPage();
    m_pPiece = &AddSectionPiece(10.0, -2.0, 10.0);
    m_pSection = &SyncNew(*m_pPiece);
    Refresh();
  }
  void Refresh()
  {
    Page().InitTabCtrl();
    Page().SetDataInit();
  }
  CGridCtrlMng& Grid() { return Page().m_Grid; }
  CGridDriver GridUser() { return m_user->Grid(IDC_INPUT_GRID); }
  CKsarDanmyun& Danmyun() { return *m_pSection->GetDanmyun(); }

  CSmartPieceOutputSec* m_pPiece = nullptr;
  CKsarMapSoilAnalysis* m_pSection = nullptr;
};

TEST_F(SectionPage, TheGridShowsTheSectionAndOneRowPerSide)
{
  ASSERT_EQ(Grid().GetRowCount(), Page::kHeaderRows + 2);
  ASSERT_EQ(Grid().GetColumnCount(), Page::kCols);
  EXPECT_EQ(Grid().GetTextMatrix(0, Page::kColPlace), "탄소성 해석");
  EXPECT_EQ(Grid().GetTextMatrix(1, Page::kColWall), "흙막이벽 번호");
  EXPECT_EQ(Grid().GetColumnWidth(Page::kColMesh), 0) << "the ground-analysis columns are hidden";
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColName), m_pSection->m_strSectionName);
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColPlace), "흙막이벽1");
  EXPECT_EQ(Grid().GetTextMatrix(3, Page::kColPlace), "흙막이벽2");
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColWall), "W 1");
  EXPECT_EQ(Grid().GetTextMatrix(3, Page::kColWall), "W 2");
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColPos), "10000.000");
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColDirection), "정방향");
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColDeckDir), "복공방향");
  EXPECT_EQ(Grid().GetCellType(2, Page::kColDirection), GRID_KIND_COMBO) << "the first data row only";
  EXPECT_NE(Grid().GetItemState(3, Page::kColDirection) & GVIS_READONLY, 0u);
  EXPECT_EQ(Grid().GetItemBkColour(3, Page::kColDirection), Page::kReadOnlyColour);
  EXPECT_EQ(Grid().GetMergeOrigin(3, Page::kColName).row, 2) << "one name for the whole section";
  const std::vector<CString> walls = Grid().GetComboStrings(2, Page::kColWall);
  ASSERT_FALSE(walls.empty());
  EXPECT_EQ(walls.back(), "없음");
  ASSERT_EQ(m_user->Item(IDC_INPUT_TAB) != nullptr, true);
  EXPECT_EQ(Page().m_Tab.GetItemCount(), 1);
  EXPECT_EQ(Page().m_Tab.GetItemText(0), m_pSection->m_strSectionName);
}

TEST_F(SectionPage, StoringThenFillingGivesTheSameModel)
{
  Grid().SetTextMatrix(2, Page::kColName, "단면 A");
  Grid().SetCheck(3, Page::kColCalc, FALSE);
  Grid().SetTextMatrix(3, Page::kColPos, "1234.5");
  Grid().SetTextMatrix(2, Page::kColWall, "없음");
  Grid().SetTextMatrix(2, Page::kColDeckDir, "복공직각방향");
  Page().SetDataSave();
  EXPECT_EQ(m_pSection->m_strSectionName, "단면 A");
  EXPECT_EQ(Danmyun().GetAnalysisSoilInfo(1)->m_bAnalysis, 0);
  EXPECT_EQ(Danmyun().GetAnalysisSoilInfo(1)->m_dDistOnWall, 1234.5);
  EXPECT_EQ(Danmyun().GetAnalysisSoilInfo(0)->GetGUID(), "") << "a name that matches no wall";
  EXPECT_EQ(DeckDirectionFlag(Danmyun()), 1);
  Page().SetDataInit();
  EXPECT_EQ(Grid().GetTextMatrix(3, Page::kColPos), "1234.500");
  EXPECT_EQ(Grid().GetCheck(3, Page::kColCalc), FALSE);
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColDeckDir), "복공직각방향");
}

// Applying the page stores what the grid shows: a wall chosen by its name stays that wall's key,
// on every side, so the analyses keep their walls.
TEST_F(SectionPage, ApplyKeepsEverySidesWall)
{
  struct Case
  {
    const char* name;
    double y0, y1;                        // the section's plan span across the pit at x = 15 m
    std::vector<const char*> shownBefore; // the wall column as the user leaves it before Apply
    std::vector<const char*> keysAfter;   // "A", "B" or "" (no wall) per side after Apply
  };
  const Case cases[] = {
      {"two-sided section", -2.0, 10.0, {"W 1", "W 2"}, {"A", "B"}},
      {"one-sided section", -2.0, 4.0, {"W 1"}, {"A"}},
      {"mixed: one side unlinked by the user", -2.0, 10.0, {"없음", "W 2"}, {"", "B"}},
      {"mixed: the walls chosen crosswise", -2.0, 10.0, {"W 2", "W 1"}, {"B", "A"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarMapSoilAnalysis& section = SyncNew(AddSectionPiece(15.0, c.y0, c.y1));
    Refresh();
    Page().m_Tab.SetCurSel(Page().m_Tab.GetItemCount() - 1);
    Page().OnTabSelchange(0, 0);
    CKsarDanmyun& danmyun = *section.GetDanmyun();
    ASSERT_EQ(danmyun.GetAnalysisSoilInfoSize(), static_cast<LONG>(c.shownBefore.size()));
    for (std::size_t i = 0; i < c.shownBefore.size(); ++i)
      Grid().SetTextMatrix(Page::kHeaderRows + static_cast<int>(i), Page::kColWall, c.shownBefore[i]);
    for (int nApply = 0; nApply < 2; ++nApply)
    {
      SCOPED_TRACE(nApply ? "applied again" : "applied once");
      m_user->Click(IDC_BUTTON_APPLY);
      for (std::size_t i = 0; i < c.keysAfter.size(); ++i)
      {
        const CString strKey = *c.keysAfter[i] == 'A'   ? m_pWallA->GetKey()
                               : *c.keysAfter[i] == 'B' ? m_pWallB->GetKey()
                                                        : CString();
        EXPECT_EQ(danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i))->GetGUID(), strKey) << "side " << i;
        EXPECT_EQ(Grid().GetTextMatrix(Page::kHeaderRows + static_cast<int>(i), Page::kColWall),
                  c.shownBefore[i]);
      }
    }
  }
}

TEST_F(SectionPage, APositionThatIsNoNumberIsRefusedAndNothingIsStored)
{
  Grid().SetTextMatrix(2, Page::kColName, "바뀐 이름");
  Grid().SetTextMatrix(3, Page::kColPos, "12a");
  Page().SetDataSave();
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  EXPECT_EQ(Danmyun().GetAnalysisSoilInfo(1)->m_dDistOnWall, 10000.0);
  EXPECT_NE(m_pSection->m_strSectionName, "바뀐 이름");
}

TEST_F(SectionPage, ARangeThatIsNotPositiveShowsAndStores2000)
{
  for (const double d : {0.0, -5.0})
  {
    m_pSection->m_dMaxRange = d;
    Page().OnTabSelchange(0, 0);
    EXPECT_EQ(m_pSection->m_dMaxRange, 2000.0);
    EXPECT_EQ(Page().m_dMaxRange, 2000.0);
  }
  m_user->SetText(IDC_FEMSEC_RANGE, "3500");
  m_user->KillFocus(IDC_FEMSEC_RANGE);
  EXPECT_EQ(m_pSection->m_dMaxRange, 3500.0);
}

TEST_F(SectionPage, ARebuildAsksBeforeItReplacesTheElasticInputs)
{
  m_pSection->GetElasticAnalySis(0)->m_dEmbedLength = 12345.0;
  Boxes().AddAnswer(IDNO);
  m_user->Click(IDC_FEMSEC_SETTING);
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_EQ(Boxes().Calls()[0].text, Page::kRebuildQuestion);
  EXPECT_EQ(Boxes().Calls()[0].caption, Page::kSettingCaption);
  EXPECT_EQ(m_pSection->GetElasticAnalySis(0)->m_dEmbedLength, 12345.0) << "No keeps the section";

  Boxes().AddAnswer(IDYES);
  m_user->Click(IDC_FEMSEC_SETTING);
  EXPECT_NE(m_pSection->GetElasticAnalySis(0)->m_dEmbedLength, 12345.0);
  EXPECT_EQ(Danmyun().GetAnalysisSoilInfoSize(), 2);
  EXPECT_EQ(m_pSection->GetGUID(), m_pPiece->GetKey()) << "the section keeps its own 3-D piece";
}

TEST_F(SectionPage, DecliningADirectionChangePutsTheOldDirectionBack)
{
  Boxes().AddAnswer(IDNO);
  GridUser().Edit(2, Page::kColDirection, "역방향");
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{Page::kRebuildQuestion});
  EXPECT_EQ(ReverseFlag(Danmyun()), 0);
  EXPECT_EQ(Grid().GetTextMatrix(2, Page::kColDirection), "정방향");

  Boxes().AddAnswer(IDYES);
  GridUser().Edit(2, Page::kColDirection, "역방향");
  EXPECT_EQ(ReverseFlag(Danmyun()), 1);
  EXPECT_EQ(Danmyun().GetAnalysisSoilInfo(0)->GetGUID(), m_pWallB->GetKey()) << "rebuilt from the other end";
}

TEST_F(SectionPage, ANewNameBecomesTheTabCaptionAndTheStemOfTheAnalyses)
{
  GridUser().Edit(2, Page::kColName, "B-B");
  EXPECT_EQ(Page().m_Tab.GetItemText(0), "B-B");
  EXPECT_EQ(m_pSection->GetElasticAnalySis(0)->m_strName, "B-B-1");
}

TEST_F(SectionPage, DeletingAsksFirstThenRemovesTheSectionAndItsTreeItem)
{
  CVxLtEntityItem* pGroup = Site().GetLtItemAt(kLtItemOutputSection);
  m_pPiece->SetLtName(m_pSection->m_strSectionName);
  Boxes().AddAnswer(IDNO);
  m_user->Click(IDC_FEMSEC_DELETE);
  EXPECT_EQ(Site().GetDesignSecSize(), 1);
  CString strQuestion;
  strQuestion.Format("선택된 단면(%s)과 해석 데이터를 삭제합니다. 계속하시겠습니까?",
                     static_cast<const char*>(m_pSection->m_strSectionName));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{strQuestion});

  Boxes().AddAnswer(IDYES);
  m_user->Click(IDC_FEMSEC_DELETE);
  EXPECT_EQ(Site().GetDesignSecSize(), 0);
  EXPECT_EQ(pGroup->GetChildItem(), nullptr);
  // The grid turns into the hint of how to make a section.
  ASSERT_EQ(Grid().GetRowCount(), 1);
  EXPECT_EQ(Grid().GetTextMatrix(0, 0), Page::kNoSectionHint);
  EXPECT_EQ(Page().m_Tab.GetItemCount(), 0);
}

// With the second section's tab picked, its rows are shown and the delete button deletes it.
TEST_F(SectionPage, ThePickedTabIsTheSectionShownAndDeleted)
{
  CKsarMapSoilAnalysis& second = SyncNew(AddSectionPiece(5.0, -2.0, 10.0));
  m_pSection->m_strSectionName = "A-A";
  second.m_strSectionName = "B-B";
  Refresh();
  ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, 1));
  EXPECT_EQ(Grid().GetTextMatrix(Page::kHeaderRows, Page::kColName), "B-B");
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_FEMSEC_DELETE));
  ASSERT_EQ(Site().GetDesignSecSize(), 1);
  EXPECT_EQ(Site().GetDesingSec(0)->m_strSectionName, "A-A");
  EXPECT_EQ(Grid().GetTextMatrix(Page::kHeaderRows, Page::kColName), "A-A");
}

TEST_F(SectionPage, WithoutASectionTheSettingButtonSaysSo)
{
  Site().RemoveDesignSec(m_pSection->GetKey());
  Refresh();
  ASSERT_EQ(Grid().GetRowCount(), 1);
  EXPECT_EQ(Grid().GetColumnCount(), 1);
  EXPECT_EQ(Grid().GetTextMatrix(0, 0), Page::kNoSectionHint);
  m_user->Click(IDC_FEMSEC_SETTING);
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_EQ(Boxes().Calls()[0].text, Page::kNoSectionMessage);
  EXPECT_EQ(Boxes().Calls()[0].caption, Page::kSettingCaption);
}

TEST_F(SectionPage, TheBottomPointsLieAThirdAndTwoThirdsAlongWallsOfTenMetresOrMore)
{
  m_user->Click(IDC_FEMSEC_EXCAV);
  for (const CKsarRetainingWall* pWall : {m_pWallA, m_pWallB})
  {
    CVectorArray& points = const_cast<CKsarRetainingWall*>(pWall)->GetArrExcavePoint();
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_NEAR(points[0].z, 2.0, 1e-9) << "on the designed surface";
  }
  // 20 m walls, 0.2 L = 4 m into the pit: the points of wall A at (20 - 20/3, 4) and (20 - 40/3, 4).
  EXPECT_NEAR(m_pWallA->GetArrExcavePoint()[0].x, 20.0 - 20.0 / 3.0, 1e-9);
  EXPECT_NEAR(m_pWallA->GetArrExcavePoint()[0].y, 4.0, 1e-9);
}

// The page's drawing: the cross-section through the seam and, with "위치도", the location plan
// framed above it, its right end at the section's.
TEST_F(SectionPage, TheViewShowsTheSectionAndItsLocationPlan)
{
  const CString level = AddLevel(7.5);
  const CKsarWale* pWaleA = AddWale(level, *m_pWallA);
  const CKsarWale* pWaleB = AddWale(level, *m_pWallB);
  AddStrut(level, *pWaleA, *pWaleB, CVector(10.0, 0.2, 7.5), CVector(10.0, 7.8, 7.5));
  Page().SyncAnalysisData(m_pPiece, 0);
  std::vector<CDrawingEntryCall> calls;
  drawing_entry::SetTestLog(&calls);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 600, 400), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  Page().SetView(&view);
  for (const int bPlan : {0, 1})
  {
    calls.clear();
    Page().m_bPlan = bPlan;
    Page().DrawInputSkedraView(TRUE);
    ASSERT_EQ(calls.size(), bPlan ? 2u : 1u);
    EXPECT_EQ(calls[0].strName, "DrawAnalysisCrossSection");
    EXPECT_EQ(calls[0].numbers, (std::vector<double>{0, 0, 0}));
  }
  EXPECT_EQ(calls[1].strName, "DrawAnalysisLocationPlan");
  const CSkedra& canvas = *view.GetSkedra();
  ASSERT_FALSE(canvas.IsExtEmpty());
  // Without the plan the canvas holds the section alone; the plan adds its frame above it.
  Page().m_bPlan = 0;
  Page().DrawInputSkedraView(TRUE);
  const CDRect section = canvas.GetExtRect();
  Page().m_bPlan = 1;
  Page().DrawInputSkedraView(TRUE);
  const CDRect both = canvas.GetExtRect();
  EXPECT_GT(both.bottom, section.bottom + 1000.0) << "the plan stands above the section";
  EXPECT_NEAR(both.right, section.right, 1e-6) << "the framed plan ends where the section ends";
  Page().SetView(nullptr);
  drawing_entry::SetTestLog(nullptr);
}

// The 3-D section command in its headless form: points given, the piece placed under the site's
// output-section item, its section built and named, the count reported.
TEST_F(SectionPage, TheSectionCommandPlacesAPieceAndBuildsItsSection)
{
  Manage().SetTemp(&Site());
  auto* pAction = dynamic_cast<CCmdActDesignSec*>(Manage().CreateAction(kCmdActionDesignSec, 0));
  ASSERT_NE(pAction, nullptr);
  pAction->SetPoints(CVector(5, -2, 0), CVector(5, 10, 0));
  pAction->SetElevations(12.0, -20.0);
  ASSERT_TRUE(Manage().RunAction(pAction, "DesignSec"));
  ASSERT_EQ(Site().GetDesignSecSize(), 2);
  const CKsarMapSoilAnalysis& added = *Site().GetDesingSec(1);
  EXPECT_EQ(added.GetDanmyun()->GetAnalysisSoilInfoSize(), 2);
  const CVxEntityObj* pPiece = Manage().GetEtt(added.GetGUID());
  ASSERT_NE(pPiece, nullptr);
  EXPECT_EQ(pPiece->GetLtName(), added.m_strSectionName);
  EXPECT_EQ(pPiece->GetParentItem(), Site().GetLtItemAt(kLtItemOutputSection));
  CString strMessage;
  strMessage.Format(CString(Page::kAddedMessage), 1);
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{strMessage});
  EXPECT_EQ(Page().m_Tab.GetItemCount(), 2);
}

// A section drawn beside the pit crosses no wall: it is refused with its reason, leaves no section,
// no piece and no history step behind, and the count message does not come.
TEST_F(SectionPage, ASectionThatCrossesNoWallIsRefused)
{
  Manage().SetTemp(&Site());
  const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
  auto* pAction = dynamic_cast<CCmdActDesignSec*>(Manage().CreateAction(kCmdActionDesignSec, 0));
  ASSERT_NE(pAction, nullptr);
  pAction->SetPoints(CVector(40, -2, 0), CVector(40, 10, 0)); // the walls run from x 0 to 20
  pAction->SetElevations(12.0, -20.0);
  Manage().RunAction(pAction, "DesignSec");
  EXPECT_EQ(Site().GetDesignSecSize(), 1) << "the fixture's own section only";
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{Page::kCrossesNoWallMessage});
  const CVxLtEntityItem* pGroup = Site().GetLtItemAt(kLtItemOutputSection);
  int nPieces = 0;
  for (const CVxLtEntityItem* p = pGroup->GetChildItem(); p; p = p->GetNextSiblingItem())
    ++nPieces;
  EXPECT_EQ(nPieces, 1) << "the refused piece was taken out again";
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps);
  EXPECT_EQ(Page().m_Tab.GetItemCount(), 1);
}

// Sections placed one after another each get a name of their own, the next free number after the
// site's name, so their analyses and report files do not collide.
TEST_F(SectionPage, PlacedSectionsGetNamesOfTheirOwn)
{
  Manage().SetTemp(&Site());
  for (double x : {5.0, 6.0})
  {
    auto* pAction = dynamic_cast<CCmdActDesignSec*>(Manage().CreateAction(kCmdActionDesignSec, 0));
    ASSERT_NE(pAction, nullptr);
    pAction->SetPoints(CVector(x, -2, 0), CVector(x, 10, 0));
    pAction->SetElevations(12.0, -20.0);
    ASSERT_TRUE(Manage().RunAction(pAction, "DesignSec"));
  }
  ASSERT_EQ(Site().GetDesignSecSize(), 3);
  std::set<CString> names;
  for (LONG i = 0; i < 3; ++i)
    names.insert(Site().GetDesingSec(i)->m_strSectionName);
  EXPECT_EQ(names.size(), 3u);
  // The fixture's own section holds "-1": the placed ones take the numbers after it.
  const CString strSite = Site().m_strTempName;
  ASSERT_EQ(Site().GetDesingSec(0)->m_strSectionName, strSite + "-1");
  EXPECT_EQ(Site().GetDesingSec(1)->m_strSectionName, strSite + "-2");
  EXPECT_EQ(Site().GetDesingSec(2)->m_strSectionName, strSite + "-3");
}

TEST_F(SectionPage, ThePageStartsTheCommandBetweenTheGroundAndBelowTheBottom)
{
  Page().ExecuteActionAA();
  auto* pAction = dynamic_cast<CCmdActDesignSec*>(Manage().GetCurAction());
  ASSERT_NE(pAction, nullptr);
  EXPECT_EQ(pAction->GetTop(), 12.0) << "the ground at 10 m + 2 m";
  EXPECT_EQ(pAction->GetBottom(), -18.0) << "the bottom at 2 m - 20 m";
  // Picked in the view: a second pick on the first point is asked again.
  CCmdInputRouter& router = m_project.Orbent().GetCmdInput();
  router.OnPickPoint(CVector(15, -2, 0), 0);
  router.OnPickPoint(CVector(15, -2, 3), 0);
  EXPECT_EQ(Manage().GetCurAction(), pAction);
  EXPECT_EQ(Site().GetDesignSecSize(), 1);
  router.OnPickPoint(CVector(15, 10, 0), 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Site().GetDesignSecSize(), 2);
  EXPECT_EQ(Boxes().Calls().size(), 1u);
}

TEST_F(SectionPage, TheCommandTakesItsPointsFromThe3DViewsInput)
{
  // What the 3-D view passes on: a point typed at the prompt, then a point picked in the view.
  Page().ExecuteActionAA();
  CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
  EXPECT_TRUE(input.OnCommandText("15,-2"));
  EXPECT_EQ(Site().GetDesignSecSize(), 1) << "one point is not a section yet";
  input.OnPickPoint(CVector(15, 10, 0), 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Site().GetDesignSecSize(), 2);
  EXPECT_EQ(Site().GetDesingSec(1)->GetDanmyun()->GetAnalysisSoilInfoSize(), 2) << "synced through the page";
  EXPECT_EQ(Page().m_Tab.GetItemCount(), 2);
}

// A first point typed far outside the site is refused and the prompt stays. The site's plan box is
// the natural ground's square, x -10 to 30 m and y -10 to 20 m (40 by 30 m), so its reach is 40 m
// round it: x -50 to 70 m, y -50 to 60 m. A section typed in mm lies kilometres away.
TEST_F(SectionPage, ATypedPointOutsideTheSitesReachIsRefusedAndThePromptStays)
{
  struct Case
  {
    const char* name;
    const char* text;
    bool bTaken;
  };
  // A section placed widens the site: the refused cases come first, the one at the reach's edge
  // last.
  const Case kCases[] = {
      {"typed in mm", "15000,-2000", false},
      {"just beyond the reach in x", "70.1,-2", false},
      {"just beyond the reach in y", "15,-50.1", false},
      {"inside the site", "15,-2", true},
      {"inside the reach", "15,-49.9", true},
  };
  CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    Page().ExecuteActionAA();
    auto* pAction = dynamic_cast<CCmdActDesignSec*>(Manage().GetCurAction());
    ASSERT_NE(pAction, nullptr);
    m_project.MainWindow().Clear();
    EXPECT_TRUE(input.OnCommandText(c.text)) << "the prompt takes the line either way";
    const std::vector<CString>& log = m_project.MainWindow().Texts();
    ASSERT_FALSE(log.empty());
    if (c.bTaken)
      EXPECT_NE(log.back(), kTypedPointOffSite);
    else
      EXPECT_EQ(log.back(), kTypedPointOffSite);
    // The second point shows whether the first was taken: a section needs two.
    input.OnPickPoint(CVector(15, 10, 0), 0);
    EXPECT_EQ(Manage().GetCurAction() == pAction, !c.bTaken) << "a refused point leaves the prompt waiting";
    if (Manage().GetCurAction())
      input.OnCancel();
  }
  EXPECT_EQ(Site().GetDesignSecSize(), 3) << "the fixture's section and the two taken";
}

TEST_F(SectionPage, ADoubleClickOnTheTabsOpensTheSettingPopupOfTheSection)
{
  MSG msg{};
  msg.hwnd = Page().m_Tab.GetSafeHwnd();
  msg.message = WM_LBUTTONDBLCLK;
  EXPECT_TRUE(Page().PreTranslateMessage(&msg));
  ASSERT_NE(Page().m_dlgSetting.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(Page().m_dlgSetting.IsWindowVisible());
  EXPECT_EQ(Page().m_dlgSetting.m_nSection, 0);
  EXPECT_EQ(Page().m_dlgSetting.m_cbSection.GetCount(), 1);
  Page().SetDlgDestoryData();
  EXPECT_FALSE(Page().m_dlgSetting.IsWindowVisible());
}

} // namespace
