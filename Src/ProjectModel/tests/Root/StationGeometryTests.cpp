// The station geometry between two wall lines: the stretch where parallel and skew walls face each
// other, its end when they never do, the bisector of two walls and the corner clearance of a strut.
#include "Root/KsarDataStd.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Values/TwVector.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::ExpectPoint;

namespace
{

constexpr double kTol = 1e-9;

} // namespace

TEST(StationGeometry, ParallelWallsGiveTheStretchOneStepBeyondTheLastCut)
{
  struct Case
  {
    const char* name;
    CVector a2; // start of line 2 (its end is a2 + (10, 0))
    int bFromStt;
    double p1x, p2x; // trimmed line 1
    double q1x, q2x; // trimmed line 2
  };
  const Case cases[] = {
      {"from the start", CVector(0, 10, 0), 1, 0, 12, 0, 12},
      {"from the end runs backwards", CVector(0, 10, 0), 0, 10, -2, 10, -2},
      {"line 2 set off along the wall: the search first moves to 4", CVector(4, 10, 0), 1, 4, 12, 4, 12},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTwVector line1(CVector(0, 0, 0), CVector(10, 0, 0));
    CTwVector line2(c.a2, c.a2 + CVector(10, 0, 0));
    // Both lines are changed in place, so every case builds them anew.
    ASSERT_TRUE(CKsarDataStd::SetStationParaller(2.0, line1, line2, c.bFromStt));
    ExpectPoint(line1.m_v1, c.p1x, 0, 0);
    ExpectPoint(line1.m_v2, c.p2x, 0, 0);
    ExpectPoint(line2.m_v1, c.q1x, 10, 0);
    ExpectPoint(line2.m_v2, c.q2x, 10, 0);
  }
}

TEST(StationGeometry, RightAngledWallsAreCutPerpendicularToTheirBisector)
{
  const CVector bisector = CKsarDataStd::GetBetweenVector(CVector(0, 0, 0), CVector(10, 0, 0),
                                                          CVector(0, 0, 0), CVector(0, 10, 0));
  ExpectPoint(bisector, std::sqrt(0.5), std::sqrt(0.5), 0);

  // Seen from the far ends the bisector still points into the opening.
  const CVector reversed = CKsarDataStd::GetBetweenVector(CVector(10, 0, 0), CVector(0, 0, 0),
                                                          CVector(0, 10, 0), CVector(0, 0, 0));
  ExpectPoint(reversed, std::sqrt(0.5), std::sqrt(0.5), 0);

  CTwVector line1(CVector(0, 0, 0), CVector(10, 0, 0));
  CTwVector line2(CVector(0, 0, 0), CVector(0, 10, 0));
  ASSERT_TRUE(CKsarDataStd::SetStationNotParaller(2.0, line1, line2, TRUE));
  // Stations step 2 along the bisector, so along each wall 2 / cos 45°; the first cuts the corner.
  const double dAlong = 2.0 / std::sqrt(0.5);
  ExpectPoint(line1.m_v1, 0, 0, 0);
  ExpectPoint(line2.m_v1, 0, 0, 0);
  // One step along the wall is about 2.828, and three of them fit into 10, reaching 8.485. The end
  // lies one step further, at about 11.314, past the end of the wall as in the parallel case.
  const double dLast = std::floor(10.0 / dAlong) * dAlong + dAlong;
  ExpectPoint(line1.m_v2, dLast, 0, 0);
  ExpectPoint(line2.m_v2, 0, dLast, 0);
  // A member between the two ends of one station meets both walls at 45 degrees.
  const CVector member = line2.m_v2 - line1.m_v2;
  // The member runs from (11.314, 0) to (0, 11.314), so its unit direction is (-0.707, 0.707) and
  // the product with the x axis is -0.707.
  EXPECT_NEAR(member.Normalized().Dot(CVector(1, 0, 0)), -std::sqrt(0.5), kTol);
}

