// The side piles as built are the one source of every output: a pile changed on the side-pile page
// and applied reaches its wall type, the steel and work items of the take-off and the section the
// analysis takes; and in every sample the take-off's piles are those of the analysis decks.
#include "Document/KsarDoc.h"

#include "KsarInputStd.h"
#include "Samples/SamplePages.h"
#include "Samples/SampleRecords.h"
#include "StructureLayout/InputLayoutSidePile.h"

#include "Fem/SideMembers.h"

#include "Catalogue/KsarDBDefault.h"
#include "Member/SmartContainers.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/StandSupport.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarPile.h"
#include "Site/TempJewon.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "TakeOff/TakeOffKinds.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include "Resources/TemplateLayout.h"
#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr double kTol = 1e-6;

std::string SamplePath(const samples::CSampleSite& sample)
{
  return std::string(KSAR_SAMPLE_DIR) + "/" + sample.pszFile + ".nvk";
}

// Sample n (from 0) as the build makes it, its site the input pages' current one.
bool OpenSample(CKsarDoc& doc, std::size_t n = 0)
{
  if (!doc.OnOpenDocument(SamplePath(samples::GetSampleSites()[n]).c_str()))
    return false;
  doc.m_pInputStd->m_nCurTempObj = 0;
  return true;
}

// Every wall's piles given the section in the side-pile page's per-wall table, and applied.
bool ApplySidePileSection(CKsarDoc& doc, const CString& strSection)
{
  auto* pPage = samples::OpenPage<CInputLayoutSidePile>(*doc.m_pInputStd, 12012);
  if (!pPage)
    return false;
  CGridDriver grid(&pPage->m_Grid);
  for (int r = 0; r < static_cast<int>(pPage->GetWallRows().size()); ++r)
    if (!grid.Edit(r + 2, 1, strSection))
      return false;
  return CDialogDriver(*pPage).Click(IDC_BUTTON_APPLY);
}

// The side-pile steel of the site's take-off: one entry per record.
std::vector<const CTempJewon*> SidePileSteel(CKsarObj& site)
{
  std::vector<const CTempJewon*> out;
  for (INT_PTR i = 0; i < site.m_arrJewon.GetSize(); ++i)
    if (const auto* p = static_cast<const CTempJewon*>(site.m_arrJewon[i]);
        p && p->m_nClassBig == static_cast<LONG>(TakeOffKind::SidePile))
      out.push_back(p);
  return out;
}

// The sum of the work items of the general list with the code whose line 1 or 4 names the section.
double WorkItemNaming(const CKsarOutBMObj& obj, LONG nCode, const CString& strSection)
{
  double dSum = 0.0;
  const CBMDataTempList* pList = obj.GetBMDataList(CKsarOutBMObj::kGeneral);
  for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
  {
    const CBMDataTemp& r = *pList->GetAt(i);
    if (r.m_nCode == nCode && (r.m_strSize[0] == strSection || r.m_strSize[3] == strSection))
      dSum += r.GetResult();
  }
  return dSum;
}

