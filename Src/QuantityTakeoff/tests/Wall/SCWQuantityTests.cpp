// S.C.W walls: guide beams, drilling per ground class over the columns of that class's segments,
// spoil, piles, chipping at the wales and the driver and mixer-plant moves.
#include "Wall/WallTestSite.h"

#include "Fixture/GroundFixture.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Root/KsarDataStd.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"

#include "Site/HandCountReview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

using namespace ksar::test;

namespace
{

// Runs Compute on S.C.W walls and follows the quantities as they build on each other: segment
// lengths give the guide beam, length over spacing gives the columns, columns times mean depth
// give the drilling, and drilling times a factor per ground class gives the spoil. The drilling is
// split by the ground class of each segment, so those tests set up a ground model and column
// distances first. The remaining tests use a plain wall without ground data.
constexpr double kTol = 1e-9;
// Since c stands for the spacing here, the case loops below use k for the case.
constexpr double c = 0.45; // m, column spacing
constexpr int kSCW = CKsarOutBMObj::kSCWWall;

std::string Text(const CString& s)
{
  return s.GetString();
}

// Adds a wall type of kind 4 and returns its index through nIndex. The spacing defaults to c, and
// one test passes 0 to reach the branch without drilling. The result can be null, so callers
// assert on it.
CKsarDBRetainingWall* AddSCWType(CQuantityTestSite& s, LONG& nIndex, double dDiameter, double dSpacing = c)
{
  CKsarDBRetainingWall* p = AddWallType(s, 4, dDiameter, dSpacing, nIndex);
  if (p)
    p->m_pStressBeam->m_dH = 300;
  return p;
}

// One S.C.W segment of plan length L along x, 10 m high, without ground data.
void AddPlainSCW(CQuantityTestSite& s, double L, LONG nIndex)
{
  CKsarRetainingWall* pWall = AddWall(s, {{0, 0, 10}, {L, 0, 10}}, {{0, 0, 0}, {L, 0, 0}});
  AddSegment(*pWall, nIndex, {{0, 0, 10}, {L, 0, 10}}, {{0, 0, 0}, {L, 0, 0}});
}

// The ground model with its columns three times as far apart, so a 20 m wall lies inside it.
CGroundModelKeys AddWideGroundModel(CQuantityTestSite& s)
{
  CKsarDataStd& root = s.f.project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  for (const CString& key : keys.strColSec)
  {
    CKsarGeologicColSec* p = root.GetGeoColSec(key);
    p->m_dX *= 3;
    p->m_dY *= 3;
  }
  CKsarGeologicColSecGroup* pGroup = root.GetGeoColSecGroup(keys.strGroup);
  CVectorArray shape;
  pGroup->GetDefaultShapeArray(shape, CString());
  pGroup->SetVecArrShape(shape);
  pGroup->GetDefaultShapeArray(shape, keys.strStratumCell);
  root.GetStratumCell(keys.strStratumCell)->SetVecArrShape(shape);
  return keys;
}

} // namespace

