// The sample projects the build makes: each opens with its site, walls, levels and supports, every
// member entity linked to its member and drawn, and stored again by the program it keeps its bytes;
// the subway-station sample with its road deck, cut by its design section; every side of every design
// section with the results of its analysis, its calculation workbook written with no run.
#include "Document/KsarDoc.h"

#include "Command/Actions/CmdActCheck.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"

#include "ExcavationStage/ExcavationRunEverySide.h"
#include "Generator/OutDesignReport.h"
#include "Root/KsarOutDesignStd.h"

#include "Control/WorkbookJob.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Driver/KsarCalcStd.h"
#include "Control/XLControl.h"
#include "Viewer/WmfViewerDlg.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Samples/SampleDeck.h"
#include "Samples/SampleRecords.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/DeckPileBracing.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"

#include "BoringData.h"
#include "FileBytes.h"

#include "MessageBox.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
std::string Bytes(const std::string& strPath)
{
  std::string bytes;
  int nOsError = 0;
  EXPECT_TRUE(ksar::core::ReadFileBytes(strPath, 64u << 20, bytes, nOsError)) << strPath;
  return bytes;
}

// How many entities of the kind the manager holds, each of them drawn (non-empty render data).
int CountDrawn(const CCmdManage& manage, VxEttKind kind)
{
  CPtrList list;
  manage.GetRootItem()->GetListEntitiesBelow(list);
  int nDrawn = 0;
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    const auto* pEtt = static_cast<const CVxEntityObj*>(list.GetNext(pos));
    CVxRenderData data;
    pEtt->GetRenderData(data);
    nDrawn += pEtt->GetEttKind() == kind && !data.IsEmpty() ? 1 : 0;
  }
  return nDrawn;
}
} // namespace

TEST(SampleProjects, EachOpensWithItsSupportsAndStoresTheSameBytesAgain)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir dir;
  for (const samples::CSampleSite& c : samples::GetSampleSites())
  {
    SCOPED_TRACE(c.pszProject);
    const BOOL bAnchors = c.levels.front().nKind == samples::kAnchor;
    const std::string strSample = std::string(KSAR_SAMPLE_DIR) + "/" + c.pszFile + ".nvk";
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(strSample.c_str()));
    const CKsarDataStd& root = *doc.m_pDataStd;
    EXPECT_EQ(root.m_strProject[0], c.pszProject);
    ASSERT_EQ(root.GetTempObjSize(), 1);
    const CKsarObj& site = *root.GetTempObj(0);
    EXPECT_GT(site.GetRetainingWallSize(), 0);
    ASSERT_EQ(site.GetSizeDataSppStep(), static_cast<LONG>(c.levels.size()));
    for (LONG k = 0; k < static_cast<LONG>(c.levels.size()); ++k)
    {
      const CKsarSppStep& level = *site.GetDataSppStep(k);
      const LONG nKind = c.levels[static_cast<std::size_t>(k)].nKind;
      EXPECT_GT(nKind == samples::kAnchor  ? level.GetSizeDataEarthAnchor()
                : nKind == samples::kRaker ? level.GetSizeDataRaker()
                                           : level.GetSizeDataStrut(),
                0)
          << "level " << k;
    }
    EXPECT_GT(root.GetGeoColSecCount(), 0);
    // The quick-input record passes the check the site list page makes on Next, Prev and Apply, and
    // its ground runs from soil into rock.
    CKsarEasyBaseTempConst& record = *site.GetEasyBaseTempConst();
    CString strMessage;
    EXPECT_TRUE(record.IsDataCheck(strMessage)) << strMessage.GetString();
    const CKsarGeologicColSec& column = *record.GetGeoColSec();
    ASSERT_GT(column.GetSizeBoring(), 1);
    EXPECT_EQ(column.GetBoringDataEx()->GetBoringByIndex(0)->m_nType, 0);
    EXPECT_GT(column.GetBoringDataEx()->GetBoringByIndex(column.GetSizeBoring() - 1)->m_nType, 0);
    // Every member entity found its member, and the walls, wales and supports are drawn.
    const CCmdManage& manage = *doc.m_pOrbentStd->GetCmdManage();
    EXPECT_EQ(CountSmartWithoutMember(manage), 0);
    EXPECT_GT(CountDrawn(manage, kEttKindWallSegment), 0);
    EXPECT_GT(CountDrawn(manage, kEttKindWale), 0);
    EXPECT_GT(CountDrawn(manage, bAnchors ? kEttKindEarthAnchor : kEttKindStrut), 0);
    EXPECT_EQ(CountDrawn(manage, kEttKindRaker) > 0, samples::HasSampleRakers(c) != FALSE);
    // Stored, opened and stored again, the project keeps its bytes.
    const std::string strOnce = dir.File("once.nvk");
    const std::string strTwice = dir.File("twice.nvk");
    ASSERT_TRUE(doc.OnSaveDocument(strOnce.c_str()));
    CKsarDoc again;
    ASSERT_TRUE(again.OnOpenDocument(strOnce.c_str()));
    EXPECT_EQ(CountSmartWithoutMember(*again.m_pOrbentStd->GetCmdManage()), 0);
    ASSERT_TRUE(again.OnSaveDocument(strTwice.c_str()));
    EXPECT_TRUE(Bytes(strOnce) == Bytes(strTwice)) << "storing the opened sample again changed it";
  }
}