// Sample1's walls (24 m long, el. 10.0 to 2.0) given H-350x350x12x19 at 1.8 m with 3 m embedment in
// the per-wall table of the side-pile page and applied: the wall type, the analysis, the drilling
// table and the take-off all have the new piles. By hand: 24 / 1.8 = 13.33, so 13 + 1 = 14
// piles a wall at 0, 1.8, ... 23.4 m, 28 in all, each 8 + 3 = 11 m (el. 10 to -1).
TEST(SidePileAsBuilt, APileChangedOnItsPageReachesTheTypeTheTakeOffAndTheAnalysis)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(OpenSample(doc));
  CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
  auto* pPage = samples::OpenPage<CInputLayoutSidePile>(*doc.m_pInputStd, 12012);
  ASSERT_NE(pPage, nullptr);
  const CString strNew = "H-350x350x12x19";
  CGridDriver grid(&pPage->m_Grid);
  ASSERT_EQ(pPage->GetWallRows().size(), 2u);
  for (int r = 0; r < 2; ++r)
  {
    ASSERT_TRUE(grid.Edit(r + 2, 1, strNew));
    ASSERT_TRUE(grid.Edit(r + 2, 2, "1800"));
    ASSERT_TRUE(grid.Edit(r + 2, 4, "3000"));
  }
  ASSERT_TRUE(CDialogDriver(*pPage).Click(IDC_BUTTON_APPLY));

  CKsarDBDefault& db = *doc.m_pDBDataStd->m_pDBDefault;
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(site.m_mapRetainingWall))
  {
    SCOPED_TRACE(wall.GetWallName().GetString());
    EXPECT_EQ(wall.GetSidePileSize(1), 14);
    ASSERT_NE(wall.GetSidePileBeamBuilt(), nullptr);
    EXPECT_EQ(wall.GetSidePileBeamBuilt()->m_strName, strNew);
    EXPECT_NEAR(wall.GetWidthSidePile(1), 175.0, kTol) << "half the H-350's depth for every layout";
    // The wall type shows what its walls' piles have.
    const CKsarDBRetainingWall& type = *wall.GetDBDataLast();
    EXPECT_EQ(type.m_pBeam->m_strName, strNew);
    EXPECT_NEAR(type.m_dSpace, 1.8, kTol);
  }

  // The analysis (and every check after it) takes the section of each side's pile.
  LONG g = 0;
  for (; const CKsarAnalysisSoilInfo* pSide = site.GetAnalysisSoilInfoByAna(g); ++g)
  {
    SCOPED_TRACE(g);
    const CKsarRetainingWall* pWall = site.GetRetainingWall(pSide->GetGUID());
    ASSERT_NE(pWall, nullptr);
    CDBMatBeam analysed;
    ASSERT_TRUE(GetSidePileSection(*pWall, *pSide, *pWall->GetDBDataLast(), db, analysed));
    EXPECT_EQ(analysed.m_strName, strNew);
  }
  EXPECT_EQ(g, 2) << "Sample1's two analysed sides";

  // The drawings' pile drilling table: one row per new pile, each 11.000 m, 10.0 m of it in soil
  // (el. 10 to 0) and 1.0 m in weathered rock.
  ASSERT_EQ(site.ComputePile(-1), 28);
  for (INT_PTR i = 0; i < site.m_arrPile.GetSize(); ++i)
  {
    const auto& row = *static_cast<const CKsarPile*>(site.m_arrPile[i]);
    EXPECT_NEAR(row.m_dPileLength, 11.0, kTol) << "row " << i;
    EXPECT_NEAR(row.m_dLength[0], 10.0, 1e-3) << "row " << i << " in soil";
    EXPECT_NEAR(row.m_dLength[1], 1.0, 1e-3) << "row " << i << " in weathered rock";
  }

  CKsarOutBMStd& bm = *doc.m_pOutBMStd;
  bm.MakeTmpOutBMObj();
  ASSERT_EQ(bm.ComputeAll(0), 1);
  const std::vector<const CTempJewon*> steel = SidePileSteel(site);
  ASSERT_EQ(steel.size(), 28u);
  for (const CTempJewon* p : steel)
  {
    EXPECT_NEAR(p->m_dJewonH, 350.0, kTol);
    EXPECT_NEAR(p->m_dJewonB, 350.0, kTol);
    EXPECT_NEAR(p->m_dLength, 11.0, kTol);
  }
  const CKsarOutBMObj& obj = *bm.GetTempOutBMObj(0);
  const CString strText = "H-350x350x12x19";
  // Withdrawn: 28 x 11.000 m x 0.1360 t/m (136 kg/m) x 1.070 = 28 x 1.60072 = 44.82016 t.
  double dWithdrawn = 0.0;
  const CBMDataTempList& withdrawn = *obj.GetBMDataList(CKsarOutBMObj::kWithdrawnSteel);
  for (INT_PTR i = 0; i < withdrawn.GetSize(); ++i)
    if (withdrawn[i]->m_nCode == 65 && withdrawn[i]->m_strSize[1] == "측면 PILE")
      dWithdrawn += withdrawn[i]->GetResult();
  EXPECT_NEAR(dWithdrawn, 44.82016, 28 * 0.0005);
  EXPECT_DOUBLE_EQ(WorkItemNaming(obj, 16, strText), 28.0) << "head trimming of the 28 new piles";
  EXPECT_DOUBLE_EQ(WorkItemNaming(obj, 17, strText), 28.0) << "pulling of the 28 new piles";
  EXPECT_DOUBLE_EQ(WorkItemNaming(obj, 13, strText), 28.0) << "driving after boring, 28 x 1.0 m";
  EXPECT_DOUBLE_EQ(WorkItemNaming(obj, 16, "H-300x300x10x15"), 0.0) << "the old piles are gone";
  // The drilling of the 28 piles, 11 m each from el. 10 (soil to el. 0, then weathered rock):
  // 28 x 10.0 = 280 m in soil, 28 x 1.0 = 28 m in weathered rock; the casing is the soil's 280 m.
  EXPECT_NEAR(WorkItemNaming(obj, 14, strText), 280.0, 1e-3);
  EXPECT_NEAR(WorkItemNaming(obj, 15, strText), 308.0, 1e-3) << "refilling 28 x 11.0";
}

