// Earth anchors (the site's grout, cement, strand, head and plate records from the mean lengths),
// rock bolts, tie cables and soil nails; members not in use are not taken off.
#include "Site/QuantityTestSite.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/QuantitySiteFixture.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"

#include "Text/Rounding.h"

#include "Site/BMRecord.h"
#include "Site/HandCountReview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ksar::test;

namespace
{

// Absolute tolerance for the computed volumes and lengths, in the unit of the value compared.
constexpr double kTol = 1e-9;

// Turns a CString into a std::string, so that comparisons with literals go by content and a
// failure prints readable text.
std::string Text(const CString& s)
{
  return s.GetString();
}

} // namespace

TEST(BMEarthAnchor, SiteRecordsFromTheMeanLengths)
{
  // Two anchors without ground data: no drilling, but both count with their lengths.
  CQuantityTestSite s;
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  CKsarEarthAnchor* a1 = s.f.AddEarthAnchor(pWale, CVector(2, 0, 8));
  CKsarEarthAnchor* a2 = s.f.AddEarthAnchor(pWale, CVector(6, 0, 8));
  // Anchor lengths are set in millimetres while the records are in metres: free lengths of 8000
  // and 10000 have the mean 9.000 m, and two bond lengths of 6000 the mean 6.000 m.
  a1->SetLenFree(8000);
  a2->SetLenFree(10000);
  a1->SetLenBond(6000);
  a2->SetLenBond(6000);
  CKsarEarthAnchor* pOff = s.f.AddEarthAnchor(pWale, CVector(8, 0, 8));
  // An anchor not in use must stay out of the number as well as the means; otherwise the formulas
  // below would read 3본 instead of 2본.
  pOff->SetUse(0);
  // The safety length depends on the wall, so it is asked from the wall for each anchor in use and
  // not fixed here. The sum is in millimetres, and each anchor has at least 1500.
  const double Ss = pWall->GetLenAnchorSafe(s.f.step.GetKey(), pWale->GetKey(), a1->GetKey()) +
                    pWall->GetLenAnchorSafe(s.f.step.GetKey(), pWale->GetKey(), a2->GetKey());
  ASSERT_GE(Ss, 2 * 1500.0);
  s.Compute();

  EXPECT_TRUE(s.Records(CKsarOutBMObj::kEarthAnchor, 100).empty());
  const auto site = s.Records(CKsarOutBMObj::kEarthAnchor, 101);
  // The order of these records is fixed: three grout volumes, the cement, then three plain counts.
  // The checks below go by index, hence the hard stop if the number differs.
  ASSERT_EQ(site.size(), 7u);
  const double Lf = 9.0;
  const double Lb = 6.0;
  const double Ls = Ss * 0.001 / 2;
  CString f;
  // The mean drilled length includes the safety length: with 1.5 m it would be 1.5 + 6 + 9 =
  // 16.500 m. The grout formula below uses only free plus bond length, 15.000 m.
  f.Format(" * 평균 천공장 : %.3f m", Ls + Lb + Lf);
  EXPECT_EQ(site[0]->m_strSize[0], f);
  EXPECT_EQ(Text(site[0]->m_strSize[1]), " * 평균 자유장 : 9.000 m");
  EXPECT_EQ(Text(site[0]->m_strSize[2]), " * 평균 정착장 : 6.000 m");
  EXPECT_EQ(Text(site[0]->m_strShowFormula), "π / 4 x 0.105² x 15.000 x 2본");
  // The first factor is π / 4 x 0.105², the area of the hole in square metres. The next two are 2
  // and 3 times that area, for the "2배" on the free length and the "3배" on the bond length.
  const double Va = 15 * 2 * 0.008659014751456867;
  const double Vb = 2 * 9 * 0.017318029502913734;
  const double Vc = 2 * 6 * 0.0259770442543706;
  ExpectHandCount("anchor grout Va (m3)", Va, site[0]->GetResult(), kTol);
  EXPECT_NEAR(Va, 0.259770, 1e-6);
  EXPECT_EQ(Text(site[1]->m_strShowFormula), "π / 4 x 0.105² x 9.000 x 2배 x 2본");
  EXPECT_NEAR(site[1]->GetResult(), Vb, kTol);
  EXPECT_EQ(Text(site[2]->m_strShowFormula), "π / 4 x 0.105² x 6.000 x 3배 x 2본");
  EXPECT_NEAR(site[2]->GetResult(), Vc, kTol);
  EXPECT_NEAR(Vb, 0.311725, 1e-6);
  // 0.883 is the sum of the three volumes, 0.2598 + 0.3117 + 0.3117. Then 0.883 x 1303 / 40 =
  // 28.76, which is recorded as 29 whole bags and so compared without tolerance.
  EXPECT_EQ(Text(site[3]->m_strShowFormula), "0.883 x 1303 / 40");
  ExpectHandCount("anchor cement (bags)", 29.0, site[3]->GetResult(), 0.0);
  EXPECT_EQ(site[3]->m_strUnit, "포대");
  // The last three records are one per anchor in use, so each gives 2.
  for (int i = 4; i < 7; ++i)
    EXPECT_EQ(site[i]->GetResult(), 2.0);
  EXPECT_EQ(Text(site[4]->m_strSize[0]), "PC연선 제작설치");
  EXPECT_EQ(Text(site[6]->m_strUnit), "EA");
}