TEST(BMSCW, GuideBeamDrillingSpoilAndPiles)
{
  // Segments of 12.3456 m (columns at both ends, 15.2 and 14.8 m deep) and 7.5 m (no columns) in
  // the ground model's soil.
  CQuantityTestSite s;
  AddWideGroundModel(s);
  LONG nIndex = 0;
  ASSERT_NE(AddSCWType(s, nIndex, 0.55), nullptr);
  const double x1 = 12.3456;
  const double x2 = x1 + 7.5;
  CKsarRetainingWall* pWall = AddWall(s, {{0, 1, 50}, {x2, 1, 50}}, {{0, 1, 35}, {x2, 1, 35}});
  CKsarRetainingWallBit* p1 =
      AddSegment(*pWall, nIndex, {{0, 1, 50}, {x1, 1, 50}}, {{0, 1, 34.8}, {x1, 1, 35.2}});
  // Only the first segment gets column distances. The second still adds its 7.5 m to the length,
  // while the depth comes from the columns of the first.
  CDoubleArray dists;
  dists.Add(0.0);
  dists.Add(x1);
  p1->SetCipScwDist(dists);
  CKsarRetainingWallBit* p2 =
      AddSegment(*pWall, nIndex, {{x1, 1, 50}, {x2, 1, 50}}, {{x1, 1, 35}, {x2, 1, 35}});
  // Both segments must be in class 0, or the single drilling record expected below would split;
  // checking it before Compute separates a fault in the ground setup from one in the quantities.
  ASSERT_EQ(GetStratumTypeAmongRetWallBit(*pWall, p1->GetKey()), 0);
  ASSERT_EQ(GetStratumTypeAmongRetWallBit(*pWall, p2->GetKey()), 0);
  s.Compute();

  const auto guide = s.Records(kSCW, 81);
  ASSERT_EQ(guide.size(), 1u);
  // Each length is rounded to 3 decimals before it is added: 12.3456 enters as 12.346, so the sum
  // is 19.846 and not 19.8456.
  EXPECT_EQ(Text(guide[0]->m_strShowFormula), "12.346 + 7.500");
  ExpectHandCount("S.C.W guide beam (m)", 19.846, guide[0]->GetResult(), kTol);
  EXPECT_NEAR(s.pObj->GetSumBMDataSCWGuideBeam(), 19.846, kTol);

  const auto drilling = s.Records(kSCW, 82);
  ASSERT_EQ(drilling.size(), 1u);
  const double n = 19.846 / c;
  EXPECT_NEAR(n, 44.1022, 1e-4);
  EXPECT_EQ(Text(drilling[0]->m_strSize[0]), "토사");
  EXPECT_EQ(Text(drilling[0]->m_strSize[2]), "19.846 / 0.450 = 44.102");
  // The two depths are those at the columns: 50 - 34.8 = 15.2 and 50 - 35.2 = 14.8, with a mean of
  // 15.
  EXPECT_EQ(Text(drilling[0]->m_strSize[3]), "(15.200 + 14.800) / 2");
  EXPECT_EQ(Text(drilling[0]->m_strShowFormula), "44.102 x 15.000");
  // The column count is rounded before it is multiplied: 44.102 x 15 = 661.53, whereas the
  // unrounded 44.1022 would give 661.533.
  ExpectHandCount("S.C.W drilling (m)", 661.53, drilling[0]->GetResult(), 1e-9);
  EXPECT_EQ(Text(drilling[0]->m_strUnit), "m");
  EXPECT_EQ(drilling[0]->m_nUnitCode, 5);

  const auto spoil = s.Records(kSCW, 83);
  ASSERT_EQ(spoil.size(), 1u);
  EXPECT_EQ(Text(spoil[0]->m_strShowFormula), "661.530 x 0.108");
  // The spoil is taken from the drilling result, so the rounding of the columns carries through:
  // 661.53 x 0.108 = 71.445 ㎥.
  EXPECT_NEAR(spoil[0]->GetResult(), 661.53 * 0.108, kTol);
  EXPECT_EQ(Text(spoil[0]->m_strUnit), "㎥");

  const auto piles = s.Records(kSCW, 84);
  ASSERT_EQ(piles.size(), 1u);
  EXPECT_EQ(Text(piles[0]->m_strShowFormula), "19.846 / 0.450");
  // Piles are whole pieces: 44.102 becomes 44. The tolerance of 0 demands exactly that number.
  ExpectHandCount("S.C.W piles", 44.0, piles[0]->GetResult(), 0.0);
}

