// The road of a new small project through the pages, shared by the road tests and their display
// test: the quick-input wizard of the site list page, a design section placed by the section page's
// command, the deck laid through the deck pages, and the calculation workbook of the results.
#pragma once

#include "InputTestProject.h"
#include "WizardPit.h"

#include "ExcavationStage/ExcavationAnalysisRunner.h"
#include "ExcavationStage/InputFemExcavation.h"
#include "Samples/SampleRecords.h"

#include "AnalysisResult/AnalysisResultRows.h"
#include "StructureLayout/InputLayoutMidPile.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Driver/AnalysisTarget.h"
#include "Driver/KsarCalcStd.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcMidPile.h"
#include "Support/KsarCalcStrut.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLinning.h"
#include "DeckDesign/InputFemBokgong.h"
#include "StructureLayout/Deck/InputLiningBearingBeam.h"
#include "StructureLayout/Deck/InputLiningDeckMembers.h"
#include "StructureLayout/Deck/InputLiningMainGirder.h"
#include "StructureLayout/Deck/InputLiningZone.h"
#include "Command/MemberEttKinds.h"
#include "Generator/OutDesignReport.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutDesignStd.h"
#include "Resources/TemplateLayout.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "MessageBox.h"
#include "ProgramFolders.h"
#include "TempDir.h"
#include "Control/XLControl.h"
#include "Grid/GridDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <span>

inline constexpr UINT kSiteListPage = 12007;
inline constexpr UINT kExcavationPage = 12052;
inline constexpr UINT kDeckZonePage = 12020, kBearingBeamPage = 12021, kGirderPage = 12022,
                      kDeckPilePage = 12025;
inline constexpr UINT kDeckDesignPage = 12051;
inline constexpr UINT kSidePileLayoutPage = 12012, kStrutMidPilePage = 12017, kWallTypePage = 12069,
                      kBearingTypePage = 12083;

class CWizardRoad
{
public:
  CWizardRoad()
  {
    SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
    m_project.WireModelToCommands();
    m_project.MainWindow().SetShellDeletion(true);
    m_project.Document().m_strPath = m_dir.File("작은 현장.nvk").c_str();
  }
  ~CWizardRoad() { SetResourceFolder(nullptr); }
  CWizardRoad(const CWizardRoad&) = delete;
  CWizardRoad& operator=(const CWizardRoad&) = delete;

  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CRecordingMessageBox& Boxes() { return *m_pBoxes; }

  void BuildSiteByWizard() { BuildTwoSidedPitByWizard(m_project); }
  void PlaceSectionByCommand() { PlaceSectionAcrossPit(m_project); }

  // A pick of the 3-D view's prompt on the entity at the point, as a click there gives it.
  void Pick(CVxEntityObj& ett, const CVector& at)
  {
    CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
    input.OnPickPoint(at, 0);
    input.OnPickEntity(&ett, 0);
  }
  void Return() { m_project.Orbent().GetCmdInput().OnKey(0x0D); }