// The subway station's deck over its 40 x 22 m pit, counted by hand from its layout: bearing beams
// along the two walls and at x = -5.5, 0 and 5.5 (from y = -19 to 19), giving four bays; I-700 girders
// at their type's 2.0 m from the start of the stations both beams of a bay share (y = -19 to 19): y =
// -17, -15, ... 17 in every bay (a station at 19 would stand past the inner beams' end), 4 x 18 = 72;
// between each neighbouring pair of a bay a row of 750 mm deck plates and one bracing: 4 x 17 = 68
// rows and bracings; the rows of the outer bays run along 5.9 m girders, ceil(5.9 / 0.75) = 8 plates,
// those of the inner bays along 6.1 m, ceil(6.1 / 0.75) = 9: 17 x 8 + 17 x 9 + 17 x 9 + 17 x 8 = 578
// plates; 8 deck middle piles on each inner beam, 3 x 8 = 24.
TEST(SampleProjects, TheSubwayStationCarriesItsRoadDeckIntoItsDesignSection)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  int nDecks = 0;
  for (const samples::CSampleSite& c : samples::GetSampleSites())
  {
    if (!samples::HasSampleDeck(c))
      continue;
    SCOPED_TRACE(c.pszProject);
    ++nDecks;
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/" + c.pszFile + ".nvk").c_str()));
    const CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
    ASSERT_EQ(site.GetBokgongSize(), 1);
    const CKsarLinning& deck = *site.GetLining(site.GetLiningFirstKey());
    EXPECT_EQ(deck.GetBearingSize(), 5);
    EXPECT_EQ(deck.GetMainGirderSize(), 72);
    EXPECT_EQ(deck.GetLinningBoardSize(), 578);
    EXPECT_EQ(deck.GetGirderBracingSize(), 68);
    EXPECT_EQ(deck.GetMidPileSize(), 24);
    const CCmdManage& manage = *doc.m_pOrbentStd->GetCmdManage();
    EXPECT_EQ(CountDrawn(manage, kEttKindBearingBeam), 5);
    EXPECT_EQ(CountDrawn(manage, kEttKindMainGirder), 72);
    EXPECT_EQ(CountDrawn(manage, kEttKindDeckPlate), 578);
    EXPECT_EQ(CountDrawn(manage, kEttKindGirderBracing), 68);
    EXPECT_EQ(CountDrawn(manage, kEttKindDeckMidPile), 24);
    // The DB-24 truck: 43.2 tonf.
    EXPECT_DOUBLE_EQ(deck.GetLoadVehicle(), 43.2);
    EXPECT_EQ(deck.GetVehicleClass(), 0);

    // Each design section cuts the deck: the girder nearest it in each of the four bays, the pile
    // nearest it on each inner beam (y = 2.5, on a strut line), 5.0 m from that beam's next pile.
    // The six strut levels brace it: its longest segment is the 3.5 m between levels.
    ASSERT_GT(site.GetDesignSecSize(), 0);
    for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
    {
      const CKsarDanmyun& section = *site.GetDesingSec(i)->GetDanmyun();
      ASSERT_EQ(section.GetRegularLinningSize(), 1);
      const CKsarDanmyunRegularLinning& rec = *section.GetRegularLinning(0);
      EXPECT_EQ(rec.m_strLinningKey, deck.GetKey());
      EXPECT_EQ(rec.m_arrMainGirderKey.GetSize(), 4);
      ASSERT_EQ(rec.m_arrMidPileKey.GetSize(), 3);
      for (INT_PTR k = 0; k < rec.m_arrMidPileKey.GetSize(); ++k)
      {
        const CKsarLMidPile* pPile = deck.GetMidPile(rec.m_arrMidPileKey[k]);
        ASSERT_NE(pPile, nullptr);
        EXPECT_NEAR(pPile->GetPositionStt().y, 2.5, 1e-9);
        const CDeckPileBracing bracing = GetDeckPileBracing(site, i, deck.GetKey(), pPile->GetKey());
        EXPECT_EQ(bracing.arrLevels.size(), 6u);
        EXPECT_NEAR(bracing.dLength, 3.5, 1e-9);
        EXPECT_NEAR(site.GetCtcLinningMidPile(deck.GetKey(), rec.m_arrMidPileKey2[k], pPile->GetKey()), 5.0,
                    1e-9);
      }
    }
    // The deck is every side's first support: the girders stand on the beams' level, 0.900 below the
    // wall top at el. 10.000, with their 700 mm: top at 9.100 + 0.700 = 9.800, 0.200 m below the top.
    for (LONG g = 0; const CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(g); ++g)
    {
      ASSERT_GT(pInput->m_arrDepthSupport.GetSize(), 0);
      EXPECT_NEAR(pInput->m_arrDepthSupport[0], 200.0, 1e-6) << "side " << g;
    }
  }
  EXPECT_EQ(nDecks, 1) << "one sample carries a deck";
}

