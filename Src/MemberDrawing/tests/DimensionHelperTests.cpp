// The dimension and label helpers of the entry object, each as a table of named cases.
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using ksar::test::CTinyProject;
using ksar::test::EntitiesOfKind;

namespace
{

// Keeps the points in the order given, unsorted and with z = 0, so a test can hand over a
// disordered row on purpose.
CVectorArray Row(const std::vector<CDPoint>& points)
{
  CVectorArray row;
  for (const CDPoint& p : points)
    row.Add(CVector(p.x, p.y, 0));
  return row;
}

// The array holds untyped pointers, so the cast is valid only if each element really is a CDPoint.
// The points are copied, and the result stays usable after the array is refilled.
std::vector<CDPoint> Points(const CPtrArray& array)
{
  std::vector<CDPoint> out;
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    out.push_back(*static_cast<const CDPoint*>(array.GetAt(i)));
  return out;
}

std::vector<CDPoint> PointsOf(const CVectorArray& row)
{
  std::vector<CDPoint> out;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
    out.emplace_back(row.GetAt(i).x, row.GetAt(i).y);
  return out;
}

void ExpectPoints(const std::vector<CDPoint>& actual, const std::vector<CDPoint>& expected)
{
  // A size mismatch ends this helper before the loop can index past the shorter list; the calling
  // test carries on with its next check.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << "at " << i;
    EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << "at " << i;
  }
}

CDPoint AtDegrees(double degrees, double length)
{
  // The factor is π / 180. For example, 300 degrees and length 1 give about (0.5, −0.866).
  const double a = degrees * 0.017453292519943295;
  return CDPoint(length * std::cos(a), length * std::sin(a));
}

} // namespace