// Sample1's pit is 16 m between its two wall lines, with H-300x300x10x15 side piles (half depth
// 150 mm), H-300x300x10x15 wales on their face (half depth 150 mm) and three levels of struts
// square across. Its piles changed to H-400x400x13x21 (half depth 200 mm) on the side-pile
// page and applied, every wale moves 200 - 150 = 50 mm toward the pit, from 150 + 150 = 300 mm to
// 200 + 150 = 350 mm off its wall line, and every strut between the wale lines shortens by
// 2 x 50 mm: from 16 - 2 x 0.300 = 15.400 m to 16 - 2 x 0.350 = 15.300 m. The wales keep their
// place and length along the wall, their sections and levels; the struts keep their stations.
TEST(SidePileAsBuilt, APileChangedOnItsPageSetsTheWalesAndStrutsOnTheNewPileFace)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(OpenSample(doc));
  CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);

  struct CWaleWas
  {
    CKsarWale* pWale;
    CVector vStt;
    double dLength;
    CString strSection;
  };
  std::vector<CWaleWas> wales;
  struct CStrutWas
  {
    const CKsarSppStep* pStep;
    CKsarStrut* pStrut;
    CVector vStt, vEnd;
  };
  std::vector<CStrutWas> struts;
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
  {
    CKsarSppStep& step = *site.GetDataSppStep(i);
    for (CKsarWale& wale : SmartItems<CKsarWale>(step.m_mapWale))
    {
      EXPECT_NEAR(wale.GetDistStt().y, 0.300, kTol) << "laid on the H-300's face";
      wales.push_back({&wale, wale.GetDistStt(), wale.GetLength(), wale.GetStrWaleType()});
    }
    for (CKsarStrut& strut : SmartItems<CKsarStrut>(step.m_mapStrut))
    {
      EXPECT_NEAR(step.GetLenStrut(strut.GetKey(), 0, 0), 15.400, kTol);
      struts.push_back({&step, &strut, strut.GetPositionStt(), strut.GetPositionEnd()});
    }
  }
  ASSERT_EQ(wales.size(), 6u) << "a wale on each wall at each of the three levels";
  ASSERT_FALSE(struts.empty());

  ASSERT_TRUE(ApplySidePileSection(doc, "H-400x400x13x21"));

  for (const CWaleWas& was : wales)
  {
    const CKsarWale& wale = *was.pWale;
    EXPECT_NEAR(wale.GetDistStt().y, 0.350, kTol);
    EXPECT_NEAR(wale.GetDistEnd().y, 0.350, kTol);
    EXPECT_NEAR(wale.GetDistStt().x, was.vStt.x, kTol) << "its place along the wall";
    EXPECT_NEAR(wale.GetDistStt().z, was.vStt.z, kTol) << "its level";
    EXPECT_NEAR(wale.GetLength(), was.dLength, kTol);
    EXPECT_EQ(wale.GetStrWaleType(), was.strSection);
  }
  for (const CStrutWas& was : struts)
  {
    const CKsarStrut& strut = *was.pStrut;
    EXPECT_NEAR(was.pStep->GetLenStrut(strut.GetKey(), 0, 0), 15.300, kTol) << "the entity's length";
    // Each end 50 mm toward the pit, along the strut (the walls run along y, at x = -8 and 8), and
    // not along the wall or up.
    const CVector dStt = strut.GetPositionStt() - was.vStt;
    const CVector dEnd = strut.GetPositionEnd() - was.vEnd;
    EXPECT_NEAR(std::fabs(dStt.x), 0.050, kTol);
    EXPECT_NEAR(std::fabs(dEnd.x), 0.050, kTol);
    EXPECT_LT(dStt.x * dEnd.x, 0.0) << "the two ends toward each other";
    for (const CVector& d : {dStt, dEnd})
    {
      EXPECT_NEAR(d.y, 0.0, kTol);
      EXPECT_NEAR(d.z, 0.0, kTol);
    }
  }

  // The design sections' strut stands have the new struts, and the analysis half their length:
  // 15.300 / 2 = 7.650 m.
  LONG nStands = 0;
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    const CKsarDanmyun& section = *site.GetDesingSec(i)->GetDanmyun();
    for (LONG k = 0; k < static_cast<LONG>(section.GetDanmyunStandSize()); ++k)
      if (const CKsarDanmyunStand& stand = *section.GetDanmyunStand(k); stand.GetType() == 0)
      {
        EXPECT_NEAR(stand.GetWidth(), 15300.0, 1e-3);
        EXPECT_NEAR(GetStandLength(site, stand), 7.650, kTol);
        ++nStands;
      }
  }
  EXPECT_EQ(nStands, 3) << "Sample1's one section crosses a strut at each level";

  // Applied again with the same piles, nothing moves, not even a wale the user set off the face
  // (as the wale page stores an offset).
  CKsarWale& own = *wales.front().pWale;
  own.SetDistStt(CVector(own.GetDistStt().x, 0.400, own.GetDistStt().z));
  own.SetDistEnd(CVector(own.GetDistEnd().x, 0.400, own.GetDistEnd().z));
  ASSERT_TRUE(ApplySidePileSection(doc, "H-400x400x13x21"));
  for (const CStrutWas& was : struts)
    EXPECT_NEAR(was.pStep->GetLenStrut(was.pStrut->GetKey(), 0, 0), 15.300, kTol);
  EXPECT_NEAR(own.GetDistStt().y, 0.400, kTol) << "the user's offset on piles that did not change";
}