TEST(BMSCW, SpoilFactors)
{
  EXPECT_EQ(CKsarOutBMObj::GetQuantityForSandSoilSCW(0), 0.108);
  // Class 1 is the weathered rock and has the lower factor. Class 4 gives 0, so drilling in it
  // would count no spoil.
  EXPECT_EQ(CKsarOutBMObj::GetQuantityForSandSoilSCW(1), 0.075);
  EXPECT_EQ(CKsarOutBMObj::GetQuantityForSandSoilSCW(2), 0.108);
  EXPECT_EQ(CKsarOutBMObj::GetQuantityForSandSoilSCW(3), 0.108);
  EXPECT_EQ(CKsarOutBMObj::GetQuantityForSandSoilSCW(4), 0.0);
  EXPECT_NEAR(100.0 * CKsarOutBMObj::GetQuantityForSandSoilSCW(1), 7.5, kTol);
}

TEST(BMSCW, DriverAndMixerPlantMoves)
{
  struct Case
  {
    double L;
    double dDriver;
  };
  // The lengths sit around a limit: 40 / 20 is exactly 2 moves, one millimetre more already needs
  // a third, and 0.5 m still needs one.
  for (const Case& k : {Case{40.0, 2}, Case{40.001, 3}, Case{0.5, 1}})
  {
    SCOPED_TRACE(k.L);
    CQuantityTestSite s;
    LONG nIndex = 0;
    ASSERT_NE(AddSCWType(s, nIndex, 0.55), nullptr);
    AddPlainSCW(s, k.L, nIndex);
    s.Compute();
    const auto driver = s.Records(kSCW, 86);
    ASSERT_EQ(driver.size(), 1u);
    CString f;
    f.Format("%.3f / 20.000", k.L);
    EXPECT_EQ(driver[0]->m_strShowFormula, f);
    EXPECT_EQ(driver[0]->GetResult(), k.dDriver);
    const auto plant = s.Records(kSCW, 87);
    ASSERT_EQ(plant.size(), 1u);
    // The mixer plant moves once in all three cases, whatever the length.
    EXPECT_EQ(plant[0]->GetResult(), 1.0);
  }
}

TEST(BMSCW, ChippingAtTheWalesWithTheColumnDiameter)
{
  struct Case
  {
    const char* name;
    // A diameter of 0 is allowed and falls back to the spacing, so R = 0.225 instead of 0.3.
    double dDiameter; // m, 0: half the spacing
    double dLength;   // m of segment
    int nBeams;
    size_t nRecords;
  };
  const Case cases[] = {
      {"column diameter 0.6", 0.6, 10.0, 1, 1},
      {"no diameter: half the spacing", 0.0, 10.0, 1, 1},
      {"a wale of two beams", 0.6, 10.0, 2, 2},
      {"a segment of 0.05 m", 0.6, 0.05, 1, 0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CQuantityTestSite s;
    LONG nIndex = 0;
    ASSERT_NE(AddSCWType(s, nIndex, k.dDiameter), nullptr);
    CKsarRetainingWall* pWall = s.f.AddLineWall(false);
    CSupportLayoutFixture::AddBodySegment(*pWall, 0, k.dLength, 10, 0);
    // The segment gets its type only here, as AddBodySegment takes no index.
    for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(pWall->GetMapBit()))
      bit.SetIdxDB(nIndex);
    CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
    pWale->GetDBMatBeam()->m_dH = 300;
    pWale->SetBeamCount(k.nBeams);
    s.Compute();
    const auto chipping = s.Records(kSCW, 85);
    ASSERT_EQ(chipping.size(), k.nRecords);
    const double R = k.dDiameter > 0 ? k.dDiameter * 0.5 : c * 0.5;
    const double theta = 2.0 * std::acos(0.15 / R);
    // The area is the part of the circle beyond a chord 0.15 m from the centre. For R = 0.3 the
    // angle is 2.094 rad and the area 0.055277 m².
    const double area = R * R * 0.5 * (theta - std::sin(theta));
    for (const CBMDataTemp* r : chipping)
    {
      // The diameter sets the area, while the number of columns still follows the spacing:
      // 0.055277 x 0.3 x 22.222 gives 0.369. With the fallback radius the result is 0.116.
      EXPECT_NEAR(r->GetResult(), RoundHalfUp(area * 0.3 * (10.0 / c), 3), kTol);
      EXPECT_EQ(Text(r->m_strUnit), "㎥");
      EXPECT_EQ(r->m_nUnitCode, 0);
      EXPECT_TRUE(r->m_strRemark.IsEmpty());
    }
  }
}

