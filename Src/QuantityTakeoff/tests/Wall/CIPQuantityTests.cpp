// C.I.P walls: the boring of the holes without H-pile per ground class over the ground model, with
// the trench reduction, and the work items built on it: cages, concrete, insertion, slime, machine
// and plant moves for the site's summed length, the casing with its weathered-rock addition, the
// face trimming at the wales, the cap beam and the count of wale levels on a segment.
#include "Wall/WallTestSite.h"

#include "Fixture/GroundFixture.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Member/SmartContainers.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"

#include "Site/HandCountReview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

using namespace ksar::test;

namespace
{

// Builds small sites with one C.I.P wall each, runs Compute and compares the records filed under
// kCIPWall and a work-item code with figures worked out in the tests. The order matters: a wall
// type goes in first and yields nIndex, the segment refers to that index, the options are set, and
// then Compute fills the records and notes. The boring length is the base for the bars, concrete,
// slime and casing, so a change to it moves several expectations at once. The wale-level test asks
// the object directly, without Compute.
constexpr double kTol = 1e-9;
constexpr double D = 0.45;      // m
// One hole in three takes an H pile, since 1.35 / 0.45 = 3. Over 10 m that makes 22.222 holes less
// 7.407 with H piles, which leaves 14.815 in the boring without H piles.
constexpr double Hsp = 1.35;    // m
constexpr double kArea = 119.8; // cm², the H-pile section

// Adds a wall type of kind 3, the kind whose records appear under kCIPWall, and hands its index
// back through nIndex. The result can be null, so callers assert on it before they use the index.
// The beam's name and area feed the expectations: the name returns as the middle class of the
// boring record, and the area is taken off the concrete.
CKsarDBRetainingWall* AddCIPType(CQuantityTestSite& s, LONG& nIndex, double dDiameter = D)
{
  CKsarDBRetainingWall* p = AddWallType(s, 3, dDiameter, Hsp, nIndex);
  if (p)
  {
    p->m_pBeam->m_strName = "H-300x300x10x15";
    p->m_pBeam->m_dH = 300;
    p->m_pBeam->m_dArea = kArea;
  }
  return p;
}

// A C.I.P wall 10 m along x at y = 1 inside the ground model (top 50), dHeight deep.
CKsarRetainingWall* AddCIPWall(CQuantityTestSite& s, double dHeight, LONG nIndex)
{
  // With the top fixed at the ground model's 50, dHeight is also the depth below ground: 5.3 puts
  // the bottom at 44.7.
  const double zb = 50.0 - dHeight;
  CKsarRetainingWall* pWall = AddWall(s, {{0, 1, 50}, {10, 1, 50}}, {{0, 1, zb}, {10, 1, zb}});
  pWall->SetWallName("W1");
  // The segment covers the whole wall face, so wall length and segment length are both 10 m in the
  // hand counts.
  AddSegment(*pWall, nIndex, {{0, 1, 50}, {10, 1, 50}}, {{0, 1, zb}, {10, 1, zb}});
  return pWall;
}

// Turns a CString into a std::string, so a failed comparison prints readable text.
std::string Text(const CString& s)
{
  return s.GetString();
}

// Adds up the results of the records; an empty list gives 0.
double Sum(const std::vector<const CBMDataTemp*>& records)
{
  double d = 0.0;
  for (const CBMDataTemp* r : records)
    d += r->GetResult();
  return d;
}

} // namespace