TEST(BMEarthAnchor, NoAnchorNoSiteRecords)
{
  CQuantityTestSite s;
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  s.f.AddEarthAnchor(pWale, CVector(2, 0, 8))->SetUse(0);
  s.Compute();
  // Looks at the whole anchor group and not at one code: without an anchor in use there must be no
  // records, not seven records with zeros.
  EXPECT_EQ(s.pObj->GetBMDataList(CKsarOutBMObj::kEarthAnchor)->GetSize(), 0);
}

TEST(BMRockBolt, OneRecordPerBoltWithItsLayer)
{
  CQuantityTestSite s;
  // The remark of a bolt is a name taken from the ground data, so the model must be there before
  // the run.
  AddGroundModel(s.f.project.Root());
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 1, 49), CVector(5, 1, 49));
  CKsarDBDefault& catalogue = *GetDBDefaultOfTemp(&s.f.site);
  // Makes sure that entry 0 exists before its length is set, whether or not the catalogue already
  // has rock bolts.
  if (catalogue.GetRockBoltSize() == 0)
    catalogue.AddTempRockBolt(0);
  catalogue.GetRockBolt(0)->m_dLength = 6.0;
  // Two bolts at the same place, one in use and one not; the single record below can only come
  // from the first.
  for (int nUse : {1, 0})
  {
    CKsarRockBolt* pBolt = s.f.step.AddDataRockBolt(CString(), 0);
    pBolt->SetIdxDB(0);
    pBolt->SetUse(nUse);
    pBolt->SetPositionStt(CVector(1, 1, 47.04));
    pBolt->SetPositionEnd(CVector(1, 7, 47.04));
    s.f.HangOnWale(pBolt, pWale, CVector(1, 1, 47.04), CVector(1, 7, 47.04));
  }
  s.Compute();
  const auto bolts = s.Records(CKsarOutBMObj::kRockBolt, 102);
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_EQ(Text(bolts[0]->m_strSize[0]), "L=6.000m");
  EXPECT_EQ(bolts[0]->GetResult(), 1.0);
  EXPECT_EQ(Text(bolts[0]->m_strSize[2]), "1단");
  const auto pCol = s.f.project.Root().GetGeoColSecInfo(CVector(1, 1, 47.04), 1);
  ASSERT_NE(pCol, nullptr);
  // The expected name is read at 47.0, the bolt's 47.04 taken to one decimal.
  EXPECT_EQ(bolts[0]->m_strRemark, pCol->GetBoringNameAtEL(47.0));
}