// Every side of every design section of each sample opens with its analysis: the listing the build's
// run left beside the sample reads back into the side's model, every support of the side's kind
// carries a computed force, and the calculation workbook of each side is written from the opened
// sample without a run. The side counts: Sample1's section across both walls of its pit (2),
// Sample2's one-sided anchored wall (1), Sample3's two sections across its underpass (2 x 2) and
// Sample4's section across its station (2).
TEST(SampleProjects, EverySideOpensWithItsAnalysisResultsAndWritesItsWorkbook)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir dir;
  const LONG sides[] = {2, 1, 4, 2};
  std::size_t nSample = 0;
  for (const samples::CSampleSite& c : samples::GetSampleSites())
  {
    SCOPED_TRACE(c.pszProject);
    ASSERT_LT(nSample, std::size(sides));
    const LONG nSides = sides[nSample++];
    // The support kinds of the sample's levels: struts (0), earth anchors (1), rakers (2).
    std::set<LONG> kinds;
    for (const samples::CSampleLevel& level : c.levels)
      kinds.insert(level.nKind);
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/" + c.pszFile + ".nvk").c_str()));
    CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
    ASSERT_GT(site.GetDesignSecSize(), 0);
    CExcavationAnalysisRunner runner = MakeSiteExcavationRunner(*doc.m_pInputStd, 0, *doc.m_pCalcStd);
    LONG g = 0;
    for (; const CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(g); ++g)
    {
      SCOPED_TRACE(g);
      EXPECT_TRUE(runner.ReadStoredResults(g)) << "the listing of the side's run reads back";
      EXPECT_FALSE(runner.IsGroundChangedSince(g)) << "the side's layers are the ground's";
      EXPECT_FALSE(runner.AreSupportsChangedSince(g)) << "the section's stands are the placed supports'";
      for (const LONG nKind : kinds)
      {
        const CDoubleArray& forces = pInput->m_arrSupportValue[nKind][0];
        ASSERT_GT(forces.GetSize(), 0) << "kind " << nKind;
        for (INT_PTR k = 0; k < forces.GetSize(); ++k)
          EXPECT_GT(std::fabs(forces[k]), 0.0) << "kind " << nKind << ", support " << k;
      }
    }
    EXPECT_EQ(g, nSides);

    // The workbooks: opened again, nothing in memory, every side's read from its listing.
    CKsarDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/" + c.pszFile + ".nvk").c_str()));
    CKsarOutDesignStd& report = *reopened.m_pOutDesignStd;
    report.m_nTmpObj = 0;
    COutDesignReport& generator = *report.m_pReport;
    for (LONG n = 0; n < nSides; ++n)
    {
      SCOPED_TRACE(n);
      CString strName;
      strName.Format("%s-%d.xlsx", c.pszFile, static_cast<int>(n + 1));
      const std::string strPath = dir.File(strName.GetString());
      CXLControl::GetWmfViewer()->ClearAll();
      generator.ClearMessages();
      const LONG nSection = report.GetAnalysis(n);
      const CWorkbookJobOutcome outcome = WriteWorkbookJob(
          strPath.c_str(),
          [&](CXLControl& control)
          { return generator.MakeDesignReport(&control, nSection, n) == EDesignReportResult::Written; },
          "엑셀 출력중 오류 발생 !", CString());
      EXPECT_EQ(outcome.result, EWorkbookJob::Saved) << outcome.strError.GetString();
      EXPECT_EQ(generator.GetMessages().GetSize(), 0);
      EXPECT_TRUE(std::filesystem::exists(strPath));
      // Every bearing beam of the side's deck is judged by exactly one sheet.
      const CObArray& bearings = report.m_pCalcStd->m_arrCalcBearingBeam;
      std::map<CString, int> judged;
      for (INT_PTR i = 0; i < bearings.GetSize(); ++i)
        for (const CString& strBeam : static_cast<const CKsarCalcBearingBeam*>(bearings[i])->GetJudgedBeams())
          ++judged[strBeam];
      for (INT_PTR i = 0; i < bearings.GetSize(); ++i)
      {
        const auto& b = *static_cast<const CKsarCalcBearingBeam*>(bearings[i]);
        EXPECT_EQ(judged[b.m_strBearingLeft], 1) << b.m_strBearingLeft.GetString();
        EXPECT_EQ(judged[b.m_strBearingRight], 1) << b.m_strBearingRight.GetString();
      }
      EXPECT_EQ(bearings.GetSize() > 0, (samples::HasSampleDeck(c) != FALSE));
    }
  }
}

