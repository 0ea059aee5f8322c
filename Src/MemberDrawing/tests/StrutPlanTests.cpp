// A strut in plan: its end connections (push-prevention angle band, plate overhang, the square jack
// end, bolts without detail marks), its member (brackets by the end angles, stiffener plates, the
// narrow face, the extent without labels) and the whole strut (the jack by kind and length, the brace
// by its rounded angle, no marks without detail, the far wale's order, the double strut's members,
// nothing for too few points or a strut the catalogue lacks).
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "PlanLines.h"
#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"
#include "Plane/Angles.h"
#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace ksar::test;

namespace
{

bool HasMarks(const CSkedraBase& dom)
{
  return !EntitiesOfKind(dom, ESkedraKind::Text).empty() ||
         !EntitiesOfKind(dom, ESkedraKind::Leader).empty() ||
         !EntitiesOfKind(dom, ESkedraKind::Chain).empty() || !EntitiesOfEnv(dom, 40).empty();
}

CDPoint Direction(double degrees)
{
  return CDPoint(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
}

} // namespace

class StrutPlan : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_GE(Catalogue().GetStrutSize(), 1);
    CKsarDBStrut& strut = Strut();
    strut.m_nStrutType = 0;
    strut.m_bPipe = 0;
    strut.m_bHwata = 0;
    strut.m_bBracket = 0;
    strut.m_nJackCapacityIndex = 1;
    strut.m_dJackPosition = 0;
    strut.m_dJackMinLength = 2.0;
    strut.GetBeam(0)->m_dB = 300;
    strut.GetBeam(0)->m_dT1 = 10;
    strut.m_pEndPlate->m_dT = 20;
    ASSERT_NE(Catalogue().GetHwata(strut.m_nHwataIndex), nullptr);
    Catalogue().GetHwata(strut.m_nHwataIndex)->m_dOmitAngle = 60;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBStrut& Strut() { return *Catalogue().GetStrut(0); }