  // The deck over the wizard's pit as a user lays it: "복공 전체 설치" on the deck-zone page, the
  // bearing-beam page's recommendation (a beam along each wall) and one beam more typed along the
  // pit's centre line, girders by "권고안(BB)" between the three beams picked, and deck middle piles
  // under the centre beam picked at y = -6, -2, 2 and 6 m. pick(entity, point) is the user's click
  // on the entity at the point; Return ends each picking prompt.
  void LayDeckWithMiddlePiles(const std::function<void(CVxEntityObj&, const CVector&)>& pick)
  {
    CDialogDriver zone = m_project.Open(kDeckZonePage);
    ASSERT_TRUE(zone.Click(IDC_LININGZONE_CREATE_ALL));
    ASSERT_EQ(Site().m_mapLinning.GetCount(), 1);
    CKsarLinning& deck = Deck();

    Boxes().AddAnswer(IDYES);
    CDialogDriver beams = m_project.Open(kBearingBeamPage);
    ASSERT_TRUE(beams.Click(IDC_BUTTON_DEFAULT));
    ASSERT_EQ(deck.GetBearingSize(), 2) << "a beam along each wall";
    ASSERT_TRUE(beams.Click(IDC_BEARING_MANUAL));
    CCmdInputRouter& input = m_project.Orbent().GetCmdInput();
    EXPECT_TRUE(input.OnCommandText("0,-10"));
    EXPECT_TRUE(input.OnCommandText("0,10"));
    const std::vector<CVxEntityObj*> beamEtts = EntitiesOf(kEttKindBearingBeam);
    ASSERT_EQ(beamEtts.size(), 3u) << "and one along the centre line";

    CDialogDriver girders = m_project.Open(kGirderPage);
    ASSERT_TRUE(girders.Click(IDC_GIRDER_ACTION_BB));
    for (CVxEntityObj* pBeam : beamEtts)
      pick(*pBeam, pBeam->GetPositionStt() * 0.7 + pBeam->GetPositionEnd() * 0.3);
    Return();
    ASSERT_GT(deck.GetMainGirderSize(), 0) << "girders between the beams";

    CVxEntityObj* pCentre = nullptr;
    for (CVxEntityObj* pBeam : beamEtts)
      if (std::fabs(pBeam->GetPositionStt().x) < 1.0)
        pCentre = pBeam;
    ASSERT_NE(pCentre, nullptr);
    m_project.Open(kDeckPilePage);
    m_project.Input().GetDialogAs<CInputLiningMidPile>(kDeckPilePage)->ExecuteActionAA();
    // On the beam's flange, right of its axis.
    for (double y : {-6.0, -2.0, 2.0, 6.0})
      pick(*pCentre, CVector(pCentre->GetPositionStt().x + 0.07, y, pCentre->GetPositionStt().z));
    Return();
    ASSERT_EQ(deck.GetMidPileSize(), 4) << "four piles under the centre beam";
  }
  // A third strut level by the quick input, applied again before anything was refined: levels
  // 1.5, 2.5 and 2.5 m apart (1.5, 4.0 and 6.5 m down, the bottom 1.5 m below the last); Yes to the
  // question naming what it builds anew.
  void AddThirdStrutLevelByWizard()
  {
    CDialogDriver list = m_project.Open(kSiteListPage);
    CGridDriver levels = list.Grid(IDC_INPUT_GRID3);
    ASSERT_TRUE(levels.Edit(1, 1, "3단"));
    ASSERT_TRUE(levels.Edit(1, 2, "1.5"));
    ASSERT_TRUE(levels.Edit(1, 3, "2.5"));
    ASSERT_TRUE(levels.Edit(1, 4, "2.5"));
    Boxes().AddAnswer(IDYES);
    ASSERT_TRUE(list.Click(IDC_BUTTON_APPLY));
    ASSERT_EQ(Site().GetSizeDataSppStep(), 3);
  }

  // Strut middle piles as a user places them on the middle-pile page: the automatic spacing typed
  // as half a strut (11.45 m between the wales' faces, so one pile at each strut's middle), then
  // "권고안(BB)", each strut of the top level picked at its middle as it is seen in plan, and Return.
  // One pile stands under each crossing line of struts: nine, through all three levels.
  void PlaceStrutMiddlePiles(const std::function<void(CVxEntityObj&, const CVector&)>& pick)
  {
    CDialogDriver page = m_project.Open(kStrutMidPilePage);
    ASSERT_TRUE(page.SetText(IDC_MIDPILE_SPACING, "5725"));
    ASSERT_TRUE(page.KillFocus(IDC_MIDPILE_SPACING));
    ASSERT_DOUBLE_EQ(Site().m_dMidPileAutoSpacing, 5725.0);
    ASSERT_TRUE(page.Click(IDC_INPUT_BUTTON_BB));
    std::vector<CVxEntityObj*> struts = EntitiesOf(kEttKindStrut);
    ASSERT_EQ(struts.size(), 27u);
    double dTop = struts.front()->GetPositionStt().z;
    for (const CVxEntityObj* p : struts)
      dTop = std::max(dTop, p->GetPositionStt().z);
    for (CVxEntityObj* p : struts)
      if (std::fabs(p->GetPositionStt().z - dTop) < 1e-6)
        pick(*p, (p->GetPositionStt() + p->GetPositionEnd()) * 0.5);
    Return();
    ASSERT_EQ(Site().m_mapTMidPile.GetCount(), 9);
  }