TEST(StationGeometry, SearchEndsWhenTheWallsNeverFaceOrTheStepIsNotPositive)
{
  struct Case
  {
    const char* name;
    CTwVector line2;
    double dStep;
    bool bParallel;
  };
  // Each case has to come back with FALSE and not search on without end. The walls side by side
  // cover x from 0 to 10 and from 20 to 30, so no station meets both. A step of zero or less would
  // never carry the search forward.
  const Case cases[] = {
      {"skew walls whose stations never cut both", CTwVector(CVector(-20, 5, 0), CVector(-10, 15, 0)), 1.0,
       false},
      {"parallel walls side by side", CTwVector(CVector(20, 10, 0), CVector(30, 10, 0)), 1.0, true},
      {"zero step", CTwVector(CVector(0, 10, 0), CVector(10, 10, 0)), 0.0, true},
      {"negative step on skew walls", CTwVector(CVector(0, 5, 0), CVector(5, 10, 0)), -1.0, false},
      {"parallel walls asked as skew ones", CTwVector(CVector(0, 10, 0), CVector(10, 10, 0)), 1.0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTwVector line1(CVector(0, 0, 0), CVector(10, 0, 0));
    // The call works on a copy, because the row's own line is needed afterwards to check that
    // nothing was moved.
    CTwVector line2 = c.line2;
    const BOOL bFound = c.bParallel ? CKsarDataStd::SetStationParaller(c.dStep, line1, line2, TRUE)
                                    : CKsarDataStd::SetStationNotParaller(c.dStep, line1, line2, TRUE);
    EXPECT_FALSE(bFound);
    // After a failed search the lines keep the points they came with, so a caller can go on using
    // them.
    ExpectPoint(line1.m_v1, 0, 0, 0);
    ExpectPoint(line1.m_v2, 10, 0, 0);
    ExpectPoint(line2.m_v1, c.line2.m_v1.x, c.line2.m_v1.y, 0);
  }
}

TEST(StationGeometry, NearAndFarEndsAnswerTheSecondPointOnEqualDistances)
{
  const CVector x(0, 0, 0);
  const CVector a(1, 0, 0);
  const CVector b(0, -1, 0);
  const CVector c(3, 0, 0);
  // Points a and b both lie at distance 1 from x, and in a tie the near and the far call both
  // answer b. The two results are therefore not sure to be the two different ends of a member.
  ExpectPoint(CKsarDataStd::GetNearPosAtCrossPos(x, a, b), 0, -1, 0);
  ExpectPoint(CKsarDataStd::GetFarPosAtCrossPos(x, a, b), 0, -1, 0);
  ExpectPoint(CKsarDataStd::GetNearPosAtCrossPos(x, a, c), 1, 0, 0);
  ExpectPoint(CKsarDataStd::GetFarPosAtCrossPos(x, a, c), 3, 0, 0);
}

TEST(StationGeometry, OverlapOffsetOfASkewStrutIsHalfItsWidthOverTheSine)
{
  ksar::test::CTinyProject project(1);
  CKsarDataStd& root = project.Root();
  CKsarDBStrut* pStrut = root.m_pDBDataStd->m_pDBDefault->GetStrut(0);
  ASSERT_NE(pStrut, nullptr);
  // The section width is in millimetres and the offset in metres: half of 300 mm gives the 0.15
  // below.
  pStrut->GetBeam(0)->m_dB = 300.0;
  const double w = 0.15;
  EXPECT_NEAR(root.GetOffsetOfOverlapStrut(0, CVector(1, 0, 0), CVector(0, 1, 0)), w, kTol);
  // Between (1, 0) and (1, 1) the angle is 45 degrees, so the offset grows to 0.15 / 0.707, about
  // 0.212.
  EXPECT_NEAR(root.GetOffsetOfOverlapStrut(0, CVector(1, 0, 0), CVector(1, 1, 0)), w / std::sqrt(0.5), kTol);
  // The sine of the angle is 0 here and cannot be divided by, so the answer is 0 in its place.
  EXPECT_EQ(root.GetOffsetOfOverlapStrut(0, CVector(1, 0, 0), CVector(2, 0, 0)), 0.0)
      << "parallel directions";
  EXPECT_EQ(root.GetOffsetOfOverlapStrut(-1, CVector(1, 0, 0), CVector(0, 1, 0)), 0.0)
      << "no such strut type";
  CKsarDataStd bare;
  EXPECT_EQ(bare.GetOffsetOfOverlapStrut(0, CVector(1, 0, 0), CVector(0, 1, 0)), 0.0) << "no catalogue";
}

TEST(StationGeometry, LinesMoveOntoTheWaleCentreLines)
{
  ksar::test::CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarWale* pWale1 = f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  CKsarWale* pWale2 = f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
  // Only the first wale gets an offset from the wall, and only the second gets another depth, so
  // each expected move can be traced to one wale.
  pWale1->SetDistStt(CVector(0, 0.4, 0));
  pWale2->GetDBMatBeam()->m_dH = 400.0;
  // The direction is read from the wall, so the expected points hold whichever side the excavation
  // lies on. Both wales sit on this wall, so both lines move the same way.
  const CVector e = pWall->GetVDirExcave();
  struct Case
  {
    const char* name;
    LONG nBase;
    double t1, t2; // moves toward the excavation
  };
  const Case cases[] = {
      {"stands on the wall line: half the depth plus the wale's offset", 0, 0.15 + 0.4, 0.2},
      {"stands on the wale line: half the depth only", 1, 0.15, 0.2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    f.site.SetStandTypeBase(c.nBase);
    CTwVector line1(CVector(0, 0, 8), CVector(10, 0, 8));
    CTwVector line2(CVector(0, 10, 8), CVector(10, 10, 8));
    f.project.Root().SetRePosByWale(0, f.step.GetKey(), pWale1->GetKey(), pWale2->GetKey(), line1, line2);
    ExpectPoint(line1.m_v1, e.x * c.t1, e.y * c.t1, 8);
    ExpectPoint(line1.m_v2, 10 + e.x * c.t1, e.y * c.t1, 8);
    ExpectPoint(line2.m_v2, 10 + e.x * c.t2, 10 + e.y * c.t2, 8);
  }
  CTwVector line1(CVector(0, 0, 8), CVector(10, 0, 8));
  CTwVector line2(CVector(0, 10, 8), CVector(10, 10, 8));
  f.project.Root().SetRePosByWale(0, f.step.GetKey(), pWale1->GetKey(), CString("none"), line1, line2);
  ExpectPoint(line1.m_v1, 0, 0, 8);
}
