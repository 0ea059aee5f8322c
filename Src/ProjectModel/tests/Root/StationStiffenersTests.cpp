// The default stiffeners of the struts: horizontal stiffeners across two parallel struts at the
// catalogue spacing (heights, lengthening, angles, group names), the angle services, and vertical
// stiffeners from a strut crossing down to the level below by the placement type.
#include "Root/KsarDataStd.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// Much tighter than in the strut rows, as the positions here follow directly from the spacing and
// the section sizes.
constexpr double kTol = 1e-9;

// Two parallel struts, 10 m long and 3 m apart at height 8, on the level that comes from the base
// fixture. The tests change the catalogue type through pType before they lay anything out, since
// the layout reads its spacing from there.
struct CStiffSite : CSupportLayoutFixture
{
  CStiffSite()
  {
    pStrut1 = AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(10, 0, 8));
    pStrut2 = AddStrut(nullptr, nullptr, CVector(0, 3, 8), CVector(10, 3, 8));
    pType = GetDBDefaultOfTemp(&site)->GetStrutStiffHor(0);
    // Section sizes are kept in millimetres and positions in metres, hence the factor 0.001.
    H = pStrut1->GetDBMatBeam()->m_dH * 0.001;
  }
  // Reads the level's map anew on each call, so call it after a layout; a list fetched earlier
  // does not grow with the map.
  std::vector<CKsarHStiffner*> Stiffeners() const
  {
    return ksar::site::MapMembers<CKsarHStiffner>(step.m_mapHStiffner);
  }
  CKsarStrut* pStrut1 = nullptr;
  CKsarStrut* pStrut2 = nullptr;
  CKsarDBStiffener* pType = nullptr;
  double H = 0.0;
};

} // namespace