  // What an engineer changes on the pages after the first run's N.G: side piles H-350 at 1.5 m,
  // embedded 4.5 m and built again in 3-D; timber lagging 150 mm thick; the embedment analysed
  // 4.5 m on both sides; the bearing beams' section H-588 for the shear the centre beam carries
  // from two girder spans.
  void RefineMembers()
  {
    CDialogDriver piles = m_project.Open(kSidePileLayoutPage);
    CGridDriver pileGrid = piles.Grid(IDC_INPUT_GRID);
    for (int r : {2, 3})
    {
      ASSERT_TRUE(pileGrid.Edit(r, 1, "H-350x350x12x19"));
      ASSERT_TRUE(pileGrid.Edit(r, 2, "1500"));
      ASSERT_TRUE(pileGrid.Edit(r, 4, "4500"));
      ASSERT_TRUE(pileGrid.Check(r, 5)) << "3D 적용";
    }
    ASSERT_TRUE(piles.Click(IDC_BUTTON_APPLY));
    CDialogDriver wallType = m_project.Open(kWallTypePage);
    ASSERT_TRUE(wallType.Grid(IDC_INPUT_GRID).Edit(1, 4, "0.15"));
    CDialogDriver excavation = m_project.Open(kExcavationPage);
    for (int r : {1, 2})
      ASSERT_TRUE(excavation.Grid(IDC_FEM_ANALYSIS_LIST).Edit(r, CInputFemExcavation::kColEmbed, "4500"));
    CDialogDriver bearingType = m_project.Open(kBearingTypePage);
    ASSERT_TRUE(bearingType.Grid(IDC_INPUT_GRID).Edit(1, 0, "H-588x300x12x20"));
  }

  // "해석 자동실행 (전체)" on the excavation page, then the deck design page's 권고안 and 전체 계산.
  void RunAndDesignTheDeck()
  {
    {
      CDialogDriver excavation = m_project.Open(kExcavationPage);
      ASSERT_TRUE(excavation.Click(IDC_FEM_RUN));
    }
    Boxes().AddAnswer(IDYES);
    CDialogDriver design = m_project.Open(kDeckDesignPage);
    ASSERT_TRUE(design.Click(IDC_DECK_RECOMMEND));
    ASSERT_TRUE(design.Click(IDC_DECK_CALC_ALL));
  }

  // The excavation page's verdict of each side (the analysis list's check column).
  std::vector<CString> SideVerdicts()
  {
    m_project.Open(kExcavationPage);
    const auto& list = m_project.Input().GetDialogAs<CInputFemExcavation>(kExcavationPage)->m_GridSection;
    std::vector<CString> verdicts;
    for (int r = 1; r < list.GetRowCount(); ++r)
      verdicts.push_back(list.GetTextMatrix(r, CInputFemExcavation::kColCheck));
    return verdicts;
  }

  // Every check of side g passes: each row of its result summary (walls and supports) O.K and none
  // "검토 불가", each strut middle pile of its section judged O.K, and each girder, bearing beam
  // and deck middle pile of its deck judged O.K.
  void ExpectEveryCheckPasses(LONG g)
  {
    SCOPED_TRACE(g);
    CKsarCalcStd calc;
    calc.m_pDBDataStd = &m_project.Project().Catalogue();
    CAnalysisTarget target;
    CString strWhy;
    ASSERT_TRUE(FindAnalysisTarget(&m_project.Root(), 0, g, FALSE, target, strWhy)) << strWhy.str();
    calc.PointAt(&m_project.Root(), 0, g);
    calc.CalculateAll(0);
    std::size_t nRows = 0;
    for (const CResultTable& table : {BuildWallRows(calc), BuildSupportRows(calc)})
      for (const CResultRow& row : table.arrRow)
      {
        ++nRows;
        EXPECT_TRUE(row.bPass && row.strVerdict == "O.K")
            << row.strLabel.str() << " " << row.strItem.str() << ": " << row.strActing.str() << " / "
            << row.strAllow.str() << " " << row.strVerdict.str();
      }
    EXPECT_GT(nRows, 10u) << "the side piles, lagging, struts and wales";
    ASSERT_GT(calc.m_arrCalcMidPile.GetSize(), 0) << "the strut middle pile the section cuts";
    for (INT_PTR i = 0; i < calc.m_arrCalcMidPile.GetSize(); ++i)
    {
      const auto& pile = *static_cast<CKsarCalcMidPile*>(calc.m_arrCalcMidPile[i]);
      EXPECT_TRUE(pile.IsChecked()) << pile.m_strReason.str();
      EXPECT_TRUE(pile.IsMidPileOk());
    }
    const auto passes = [](const std::vector<CString>& verdicts)
    {
      return !verdicts.empty() && std::all_of(verdicts.begin(), verdicts.end(),
                                              [](const CString& s) { return s.Find("O.K") >= 0; });
    };
    ExpectDeckChecksJudged(calc);
    for (INT_PTR i = 0; i < calc.m_arrCalcJuHyeung.GetSize(); ++i)
    {
      const auto& girder = *static_cast<CKsarCalcJuHyeung*>(calc.m_arrCalcJuHyeung[i]);
      EXPECT_EQ(girder.m_strResult, "OK");
      EXPECT_TRUE(passes(girder.GetVerdicts())) << "girder " << i;
    }
    for (INT_PTR i = 0; i < calc.m_arrCalcBearingBeam.GetSize(); ++i)
      EXPECT_TRUE(passes(static_cast<CKsarCalcBearingBeam*>(calc.m_arrCalcBearingBeam[i])->GetVerdicts()))
          << "bearing beam " << i;
    for (INT_PTR i = 0; i < calc.m_arrCalcBokgongMid.GetSize(); ++i)
    {
      const auto& pile = *static_cast<CKsarCalcBokgongMid*>(calc.m_arrCalcBokgongMid[i]);
      EXPECT_EQ(pile.m_strResult, "OK");
      EXPECT_TRUE(passes(pile.GetVerdicts())) << "deck middle pile " << i;
    }
  }