  // The far end of a plate-ended strut at the origin on the wale y = 0, the strut leaving at
  // dAxis degrees.
  CSkedra DrawEnd(double dAxis, double dBraceAngle, int bDetail, int bDisplayZero, int bStart = 0,
                  LONG nJackEnd = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    const CDPoint d = Direction(dAxis);
    const CDPoint other = d * 5000.0;
    const double alpha = std::fabs(GetXyAngleAtPoint(other, {0, 0}, {-1000, 0})) * kDegreesPerRadian;
    const double beta = std::fabs(GetXyAngleAtPoint(other, {0, 0}, {1000, 0})) * kDegreesPerRadian;
    m_std.m_pDrawDBData->DrawStrutHWataPlan(&dom, bStart, 0, nJackEnd, 0, {0, 0}, other, {-1000, 0},
                                            {1000, 0}, d, d, 90.0, dBraceAngle, alpha, beta, m_c1, m_c2,
                                            m_marker, bDetail, 0, 1.0, bDisplayZero);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  // The member between the square faces (±150, 0) and (±150, 6000) along +y.
  CSkedra DrawBody(double dAngles, int bDetail, double dHalfStart = 150, CDRect* pRect = nullptr)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    const CDRect rect = m_std.m_pDrawDBData->DrawStrutPlan(
        &dom, 0, 0, 0, PlanPoints({{-3000, 0}, {3000, 0}, {-3000, 6000}, {3000, 6000}}),
        PlanPoints({{-dHalfStart, 0}, {dHalfStart, 0}, {-150, 6000}, {150, 6000}}), {0, 0}, {0, 6000}, {0, 1},
        {0, -1}, dAngles, dAngles, 0, 0, bDetail, 0, 1.0, 0, 1);
    if (pRect)
      *pRect = rect;
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  // The whole strut from (0, 0) on the wale y = 0 to the wale y = dLength at dAxis degrees.
  CSkedra DrawWhole(double dAxis, double dLength, int bDetail, bool bSwapFar = false)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    const CDPoint far0(-4000, dLength), far1(4000, dLength);
    const CDPointArray wales =
        PlanPoints({{-4000, 0}, {4000, 0}, bSwapFar ? far1 : far0, bSwapFar ? far0 : far1});
    const CDPoint d = Direction(dAxis);
    const CDPoint end = d * (dLength / d.y);
    m_std.m_pDrawDBData->DrawPlan_Strut_Single(&dom, wales, {0, 0}, dAxis, 0, 0, 0, 0, 0, 1.0, bDetail, end,
                                               0, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  CDPoint m_c1, m_c2, m_marker;
};

TEST_F(StrutPlan, ThePushPreventionAngleOnlyOutsideTheBraceAngleBand)
{
  // The angle section is drawn in environment 4; nothing else of the end is.
  const struct
  {
    double angle;
    bool drawn;
  } cases[] = {{80, false}, {110, false}, {79.99, true}, {110.01, true}, {95, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(!EntitiesOfEnv(DrawEnd(90, c.angle, 0, 0), 4).empty(), c.drawn);
  }
}

TEST_F(StrutPlan, TheEndPlateOverhangsOutsideEightyToNinetyDegrees)
{
  // Square: the plate is the face itself, 20 thick in front of the wale.
  DrawEnd(90, 90, 0, 0);
  EXPECT_NEAR((m_c1 - m_c2).GetLength(), 300, 1e-9);
  EXPECT_TRUE(HasLine(DrawEnd(90, 90, 0, 0), {150, 20}, {-150, 20}) ||
              HasLine(DrawEnd(90, 90, 0, 0), {-150, 20}, {150, 20}));
  // At 80° to the wale (alpha, to the wale's first point) the face is 300 / sin 80 long and the plate
  // 60 longer at each side.
  const CSkedra dom = DrawEnd(100, 90, 0, 0);
  const double h = 150.0 / std::sin(80.0 * kRadiansPerDegree);
  EXPECT_NEAR((m_c1 - m_c2).GetLength(), 2 * h, 1e-9);
  const CDPoint F = Direction(100) * (20.0 / std::sin(80.0 * kRadiansPerDegree));
  EXPECT_TRUE(HasLine(dom, F + CDPoint(-(h + 60), 0), F + CDPoint(h + 60, 0)) ||
              HasLine(dom, F + CDPoint(h + 60, 0), F + CDPoint(-(h + 60), 0)));
}

TEST_F(StrutPlan, ASquareJackEndDrawsNothingAndGivesTheHalfWidthCorners)
{
  const CSkedra dom = DrawEnd(90, 90, 1, 1, 1, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
  EXPECT_NEAR(m_c1.x, 150, 1e-9);
  EXPECT_NEAR(m_c2.x, -150, 1e-9);
  EXPECT_NEAR(m_c1.y, 0, 1e-9);
}

TEST_F(StrutPlan, EndPlateBoltsFollowTheDisplayOptionWithoutDetailMarks)
{
  const CSkedra plain = DrawEnd(90, 90, 0, 1);
  EXPECT_EQ(EntitiesOfEnv(plain, 50).empty(), false);
  EXPECT_FALSE(HasMarks(plain));
  EXPECT_TRUE(EntitiesOfEnv(DrawEnd(90, 90, 0, 0), 50).empty());
  // The far end with detail marks adds the leaders and the bolt chain.
  const CSkedra detail = DrawEnd(90, 90, 1, 1);
  EXPECT_NE(FindLeader(detail, "BOLT,NUT"), nullptr);
  EXPECT_FALSE(EntitiesOfKind(detail, ESkedraKind::Chain).empty());

  // A strut the catalogue lacks leaves the outputs alone.
  m_c1 = CDPoint(7, 7);
  CSkedra dom;
  m_std.m_pDrawDBData->DrawStrutHWataPlan(&dom, 0, Catalogue().GetStrutSize(), 0, 0, {0, 0}, {0, 5000},
                                          {-1, 0}, {1, 0}, {0, 1}, {0, 1}, 90, 90, 90, 90, m_c1, m_c2,
                                          m_marker, 1, 0, 1.0, 1);
  EXPECT_EQ(dom.GetObjCount(), 0);
  EXPECT_EQ(m_c1.x, 7.0);
}

TEST_F(StrutPlan, BracketsOnlyWhenBothEndAnglesExceedSeventyDegrees)
{
  Strut().m_bBracket = 1;
  Strut().m_pBracket->m_dBraceLength = 1.0;
  Strut().m_pBracket->m_nValue2 = 0;
  EXPECT_TRUE(EntitiesOfEnv(DrawBody(70, 0), 32).empty());
  EXPECT_FALSE(EntitiesOfEnv(DrawBody(70.01, 0), 32).empty());
  Strut().m_pBracket->m_dBraceLength = 0;
  EXPECT_TRUE(EntitiesOfEnv(DrawBody(70.01, 0), 32).empty()) << "no bracket of no length";
}

TEST_F(StrutPlan, StiffenerPlatesOnlyWithAJackAndShortOnANarrowFace)
{
  // The web edges on the start face are ±5; the plates reach W/2 = 150 along the strut.
  EXPECT_TRUE(HasLine(DrawBody(90, 0), {-5, 150}, {-25, 150}));
  EXPECT_TRUE(HasLine(DrawBody(90, 0), {5, 150}, {25, 150}));
  Strut().m_nJackCapacityIndex = 3;
  EXPECT_FALSE(HasLine(DrawBody(90, 0), {-5, 150}, {-25, 150}));
  Strut().m_nJackCapacityIndex = 1;
  // A start face 200 long: the reach is 100 − 20.
  EXPECT_TRUE(HasLine(DrawBody(90, 0, 100), {-5, 80}, {-25, 80}));
}

TEST_F(StrutPlan, TheExtentLeavesOutTheLabels)
{
  CDRect plain, detail;
  const CSkedra dom = DrawBody(90, 1, 150, &detail);
  DrawBody(90, 0, 150, &plain);
  EXPECT_NE(FindLeader(dom, "CORNER STRUT"), nullptr);
  EXPECT_LT(detail.right, dom.GetExtRect().right) << "the leader's shelf lies outside the extent";
  EXPECT_NEAR(plain.left, -150, 1e-9);
  EXPECT_NEAR(plain.right, 150, 1e-9);
  EXPECT_FALSE(HasMarks(DrawBody(90, 0)));
}

TEST_F(StrutPlan, TheJackByKindAndByLength)
{
  // The jack end's lines are the only ones in environment 49.
  EXPECT_FALSE(EntitiesOfEnv(DrawWhole(90, 2001, 0), 49).empty());
  EXPECT_TRUE(EntitiesOfEnv(DrawWhole(90, 2000, 0), 49).empty()) << "exactly the minimum length";
  Strut().m_nJackCapacityIndex = 3;
  const CSkedra none = DrawWhole(90, 6000, 0);
  EXPECT_TRUE(EntitiesOfEnv(none, 49).empty()) << "jack kind 3";
  // Without a jack the start end is no jack end: it has its end plate, 20 thick.
  EXPECT_TRUE(HasLine(none, {-150, 20}, {150, 20}) || HasLine(none, {150, 20}, {-150, 20}));
}

TEST_F(StrutPlan, TheBraceAngleIsRoundedToTwoDecimalsAgainstItsMinimum)
{
  // The brace angle at the start is 180 − the axis angle; the minimum is 60. A dropped brace draws
  // the strut as one without braces (whose end plates are as thick as the brace's), but for the
  // push-prevention angles, which follow the brace angle last tested.
  Strut().m_pEndPlate->m_dT = Catalogue().GetHwata(Strut().m_nHwataIndex)->GetPlateMagam(0)->m_dT;
  const auto Lines = [&](double axis, int bBrace)
  {
    Strut().m_bHwata = bBrace;
    const CSkedra dom = DrawWhole(axis, 6000, 0);
    std::vector<Segment> out;
    for (const CSkedraEntity& e : dom.GetEntities())
      if (e.attr.nEnvCode != 4)
        for (const Segment& s : SegmentsOf(Parts(e)))
          out.push_back(s);
    return out;
  };
  const struct
  {
    const char* name;
    double axis;
    bool kept;
  } cases[] = {
      {"exactly the minimum", 120.0, true},
      {"0.004 less rounds to the minimum", 120.004, true},
      {"0.006 less drops it at both ends", 120.006, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SameSegments(Lines(c.axis, 1), Lines(c.axis, 0), 1e-9), !c.kept);
  }
}

TEST_F(StrutPlan, WithoutDetailMarksNoTextLeaderChainOrMark)
{
  Strut().m_bHwata = 1;
  EXPECT_FALSE(HasMarks(DrawWhole(90, 6000, 0)));
  EXPECT_TRUE(HasMarks(DrawWhole(90, 6000, 1)));
  EXPECT_FALSE(HasMarks(DrawWhole(75, 6000, 0)));
}

TEST_F(StrutPlan, SwappingTheFarWalePointsDrawsTheSameStrut)
{
  for (const int bBrace : {0, 1})
  {
    SCOPED_TRACE(bBrace);
    Strut().m_bHwata = bBrace;
    const CSkedra a = DrawWhole(90, 6000, 0);
    const CSkedra b = DrawWhole(90, 6000, 0, true);
    EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(a)), SegmentsOf(AllParts(b)), 1e-6));
  }
}

TEST_F(StrutPlan, ADoubleStrutHasOneMemberOnEitherSideOfTheAxis)
{
  Strut().m_nStrutType = 1;
  Strut().m_dStrutSpace = 200;
  Strut().m_nJackCapacityIndex = 3;
  CSkedra dom;
  m_std.m_pDrawDBData->DrawPlan_Strut(&dom, PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}}),
                                      {0, 0}, 90, 0, 0, 0, 0, 0, {0, 6000}, 0, 0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  // The members' axes at ±(200 + 300) / 2, their long sides 150 either side, from the end plates
  // (20 thick) on.
  for (const double x : {-400.0, -100.0, 100.0, 400.0})
  {
    SCOPED_TRACE(x);
    EXPECT_TRUE(HasLine(dom, {x, 20}, {x, 5980}) || HasLine(dom, {x, 5980}, {x, 20}));
  }
}