TEST(BMCIP, BoringOfOneSegmentAndItsWorkItems)
{
  struct Case
  {
    const char* name;
    BOOL bTrench;
    // Both cases use the same 5.3 m wall. The trench takes 1.5 m off the top, so 5.3 - 1.5 = 3.8 m
    // remain.
    double l; // m of soil recorded
    const char* remark;
  };
  const Case cases[] = {
      {"soil 5.3 m", FALSE, 5.3, "(총천공개소-HPILE개소)*굴착깊이"},
      {"trench 1.5 m taken off the soil", TRUE, 3.8, "(총천공개소-HPILE개소)*굴착깊이 : 줄파기1.5m 제외"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new site for each case keeps records and notes of one case out of the counts of the next.
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    LONG nIndex = 0;
    ASSERT_NE(AddCIPType(s, nIndex), nullptr);
    CKsarRetainingWall* pWall = AddCIPWall(s, 5.3, nIndex);
    // Options have to be in place before Compute, because the records are read straight after it.
    s.f.site.GetPtrTmpOptBMData()->m_bLineDigging = c.bTrench;
    s.Compute();

    const auto boring = s.Records(CKsarOutBMObj::kCIPWall, 67);
    // An ASSERT leaves the whole test function, so a wrong count here also skips the remaining
    // cases; it guards the access to boring[0] below.
    ASSERT_EQ(boring.size(), 1u);
    CString f;
    f.Format("(10.000 / 0.450 - 10.000 / 1.350) x %.3f", c.l);
    EXPECT_EQ(boring[0]->m_strShowFormula, f);
    // 14.815 holes x 5.3 m give 78.519 m, and with the trench 14.815 x 3.8 give 56.296 m.
    const double B = (10 / D - 10 / Hsp) * c.l;
    ExpectHandCount(std::string("C.I.P boring, ") + c.name, B, boring[0]->GetResult(), 1e-6);
    EXPECT_EQ(boring[0]->m_strBigClass, "CIP천공 ");
    EXPECT_EQ(boring[0]->m_strSize[0], "토사 천공");
    EXPECT_EQ(boring[0]->m_strMidClass, "H-300x300x10x15");
    EXPECT_EQ(boring[0]->m_strRemark, c.remark);
    EXPECT_EQ(boring[0]->m_strMemberKey, pWall->GetKey());
    // The second argument picks the ground class: -1 gives the boring of all classes together and
    // 1 the weathered rock, which is zero here because the wall stands in soil.
    EXPECT_NEAR(s.pObj->GetPuchingCIP(pWall->GetKey(), -1), Sum(boring), kTol);
    EXPECT_NEAR(s.pObj->GetPuchingCIP(pWall->GetKey(), 1), 0.0, kTol);

    // Concrete: the bored length with the H-pile holes less the H piles standing in them.
    const double h = c.l;
    // Adding the H-pile holes back gives the length of every hole: 78.519 + 39.259 = 117.778 m,
    // the same as 22.222 x 5.3.
    const double total = B + 10.0 * h / Hsp;
    const double r = D * 0.5;
    const auto concrete = s.Records(CKsarOutBMObj::kCIPWall, 69);
    ASSERT_EQ(concrete.size(), 1u);
    // The places where rounding happens are part of the expectation. The total length, the pile
    // count and the pile area are each rounded to 3 decimals before they are multiplied, so 119.8
    // cm² enters as 0.012 m² and not 0.01198. For 5.3 m: 0.159043 x 117.778 - 7.407 x 0.012 x 5.3
    // = 18.261 m³.
    ExpectHandCount(std::string("C.I.P concrete, ") + c.name,
                    r * r * RoundHalfUp(total, 3) * std::numbers::pi -
                        RoundHalfUp(10 / Hsp, 3) * RoundHalfUp(kArea * 0.0001, 3) * h,
                    concrete[0]->GetResult(), 1e-6);
    const auto slime = s.Records(CKsarOutBMObj::kCIPWall, 75);
    ASSERT_EQ(slime.size(), 1u);
    // Slime fills the whole bore, so nothing is taken off for the H piles: 0.159043 x 117.778 =
    // 18.732 m³ for 5.3 m.
    ExpectHandCount(std::string("C.I.P slime, ") + c.name, r * r * total * std::numbers::pi,
                    slime[0]->GetResult(), 1e-6);
    const auto cages = s.Records(CKsarOutBMObj::kCIPWall, 72);
    ASSERT_EQ(cages.size(), 1u);
    EXPECT_EQ(cages[0]->m_strShowFormula, "10.000 / 0.450 - 10.000 / 1.350");
    // Cages are counted in whole pieces: 14.815 becomes 15, while the shown formula keeps the
    // unrounded terms.
    EXPECT_EQ(cages[0]->GetResult(), 15.0);
    ASSERT_EQ(s.Records(CKsarOutBMObj::kCIPWall, 73).size(), 1u);
    EXPECT_NEAR(s.Records(CKsarOutBMObj::kCIPWall, 73)[0]->GetResult(), B, 1e-6) << "casing: the soil boring";
  }
}

TEST(BMCIP, ReinforcementByBarTable)
{
  // 6.75 m of soil over 10 m give B = 100 m of boring.
  struct Case
  {
    double dMain; // mm
    double main;  // t, 0: no record and a note
  };
  // The main bars weigh 100 m x 4 bars x unit weight: D25 gives 1.592 t and D32 gives 2.492 t. For
  // 33 the lookup has no weight, so a note takes the place of the record.
  const Case cases[] = {{25, 100 * 4 * 3.98 * 0.001}, {32, 100 * 4 * 6.23 * 0.001}, {33, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.dMain);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    LONG nIndex = 0;
    CKsarDBRetainingWall* pType = AddCIPType(s, nIndex);
    ASSERT_NE(pType, nullptr);
    pType->m_pCIP->m_dMainDia = c.dMain;
    AddCIPWall(s, 6.75, nIndex);
    s.f.site.GetPtrTmpOptBMData()->m_bLineDigging = FALSE;
    s.Compute();
    // The bar weights below take 100 m as given, so the test stops here if the boring differs:
    // 14.815 x 6.75 = 100.
    ASSERT_NEAR(Sum(s.Records(CKsarOutBMObj::kCIPWall, 67)), 100.0, 1e-9);
    const auto rebar = s.Records(CKsarOutBMObj::kCIPWall, 68);
    ASSERT_EQ(rebar.size(), c.main > 0.0 ? 2u : 1u);
    if (c.main > 0.0)
    {
      EXPECT_EQ(rebar[0]->m_nIdxSmallClass, 4);
      CString name;
      name.Format("C.I.P main bars (t), D%g", c.dMain);
      ExpectHandCount(name.GetString(), c.main, rebar[0]->GetResult(), kTol);
    }
    else
      EXPECT_EQ(s.pObj->GetNotes().GetSize(), 1);
    // Ties D16 @ 300 with cover 50: hoop (0.45 - 0.1)π + 0.1 = 1.200 m.
    const CBMDataTemp* pTie = rebar.back();
    // The tie record comes last whether or not a main-bar record stands before it, so back() finds
    // it in every case.
    EXPECT_EQ(pTie->m_nIdxSmallClass, 5);
    EXPECT_EQ(std::string(pTie->m_strSize[0].GetString()), "띠철근 : D16");
    // 100 m at 0.3 m spacing make 333.333 hoops; x 1.2 m x 1.56 kg/m that is 624 kg, or 0.624 t.
    ExpectHandCount("C.I.P tie bars (t)", 100.0 / 0.3 * 1.2 * 1.56 * 0.001, pTie->GetResult(), kTol);
  }
  // A fractional diameter gets the weight of the bar size below it: 25.9 is treated as 25. A size
  // with no entry gives 0, which is what leads to the note above.
  EXPECT_EQ(CKsarOutBMObj::GetUnitWeigthRebar(25.9), 3.98);
  EXPECT_EQ(CKsarOutBMObj::GetUnitWeigthRebar(33), 0.0);
}

TEST(BMCIP, MachineAndPlantForTheSiteLength)
{
  struct Case
  {
    const char* name;
    // Zero means that no plant move can be worked out; the result is no record, rather than a
    // division by zero.
    double dPlant; // m per plant move
    bool bLastNotCIP;
    size_t nPlant;
  };
  const Case cases[] = {
      {"45 m of C.I.P wall", 100.0, false, 1},
      {"plant length 0", 0.0, false, 0},
      {"the last wall is not C.I.P", 100.0, true, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    LONG nCIP = 0;
    ASSERT_NE(AddCIPType(s, nCIP), nullptr);
    CKsarRetainingWall* pWall = AddWall(s, {{0, 0, 10}, {45, 0, 10}}, {{0, 0, 0}, {45, 0, 0}});
    pWall->SetWallName("W1");
    AddSegment(*pWall, nCIP, {{0, 0, 10}, {45, 0, 10}}, {{0, 0, 0}, {45, 0, 0}});
    if (c.bLastNotCIP)
    {
      // The timber wall is added after the C.I.P wall, so it is the last one walked. Its 10 m must
      // not enter the 45 m, and the C.I.P totals must still be written although the walk ends on
      // another kind.
      LONG nTimber = 0;
      ASSERT_NE(AddWallType(s, 0, 0.08, 1.8, nTimber), nullptr);
      CKsarRetainingWall* p2 = AddWall(s, {{0, 20, 10}, {10, 20, 10}}, {{0, 20, 0}, {10, 20, 0}});
      p2->SetWallName("W2");
      AddSegment(*p2, nTimber, {{0, 20, 10}, {10, 20, 10}}, {{0, 20, 0}, {10, 20, 0}});
    }
    s.f.site.GetPtrTmpOptBMData()->m_dPlantCIP = c.dPlant;
    s.Compute();
    const auto machine = s.Records(CKsarOutBMObj::kCIPWall, 70);
    ASSERT_EQ(machine.size(), 1u);
    EXPECT_EQ(machine[0]->m_strShowFormula, "45.000 / 20");
    EXPECT_EQ(machine[0]->m_strRemark, "시공연장(L) = 45.000, 20m/1회");
    // Moves are rounded up to whole ones: 45 / 20 = 2.25 gives 3, and below 45 / 100 = 0.45 gives
    // 1.
    EXPECT_EQ(machine[0]->GetResult(), 3.0);
    // The length is summed over the site, so the record carries no part name.
    EXPECT_TRUE(machine[0]->m_strPartName.IsEmpty());
    const auto plant = s.Records(CKsarOutBMObj::kCIPWall, 71);
    ASSERT_EQ(plant.size(), c.nPlant);
    if (c.nPlant)
    {
      EXPECT_EQ(plant[0]->m_strShowFormula, "45.000 / 100");
      EXPECT_EQ(plant[0]->GetResult(), 1.0);
    }
    if (c.bLastNotCIP)
    {
      // The timber wall still produces its own facing record, which shows that it was walked.
      EXPECT_EQ(s.Records(0, 0).size(), 1u);
    }
  }
}

TEST(BMCIP, FaceTrimmingAtTheWales)
{
  struct Case
  {
    const char* name;
    double dDiameter;
    int nBeams;
    size_t nRecords;
    int nNotes;
  };
  const Case cases[] = {
      {"a single wale", D, 1, 1, 0},
      {"a wale of two beams", D, 2, 2, 0},
      {"a flange deeper than the pile", 0.25, 1, 0, 1},
  };
  // The exact segment area in front of the flange: R = 0.225, a = 0.15.
  const double R = D * 0.5;
  // The chord lies 0.15 m from the centre, which gives an angle of 2 acos(0.6667) = 1.682 rad. The
  // segment is the sector less the triangle: 0.0253125 x (1.682 - 0.994) = 0.017423 m².
  const double theta = 2.0 * std::acos(0.15 / R);
  const double area = R * R * 0.5 * (theta - std::sin(theta));
  EXPECT_NEAR(area, 0.017423, 5e-7);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    LONG nIndex = 0;
    ASSERT_NE(AddCIPType(s, nIndex, c.dDiameter), nullptr);
    CKsarRetainingWall* pWall = s.f.AddLineWall(false);
    CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
    // AddBodySegment takes no type index, so the segment is tied to the C.I.P type afterwards;
    // this must happen before Compute.
    for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(pWall->GetMapBit()))
      bit.SetIdxDB(nIndex);
    CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
    pWale->GetDBMatBeam()->m_dH = 300;
    pWale->SetBeamCount(c.nBeams);
    s.Compute();
    const auto trimming = s.Records(CKsarOutBMObj::kCIPWall, 74);
    ASSERT_EQ(trimming.size(), c.nRecords);
    for (const CBMDataTemp* r : trimming)
    {
      CString f;
      f.Format("%.5f x %.3f본", area * 0.3, 10.0 / D);
      EXPECT_EQ(r->m_strShowFormula, f);
      // The product is rounded to 3 decimals once, at the end: 0.017423 x 0.3 x 22.222 = 0.11616
      // gives 0.116. A wale of two beams yields two records of this size, not one record of double
      // size.
      EXPECT_NEAR(r->GetResult(), RoundHalfUp(area * 0.3 * (10.0 / D), 3), kTol);
      ExpectHandCount("C.I.P face trimming (m3)", 0.116, r->GetResult(), kTol);
      EXPECT_EQ(r->m_strUnit, "㎥");
    }
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), c.nNotes);
  }
}

