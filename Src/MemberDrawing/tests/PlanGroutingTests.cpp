// Grouting columns in plan on the drawing site: a zone along the first wall, its catalogue type set
// per case, drawn on its own canvas; the column positions of direct input and tangent placement, the
// column count's rounding, the staggered second rows, the leader's position and direction code, and
// the zones that draw nothing.
#include "PlanLevelSite.h"
#include "PlanReviewImage.h"
#include "PlanSequence.h"

#include "CanvasQuery.h"
#include "DumpGolden.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Entry/DrawUnits.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Wall/KsarRetainingWall.h"

#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// One catalogue case. Lengths are in metres, while the canvas and the expected positions are in
// millimetres: a dDia of 0.4 is looked for as circles of radius 200.
struct SType
{
  const char* pszRow;    // "1열", "2열", "복열 정삼각형", "Karol Type"
  const char* pszOffset; // "직접입력", "접선배치"
  const char* pszShape;  // "◎", "˚", "○", "●"
  double dDia;           // m
  // Distance between neighbouring columns of a row: 1.0 puts them at stations 0, 1000, 2000 and so
  // on.
  double dSpan;
  // Distance of the first row behind the wall under direct input: 0.5 gives -500 toward the
  // excavation.
  double dOffset;
  // The same for the second row, also measured from the wall and not from the first row: 1.0 gives
  // -1000.
  double dOffset1;
};

// The catalogue maps are filled with text, so lengths are written with six decimals: 0.4 becomes
// "0.400000".
CString Metres(double d)
{
  CString s;
  s.Format("%.6f", d);
  return s;
}

// The site with one grouting zone (catalogue type 0 set to the case) along the first wall, from its
// start over the length (mm), between the elevations, its beam 1 m behind the wall.
struct CGroutingSite : CLevelSite
{
  CKsarRetainingWall* pWall = nullptr;
  CString strWall;
  // Name of the wall section at the level's elevation. It is the key of the catalogue values and
  // is also set on the zone; the two have to agree.
  CString strSection;
  CKsarGrouting* pZone = nullptr;

  // The default elevations put the level inside the zone; a dTop of -90 leaves the whole zone
  // below it.
  CGroutingSite(const SType& type, double dLength, double dTop = 100.0, double dBottom = -100.0)
  {
    strWall = Walls()[0];
    pWall = Site().GetRetainingWall(strWall);
    const CKsarDBRetainingWall* pSection = pWall->GetDBDataBit(pWall->GetBitKeyByElev(Step().GetElevation()));
    strSection = pSection ? pSection->m_strName : CString();
    // Type 0 is the one the zone is tied to by SetIdxDB(0) below. Each value is stored per section
    // name, so other sections of the type keep theirs.
    CKsarDBGrouting& record = *project.Catalogue().m_pDBDefault->GetGrouting(0);
    record.m_mapRowType.SetAt(strSection, type.pszRow);
    record.m_mapOffsetType.SetAt(strSection, type.pszOffset);
    record.m_mapShape.SetAt(strSection, type.pszShape);
    record.m_mapDia.SetAt(strSection, Metres(type.dDia));
    record.m_mapSpan.SetAt(strSection, Metres(type.dSpan));
    record.m_mapOffset.SetAt(strSection, Metres(type.dOffset));
    record.m_mapOffset1.SetAt(strSection, Metres(type.dOffset1));

    // Point 1 is the wall's start and point 0 its end, as in Start and Along. Site coordinates are
    // in metres, hence the division of dLength by 1000: 4500 ends the zone 4.5 m along the wall.
    const CVector S = pWall->GetIPUpper(1);
    const CDPoint v = Along();
    const CDPoint e = Excavation();
    const CVector U1(S.x + v.x * dLength / 1000.0, S.y + v.y * dLength / 1000.0, S.z);
    pZone = Site().AddGrouting();
    // Subtracting the excavation direction moves the beam to the ground side. The beam is one unit
    // of Along long whatever dLength is; the zone's extent comes from the point arrays below.
    const CVector G(S.x - e.x, S.y - e.y, S.z);
    project.AddBeam(pZone, G, CVector(G.x + v.x, G.y + v.y, G.z))
        ->SetEttKeyRef(pWall->GetKeyEtt(), CString());
    pZone->SetIdxDB(0);
    pZone->SetDBNameRWallBit(strSection);
    CVectorArray upper;
    upper.Add(S);
    upper.Add(U1);
    // Upper and lower outlines are the same in plan; the zone's height is given by the four
    // elevations.
    pZone->SetVecArrayUpper(upper);
    pZone->SetVecArrayLower(upper);
    pZone->SetElevUpperStt(dTop);
    pZone->SetElevUpperEnd(dTop);
    pZone->SetElevLowerStt(dBottom);
    pZone->SetElevLowerEnd(dBottom);
  }
  CDPoint Start() const { return GetPointInMm(pWall->GetIPUpper(1)); }
  // Unit vector from the wall's start to its end, so a dot product with it is a station in
  // millimetres. The two ends must differ, or the division is by zero.
  CDPoint Along() const
  {
    const CDPoint d = GetPointInMm(pWall->GetIPUpper(0)) - Start();
    return d / d.GetLength();
  }
  CDPoint Excavation() const { return pWall->GetExcavateDir(); }
  // Each call draws on a new canvas, so results with different switches do not mix. Wall() is the
  // drawing object of the base; the retaining wall itself is pWall.
  CSkedra Draw(int bHatch = 0)
  {
    CSkedra dom = Canvas();
    Wall().DrawGrouting_Plan(&dom, strWall, Level(), bHatch);
    return dom;
  }
  // (station along the wall, distance toward the excavation) of every circle of the radius, sorted.
  std::vector<CDPoint> Columns(const CSkedraBase& dom, double dRadius) const
  {
    // The radius picks the columns out from other circles, such as the marks inside them.
    // Projecting on the two wall directions makes the result independent of how the wall lies on
    // the site: a column 1000 along and 500 behind comes out as (1000, -500).
    std::vector<CDPoint> out;
    for (const CSkedraEntity& part : AllParts(dom))
      if (part.GetKind() == ESkedraKind::Circle && std::abs(part.As<CSkCircle>()->r - dRadius) < 1e-6)
      {
        const CDPoint d = part.As<CSkCircle>()->c - Start();
        out.emplace_back(d.x * Along().x + d.y * Along().y, d.x * Excavation().x + d.y * Excavation().y);
      }
    // Only the station is compared, so columns of two rows at the same station would have no fixed
    // order; staggered rows do not meet that case.
    std::sort(out.begin(), out.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
    return out;
  }
};

void ExpectColumns(const std::vector<CDPoint>& got, const std::vector<CDPoint>& expected)
{
  // A size mismatch returns from this helper before the loop can index past the shorter list; the
  // calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
  {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-6) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-6) << i;
  }
}

