// The strut check: closed forms of rolled, double and pipe struts and the bracket in both unit
// systems, the plan angle, the judges at equality, and the check on the example section.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"

#include "Allow/AllowStress.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Text/CalcJudge.h"

#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

constexpr double kSin100 = 0.984807753012208;

double Sigma(LONG nKind, double dRatio, LONG nFamily)
{
  return CAllowStress(0, 1, dRatio, nKind, 0, nFamily).m_dAllowStress;
}

// Every stored result of a check, for the SI-to-CGS comparison: (value, factor SI / CGS).
std::vector<std::pair<double, double>> Results(const CKsarCalcStrut& c)
{
  constexpr double F = 10, S = 0.1, One = 1;
  return {{c.m_dAxialForce, F},
          {c.m_dPmax, F},
          {c.m_dMmax, F},
          {c.m_dFc, S},
          {c.m_dFb, S},
          {c.m_dFca, S},
          {c.m_dFba, S},
          {c.m_dFea, S},
          {c.m_resCombined.dValue, One},
          {c.m_dFcaPipe, S},
          {c.m_dPipeLocalSum, S},
          {c.m_dFcao, S},
          {c.m_dFcal, S},
          {c.m_dF1, S},
          {c.m_dF2, S},
          {c.m_dPhi, One},
          {c.m_dRtRatio, One},
          {c.m_dTau, S},
          {c.m_dTaua, S},
          {c.m_dShear, F},
          {c.m_dPipeCombined, One},
          {c.m_dPipeShearCombined, One},
          {c.m_dBracketW, F},
          {c.m_dBracketP, F},
          {c.m_dBracketFc, S},
          {c.m_dBracketFca, S}};
}

struct CStrutCase
{
  const char* name;
  std::function<void(CKsarDBStrut&)> type;
  // The closed form of the gravitational results for R 60 tonf, θ 90°, Lx = Ly = 6 m, spacing 2.5 m.
  std::function<void(const CKsarCalcStrut&)> expect;
};

TEST(CalcStrut, ClosedFormsInBothUnitSystems)
{
  const double Lx = 6.0, Ly = 6.0, R = 60.0, w = 0.5, T = 12.0;
  const double A = 119.8, Zx = 1360, rx = 13.1, ry = 7.51, B = 300;
  // clang-format off
  const CStrutCase cases[] = {
    {"rolled H-300x300x10x15, single", [](CKsarDBStrut&) {},
     [&](const CKsarCalcStrut& c) {
       EXPECT_CALC_EQ(c.m_dPmax, 72.0);
       EXPECT_CALC_EQ(c.m_dMmax, 2.25);
       const double fc = 72.0 * 1000 / A, fb = 2.25 * 100000 / Zx;
       EXPECT_CALC_EQ(c.m_dFc, fc);
       EXPECT_CALC_EQ(c.m_dFb, fb);
       const double ly = Ly * 100 / ry;
       EXPECT_CALC_EQ(c.m_dFca, 2100 - 13 * (ly - 20)); // 20 < ℓ/r ≤ 93
       const double lb = Lx * 100 / (B * 0.1);
       EXPECT_CALC_EQ(lb, 20.0);
       EXPECT_CALC_EQ(c.m_dFba, Sigma(CAllowStress::kBendingCompression, lb, 0));
       const double lx = Lx * 100 / rx, fea = 18000000.0 / (lx * lx);
       EXPECT_CALC_EQ(c.m_dFea, fea);
       const double U = fb / (c.m_dFba * (1 - fc / fea)) + fc / c.m_dFca;
       EXPECT_CALC_EQ(c.m_resCombined.dValue, U);
       EXPECT_CALC_EQ(c.m_resCombined.dRatio, 1 / U);
       EXPECT_CALC_EQ(c.m_resAxial.dRatio, c.m_dFca / fc);
     }},
    // Two members side by side: twice the area, the modulus and the temperature force, one
    // member's flange width and radii in the slenderness.
    {"rolled H-300x300x10x15, double", [](CKsarDBStrut& r) { r.m_nStrutType = 1; },
     [&](const CKsarCalcStrut& c) {
       EXPECT_CALC_EQ(c.m_dPmax, 2 * T + R);
       const double fc = (2 * T + R) * 1000 / (2 * A), fb = 2.25 * 100000 / (2 * Zx);
       EXPECT_CALC_EQ(c.m_dFc, fc);
       EXPECT_CALC_EQ(c.m_dFb, fb);
       EXPECT_CALC_EQ(c.m_dFca, 2100 - 13 * (Ly * 100 / ry - 20));
       EXPECT_CALC_EQ(c.m_dFba, Sigma(CAllowStress::kBendingCompression, 20.0, 0));
       const double lx = Lx * 100 / rx;
       EXPECT_CALC_EQ(c.m_dFea, 18000000.0 / (lx * lx));
     }},
    // A knee bracket of H-200x200 (a = 1 m at 45°): the bracket's stress on its own area.
    {"rolled with a bracket", [](CKsarDBStrut& r) {
       r.m_bBracket = 1;
       r.m_pBracket->m_bSameAsStrut = 0;
       r.m_pBracket->m_dBraceLength = 1.0;
       r.m_pBracket->m_dAngle = 45.0;
       r.m_pBracket->m_pBeam->m_dArea = 63.53;
       r.m_pBracket->m_pBeam->m_dRx = 8.62;
     },
     [&](const CKsarCalcStrut& c) {
       EXPECT_EQ(c.m_bBracket, 1);
       const double W = 72.0 / 2.5, len = std::sqrt(2.0);
       EXPECT_CALC_EQ(c.m_dBracketW, W);
       EXPECT_CALC_EQ(c.m_dBracketP, W * len / std::sin(M_PI / 4));
       EXPECT_CALC_EQ(c.m_dBracketFc, W * len / std::sin(M_PI / 4) * 1000 / 63.53);
       EXPECT_CALC_EQ(c.m_dBracketFca, 2100.0); // ℓ/r = 16.4 ≤ 20
     }},
  };
  // clang-format on
  for (const CStrutCase& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    CKsarDBStrut& record = s.StrutType(0);
    k.type(record);
    CStrutInputs in{R, 90.0, Lx, Ly, 2.5, FALSE};
    SetStrutOptions(s.Root(), false);
    CKsarCalcStrut cgs;
    cgs.Calculate(s.Root(), record, in);
    ASSERT_EQ(cgs.m_bChecked, 1) << cgs.m_strReason.GetString();
    EXPECT_CALC_EQ(cgs.m_dMmax, w * Lx * Lx / 8);
    k.expect(cgs);

    SetStrutOptions(s.Root(), true);
    in.dForce = R * 10;
    CKsarCalcStrut si;
    si.Calculate(s.Root(), record, in);
    ASSERT_EQ(si.m_bChecked, 1);
    const auto a = Results(cgs), b = Results(si);
    for (std::size_t i = 0; i < a.size(); ++i)
    {
      SCOPED_TRACE(i);
      EXPECT_CALC_EQ(b[i].first, a[i].first * a[i].second);
    }
  }
}