// The underpass's ground changes along its 80 m: its south boring (y = -41) logs the layers' bottoms
// at 5, 10, 16 and 40 m, its north boring (y = +41) at 9, 10, 21 and 40 m, and the strata slope
// straight between them. Each design section takes the ground where it crosses: at y = -20, 21/82 of
// the way north, the sand to 5 + 4 x 21/82 = 6.024 m and the weathered rock to 16 + 5 x 21/82 =
// 17.280 m; at y = +20, 61/82 of the way, 5 + 4 x 61/82 = 7.976 and 16 + 5 x 61/82 = 19.720 m; the
// weathered soil to 10 m and the soft rock to 40 m at both. In the deeper loose sand the northern
// section's walls carry more: its struts' forces differ from the southern section's.
TEST(SampleProjects, TheUnderpassSectionsStandInTheGroundOfTheirBorings)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/Sample3.nvk").c_str()));
  CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
  CExcavationAnalysisRunner runner = MakeSiteExcavationRunner(*doc.m_pInputStd, 0, *doc.m_pCalcStd);
  const std::map<double, std::vector<double>> depths = {{-20.0, {6.024, 10.0, 17.280, 40.0}},
                                                        {20.0, {7.976, 10.0, 19.720, 40.0}}};
  std::map<double, std::vector<double>> forces;
  LONG g = 0;
  for (; const CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(g); ++g)
  {
    SCOPED_TRACE(g);
    const CKsarAnalysisSoilInfo* pSide = site.GetAnalysisSoilInfoByAna(g);
    ASSERT_NE(pSide, nullptr);
    const double y = std::round(pSide->m_vPos.y);
    ASSERT_EQ(depths.count(y), 1u) << "a side of the sections at y = -20 and +20";
    const std::vector<double>& expected = depths.at(y);
    ASSERT_EQ(pInput->m_arrDepth.GetSize(), static_cast<INT_PTR>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(pInput->m_arrDepth[static_cast<INT_PTR>(i)], expected[i], 0.0005) << "layer " << i;
    ASSERT_TRUE(runner.ReadStoredResults(g));
    const CDoubleArray& struts = pInput->m_arrSupportValue[samples::kStrut][0];
    std::vector<double>& mine = forces[y];
    if (mine.empty())
      for (INT_PTR k = 0; k < struts.GetSize(); ++k)
        mine.push_back(struts[k]);
  }
  EXPECT_EQ(g, 4);
  ASSERT_EQ(forces.size(), 2u);
  const std::vector<double>& south = forces.at(-20.0);
  const std::vector<double>& north = forces.at(20.0);
  ASSERT_EQ(south.size(), north.size());
  ASSERT_FALSE(south.empty());
  double dLargest = 0.0;
  for (std::size_t k = 0; k < south.size(); ++k)
    dLargest = std::max(dLargest, std::fabs(north[k] - south[k]));
  EXPECT_GT(dLargest, 0.01 * std::fabs(south.back())) << "the sections' strut forces differ";
}