TEST(BMTieCable, CablesThenPlatesOnlyInUse)
{
  CQuantityTestSite s;
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CKsarWale* w1 = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  CKsarWale* w2 = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 20, 8), CVector(10, 20, 8));
  // Sets up the catalogue's tie rod before the cables point to entry 0; the "F100T" in the record
  // comes from it.
  SetF100TieRod(*GetDBDefaultOfTemp(&s.f.site));
  for (int nUse : {1, 0})
  {
    CKsarTieCable* pCable = s.f.AddTieCable(w1, w2, CVector(4, 0, 8), CVector(4, 20, 8));
    pCable->SetIdxDB(0);
    // In metres, unlike the anchor lengths, and equal to the distance between the two wales at y =
    // 0 and y = 20.
    pCable->SetLength(20.0);
    pCable->SetUse(nUse);
  }
  s.Compute();
  const auto cables = s.Records(CKsarOutBMObj::kTieCable, 103);
  ASSERT_EQ(cables.size(), 1u);
  EXPECT_EQ(Text(cables[0]->m_strSize[0]), "F100T,L=20.000 m");
  EXPECT_EQ(cables[0]->GetResult(), 1.0);
  const auto plates = s.Records(CKsarOutBMObj::kTieCable, 104);
  ASSERT_EQ(plates.size(), 1u);
  // Two plates for the one cable in use; 4 would mean that the unused cable was counted too.
  EXPECT_EQ(plates[0]->GetResult(), 2.0);
  // Cables carry no level text, while bolts have theirs in this same field.
  EXPECT_TRUE(cables[0]->m_strSize[2].IsEmpty());
}

TEST(BMSoilNail, LengthRecordsInTheGeneralGroup)
{
  CQuantityTestSite s;
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  for (int nUse : {1, 0})
  {
    CKsarSoilNail* pNail = s.f.step.AddDataSoilNail(CString(), 0);
    pNail->SetUse(nUse);
    s.f.HangOnWale(pNail, pWale, CVector(3, 0, 8), CVector(3, 6, 8));
  }
  s.Compute();
  // Nails have no group of their own here: they are found in group 0, by code 31. The 6.000 m is
  // the distance from y = 0 to y = 6.
  const auto nails = s.Records(0, 31);
  ASSERT_EQ(nails.size(), 1u);
  EXPECT_EQ(Text(nails[0]->m_strShowFormula), "6.000");
  EXPECT_NEAR(nails[0]->GetResult(), 6.0, kTol);
  EXPECT_EQ(nails[0]->m_strUnit, "m");
}

TEST(BMEarthAnchor, SafetyLengthByTheWallHeight)
{
  // 0.15 x the wall's height above the supporting level, at least 1.5 m: 8 m gives the minimum,
  // 12 m gives 1.8 m; the mean drilled length carries it.
  struct Case
  {
    const char* name;
    double dHeight; // m
    double dSafe;   // mm
  };
  const Case cases[] = {{"8 m wall: the minimum", 8.0, 1500.0}, {"12 m wall: 0.15 x 12 m", 12.0, 1800.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    // The fixture's level lies at 8 m.
    const double zTop = 8.0 + c.dHeight;
    s.f.site.m_arrIPUpper.Add(CVector(0, 0, zTop));
    s.f.site.m_arrIPUpper.Add(CVector(10, 0, zTop));
    s.f.site.m_arrIPLower.Add(CVector(0, 0, -10));
    s.f.site.m_arrIPLower.Add(CVector(10, 0, -10));
    CKsarRetainingWall* pWall = s.f.AddLineWall(false);
    s.f.AddBodySegment(*pWall, 0.0, 10.0, zTop, -10.0);
    // The height counts from this level, so it must be 8.0 for the cases to hold: 0.15 x 8 = 1.2 m
    // falls back to the 1.5 m minimum, and 0.15 x 12 gives 1.8 m.
    ASSERT_EQ(pWall->GetSupportingStepEL(s.f.step.GetKey()), 8.0);
    // The wale is placed at z = 6, but the height is still taken from the level at 8. From 6 the
    // taller wall would give 0.15 x 14 = 2.1 m instead of 1.8 m.
    CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 6), CVector(10, 0, 6));
    // The anchor 2 m along the wale from where the wall places the wale's start, so the height is
    // read 2 m along the wall.
    CVector vStt;
    CVector vEnd;
    CDPoint cutStt;
    CDPoint cutEnd;
    // Fills vStt with the wale's start as the wall sees it; the anchor is placed from that point,
    // so this must succeed first.
    ASSERT_TRUE(
        pWall->GetVPosWale(s.f.step.GetKey(), pWale->GetKey(), 1, vStt, vEnd, cutStt, cutEnd, FALSE, FALSE));
    CKsarEarthAnchor* pAnchor = s.f.AddEarthAnchor(pWale, vStt + CVector(2, 0, 0));
    ASSERT_NEAR(pWall->GetDistAnchorFrRet(s.f.step.GetKey(), pWale->GetKey(), pAnchor->GetPositionStt()), 2.0,
                1e-9);
    ASSERT_EQ(pWall->GetDistVector(2.0, TRUE).z, zTop);
    pAnchor->SetLenFree(8000);
    pAnchor->SetLenBond(6000);
    EXPECT_EQ(pWall->GetLenAnchorSafe(s.f.step.GetKey(), pWale->GetKey(), pAnchor->GetKey()), c.dSafe);
    s.Compute();
    const auto site = s.Records(CKsarOutBMObj::kEarthAnchor, 101);
    ASSERT_EQ(site.size(), 7u);
    CString f;
    // Free, bond and safety length together: 15.500 m for the lower wall and 15.800 m for the
    // higher one.
    f.Format(" * 평균 천공장 : %.3f m", 8.0 + 6.0 + c.dSafe * 0.001);
    EXPECT_EQ(Text(site[0]->m_strSize[0]), Text(f));
    // The grout leaves the safety length out, so both walls give the same 14 x 0.008659 = 0.1212
    // m3.
    ExpectHandCount(std::string("anchor grout Va (m3), ") + c.name, (8.0 + 6.0) * 0.008659014751456867,
                    site[0]->GetResult(), kTol);
  }
}