TEST(BMCIP, ZeroDiameterOrSpacingGivesANoteAndNoRecord)
{
  // A negative diameter has to be turned away just like zero, since dividing by it would give
  // negative hole counts.
  for (double dDiameter : {0.0, -0.45})
  {
    SCOPED_TRACE(dDiameter);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    LONG nIndex = 0;
    ASSERT_NE(AddCIPType(s, nIndex, dDiameter), nullptr);
    AddCIPWall(s, 5.3, nIndex);
    s.Compute();
    // The machine and plant codes 70 and 71 are not in this list; they come from the site's length
    // rather than from the holes.
    for (int nCode : {67, 68, 69, 72, 73, 74, 75})
      EXPECT_TRUE(s.Records(CKsarOutBMObj::kCIPWall, nCode).empty()) << nCode;
    EXPECT_GE(s.pObj->GetNotes().GetSize(), 1);
  }
}

TEST(BMCIP, DrillingVibrationZonesCutTheSegment)
{
  struct Panel
  {
    double w;
    const char* item;
  };
  struct Case
  {
    const char* name;
    bool bZoneItem;
    // Each zone is a name with its start and end in metres along the segment.
    std::vector<std::tuple<const char*, double, double>> zones;
    std::vector<Panel> panels;
    size_t nTrimming;
  };
  // The zones are listed out of their order along the segment; the panels follow the segment.
  const Case cases[] = {
      {"no zone item: one mid-length panel", false, {}, {{10.0, "CIP천공 "}}, 1},
      {"the zone item without a crossing", true, {}, {{10.0, "CIP천공 "}}, 0},
      {"two zones listed out of order",
       true,
       {{"구간A", 5.0, 8.0}, {"구간B", 2.0, 4.0}},
       {{2.0, "CIP천공 "},
        {2.0, "CIP천공 구간B"},
        {1.0, "CIP천공 "},
        {3.0, "CIP천공 구간A"},
        {2.0, "CIP천공 "}},
       0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    // The zone item is created before the zones are added. It changes the result even without
    // zones: the trimming record appears only in the case that lacks the item.
    if (c.bZoneItem)
      s.f.site.CreateLtObj(s.f.project.Entities().GetRootItem());
    for (const auto& [name, x0, x1] : c.zones)
      AddZone(s, name, x0, x1);
    LONG nIndex = 0;
    ASSERT_NE(AddCIPType(s, nIndex), nullptr);
    CKsarRetainingWall* pWall = AddCIPWall(s, 5.3, nIndex);
    s.f.site.GetPtrTmpOptBMData()->m_bLineDigging = FALSE;
    // The wale sits 2 m below the top, well within the 5.3 m wall, so a missing trimming record is
    // due to the zone item and not to the wale's position.
    CKsarWale* pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 1, 48), CVector(10, 1, 48));
    pWale->GetDBMatBeam()->m_dH = 300;
    s.Compute();
    const auto boring = s.Records(CKsarOutBMObj::kCIPWall, 67);
    ASSERT_EQ(boring.size(), c.panels.size());
    double dWidth = 0.0;
    for (size_t i = 0; i < boring.size(); ++i)
    {
      SCOPED_TRACE(i);
      EXPECT_EQ(Text(boring[i]->m_strBigClass), c.panels[i].item);
      // Each panel is bored in proportion to its width; a 2 m panel gives (4.444 - 1.481) x 5.3 =
      // 15.704 m.
      EXPECT_NEAR(boring[i]->GetResult(), (c.panels[i].w / D - c.panels[i].w / Hsp) * 5.3, 1e-6);
      dWidth += c.panels[i].w;
    }
    // The widths come from the table, so this checks the table itself; the next check shows that
    // cutting the segment neither loses nor doubles any boring.
    EXPECT_NEAR(dWidth, 10.0, kTol);
    EXPECT_NEAR(Sum(boring), (10 / D - 10 / Hsp) * 5.3, 1e-6);
    EXPECT_EQ(s.Records(CKsarOutBMObj::kCIPWall, 74).size(), c.nTrimming);
  }
}