// Sample2's one wall is anchored at three levels on H-300x300x10x15 wales. Its H-350x350x12x19 piles
// (half depth 175 mm) changed to H-400x400x13x21 (200 mm) and applied, the wales move 200 - 175 =
// 25 mm toward the pit, from 0.175 + 0.150 = 0.325 m to 0.350 m off the wall line, and every anchor
// moves whole with its wale: head and tip 25 mm across the wall, its length as it was.
TEST(SidePileAsBuilt, TheAnchorsOnAMovedWaleMoveWithIt)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  ASSERT_TRUE(OpenSample(doc, 1));
  CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
  struct CAnchorWas
  {
    CKsarEarthAnchor* pAnchor;
    CVector vHead, vTip;
  };
  std::vector<CAnchorWas> anchors;
  std::vector<CKsarWale*> wales;
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
  {
    CKsarSppStep& step = *site.GetDataSppStep(i);
    for (CKsarWale& wale : SmartItems<CKsarWale>(step.m_mapWale))
    {
      EXPECT_NEAR(wale.GetDistStt().y, 0.325, kTol) << "laid on the H-350's face";
      wales.push_back(&wale);
    }
    for (CKsarEarthAnchor& anchor : SmartItems<CKsarEarthAnchor>(step.m_mapEarthAnchor))
      anchors.push_back({&anchor, anchor.GetPositionStt(), anchor.GetPositionEnd()});
  }
  ASSERT_EQ(wales.size(), 3u);
  ASSERT_FALSE(anchors.empty());

  ASSERT_TRUE(ApplySidePileSection(doc, "H-400x400x13x21"));

  for (const CKsarWale* pWale : wales)
    EXPECT_NEAR(pWale->GetDistStt().y, 0.350, kTol);
  for (const CAnchorWas& was : anchors)
  {
    const CVector dHead = was.pAnchor->GetPositionStt() - was.vHead;
    const CVector dTip = was.pAnchor->GetPositionEnd() - was.vTip;
    EXPECT_NEAR(dHead.GetLength(), 0.025, kTol);
    EXPECT_NEAR((dTip - dHead).GetLength(), 0.0, kTol) << "the tip the same way";
    EXPECT_NEAR(dHead.z, 0.0, kTol);
  }
}