// One corner brace spans both members of a double strut at each end (90° to the wales, inside the
// 60°-120° band): it is drawn once, by the second member, the first taking only its outline.
TEST_F(StrutPlan, ADoubleStrutsCornerBracesAreDrawnOnce)
{
  Strut().m_nStrutType = 1;
  Strut().m_dStrutSpace = 200;
  Strut().m_nJackCapacityIndex = 3;
  const auto draw = [&](int bBrace)
  {
    Strut().m_bHwata = bBrace;
    CSkedra dom;
    m_std.m_pDrawDBData->DrawPlan_Strut(&dom,
                                        PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}}),
                                        {0, 0}, 90, 0, 0, 0, 0, 0, {0, 6000}, 0, 0);
    return dom;
  };
  const CSkedra braced = draw(1);
  EXPECT_EQ(RepeatedLines(braced), 0);
  EXPECT_GT(PenLines(braced).size(), PenLines(draw(0)).size()) << "the braces are drawn";
}

TEST_F(StrutPlan, TooFewPointsOrAStrutTheCatalogueLacksDrawNothing)
{
  CSkedra dom;
  m_std.m_pDrawDBData->DrawPlan_Strut(&dom, PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}}), {0, 0}, 90, 0,
                                      0, 0, 0, 0, {0, 6000}, 0, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
  m_std.m_pDrawDBData->DrawPlan_Strut(&dom, PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}}),
                                      {0, 0}, 90, Catalogue().GetStrutSize(), 0, 0, 0, 0, {0, 6000}, 0, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
  const CDRect rect = m_std.m_pDrawDBData->DrawPlan_Strut_Single(&dom, PlanPoints({{0, 0}}), {0, 0}, 90, 0, 0,
                                                                 0, 0, 0, 1.0, 1, {0, 6000}, 0, 0);
  EXPECT_EQ(rect.right, 0.0);
}