// GetDimDirection does three things at once: it sorts the caller's row in place, returns the side
// as text and writes the angle. The test therefore reads the row back after the call.
TEST(DimDirection, SortsTheRowAndPicksTheSide)
{
  CKsarDBDrawStd std;
  struct Case
  {
    const char* name;
    std::vector<CDPoint> row;
    CDPoint dir;
    const char* side;
    std::vector<CDPoint> sorted;
    double angle;
  };
  // The tilt moves the far end by only about −0.0052 in x, and by about −0.0105 for the second
  // point. That decides the order once a row counts as sorted by x, because the tilted point is
  // then the smaller one.
  const CDPoint tilt3 = AtDegrees(90.0003, 1000.0);
  const CDPoint tilt6 = AtDegrees(90.0006, 1000.0);
  // The expected angle runs from the first to the last point of the sorted row. In the last case
  // the sorting swaps the ends, hence the angle of the negated vector.
  const Case cases[] = {
      {"row along x out of order",
       {{0, 0}, {3000, 0}, {1000, 0}},
       {0, -1},
       "TOP",
       {{0, 0}, {1000, 0}, {3000, 0}},
       0.0},
      {"row down x = 500 sorted by y",
       {{500, 3000}, {500, 1000}, {500, 0}},
       {0, 1},
       "BOTTOM",
       {{500, 0}, {500, 1000}, {500, 3000}},
       90.0},
      {"excavation toward -x", {{0, 0}, {1000, 0}}, {-1, 0}, "BOTTOM", {{0, 0}, {1000, 0}}, 0.0},
      {"vertical row with the excavation toward +x",
       {{0, 0}, {0, 1000}},
       {1, 0},
       "TOP",
       {{0, 0}, {0, 1000}},
       90.0},
      // 90.0003° rounds to 90.000: sorted by y although the last point lies left of the first.
      {"row at 90.0003 degrees is vertical",
       {tilt3, {0, 0}},
       {0, 1},
       "BOTTOM",
       {{0, 0}, tilt3},
       CDPoint(tilt3.x, tilt3.y).GetAngleInDegrees()},
      // 90.0006° rounds to 90.001: sorted by x, so the point with the smaller x comes first.
      {"row at 90.0006 degrees is sorted by x",
       {{0, 0}, tilt6},
       {0, 1},
       "BOTTOM",
       {tilt6, {0, 0}},
       CDPoint(-tilt6.x, -tilt6.y).GetAngleInDegrees()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray row = Row(c.row);
    double angle = -1.0;
    EXPECT_EQ(std.GetDimDirection(&row, CVector(c.dir.x, c.dir.y, 0), angle), c.side);
    ExpectPoints(PointsOf(row), c.sorted);
    EXPECT_NEAR(angle, c.angle, 1e-9);
  }
}

// One point or no row at all has no direction: the text comes back empty and the angle keeps the
// caller's 12.
TEST(DimDirection, FewerThanTwoPointsChangeNothing)
{
  CKsarDBDrawStd std;
  CVectorArray one = Row({{5, 5}});
  double angle = 12.0;
  EXPECT_EQ(std.GetDimDirection(&one, CVector(0, -1, 0), angle), "");
  EXPECT_EQ(std.GetDimDirection(nullptr, CVector(0, -1, 0), angle), "");
  EXPECT_EQ(angle, 12.0);
}

// This form takes just the direction. TOP comes with side −1 and an angle, BOTTOM with side 1 and
// the angle left as the caller had it.
TEST(DimDirection, VectorFormGivesSideAndAngle)
{
  CKsarDBDrawStd std;
  struct Case
  {
    const char* name;
    CDPoint dir;
    const char* text;
    LONG side;
    double angle;
  };
  const Case cases[] = {
      {"along +x", {1, 0}, "BOTTOM", 1, 7.0},
      {"at 90 degrees stays bottom", {0, 1}, "BOTTOM", 1, 7.0},
      {"at 180 degrees", {-1, 0}, "TOP", -1, 0.0},
      {"at 270 degrees", {0, -1}, "TOP", -1, 90.0},
      {"at 300 degrees", AtDegrees(300, 1), "BOTTOM", 1, 7.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector dir(c.dir.x, c.dir.y, 0);
    // Neither start value is a possible written result here: 0 is no side, and an angle still at 7
    // shows that the BOTTOM cases did not touch it.
    LONG side = 0;
    double angle = 7.0;
    EXPECT_EQ(std.GetDimDirection(dir, side, angle), c.text);
    EXPECT_EQ(side, c.side);
    EXPECT_NEAR(angle, c.angle, 1e-9);
  }
}

// Each group is a point whose x is the spacing and whose y is how often it occurs in succession.
// Spacings are compared after rounding to three decimals, and the rounded value is the one stored.
TEST(SameValueCount, GroupsTheSpacingsOfARow)
{
  CKsarDBDrawStd std;
  struct Case
  {
    const char* name;
    std::vector<CDPoint> row;
    int merge;
    std::vector<CDPoint> groups;
  };
  // In the neighbour case the points 0, 2, 4, 7, 9 have the spacings 2, 2, 3, 2. The last 2 forms
  // a group of its own because the 3 stands between. In the case that stays apart, 2000.001 −
  // 1000.0004 = 1000.0006 rounds to 1000.001 and not to 1000.
  const Case cases[] = {
      {"sorted row", {{0, 0}, {1000, 0}, {3000, 0}}, 1, {{1000, 1}, {2000, 1}}},
      {"three equal spacings merged", {{0, 0}, {1500, 0}, {3000, 0}, {4500, 0}}, 1, {{1500, 3}}},
      {"three equal spacings unmerged",
       {{0, 0}, {1500, 0}, {3000, 0}, {4500, 0}},
       0,
       {{1500, 1}, {1500, 1}, {1500, 1}}},
      {"coincident points give no zero group and do not break a run",
       {{0, 0}, {1500, 0}, {1500, 0}, {3000, 0}},
       1,
       {{1500, 2}}},
      {"only neighbours merge", {{0, 0}, {2, 0}, {4, 0}, {7, 0}, {9, 0}}, 1, {{2, 2}, {3, 1}, {2, 1}}},
      {"999.9996 and 1000.0004 both round to 1000 and merge",
       {{0, 0}, {999.9996, 0}, {1999.9996 + 0.0004, 0}},
       1,
       {{1000, 2}}},
      {"1000.0004 and 1000.0006 stay apart",
       {{0, 0}, {1000.0004, 0}, {2000.001, 0}},
       1,
       {{1000, 1}, {1000.001, 1}}},
      {"planar distance, z ignored", {{0, 0}, {300, 400}}, 1, {{500, 1}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray row = Row(c.row);
    CDPointArray groups;
    groups.Add(CDPoint(-1, -1)); // an earlier element is replaced
    std.GetSameValueCnt(&row, &groups, c.merge);
    ExpectPoints(Points(groups), c.groups);
  }
}

// The values here are counted directly, with no differences taken, so 2, 2, 3 gives three groups
// unmerged and two merged.
TEST(SameValueCount, ListOfValuesKeepsEveryValue)
{
  CKsarDBDrawStd std;
  CDoubleArray values;
  for (double v : {2.0, 2.0, 3.0})
    values.Add(v);
  CDPointArray groups;
  std.GetSamedArrValueCnt(&values, &groups, 1);
  ExpectPoints(Points(groups), {{2, 2}, {3, 1}});
  std.GetSamedArrValueCnt(&values, &groups, 0);
  ExpectPoints(Points(groups), {{2, 1}, {2, 1}, {3, 1}});
  // Without a source list the output is not cleared: the three groups of the previous call remain.
  std.GetSamedArrValueCnt(nullptr, &groups, 0);
  EXPECT_EQ(groups.GetSize(), 3);
}

TEST(StrEL, FormsOfTheLevelText)
{
  CKsarDBDrawStd std;
  struct Case
  {
    LONG form;
    const char* text;
  };
  // The level is rounded to three decimals, 12.3456 to 12.346. Forms 0, 1 and 2 differ in the sign
  // after "EL."; a form outside them gives an empty text.
  for (const Case& c :
       {Case{0, "EL.12.346"}, Case{1, "EL.:12.346"}, Case{2, "EL.=12.346"}, Case{5, ""}, Case{-1, ""}})
  {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(std.GetStrEL(12.3456, c.form), c.text);
  }
}

// The references are indices into the site's upper points, of which there are two, so 0 and 1 are
// valid and 2 is just past the end. An invalid reference leaves the drawing as it was.
TEST(RotatePlane, TurnsTheReferenceLineOntoX)
{
  CTinyProject project;
  CKsarObj* pSite = project.Site(0);
  pSite->m_arrIPUpper.Add(CVector(0, 0, 0));
  pSite->m_arrIPUpper.Add(CVector(0, 10, 0));
  struct Case
  {
    const char* name;
    LONG ref1, ref2;
    CDPoint end; // where the segment (0, 0)-(0, 10) ends up
  };
  const Case cases[] = {
      {"(0,0)-(0,10) turns by -90 degrees", 0, 1, {10, 0}},
      {"unset reference", -1, 1, {0, 10}},
      {"reference beyond the site's points", 0, 2, {0, 10}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    pSite->m_nPlaneRotateRef1 = c.ref1;
    pSite->m_nPlaneRotateRef2 = c.ref2;
    // Made anew for each case after the references are set, so the outcome doesn't depend on
    // whether they are read at construction or at the call.
    CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
    CSkedra dom;
    dom.LineTo(0, 0, 0, 10);
    std.RotatePlane(&dom);
    const CSkLine* line = dom.GetObj(0).As<CSkLine>();
    EXPECT_NEAR(line->p1.x, 0.0, 1e-9);
    EXPECT_NEAR(line->p1.y, 0.0, 1e-9);
    EXPECT_NEAR(line->p2.x, c.end.x, 1e-9);
    EXPECT_NEAR(line->p2.y, c.end.y, 1e-9);
  }
}

// The new circle's centre lies 5 + 5 = 10 from both given points, on the side away from the (0,
// −1) direction: x = 5 and y = √(100 − 25) = √75, about 8.66.
TEST(CircleByTangent, PlacesTheCircleOutsideTheBaseCircle)
{
  CKsarDBDrawStd std;
  CSkedra dom;
  CDPoint centre;
  std.DrawCircleByTangent(&dom, CDPoint(0, 0), CDPoint(10, 0), CDPoint(0, -1), 5.0, 5.0, centre, 1);
  EXPECT_NEAR(centre.x, 5.0, 1e-12);
  EXPECT_NEAR(centre.y, std::sqrt(75.0), 1e-12);
  const auto circles = EntitiesOfKind(dom, ESkedraKind::Circle);
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->As<CSkCircle>()->r, 5.0);
  const auto hatches = EntitiesOfKind(dom, ESkedraKind::Hatch);
  ASSERT_EQ(hatches.size(), 12u);
  for (const CSkedraEntity* h : hatches)
  {
    EXPECT_EQ(h->As<CSkHatch>()->strPattern, "KHAT04");
    EXPECT_EQ(h->As<CSkHatch>()->dScale, 500.0);
  }
  // The touching point: the two circles are 10 apart, the sum of their radii.
  EXPECT_NEAR((centre - CDPoint(0, 0)).GetLength(), 10.0, 1e-12);
}

// With radii 5 and −1 the centre would have to be 4 from two points that are 10 apart, which no
// point can be. The start value (7, 7) shows that the caller's centre is left alone.
TEST(CircleByTangent, RadiiWithoutACircleDrawNothingAndKeepTheCentre)
{
  CKsarDBDrawStd std;
  CSkedra dom;
  CDPoint centre(7, 7);
  std.DrawCircleByTangent(&dom, CDPoint(0, 0), CDPoint(10, 0), CDPoint(0, -1), 5.0, -1.0, centre, 1);
  EXPECT_EQ(dom.GetObjCount(), 0);
  EXPECT_EQ(centre.x, 7.0);
  EXPECT_EQ(centre.y, 7.0);
}