TEST(BMCIP, CasingAddsTheWeatheredRock)
{
  // Layers 2-6 m below the top are weathered rock; the option adds Lw = 1.0 m.
  struct Case
  {
    const char* name;
    double dHeight; // m of wall
    double dRock;   // m of weathered rock at the wall
    bool bHoles;    // holes x Lw, else the recorded rock boring
  };
  // The added length is capped at Lw. With 0.5 m of rock the recorded 14.815 x 0.5 = 7.407 m is
  // below the cap and is used as it stands; with 3.0 m the addition stops at 14.815 x 1.0.
  const Case cases[] = {
      {"0.5 m of rock: the recorded rock boring", 2.5, 0.5, false},
      {"3.0 m of rock: holes x 1.0", 5.0, 3.0, true},
  };
  const double holes = 10 / D - 10 / Hsp;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarDataStd& root = s.f.project.Root();
    // The inner call runs first: the rock cell needs the keys of a ground model that already
    // exists.
    AddWeatheredRockCell(root, AddGroundModel(root));
    LONG nIndex = 0;
    ASSERT_NE(AddCIPType(s, nIndex), nullptr);
    CKsarRetainingWall* pWall = AddCIPWall(s, c.dHeight, nIndex);
    CKsarOptBMData& o = *s.f.site.GetPtrTmpOptBMData();
    o.m_bLineDigging = FALSE;
    o.m_bCasingWeatheredRock = TRUE;
    o.m_dCasingWeatheredRockLen = 1.0;
    s.Compute();
    EXPECT_NEAR(s.pObj->GetPuchingCIP(pWall->GetKey(), 1), holes * c.dRock, 1e-6);
    const auto casing = s.Records(CKsarOutBMObj::kCIPWall, 73);
    ASSERT_EQ(casing.size(), 1u);
    // The soil reaches down to the rock 2 m below the top in both cases, so it gives 29.630 m each
    // time; the casing totals are 37.037 m and 44.444 m.
    const double soil = holes * 2.0;
    const double add = c.bHoles ? holes * 1.0 : holes * c.dRock;
    CString f;
    f.Format("%.3f + %.3f", soil, add);
    EXPECT_EQ(Text(casing[0]->m_strShowFormula), Text(f));
    ExpectHandCount(std::string("C.I.P casing, ") + c.name, soil + add, casing[0]->GetResult(), 1e-6);
  }
}