TEST(BMSCW, ZeroSpacingGivesANoteAndNoDrilling)
{
  CQuantityTestSite s;
  LONG nIndex = 0;
  ASSERT_NE(AddSCWType(s, nIndex, 0.55, 0.0), nullptr);
  AddPlainSCW(s, 10.0, nIndex);
  s.Compute();
  // The guide beam needs the length alone, so it is still recorded. Everything that divides by the
  // spacing drops out, and one note covers it.
  EXPECT_EQ(s.Records(kSCW, 81).size(), 1u);
  for (int nCode : {82, 83, 84, 85})
    EXPECT_TRUE(s.Records(kSCW, nCode).empty()) << nCode;
  EXPECT_EQ(s.pObj->GetNotes().GetSize(), 1);
}

TEST(BMSCW, ASegmentWithoutGroundClassIsLeftOutOfTheDrilling)
{
  // The same wall on the small ground model: the 7.5 m segment lies outside it.
  CQuantityTestSite s;
  AddGroundModel(s.f.project.Root());
  LONG nIndex = 0;
  ASSERT_NE(AddSCWType(s, nIndex, 0.55), nullptr);
  const double x1 = 9.5;
  const double x2 = x1 + 7.5;
  CKsarRetainingWall* pWall = AddWall(s, {{0, 1, 50}, {x2, 1, 50}}, {{0, 1, 35}, {x2, 1, 35}});
  CKsarRetainingWallBit* p1 =
      AddSegment(*pWall, nIndex, {{0, 1, 50}, {x1, 1, 50}}, {{0, 1, 35}, {x1, 1, 35}});
  CDoubleArray dists;
  // A single distance is enough: with one column its depth stands at both ends of the mean.
  dists.Add(0.0);
  p1->SetCipScwDist(dists);
  CKsarRetainingWallBit* p2 =
      AddSegment(*pWall, nIndex, {{x1, 1, 50}, {x2, 1, 50}}, {{x1, 1, 35}, {x2, 1, 35}});
  // -1 means that no ground class was found for the segment; the test depends on this.
  ASSERT_EQ(GetStratumTypeAmongRetWallBit(*pWall, p2->GetKey()), -1);
  s.Compute();
  const auto drilling = s.Records(kSCW, 82);
  ASSERT_EQ(drilling.size(), 1u);
  // The soil class is drilled over its own 9.5 m only; its one column counts twice.
  EXPECT_EQ(Text(drilling[0]->m_strSize[2]), "9.500 / 0.450 = 21.111");
  EXPECT_EQ(Text(drilling[0]->m_strSize[3]), "(15.000 + 15.000) / 2");
  // 9.5 / 0.45 = 21.111 after rounding, x 15 m = 316.665 m. Had the outside segment been included,
  // the length would be 17 m.
  EXPECT_NEAR(drilling[0]->GetResult(), RoundHalfUp(9.5 / c, 3) * 15.0, kTol);
  // The segment that was left out is reported by a note, so its length does not vanish unseen.
  EXPECT_EQ(s.pObj->GetNotes().GetSize(), 1);
}