TEST_F(StrutPlan, ABracedEndsBoltsFollowTheDisplayOptionAsThePlatesDo)
{
  Strut().m_bHwata = 1;
  const auto Bolts = [&](int bDisplayZero)
  {
    CSkedra dom;
    m_std.m_pDrawDBData->DrawStrutHWataPlan(&dom, 0, 0, 0, 1, {0, 0}, {0, 5000}, {-1000, 0}, {1000, 0},
                                            {0, 1}, {0, 1}, 90, 90, 90, 90, m_c1, m_c2, m_marker, 0, 0, 1.0,
                                            bDisplayZero);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return EntitiesOfEnv(dom, 50).size();
  };
  EXPECT_GT(Bolts(1), 0u);
  EXPECT_EQ(Bolts(0), 0u);
}

TEST_F(StrutPlan, ADoubleStrutNeedsItsMiddlePileEntry)
{
  Strut().m_nStrutType = 1;
  CSkedra dom;
  const CDRect rect = m_std.m_pDrawDBData->DrawPlan_Strut_Double(
      &dom, PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}}), {0, 0}, 90, 0,
      Catalogue().GetLMidPileSize(), 0, 0, 0, 1.0, 0, {0, 6000}, 0, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
  EXPECT_EQ(rect.right - rect.left, 0.0);
  EXPECT_GT(m_std.m_pDrawDBData
                ->DrawPlan_Strut_Double(&dom,
                                        PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}}),
                                        {0, 0}, 90, 0, 0, 0, 0, 0, 1.0, 0, {0, 6000}, 0, 0)
                .right,
            0.0);
}