// The station's wales, given H-400x400x13x21 on the wale page after the quick input laid them as
// H-300, stand on the face of its H-400x408x21x21 piles: 0.200 + 0.200 = 0.400 m off each wall line
// (as H-300 they stood at 0.200 + 0.150 = 0.350 m, and the H-400 reached 50 mm into the piles), so
// its struts across the 22 m pit are 22 - 2 x 0.400 = 21.200 m long.
TEST(SampleProjects, TheStationsWalesStandOnThePilesFace)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/Sample4.nvk").c_str()));
  const CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
  int nWales = 0, nStruts = 0;
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
  {
    const CKsarSppStep& level = *site.GetDataSppStep(i);
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(level.m_mapWale))
    {
      ++nWales;
      EXPECT_EQ(wale.GetStrWaleType(), "H-400x400x13x21");
      EXPECT_NEAR(wale.GetDistStt().y, 0.400, 1e-9);
      EXPECT_NEAR(wale.GetDistEnd().y, 0.400, 1e-9);
    }
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(level.m_mapStrut))
    {
      ++nStruts;
      EXPECT_NEAR((strut.GetPositionEnd() - strut.GetPositionStt()).GetLength(), 21.200, 1e-9);
    }
  }
  EXPECT_EQ(nWales, 6 * 2) << "six levels on two walls";
  EXPECT_EQ(nStruts, 6 * 17) << "17 a level";
}

// The anchored wall's lowest level is a raker level: at the raker type's 2.5 m along the 30 m wale,
// 30 / 2.5 + 1 = 13 rakers, each from the wale's centre line at the level's el. 3.5 at 45° down to
// its foot half the 1.5 m high block below the floor at el. 1.0, el. 0.25: 3.25 x √2 = 4.596 m long,
// not the layout's fixed 10 m that would end 4.4 m under the floor. Each has its block, on the
// raker-pile type the designer widened to 4.0 m.
TEST(SampleProjects, TheAnchoredWallsRakersStandOnTheirBlocksOnTheFloor)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/Sample2.nvk").c_str()));
  const CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
  ASSERT_EQ(site.GetSizeDataSppStep(), 3);
  const CKsarSppStep& level = *site.GetDataSppStep(2);
  EXPECT_EQ(level.GetSizeDataRaker(), 13);
  EXPECT_EQ(level.GetSizeDataRakerBase(), 13);
  for (const CKsarRaker& raker : SmartItems<const CKsarRaker>(level.m_mapRaker))
  {
    SCOPED_TRACE(raker.GetName().GetString());
    EXPECT_NEAR(raker.GetPositionStt().z, 3.5, 1e-6);
    EXPECT_NEAR(raker.GetPositionEnd().z, 0.25, 1e-6);
    EXPECT_NEAR((raker.GetPositionEnd() - raker.GetPositionStt()).GetLength(), 3.25 * std::sqrt(2.0), 1e-6);
  }
  const CKsarDBRakerPile* pBlock = doc.m_pDataStd->m_pDBDataStd->m_pDBDefault->GetRakerPile(0);
  ASSERT_NE(pBlock, nullptr);
  EXPECT_DOUBLE_EQ(pBlock->m_dBlockWidth, 4.0);
  EXPECT_EQ(pBlock->m_strName, "4.0 x 1.5");
  // The design section meets the raker at the wall's middle with the same geometry: 3.25 m across
  // (the figure's reach) at 45°.
  const CKsarDanmyun& section = *site.GetDesingSec(0)->GetDanmyun();
  int nRakers = 0;
  for (LONG i = 0; i < section.GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand& stand = *section.GetDanmyunStand(i);
    if (stand.GetType() != static_cast<LONG>(EDanmyunStandType::Raker))
      continue;
    ++nRakers;
    EXPECT_NEAR(stand.GetWidth(), 3250.0, 1e-6);
    EXPECT_NEAR(stand.GetAngle(), 45.0, 1e-9);
    EXPECT_NEAR(stand.GetVPosEnd().z, 0.25, 1e-6);
  }
  EXPECT_EQ(nRakers, 1);
}