const SType kDirectTwoRows = {"2열", "직접입력", "○", 0.4, 1.0, 0.5, 1.0};
// The offsets are zero because tangent placement takes its depth from the pile width and the
// column radius.
const SType kTangent = {"1열", "접선배치", "○", 0.4, 1.0, 0.0, 0.0};

} // namespace

TEST(PlanGrouting, DirectInputPlacesTheSpacingAndAStaggeredSecondRow)
{
  CGroutingSite site(kDirectTwoRows, 4500.0);
  const CSkedra dom = site.Draw();
  // x = 4.5: five columns 500 mm behind the wall, four between them 1000 mm behind.
  std::vector<CDPoint> first, second;
  // Whatever is not at 500 behind the wall lands in the second list, so a misplaced column fails
  // one of the comparisons instead of being passed over.
  for (const CDPoint& c : site.Columns(dom, 200.0))
    (std::abs(c.y + 500.0) < 1e-6 ? first : second).push_back(c);
  ExpectColumns(first, {{0, -500}, {1000, -500}, {2000, -500}, {3000, -500}, {4000, -500}});
  ExpectColumns(second, {{500, -1000}, {1500, -1000}, {2500, -1000}, {3500, -1000}});
}

TEST(PlanGrouting, ColumnCountRoundsItsQuotientAtThreeDecimals)
{
  // With a spacing of 1000, 3000.4 gives 3.0004, rounded to 3.000 and so 3 columns; 3000.6 gives
  // 3.0006, rounded to 3.001 and then up to 4. A zone without length gets none.
  const struct
  {
    double dLength;
    size_t nColumns;
  } cases[] = {{3000.4, 3}, {3000.6, 4}, {0.0, 0}};
  const SType oneRow = {"1열", "직접입력", "○", 0.4, 1.0, 0.5, 1.0};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.dLength);
    CGroutingSite site(oneRow, c.dLength);
    EXPECT_EQ(site.Columns(site.Draw(), 200.0).size(), c.nColumns);
  }
}

