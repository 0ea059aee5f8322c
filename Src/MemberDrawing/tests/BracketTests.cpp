// The knee braces of a strut in plan: one or both sides by the end selector, the corner brace outside
// the omit band, the bolts about the plate's middle, and nothing for an unusable angle, a bracket
// reaching too far or a strut the catalogue lacks.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "PlanLines.h"
#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

using namespace ksar::test;

namespace
{

// Entities of the environment whose points all lie on the side x > 0 (or x < 0).
int CountOnSide(const CSkedra& dom, int nEnv, double sign)
{
  int n = 0;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, nEnv))
    for (const Segment& s : SegmentsOf(Parts(*e)))
      if (s.a.x * sign > 0 && s.b.x * sign > 0)
        ++n;
  return n;
}

} // namespace

class Bracket : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_GE(Catalogue().GetStrutSize(), 1);
    Strut().GetBeam(0)->m_dB = 300;
    Knee().m_dBraceLength = 1.5;
    Knee().m_dAngle = 45;
    Knee().m_pBeam->m_dB = 100;
    Knee().m_pBeam->m_dT1 = 10;
    Knee().m_pHwata->m_dOmitAngle = 0; // no corner brace unless a case asks for one
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBStrut& Strut() { return *Catalogue().GetStrut(0); }
  CKsarDBBracket& Knee() { return *Strut().m_pBracket; }

  // The strut end at the origin on the wale y = 0, the strut 300 wide along +y.
  CSkedra Draw(LONG nEnd, int bDetailOff = 1, LONG nStrut = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pDrawDBData->DrawBracket(
        &dom, nStrut, {0, 0}, {0, 1}, PlanPoints({{-5000, 0}, {5000, 0}, {-5000, 6000}, {5000, 6000}}),
        PlanPoints({{-150, 0}, {150, 0}, {-150, 6000}, {150, 6000}}), bDetailOff, 1, nEnd, 1.0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

TEST_F(Bracket, TheEndSelectorDrawsTheFirstSideTheSecondOrBoth)
{
  // Side 1 takes the side right of the axis direction first: x > 0 for +y.
  const CSkedra first = Draw(0);
  EXPECT_GT(CountOnSide(first, 32, 1), 0);
  EXPECT_EQ(CountOnSide(first, 32, -1), 0);
  const CSkedra second = Draw(1);
  EXPECT_EQ(CountOnSide(second, 32, 1), 0);
  EXPECT_GT(CountOnSide(second, 32, -1), 0);
  const CSkedra both = Draw(2);
  EXPECT_EQ(CountOnSide(both, 32, 1), CountOnSide(first, 32, 1));
  EXPECT_EQ(CountOnSide(both, 32, -1), CountOnSide(second, 32, -1));
  // Two hidden web lines per bracket.
  EXPECT_EQ(EntitiesOfEnv(both, 59).size(), 4u);
}

TEST_F(Bracket, ItMeetsTheStrutSideAtItsLengthAndTheWaleAtItsAngle)
{
  const CSkedra dom = Draw(0);
  // The body's side lines run from the wale (y = 0) at 45° to the plate face 14 (end plate) off the
  // flange; their middle, the axis, leaves the wale at x = 150 + 1500.
  bool found = false;
  for (const Segment& s : SegmentsOf(AllParts(dom)))
  {
    const CDPoint& w = std::fabs(s.a.y) < 1e-6 ? s.a : s.b;
    const CDPoint& j = std::fabs(s.a.y) < 1e-6 ? s.b : s.a;
    if (std::fabs(w.y) > 1e-6 || j.y < 1000)
      continue;
    EXPECT_NEAR(std::fabs((j.y - w.y) / (j.x - w.x)), 1.0, 1e-9);
    found = found || std::fabs(w.x - (1650 + 50 * std::sqrt(2.0))) < 1e-6;
  }
  EXPECT_TRUE(found) << "the outer side leaves the wale half the bracket's oblique width beyond its axis";
}

TEST_F(Bracket, TheCornerBraceIsDrawnOutsideTheOmitBand)
{
  struct Case
  {
    const char* name;
    double omit;
    double angle; // bracket angle to the wale
    bool brace;
  };
  // At tan α = 150 / 1500 the bracket meets the strut side square to the line to the axis point.
  const double square = std::atan(150.0 / 1500.0) * kDegreesPerRadian;
  const Case cases[] = {
      {"omit 90 draws the brace at 45 degrees", 90, 45, true},
      {"omit 90 draws no brace at exactly 90 degrees", 90, square, false},
      {"omit 0 never draws one", 0, 45, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Knee().m_pHwata->m_dOmitAngle = c.omit;
    Knee().m_dAngle = c.angle;
    const CSkedra dom = Draw(0, 0);
    EXPECT_EQ(!EntitiesOfEnv(dom, 37).empty(), c.brace);
  }
}

TEST_F(Bracket, FourBoltsSitSymmetricallyAboutThePlateMiddle)
{
  const CSkedra dom = Draw(0, 0);
  std::vector<double> ys;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, 50))
    for (const Segment& s : SegmentsOf(Parts(*e)))
      ys.insert(ys.end(), {s.a.y, s.b.y});
  ASSERT_FALSE(ys.empty());
  const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
  // The plate's middle: where the bracket's axis crosses the plate face, 14 (the end plate) off the
  // flange, at 45° below the strut point y = 1500.
  EXPECT_NEAR((*lo + *hi) / 2.0, 1500.0 - 14.0, 1e-6);
  EXPECT_TRUE(EntitiesOfEnv(Draw(0, 1), 50).empty()) << "detail off: no bolts";
}

TEST_F(Bracket, UnusableInputDrawsNothing)
{
  struct Case
  {
    const char* name;
    double angle;
    double length;
    bool outside;
  };
  const Case cases[] = {
      {"a bracket along the wale (0 degrees)", 0, 1.5, false},
      {"a bracket along the wale (180 degrees)", 180, 1.5, false},
      {"a bracket reaching farther than 100000", 45, 200, false},
      {"a strut the catalogue lacks", 45, 1.5, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Knee().m_dAngle = c.angle;
    Knee().m_dBraceLength = c.length;
    EXPECT_EQ(Draw(2, 0, c.outside ? Catalogue().GetStrutSize() : 0).GetObjCount(), 0);
  }
}