TEST(BMEarthAnchor, InclinedDrillingThroughSoilAndWeatheredRock)
{
  // A 14 m anchor (free 8 m, bond 6 m) at 30 degrees from its head at el. 49 under ground at 50:
  // soil to el. 48, weathered rock to 44, so 1 / sin 30 = 2 m in soil and the other 12 m in rock.
  CQuantityTestSite s;
  CKsarDataStd& root = s.f.project.Root();
  // The inner call runs first: the rock cell is added to the ground model that it returns.
  AddWeatheredRockCell(root, AddGroundModel(root));
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 1, 49), CVector(5, 1, 49));
  CKsarEarthAnchor* pAnchor = s.f.AddEarthAnchor(pWale, CVector(1, 1, 49));
  pAnchor->SetLenFree(8000);
  pAnchor->SetLenBond(6000);
  pAnchor->SetGroundTopEL(50.0);
  // The depths below rest on this default angle, whose sine is 0.5: each metre of depth takes 2 m
  // of drilling.
  ASSERT_EQ(pAnchor->GetAngle(), 30.0);
  s.Compute();
  CVector head;
  CVector tip;
  ASSERT_TRUE(s.f.step.GetVPosEarthAnchor(pAnchor->GetKey(), pWall->GetKey(), head, tip));
  ASSERT_NEAR((tip - head).GetLength(), 14.0, 1e-9);
  // 49 - 14 x 0.5 = 42, which is below the 44 where the rock ends.
  ASSERT_NEAR(tip.z, 42.0, 1e-9);
  const auto drilling = s.Records(CKsarOutBMObj::kEarthAnchor, 100);
  ASSERT_EQ(drilling.size(), 2u);
  EXPECT_EQ(Text(drilling[0]->m_strSize[0]), "토사 천공");
  EXPECT_EQ(Text(drilling[0]->m_strShowFormula), "2.000");
  ExpectHandCount("inclined anchor drilling in soil (m)", 2.0, drilling[0]->GetResult(), 1e-9);
  EXPECT_EQ(Text(drilling[1]->m_strSize[0]), "풍화암 천공");
  // All that is left after the soil, 14 - 2 = 12 m, counts as weathered rock, including the
  // stretch between 44 and the tip at 42. The safety length is not part of the drilling.
  ExpectHandCount("inclined anchor drilling in weathered rock (m)", 12.0, drilling[1]->GetResult(), 1e-9);
  EXPECT_EQ(Text(drilling[1]->m_strSize[2]), Text(bm::LevelText(s.f.step)));
  EXPECT_EQ(Text(drilling[1]->m_strRemark), "도면 앵커천공표 참조");
}