// A steel pipe φ 406.4 × 9.5 below and above the local-buckling limit x = r / (α t) = 25: the
// second pipe's thinner wall lifts x above 25 and fcal falls by 12.45 per unit of x.
TEST(CalcStrut, PipeLocalBuckling)
{
  struct Case
  {
    double t;
    bool bAbove25;
  };
  for (const Case k : {Case{9.5, false}, Case{6.0, true}})
  {
    SCOPED_TRACE(k.t);
    CSupportSection s;
    SetStrutOptions(s.Root(), false);
    CKsarDBStrut& record = s.StrutType(0);
    const double D = 406.4, t = k.t;
    MakePipe(record, D, t);
    const CDBMatOBeam& pipe = *record.m_pPipe;
    CKsarCalcStrut c;
    c.Calculate(s.Root(), record, CStrutInputs{60.0, 90.0, 6.0, 6.0, 2.5, FALSE});
    ASSERT_EQ(c.m_bChecked, 1);
    const double fc = 72.0 * 1000 / pipe.m_dArea, fb = 2.25 * 100000 / pipe.m_dZ;
    EXPECT_CALC_EQ(c.m_dFc, fc);
    EXPECT_CALC_EQ(c.m_dFb, fb);
    const double f1 = -(fb + fc), f2 = fb - fc, phi = (f1 - f2) / f1, alpha = 1 + phi / 10;
    EXPECT_CALC_EQ(c.m_dPhi, phi);
    const double x = (D / 2) / (alpha * t);
    EXPECT_CALC_EQ(c.m_dRtRatio, x);
    EXPECT_EQ(x > 25, k.bAbove25);
    EXPECT_CALC_EQ(c.m_dFcao, 3900.0);
    const double fcal = x <= 25 ? 3900.0 : 3900.0 - (x - 25) * 12.45;
    EXPECT_CALC_EQ(c.m_dFcal, fcal);
    EXPECT_CALC_EQ(c.m_dFba, std::min(3900.0, fcal));
    const double fcag = Sigma(CAllowStress::kAxialCompression, 600 / pipe.m_dR, 1);
    EXPECT_CALC_EQ(c.m_dFca, fcag);
    EXPECT_CALC_EQ(c.m_dFcaPipe, fcag * fcal / 3900.0);
    const double ly = 600 / pipe.m_dR, fea = 18000000.0 / (ly * ly);
    EXPECT_CALC_EQ(c.m_dFea, fea);
    EXPECT_CALC_EQ(c.m_dPipeCombined, fb / (c.m_dFba * (1 - fc / fea)) + fc / c.m_dFcaPipe);
    EXPECT_CALC_EQ(c.m_dPipeLocalSum, fc + fb / (1 - fc / fea));
    const double S = 0.5 * 6.0 * 0.5, Ro = 0.05 * D, ri = 0.05 * (D - 2 * t);
    const double tau =
        4.0 / 3 * S / pipe.m_dArea * (Ro * Ro + Ro * ri + ri * ri) / (Ro * Ro + ri * ri) * 1000;
    EXPECT_CALC_EQ(c.m_dTau, tau);
    const double taua = Sigma(CAllowStress::kShear, 0.5 * D / t, 1);
    EXPECT_CALC_EQ(c.m_dTaua, taua);
    EXPECT_CALC_EQ(c.m_dPipeShearCombined, std::fabs(f1) / c.m_dFcaPipe + (tau / taua) * (tau / taua));
    EXPECT_EQ(c.m_resCombined.dValue, 0.0);
  }
}