TEST(PlanGrouting, TangentColumnsFillEveryJointOneMoreThanThePitchCount)
{
  CGroutingSite site(kTangent, 3000.0);
  const double W = site.pWall->GetWidthSidePile(1);
  ASSERT_GT(W, 0.0);
  const int N = static_cast<int>(std::ceil(std::round(3000.0 / W * 1000.0) / 1000.0));
  // Each column touches the two wall piles beside its joint, on the side away from the pit.
  const double depth = std::sqrt((W / 2.0 + 200.0) * (W / 2.0 + 200.0) - W * W / 4.0);
  std::vector<CDPoint> expected;
  // The loop includes N, which gives N + 1 columns, the first half a pile before the wall's start.
  // With W = 600, N is 5 and the stations run from -300 to 2700.
  for (int k = 0; k <= N; ++k)
    expected.emplace_back(-W / 2.0 + k * W, -depth);
  ExpectColumns(site.Columns(site.Draw(), 200.0), expected);
}

TEST(PlanGrouting, SecondRowsSitOnTheTriangleApexOrTheCrossingOfTheirNeighbours)
{
  CLevelSite site;
  // The triangle's height depends on the gap alone: about 519.6 for 600. The karol row takes the
  // crossing of two circles of radius 400, about 264.6 from the line of centres, on the side the
  // direction points to. At a gap of 800 the circles only touch, and no column is expected.
  const struct
  {
    const char* name;
    double dGap;
    CDPoint direction;
    std::vector<CDPoint> expected;
  } cases[] = {
      {"triangle", 600.0, {0, 1}, {{300, std::sqrt(600.0 * 600.0 * 0.75)}}},
      {"karol", 600.0, {0, 1}, {{300, std::sqrt(400.0 * 400.0 - 300.0 * 300.0)}}},
      {"karol", 600.0, {0, -1}, {{300, -std::sqrt(400.0 * 400.0 - 300.0 * 300.0)}}},
      // A slightly skewed direction still takes the crossing on its side.
      {"karol", 600.0, {0.01, -0.99995}, {{300, -std::sqrt(400.0 * 400.0 - 300.0 * 300.0)}}},
      {"karol", 800.0, {0, 1}, {}},
  };
  for (const auto& c : cases)
  {
    CString trace;
    trace.Format("%s gap %.0f direction (%.5f, %.5f)", c.name, c.dGap, c.direction.x, c.direction.y);
    SCOPED_TRACE(trace.GetString());
    CDPointArray centres;
    centres.Add(CDPoint(0, 0));
    centres.Add(CDPoint(c.dGap, 0));
    CSkedra dom = CLevelSite::Canvas();
    // The name is a char pointer, so it is wrapped in a string to compare the text and not the
    // address.
    if (std::string(c.name) == "triangle")
      site.Wall().DrawGrouting_Plan_TRIANGLE(&dom, centres, 400.0, 1, c.direction, 0);
    else
      site.Wall().DrawGrouting_Plan_Karol(&dom, centres, 400.0, 1, c.direction, 0);
    std::vector<CDPoint> got;
    size_t nMarks = 0;
    for (const CSkedraEntity& part : AllParts(dom))
      if (part.GetKind() == ESkedraKind::Circle)
      {
        // The given centres are not drawn themselves, so the circles of radius 400 are the second
        // row alone; the other circles are counted as marks, one for each column.
        if (part.As<CSkCircle>()->r == 400.0)
          got.push_back(part.As<CSkCircle>()->c);
        else
          ++nMarks;
      }
    ExpectColumns(got, c.expected);
    EXPECT_EQ(nMarks, c.expected.size());
  }
}

TEST(PlanGrouting, HatchedShapeIsHatchedOnlyWithTheSwitchUnderDirectInput)
{
  const SType hatched = {"1열", "직접입력", "●", 0.4, 1.0, 0.5, 1.0};
  CGroutingSite site(hatched, 2000.0);
  EXPECT_EQ(EntitiesOfKind(site.Draw(0), ESkedraKind::Hatch).size(), 0u);
  // A length of 2000 at a spacing of 1000 gives two columns, each with twelve hatch entities.
  EXPECT_EQ(EntitiesOfKind(site.Draw(1), ESkedraKind::Hatch).size(), 2u * 12u);
}