  CKsarLinning& Deck() { return *static_cast<CKsarLinning*>(Site().m_mapLinning.PGetFirstAssoc()->value); }

  // Each deck check the driver ran computed and judged: a verdict and no reason why it could not be.
  static void ExpectDeckChecksJudged(const CKsarCalcStd& calc)
  {
    const auto judged = [](const CString& strVerdict) { return strVerdict == "OK" || strVerdict == "NG"; };
    ASSERT_EQ(calc.m_arrCalcJuHyeung.GetSize(), 2);
    for (INT_PTR i = 0; i < calc.m_arrCalcJuHyeung.GetSize(); ++i)
    {
      const auto& girder = *static_cast<CKsarCalcJuHyeung*>(calc.m_arrCalcJuHyeung[i]);
      EXPECT_TRUE(girder.m_strReason.IsEmpty()) << girder.m_strReason.str();
      EXPECT_TRUE(judged(girder.m_strResult)) << girder.m_strResult.str();
    }
    ASSERT_GT(calc.m_arrCalcBearingBeam.GetSize(), 0);
    for (INT_PTR i = 0; i < calc.m_arrCalcBearingBeam.GetSize(); ++i)
    {
      const auto& bearing = *static_cast<CKsarCalcBearingBeam*>(calc.m_arrCalcBearingBeam[i]);
      EXPECT_TRUE(bearing.m_strReason.IsEmpty()) << bearing.m_strReason.str();
      EXPECT_FALSE(bearing.GetVerdicts().empty());
    }
    ASSERT_GT(calc.m_arrCalcBokgongMid.GetSize(), 0);
    for (INT_PTR i = 0; i < calc.m_arrCalcBokgongMid.GetSize(); ++i)
    {
      const auto& pile = *static_cast<CKsarCalcBokgongMid*>(calc.m_arrCalcBokgongMid[i]);
      EXPECT_TRUE(pile.m_strReason.IsEmpty()) << pile.m_strReason.str();
      EXPECT_TRUE(judged(pile.m_strResult)) << pile.m_strResult.str();
    }
  }

  // The calculation workbook of the first side written through calc, as the output dialog writes
  // it, into xl (a workbook of its own when null); a message of the report fails the test.
  void WriteWorkbook(CKsarCalcStd& calc, CXLControl* pXl = nullptr)
  {
    calc.m_pDBDataStd = &m_project.Project().Catalogue();
    CKsarOutDesignStd report;
    report.m_pDataStd = &m_project.Root();
    report.m_pDBDataStd = &m_project.Project().Catalogue();
    report.m_pCalcStd = &calc;
    report.m_pDoc = &m_project.Document();
    report.m_nTmpObj = 0;
    CXLControl own;
    CXLControl& xl = pXl ? *pXl : own;
    xl.NewXL();
    ASSERT_EQ(report.m_pReport->MakeDesignReport(&xl, report.GetAnalysis(0), 0),
              EDesignReportResult::Written);
    for (INT_PTR i = 0; i < report.m_pReport->GetMessages().GetSize(); ++i)
      ADD_FAILURE() << report.m_pReport->GetMessages()[i].str();
  }
  std::vector<CVxEntityObj*> EntitiesOf(VxEttKind kind)
  {
    CPtrArray etts;
    m_project.Input().GetManage()->GetEttsOfKind(kind, etts);
    std::vector<CVxEntityObj*> out;
    for (INT_PTR i = 0; i < etts.GetSize(); ++i)
      out.push_back(static_cast<CVxEntityObj*>(etts[i]));
    return out;
  }

  CInputTestProject& Project() { return m_project; }

protected:
  ksar::test::TempDir m_dir;
  CRecordingMessageBox* m_pBoxes = new CRecordingMessageBox;
  CScopedMessageBoxService m_boxes{std::unique_ptr<CRecordingMessageBox>(m_pBoxes)};
  CInputTestProject m_project{0};
};