// The force across the wale is R / |sin θ| of the plan angle itself; an angle that cannot be
// formed (0) or lies along the wale (180°) is taken as 90° and says so.
TEST(CalcStrut, PlanAngle)
{
  struct Case
  {
    double angle;
    double sine;
    bool bDefault;
  };
  const Case cases[] = {{90, 1, false},
                        {100, kSin100, false},
                        {170, std::sin(10 * M_PI / 180), false},
                        {180, 1, true},
                        {200, std::sin(20 * M_PI / 180), false},
                        {300, std::sin(60 * M_PI / 180), false},
                        {0, 1, true}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.angle);
    CSupportSection s;
    SetStrutOptions(s.Root(), false);
    s.Root().m_bTemperatureLoad = 1;
    CKsarCalcStrut c;
    c.Calculate(s.Root(), s.StrutType(0), CStrutInputs{60.0, k.angle, 6.0, 6.0, 2.5, FALSE});
    EXPECT_CALC_EQ(c.m_dAxialForce, 60.0 / k.sine);
    EXPECT_CALC_EQ(c.m_dPmax, 60.0 / k.sine); // no temperature force
    EXPECT_EQ(c.m_bAngleDefault, k.bDefault ? 1 : 0);
    EXPECT_CALC_EQ(c.m_dAnglePlan, k.bDefault ? 90.0 : k.angle);
  }
}

// Values that cannot be checked leave the strut not checked with every verdict failing.
TEST(CalcStrut, NotCheckedWithItsReason)
{
  struct Case
  {
    const char* name;
    std::function<void(CKsarDBStrut&)> type;
    CStrutInputs in;
  };
  const CStrutInputs good{60.0, 90.0, 6.0, 6.0, 2.5, FALSE};
  // clang-format off
  const Case cases[] = {
    {"zero area",            [](CKsarDBStrut& r) { r.GetBeam(0)->m_dArea = 0; }, good},
    {"zero radius",          [](CKsarDBStrut& r) { r.GetBeam(0)->m_dRy = 0; }, good},
    {"zero modulus",         [](CKsarDBStrut& r) { r.GetBeam(0)->m_dZx = 0; }, good},
    {"pipe without section", [](CKsarDBStrut& r) { r.m_bPipe = 1; }, good},
    {"no buckling length",   [](CKsarDBStrut&) {}, CStrutInputs{60.0, 90.0, 0.0, 6.0, 2.5, FALSE}},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetStrutOptions(s.Root(), false);
    k.type(s.StrutType(0));
    CKsarCalcStrut c;
    c.Calculate(s.Root(), s.StrutType(0), k.in);
    EXPECT_EQ(c.m_bChecked, 0);
    EXPECT_FALSE(c.m_strReason.IsEmpty());
    EXPECT_FALSE(c.IsOk());
    EXPECT_FALSE(c.IsAxialOk());
    EXPECT_EQ(c.m_dFc, 0.0);
  }
}

// A combined value that the Euler term leaves undefined (fc ≥ fea) fails the combined check.
TEST(CalcStrut, EulerBelowTheStressFailsCombined)
{
  CSupportSection s;
  SetStrutOptions(s.Root(), false);
  CKsarCalcStrut c;
  c.Calculate(s.Root(), s.StrutType(0), CStrutInputs{60.0, 90.0, 60.0, 6.0, 2.5, FALSE});
  ASSERT_EQ(c.m_bChecked, 1);
  ASSERT_GE(c.m_dFc, c.m_dFea);
  EXPECT_FALSE(c.IsCombinedDefined());
  EXPECT_FALSE(c.IsCombinedOk());
  EXPECT_EQ(c.m_resCombined.dValue, 0.0);
}

// At equality a stress fails (allowable must exceed it) and a combined value passes (at most 1).
TEST(CalcStrut, JudgesAtEquality)
{
  CKsarCalcStrut c;
  c.m_bChecked = 1;
  c.m_bCombinedDefined = 1;
  c.m_dFb = c.m_dFba = 1200;
  c.m_dFc = c.m_dFca = 800;
  c.m_resCombined.dValue = 1.0;
  c.m_bBracket = 1;
  c.m_dBracketFc = c.m_dBracketFca = 900;
  EXPECT_FALSE(c.IsBendingOk());
  EXPECT_FALSE(c.IsAxialOk());
  EXPECT_TRUE(c.IsCombinedOk());
  EXPECT_FALSE(c.IsBracketOk());
  EXPECT_EQ(CKsarCalcStrut::StressJudge().GetSign(FALSE), "＜");
  EXPECT_EQ(CKsarCalcStrut::CombinedJudge().GetSign(TRUE), "≤");
  c.m_dFba = 1200.001;
  EXPECT_TRUE(c.IsBendingOk());
}

} // namespace