TEST(BMCIP, CapBeamWhenTheCatalogueAsksForIt)
{
  struct Case
  {
    const char* name;
    LONG bCapBeam;
    LONG nMainType; // 0 D19, 1 D16, other: no such bar
    double dMain;   // kg/m of the main bar, 0 for no record
    const char* mainText;
  };
  const Case cases[] = {
      {"flag not set", 0, 0, 0.0, ""},
      {"D19 main bars, D13 ties", 1, 0, 2.25, "D19"},
      {"D16 main bars", 1, 1, 1.56, "D16"},
      {"an unknown main-bar choice: a note, no main-bar record", 1, 5, 0.0, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    LONG nIndex = 0;
    ASSERT_NE(AddCIPType(s, nIndex), nullptr);
    const CKsarRetainingWall* pWall = AddCIPWall(s, 5.3, nIndex);
    // The two settings live in different places: the cap-beam flag belongs to the default
    // catalogue record, the choice of main bar to the site's options.
    GetDBDefaultOfTemp(&s.f.site)->m_bCapBeam = c.bCapBeam;
    s.f.site.GetPtrTmpOptBMData()->m_nTypeCapMainRebar = c.nMainType;
    s.Compute();
    const auto records = s.Records(CKsarOutBMObj::kCIPWall, 76);
    if (!c.bCapBeam)
    {
      EXPECT_TRUE(records.empty());
      continue;
    }
    const bool bMain = c.dMain > 0.0;
    // The records come in a fixed order: main bars if there are any, then ties, then concrete. The
    // index i skips the main bars, so the later checks fit both counts.
    ASSERT_EQ(records.size(), bMain ? 3u : 2u);
    size_t i = 0;
    if (bMain)
    {
      EXPECT_EQ(Text(records[0]->m_strSize[0]), c.mainText);
      CString f;
      f.Format("4.000 x %.3f x 0.001 x 10.000", c.dMain);
      EXPECT_EQ(Text(records[0]->m_strShowFormula), Text(f));
      // Four bars over 10 m: 2.25 kg/m gives 0.090 t and 1.56 kg/m gives 0.0624 t.
      ExpectHandCount(std::string("cap-beam main bars, ") + c.name, c.dMain * 4.0 * 0.001 * 10.0,
                      records[0]->GetResult(), kTol);
      EXPECT_EQ(Text(records[0]->m_strUnit), "TON");
      ++i;
    }
    else
      EXPECT_EQ(s.pObj->GetNotes().GetSize(), 1);
    EXPECT_EQ(Text(records[i]->m_strSize[0]), "D13");
    EXPECT_EQ(Text(records[i]->m_strShowFormula), "2.220 x 0.995 x 0.001 x 10.000");
    ExpectHandCount("cap-beam ties (t)", 0.995 * 2.22 * 0.001 * 10.0, records[i]->GetResult(), kTol);
    const CBMDataTemp& concrete = *records[i + 1];
    EXPECT_EQ(Text(concrete.m_strSize[0]), "레미콘");
    EXPECT_EQ(Text(concrete.m_strShowFormula), "10.000 x 0.450 x 0.300");
    // The beam is as wide as the pile diameter and 0.3 m deep: 10 x 0.45 x 0.3 = 1.35 m³.
    ExpectHandCount("cap-beam concrete (m3)", 10.0 * 0.45 * 0.3, concrete.GetResult(), kTol);
    EXPECT_EQ(Text(concrete.m_strUnit), "㎥");
    for (const CBMDataTemp* r : records)
    {
      EXPECT_EQ(r->m_nLevelTotal, CKsarOutBMObj::GetLevelTotal(76));
      EXPECT_EQ(Text(r->m_strPartName), Text(GetSoilNameBM(*pWall)));
    }
  }
}

TEST(BMCIP, WaleLevelsStandingOnASegment)
{
  CQuantityTestSite s;
  LONG nIndex = 0;
  ASSERT_NE(AddCIPType(s, nIndex), nullptr);
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
  CKsarRetainingWallBit* pBit = nullptr;
  // The count is asked per segment, so the test picks the segment out of the wall's map.
  for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(pWall->GetMapBit()))
    pBit = &bit;
  ASSERT_NE(pBit, nullptr);
  EXPECT_EQ(s.pObj->GetWaleDanCount(pBit), 0) << "no wale";
  // Two wales on the first level count it once; a second level at 5 m counts; a level whose wale
  // lies above the segment and one whose wale is 0.05 m long do not.
  s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 7.5), CVector(10, 0, 7.5));
  CKsarSppStep* pSecond = s.f.site.AddDataSppStep("");
  s.f.AddWaleOn(*pSecond, pWall, 0.0, 10.0, CVector(0, 0, 5), CVector(10, 0, 5));
  CKsarSppStep* pAbove = s.f.site.AddDataSppStep("");
  s.f.AddWaleOn(*pAbove, pWall, 0.0, 10.0, CVector(0, 0, 12), CVector(10, 0, 12));
  CKsarSppStep* pShort = s.f.site.AddDataSppStep("");
  s.f.AddWaleOn(*pShort, pWall, 0.0, 0.05, CVector(2, 0, 3), CVector(2.05, 0, 3));
  // The first and second levels count, which makes 2. Counting wales instead of levels would give
  // 3 even without the two that are left out.
  EXPECT_EQ(s.pObj->GetWaleDanCount(pBit), 2);
  // A null segment is a permitted argument and gives 0.
  EXPECT_EQ(s.pObj->GetWaleDanCount(nullptr), 0);
}