// One analysis deck's wall line ("VWALL n length area moment E spacing ..."), in the deck's units.
struct CDeckWall
{
  double dLength = 0.0;  // m
  double dArea = 0.0;    // m²
  double dSpacing = 0.0; // m
};

std::vector<CDeckWall> ReadDeckWalls(const std::string& strSample)
{
  std::vector<CDeckWall> out;
  for (const auto& entry : std::filesystem::directory_iterator(KSAR_SAMPLE_DIR))
  {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".dat" || name.rfind(strSample + "_", 0) != 0)
      continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
    {
      std::istringstream ss(line);
      std::string word;
      CDeckWall w;
      int nKind = 0;
      double dMoment = 0.0, dE = 0.0;
      if (ss >> word && word == "VWALL" && ss >> nKind >> w.dLength >> w.dArea >> dMoment >> dE >> w.dSpacing)
        out.push_back(w);
    }
  }
  return out;
}

// Every sample's side piles, as the take-off counts them, are the piles its analysis decks (written
// when the sample was made) analysed: the same length, the same section (by its catalogue area) and,
// per wall, as many piles as the deck's spacing lays along it (length / spacing + 1).
TEST(SidePileAsBuilt, EverySamplesTakeOffHasThePilesOfItsAnalysisDecks)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  for (const samples::CSampleSite& sample : samples::GetSampleSites())
  {
    SCOPED_TRACE(sample.pszFile);
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(SamplePath(sample).c_str()));
    CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
    ASSERT_TRUE(site.MakeJewonListAll(0));
    const std::vector<CDeckWall> decks = ReadDeckWalls(sample.pszFile);
    ASSERT_FALSE(decks.empty()) << "the sample's analysis decks";
    const std::vector<const CTempJewon*> steel = SidePileSteel(site);
    ASSERT_FALSE(steel.empty());
    CKsarDBDefault& db = *doc.m_pDBDataStd->m_pDBDefault;
    for (const CDeckWall& deck : decks)
      for (const CTempJewon* p : steel)
      {
        EXPECT_NEAR(p->m_dLength, deck.dLength, 0.005);
        CString strName;
        strName.Format("H-%gx%gx%gx%g", p->m_dJewonH, p->m_dJewonB, p->m_dJewonT1, p->m_dJewonT2);
        const CDBMatBeam* pSection = db.SetCalcData(0, strName);
        ASSERT_NE(pSection, nullptr) << strName.GetString();
        EXPECT_NEAR(pSection->m_dArea * 1e-4, deck.dArea, 1e-6) << strName.GetString() << " (cm² to m²)";
      }
    std::map<LONG, int> perWall;
    for (const CTempJewon* p : steel)
      ++perWall[p->m_nGroupIndex];
    const double dSpacing = decks.front().dSpacing;
    for (const auto& [nWall, nPiles] : perWall)
      EXPECT_EQ(nPiles, static_cast<int>(sample.dLength / dSpacing + 1e-9) + 1) << "wall " << nWall;
  }
}

} // namespace