TEST_F(StrutPlan, DamagedInputDrawsADegenerateFigureWithoutNonFiniteEntities)
{
  Strut().m_bHwata = 1;
  Strut().m_bBracket = 1;
  Strut().m_pBracket->m_dBraceLength = 1.0;
  const struct
  {
    const char* name;
    std::function<void(CKsarDBStrut&)> damage;
    CDPointArray wales;
  } cases[] = {
      {"coinciding wale points: the offset alone is the direction", [](CKsarDBStrut&) {},
       PlanPoints({{0, 0}, {0, 0}, {-4000, 6000}, {4000, 6000}})},
      {"a section of no size", [](CKsarDBStrut& s) { *s.GetBeam(0) = CDBMatBeam(); },
       PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}})},
      {"a jack of no length", [](CKsarDBStrut& s) { s.m_dJackLength = 0; },
       PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}})},
      {"a bracket along the wale and a brace pitch of 0",
       [](CKsarDBStrut& s)
       {
         s.m_pBracket->m_dAngle = 0;
         s.m_pBracket->m_pHwata->m_dPartMiddle = 0;
       },
       PlanPoints({{-4000, 0}, {4000, 0}, {-4000, 6000}, {4000, 6000}})},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project{1};
    CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
    CKsarDBStrut& strut = *project.Catalogue().m_pDBDefault->GetStrut(2);
    c.damage(strut);
    CSkedra dom;
    std.m_pDrawDBData->DrawPlan_Strut_Single(&dom, c.wales, {0, 0}, 90, 2, 0, 0, 0, 0, 1.0, 1, {0, 6000}, 0,
                                             0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
  }
}