TEST(PlanGrouting, ZonesThatDrawNothing)
{
  const SType zeroSpan = {"1열", "직접입력", "○", 0.4, 0.0, 0.5, 1.0};
  const SType unknownShape = {"1열", "직접입력", "□", 0.4, 1.0, 0.5, 1.0};
  struct Case
  {
    const char* name;
    SType type;
    double dTop;
    // Expected result of DimGrouting_Plan, which can differ from the drawing: the unknown shape
    // draws no column, yet its zone still counts as dimensioned.
    int nDim;
  };
  const Case cases[] = {
      {"zero spacing", zeroSpan, 100.0, 0},
      {"below the level", kDirectTwoRows, -90.0, 0},
      {"unknown shape", unknownShape, 100.0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CGroutingSite site(c.type, 9000.0, c.dTop);
    EXPECT_EQ(site.Draw().GetObjCount(), 0);
    CSkedra dom = CLevelSite::Canvas();
    EXPECT_EQ(site.Wall().DimGrouting_Plan(&dom, site.strWall, site.Level()), c.nDim);
  }
  // This zone would draw on its own wall and level, so an empty canvas here comes from the unknown
  // names alone.
  CGroutingSite site(kDirectTwoRows, 4500.0);
  CSkedra dom = CLevelSite::Canvas();
  site.Wall().DrawGrouting_Plan(&dom, CString("no wall"), site.Level(), 0);
  site.Wall().DrawGrouting_Plan(&dom, site.strWall, CString("no level"), 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

TEST(PlanGrouting, LeaderAtTheSixthColumnTurnsByTheExcavationAngle)
{
  const SType oneRow = {"1열", "직접입력", "○", 0.4, 1.0, 0.5, 1.0};
  // Five columns: a result of 1, no leader.
  {
    // The result 1 does not promise a leader: 4500 gives five columns, and the leader needs a
    // sixth.
    CGroutingSite site(oneRow, 4500.0);
    CSkedra dom = CLevelSite::Canvas();
    EXPECT_EQ(site.Wall().DimGrouting_Plan(&dom, site.strWall, site.Level()), 1);
    EXPECT_TRUE(EntitiesOfKind(dom, ESkedraKind::Leader).empty());
  }
  for (const SType& type : {oneRow, kDirectTwoRows})
  {
    CGroutingSite site(type, 9000.0);
    CSkedra dom = CLevelSite::Canvas();
    ASSERT_EQ(site.Wall().DimGrouting_Plan(&dom, site.strWall, site.Level()), 1);
    const auto leaders = EntitiesOfKind(dom, ESkedraKind::Leader);
    ASSERT_EQ(leaders.size(), 1u);
    const CSkLeader& leader = *leaders[0]->As<CSkLeader>();
    const CKsarDBGrouting& record = *site.pZone->GetDBData();
    EXPECT_EQ(leader.strUpper, "  " + record.m_strMethod + " GROUTING  ");
    EXPECT_EQ(leader.strLower, CString("(Φ 400, C.T.C 1000)"));
    // Comparing pointers works because the loop's copy of the case keeps the address of the same
    // literal. With two rows the leader points at the depth of the second row but at the station
    // of the first row's sixth column, 5 × 1000.
    const double behind = type.pszRow == kDirectTwoRows.pszRow ? -1000.0 : -500.0;
    const CDPoint d = leader.p - site.Start();
    EXPECT_NEAR(d.x * site.Along().x + d.y * site.Along().y, 5000.0, 1e-6);
    EXPECT_NEAR(d.x * site.Excavation().x + d.y * site.Excavation().y, behind, 1e-6);
    EXPECT_DOUBLE_EQ(leader.dRise, 7.0 * CLevelSite::kScale);
    const double a = site.Excavation().GetAngleInDegrees();
    // The third range ends at 271, not 270, so an angle that comes out slightly above 270 still
    // gets code 1. The zone is on the first wall in both cases, so one run exercises a single
    // branch.
    const int code = a <= 90.0 ? 5 : a <= 180.0 ? 7 : a <= 271.0 ? 1 : 3;
    EXPECT_EQ(leader.nCode, code);
    EXPECT_EQ(leader.dShelf > 0.0, code == 7 || code == 1);
  }
}

TEST(PlanGrouting, KarolZoneMatchesItsDump)
{
  const SType karol = {"Karol Type", "접선배치", "◎", 0.2, 1.0, 0.0, 0.0};
  CGroutingSite site(karol, 2000.0);
  CSkedra dom = site.Draw(1);
  // The leader call goes to the canvas that already holds the columns, so one dump covers both.
  site.Wall().DimGrouting_Plan(&dom, site.strWall, site.Level());
  EXPECT_GT(dom.GetObjCount(), 0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  ExpectDumpGolden("plan-grouting-karol", dom);
  ExpectPlanReviewImage(dom, "plan-grouting-karol", 0.001);
}

TEST(PlanGrouting, SupportLevelPlanDrawsTheZoneAndItsLeader)
{
  CGroutingSite site(kDirectTwoRows, 9000.0);
  CSkedra dom = CLevelSite::Canvas();
  DrawSupportLevelPlan(site.std, dom, site.Level());
  // The whole level is on this canvas, so the columns are told apart by radius: nine in the first
  // row for 9000 and eight staggered between them.
  EXPECT_EQ(site.Columns(dom, 200.0).size(), 9u + 8u);
  EXPECT_NE(FindLeader(dom, "  " + site.pZone->GetDBData()->m_strMethod + " GROUTING  "), nullptr);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
}