TEST(StationStiffeners, HorizontalStiffenersAtTheSpacingAcrossTwoStruts)
{
  struct Case
  {
    const char* name;
    LONG nSize;      // large / small switch of the type
    // Written to one of two spacing fields, picked by the same switch that the layout reads. The
    // field of the other kind keeps its catalogue value.
    double dSpacing; // the spacing of the kind the switch selects
    int bCenter;
    std::vector<double> xs;
  };
  // From the start, the first stiffener is one spacing in and none is put on a strut end: spacing
  // 2 gives 2, 4, 6, 8 without 0 or 10. Centred, the row spreads from the middle at 5 in steps of
  // 2: 1, 3, 5, 7, 9. A spacing of 0 is replaced by 2.5, where the fourth position would be the
  // end at 10 and is left out.
  const Case cases[] = {
      {"small kind from the start", 0, 2.0, 0, {2, 4, 6, 8}},
      {"small kind centred", 0, 2.0, 1, {1, 3, 5, 7, 9}},
      {"large kind", 1, 3.0, 0, {3, 6, 9}},
      {"spacing 0 takes 2.5", 0, 0.0, 0, {2.5, 5, 7.5}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStiffSite f;
    ASSERT_NE(f.pType, nullptr);
    f.pType->m_nHorSize = c.nSize;
    (c.nSize ? f.pType->m_dHorSpaceBig : f.pType->m_dHorSpaceSmall) = c.dSpacing;
    // Left unset, so the layout supplies its default base name as well as the number.
    CString strGroup;
    f.project.Root().SetDataDefaultStiff(0, 0, f.step.GetKey(), f.pStrut1->GetKey(), f.pStrut2->GetKey(),
                                         c.bCenter, strGroup);
    EXPECT_EQ(strGroup, "수평보강재 그룹-1");
    const std::vector<CKsarHStiffner*> stiffs = f.Stiffeners();
    ASSERT_EQ(stiffs.size(), c.xs.size());
    for (size_t i = 0; i < stiffs.size(); ++i)
    {
      // Perpendicular to both struts, under them by half the strut depth, 0.5 m longer at each end.
      const CVector A = stiffs[i]->GetPositionStt();
      const CVector B = stiffs[i]->GetPositionEnd();
      EXPECT_NEAR(A.x, c.xs[i], kTol);
      EXPECT_NEAR(B.x, c.xs[i], kTol);
      // Strut 1 lies at y = 0 and strut 2 at y = 3; with 0.5 m added at each end the stiffener
      // runs from -0.5 to 3.5, 4 m in all.
      EXPECT_NEAR(A.y, -0.5, kTol);
      EXPECT_NEAR(B.y, 3.5, kTol);
      EXPECT_NEAR(A.z, 8.0 - f.H * 0.5, kTol);
      EXPECT_NEAR(B.z, 8.0 - f.H * 0.5, kTol);
      EXPECT_NEAR(stiffs[i]->GetBetaAngle(), 0.0, kTol);
      EXPECT_TRUE(stiffs[i]->IsBottomAtStrut());
      EXPECT_EQ(stiffs[i]->GetGroupName(), strGroup);
    }
  }
}

TEST(StationStiffeners, StiffenersOverTheStrutsAndASecondGroup)
{
  CStiffSite f;
  f.pType->m_nHorSize = 0;
  // A spacing of 5 on a 10 m strut leaves a single position at the middle, so each layout call
  // adds exactly one stiffener.
  f.pType->m_dHorSpaceSmall = 5.0;
  // Must be set before the layout: it turns the offset of half a strut depth from below the strut
  // axis to above it.
  f.site.m_bHStiffnerBottom = 0;
  CString strGroup;
  f.project.Root().SetDataDefaultStiff(0, 0, f.step.GetKey(), f.pStrut1->GetKey(), f.pStrut2->GetKey(), 0,
                                       strGroup);
  CString strSecond;
  f.project.Root().SetDataDefaultStiff(0, 0, f.step.GetKey(), f.pStrut1->GetKey(), f.pStrut2->GetKey(), 0,
                                       strSecond);
  EXPECT_EQ(strSecond, "수평보강재 그룹-2");
  const std::vector<CKsarHStiffner*> stiffs = f.Stiffeners();
  // Two calls on the same pair of struts give two stiffeners: a repeated layout adds a new group
  // and does not replace the first.
  ASSERT_EQ(stiffs.size(), 2u);
  EXPECT_NEAR(stiffs[0]->GetPositionStt().z, 8.0 + f.H * 0.5, kTol);
  EXPECT_FALSE(stiffs[0]->IsBottomAtStrut());

  // A strut the level does not hold lays out nothing.
  CString strNone;
  f.project.Root().SetDataDefaultStiff(0, 0, f.step.GetKey(), f.pStrut1->GetKey(), CString("none"), 0,
                                       strNone);
  // Still the two from before, so the unknown key stopped the layout before it added anything.
  EXPECT_EQ(f.Stiffeners().size(), 2u);
}

// Both services are static and work on plain points, so no project is needed. Results lie from 0
// up to 360 degrees, never negative: a turn of -45 is reported as 315.
TEST(StationStiffeners, InclinationAndPlanAngles)
{
  struct Case
  {
    const char* name;
    CVector p2;
    CVector normal;
    double dIncline;
    double dPlan;
  };
  // Along +y gives 270 and along -y gives 90, so the second angle grows clockwise from +x as seen
  // from above. A fall of 10 over a run of 10 is 45 degrees; reversing the normal mirrors the
  // inclination to 360 - 45 = 315, while the second angle takes no normal and stays at 45.
  // Coincident points have no direction and give 0 for both.
  const Case cases[] = {
      {"level strut along +x", CVector(10, 0, 0), CVector(0, 1, 0), 0.0, 0.0},
      {"along +y", CVector(0, 10, 0), CVector(1, 0, 0), 0.0, 270.0},
      {"along -y", CVector(0, -10, 0), CVector(1, 0, 0), 0.0, 90.0},
      {"falling 45 degrees seen against its normal", CVector(10, 0, -10), CVector(0, 1, 0), 315.0, 45.0},
      {"falling 45 degrees seen along its normal", CVector(10, 0, -10), CVector(0, -1, 0), 45.0, 45.0},
      {"coincident points", CVector(0, 0, 0), CVector(0, 1, 0), 0.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CKsarDataStd::GetAngStrut(CVector(), c.p2, c.normal), c.dIncline, 1e-9);
    EXPECT_NEAR(CKsarDataStd::GetBetaAngVStiffner(CVector(), c.p2), c.dPlan, 1e-9);
  }
}

// The placement type decides the cardinal point, the rotation and a shift along the strut, but not
// whether a stiffener is made: each case ends with exactly one.
TEST(StationStiffeners, VerticalStiffenersByThePlacementType)
{
  struct Case
  {
    const char* name;
    LONG nPlace;
    LONG nCardinal;
    double dBeta;
    double dAlong; // start moved along the strut, in units of half the stiffener width
  };
  // Types 0 and 10 leave the stiffener at cardinal point 5, angle 0 and no shift. Type 5 has the
  // same point and position, so only its angle of -90 tells it from those two.
  const Case cases[] = {
      {"type 5: at the crossing, cardinal point 5", 5, 5, -90.0, 0.0},
      {"type 8: ahead by half the stiffener width", 8, 1, 0.0, 1.0},
      {"type 2: back by half the stiffener width", 2, 1, -90.0, -1.0},
      {"type 0 changes nothing", 0, 5, 0.0, 0.0},
      {"type 10 changes nothing", 10, 5, 0.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStiffSite f;
    // The lower level gets a strut straight below strut 1, with the same x range and y = 0, at
    // height 5 instead of 8.
    CKsarSppStep* pLower = f.site.AddDataSppStep(CString());
    pLower->SetElevation(5.0);
    CKsarStrut* pLowerStrut = pLower->AddDataStrut(CString());
    f.project.AddBeam(pLowerStrut, CVector(0, 0, 5), CVector(10, 0, 5));
    // Crosses strut 1 at (3, 0, 8) and ends at y = 1, short of strut 2 at y = 3. That single
    // crossing is why one vertical stiffener is expected.
    CKsarHStiffner* pCross = f.AddHStiffner(CVector(3, -1, 8), CVector(3, 1, 8));
    f.site.SetVStiffPlaceType(c.nPlace);
    CString strGroup;
    f.project.Root().SetDataDefaultVStiff(0, 2, f.step.GetKey(), pLower->GetKey(), f.pStrut1->GetKey(),
                                          pLowerStrut->GetKey(), 0, strGroup);
    EXPECT_EQ(strGroup, "수직보강재그룹-1");
    const std::vector<CKsarVStiffner*> verticals =
        ksar::site::MapMembers<CKsarVStiffner>(f.step.m_mapVStiffner);
    ASSERT_EQ(verticals.size(), 1u);
    const CKsarVStiffner& v = *verticals[0];
    // Half the width of the crossing stiffener in metres: 0.001 for the unit times 0.5. A width of
    // 300 mm, for example, gives 0.15, so type 8 would start at x = 3.15 and type 2 at 2.85.
    const double b = pCross->GetDBMatBeam()->m_dB * 0.0005;
    EXPECT_EQ(v.GetIdxDB(), 2);
    EXPECT_EQ(v.GetCardinalPoint(), c.nCardinal);
    EXPECT_NEAR(v.GetBetaAngle(), c.dBeta, kTol);
    EXPECT_EQ(v.GetGroupName(), strGroup);
    // From one strut depth above the upper strut to one below the lower level.
    EXPECT_NEAR(v.GetPositionStt().x, 3.0 + c.dAlong * b, kTol);
    EXPECT_NEAR(v.GetPositionStt().y, 0.0, kTol);
    EXPECT_NEAR(v.GetPositionStt().z, 8.0 + f.H, kTol);
    EXPECT_NEAR(v.GetPositionEnd().z, 5.0 - f.H, kTol);
  }
}