TEST(BMSCW, ASoilAndAWeatheredRockSegmentAreDrilledApart)
{
  // Weathered rock 2-6 m below the ground model's top: the first segment (el. 50-48.5) lies in the
  // soil, the second (el. 47.5-45) in the rock only.
  CQuantityTestSite s;
  // AddWideGroundModel is evaluated first, and the rock cell is then added to the model under the
  // keys it returns.
  AddWeatheredRockCell(s.f.project.Root(), AddWideGroundModel(s));
  LONG nIndex = 0;
  ASSERT_NE(AddSCWType(s, nIndex, 0.55), nullptr);
  const double x1 = 9.0;
  const double x2 = x1 + 4.5;
  CKsarRetainingWall* pWall = AddWall(s, {{0, 1, 50}, {x2, 1, 50}}, {{0, 1, 45}, {x2, 1, 45}});
  CKsarRetainingWallBit* p1 =
      AddSegment(*pWall, nIndex, {{0, 1, 50}, {x1, 1, 50}}, {{0, 1, 48.5}, {x1, 1, 48.5}});
  CKsarRetainingWallBit* p2 =
      AddSegment(*pWall, nIndex, {{x1, 1, 47.5}, {x2, 1, 47.5}}, {{x1, 1, 45}, {x2, 1, 45}});
  // One column per segment, at its distance along the wall.
  for (auto [p, d] : {std::pair{p1, 0.0}, std::pair{p2, x1 + 1.0}})
  {
    CDoubleArray dists;
    dists.Add(d);
    p->SetCipScwDist(dists);
  }
  EXPECT_EQ(GetStratumTypeAmongRetWallBit(*pWall, p1->GetKey()), 0);
  ASSERT_EQ(GetStratumTypeAmongRetWallBit(*pWall, p2->GetKey()), 1);
  s.Compute();

  // Each class over its own segments: 9 / 0.45 = 20 columns 1.5 m high in the soil, 4.5 / 0.45 = 10
  // columns 2.5 m high in the rock; the spoil with each class's factor; the piles over both.
  const auto drilling = s.Records(kSCW, 82);
  // One record per class, with soil before weathered rock; the indexes below depend on this order.
  ASSERT_EQ(drilling.size(), 2u);
  EXPECT_EQ(Text(drilling[0]->m_strSize[0]), "토사");
  EXPECT_EQ(Text(drilling[0]->m_strSize[2]), "9.000 / 0.450 = 20.000");
  ExpectHandCount("S.C.W drilling in soil (m)", 20 * 1.5, drilling[0]->GetResult(), 1e-9);
  EXPECT_EQ(Text(drilling[1]->m_strSize[0]), "풍화암");
  EXPECT_EQ(Text(drilling[1]->m_strSize[2]), "4.500 / 0.450 = 10.000");
  EXPECT_EQ(Text(drilling[1]->m_strSize[3]), "(2.500 + 2.500) / 2");
  ExpectHandCount("S.C.W drilling in weathered rock (m)", 10 * 2.5, drilling[1]->GetResult(), 1e-9);

  const auto spoil = s.Records(kSCW, 83);
  ASSERT_EQ(spoil.size(), 2u);
  EXPECT_EQ(Text(spoil[0]->m_strShowFormula), "30.000 x 0.108");
  EXPECT_EQ(Text(spoil[1]->m_strShowFormula), "25.000 x 0.075");
  // The factors apply per class before adding: 30 x 0.108 + 25 x 0.075 = 3.24 + 1.875 = 5.115 ㎥.
  // One factor for all 55 m would give another figure.
  ExpectHandCount("S.C.W spoil, soil and weathered rock (㎥)", 30 * 0.108 + 25 * 0.075,
                  spoil[0]->GetResult() + spoil[1]->GetResult(), 1e-9);

  const auto piles = s.Records(kSCW, 84);
  ASSERT_EQ(piles.size(), 1u);
  // Piles are not split by ground class: the lengths are joined to 9 + 4.5 = 13.5 m, which gives
  // 30 in one record.
  EXPECT_EQ(Text(piles[0]->m_strShowFormula), "13.500 / 0.450");
  EXPECT_EQ(piles[0]->GetResult(), 30.0);
  // Both segments have a ground class and columns, so there is nothing to report.
  EXPECT_TRUE(s.pObj->GetNotes().IsEmpty());
}
