// The earth-anchor check: closed forms in both unit systems, the length rules, levels that cannot
// be checked keeping their place, one judgement per quantity at equality in the chapter and the
// predicates, and the run on the example section, which writes nothing into the project.
#include "Support/SupportSection.h"

#include "CalcTolerance.h"
#include "ChapterCells.h"

#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/StrandTension.h"
#include "Support/SupportInputs.h"

#include "ArchiveBytes.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Sections/DBMatWire.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace ksar::test;

namespace
{

constexpr double kPi = std::numbers::pi;

// The shared anchor level with a bond of 6 m, carrying dForce tonf, in the one layer (τ 10, τa 60
// tonf/m²).
CAnchorLevel Level(double dForce, bool bSI)
{
  return AnchorLevel(dForce, 6000, bSI);
}

std::vector<CAnchorLayer> Layers()
{
  return {AnchorLayer()};
}

void SetOptions(CKsarDataStd& root, bool bSI)
{
  root.m_nUnitType = bSI ? 1 : 0;
  root.SetStringUnitType();
  root.m_nStrandStressCase = 0; // temporary
  root.m_nAnchorSafetyCase = 0; // Fs 1.5
}

// Every stored result of the closed-form level in CGS; SI results are these times their factor
// (forces × 10, stresses × 0.1, the elongation cm → m, lengths × 1).
TEST(CalcAnchor, ClosedFormsInBothUnitSystems)
{
  const double Pa1 = 0.001 * 1.387 * 19000 * 0.65;   // 17.12945 tonf per strand
  const double Pa2 = 0.001 * 1.387 * 16000 * 0.80;   // 17.7536
  const double fps = 2000000.0 * 0.3 / (8000 * 0.1); // 750 kgf/cm²
  const double Pp = 4 * 1.387 * fps * 0.001;         // 4.161
  const double Ppr = 0.05 * 1.387 * 4 * std::min(0.001 * 0.65 * 19000, 0.001 * 0.80 * 16000); // 3.42589
  const double Jf = 40 + Pp + Ppr;
  const double eps = Jf * 1000 * (8000 * 0.1) / (4 * 1.387 * 2000000.0); // cm
  const double L1 = 1.5 * Jf * 1000 / (10 * 0.1 * kPi);                  // mm
  const double L2 = Jf * 1000 / (4 * 60 * 0.0127 * kPi);
  EXPECT_NEAR(Pa1, 17.12945, 1e-9);
  EXPECT_NEAR(Pa2, 17.7536, 1e-9);
  EXPECT_NEAR(Pp, 4.161, 1e-9);
  EXPECT_NEAR(Ppr, 3.42589, 1e-9);
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI ? "SI" : "CGS");
    CSupportSection s;
    SetOptions(s.Root(), bSI);
    const double F = bSI ? 10 : 1, S = bSI ? 0.1 : 1, E = bSI ? 0.01 : 1;
    const CAnchorLevel level = Level(40, bSI);
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), &level, 1, Layers());
    ASSERT_TRUE(c.IsChecked(0));
    EXPECT_CALC_EQ(c.m_arrTensionFpu[0], Pa1 * F);
    EXPECT_CALC_EQ(c.m_arrTensionFpy[0], Pa2 * F);
    EXPECT_CALC_EQ(c.m_arrAllowTension[0], 68.5178 * F);
    EXPECT_CALC_EQ(c.m_arrFps[0], fps * S);
    EXPECT_CALC_EQ(c.m_arrPp[0], Pp * F);
    EXPECT_CALC_EQ(c.m_arrPpr[0], Ppr * F);
    EXPECT_CALC_EQ(c.m_arrJackForce[0], Jf * F);
    EXPECT_CALC_EQ(c.GetAnchorJackForce(0), Jf * F);
    EXPECT_CALC_EQ(c.m_arrElongation[0], eps * E);
    EXPECT_CALC_EQ(c.m_arrWireSuReq[0], Jf / Pa1);
    EXPECT_CALC_EQ(c.GetAnchorFrictionLength(0, 1.0), L1);
    EXPECT_CALC_EQ(c.GetAnchorAdhesiveLength(0, 1.0), L2);
    EXPECT_CALC_EQ(c.m_arrBondLength[0], std::max(L1, L2) * 0.001);
    EXPECT_CALC_EQ(c.m_arrBondDepth[0], (6000 + 8000) * std::cos(kPi / 6) * std::sin(kPi / 6) * 0.001);
    EXPECT_CALC_EQ(c.m_arrFailDepth[0], 0.5 * 7.2);
    EXPECT_CALC_EQ(c.m_arrFreeLenAnalysis[0], 5.5);
    EXPECT_CALC_EQ(c.m_arrFreeLenUsed[0], 9.0); // RoundUp(1.0 + 7.2)
    EXPECT_EQ(c.m_arrMinAxialForce[0], 40 * F);
    EXPECT_EQ(c.m_arrBoreDia[0], 10.0);
    EXPECT_TRUE(c.IsTensionOk(0));
  }
  // The friction length of the Part: Jf 50 tonf, τ 10 tonf/m², Fs 1.5.
  EXPECT_NEAR(1.5 * 50 * 1000 / (10 * 0.1 * kPi), 23873.24, 0.005);
}

// The slip loss uses RoundUp(Lf) of at least 4000 mm; the elongation Lf itself. The used free
// length is RoundUp(1.0 + Ld), at least 4.0 m. The safety factor follows the project's choice.
TEST(CalcAnchor, LengthRules)
{
  struct Case
  {
    const char* name;
    double dLf;   // mm
    double dLd;   // m
    double dSlip; // mm
    double dUsed; // m
  };
  // clang-format off
  const Case cases[] = {
    {"short tendon takes the minimum", 3500,   2.3, 4000, 4.0},
    {"fraction of a mm rounds up",     4000.2, 3.0, 4001, 4.0},
    {"tendon of 8 m",                  8000,   4.2, 8000, 6.0},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetOptions(s.Root(), false);
    CAnchorLevel level = Level(40, false);
    level.dLenFree = k.dLf;
    level.dFreeDesign = k.dLd;
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), &level, 1, Layers());
    EXPECT_EQ(c.GetSlipLength(0), k.dSlip);
    EXPECT_CALC_EQ(c.m_arrFps[0], 2000000.0 * 0.3 / (k.dSlip * 0.1));
    EXPECT_EQ(c.m_arrFreeLenUsed[0], k.dUsed);
    EXPECT_CALC_EQ(c.m_arrElongation[0], c.m_arrJackForce[0] * 1000 * k.dLf * 0.1 / (4 * 1.387 * 2000000.0));
  }
  CSupportSection s;
  const CAnchorLevel level = Level(40, false);
  for (const auto& [nCase, dFs] : {std::pair{0, 1.5}, {1, 2.5}, {2, 2.0}, {3, 3.25}, {4, 0.0}})
  {
    s.Root().m_nAnchorSafetyCase = nCase;
    s.Root().m_dUserAnchorSafety = 3.25;
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), &level, 1, Layers());
    EXPECT_EQ(c.GetSafetyFactor(), dFs) << nCase;
    // An unknown choice leaves the bond length not judged.
    EXPECT_EQ(c.m_arrBondReason[0].IsEmpty(), dFs > 0) << nCase;
    EXPECT_GT(c.m_arrBondLength[0], 0) << nCase;
    if (dFs <= 0)
    {
      EXPECT_FALSE(c.IsBondOk(0)) << nCase;
    }
  }
}

// A layer without skin friction gives the bond resistance length.
TEST(CalcAnchor, SettleLengthWithoutSkinFriction)
{
  CSupportSection s;
  SetOptions(s.Root(), false);
  CAnchorLevel level = Level(40, false);
  std::vector<CAnchorLayer> layers = Layers();
  layers[0].dFriction = 0;
  CKsarCalcAnchor c;
  c.Calculate(s.Root(), &level, 1, layers);
  EXPECT_EQ(c.GetAnchorFrictionLength(0, 1.0), 0.0);
  EXPECT_CALC_EQ(c.GetAnchorSettleLength(0, 1.0), c.GetAnchorAdhesiveLength(0, 1.0));
}

// A level that cannot be checked keeps its place in every list: values 0, a reason, failing
// verdicts, and the next level's numbers at the next index.
TEST(CalcAnchor, UncheckedLevelsKeepTheirPlace)
{
  struct Case
  {
    const char* name;
    std::function<void(CAnchorLevel&)> change;
  };
  // clang-format off
  const Case cases[] = {
    {"no soil layer at the failure plane", [](CAnchorLevel& l) { l.nFailLayer = -1; }},
    {"no soil layer at the bond zone",     [](CAnchorLevel& l) { l.nBondLayer = 3; }},
    {"no strands",                         [](CAnchorLevel& l) { l.nWireSu = 0; }},
    {"zero strand area",                   [](CAnchorLevel& l) { l.dArea = 0; }},
    {"missing anchor",                     [](CAnchorLevel& l) { l.strMissing = "missing"; }},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetOptions(s.Root(), false);
    CAnchorLevel bad = Level(50, false);
    k.change(bad);
    const CAnchorLevel levels[] = {Level(10, false), bad, Level(20, false)};
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), levels, 3, Layers());
    ASSERT_EQ(c.GetLevelSize(), 3);
    for (const CDoubleArray* p : {&c.m_arrAllowTension, &c.m_arrFps, &c.m_arrBondLength, &c.m_arrFreeLenUsed,
                                  &c.m_arrWireSuReq, &c.m_arrElongation, &c.m_arrFailDist})
      EXPECT_EQ(p->GetSize(), 3);
    EXPECT_FALSE(c.IsChecked(1));
    EXPECT_FALSE(c.m_arrReason[1].IsEmpty());
    EXPECT_EQ(c.m_arrJackForce[1], 0.0);
    EXPECT_EQ(c.GetAnchorJackForce(1), 0.0);
    EXPECT_FALSE(c.IsFreeLengthOk(1));
    EXPECT_FALSE(c.IsBondOk(1));
    EXPECT_FALSE(c.IsTensionOk(1));
    EXPECT_FALSE(c.IsStrandOk(1));
    EXPECT_CALC_EQ(c.m_arrAxialForce[2], 20.0);
    EXPECT_CALC_EQ(c.m_arrJackForce[2], c.GetAnchorJackForce(2));
    EXPECT_TRUE(c.IsChecked(2));
  }
}

// A service condition outside 0-2 has no allowable tension: every level is not checked, with
// Ta = 0, no division by zero in the strands, and the reason in the allowable-tension chapter.
// Zero bond data leave the level checked but its bond failing with a reason.
TEST(CalcAnchor, UnknownServiceConditionAndZeroBondData)
{
  CSupportSection s;
  SetOptions(s.Root(), false);
  s.Root().m_nStrandStressCase = 7;
  const CAnchorLevel levels[] = {Level(10, false), Level(20, false)};
  CKsarCalcAnchor c;
  c.Calculate(s.Root(), levels, 2, Layers());
  ASSERT_EQ(c.GetLevelSize(), 2);
  for (LONG i = 0; i < 2; ++i)
  {
    EXPECT_FALSE(c.IsChecked(i));
    EXPECT_EQ(c.m_arrAllowTension[i], 0.0);
    EXPECT_EQ(c.m_arrWireSuReq[i], 0.0);
    EXPECT_FALSE(c.IsTensionOk(i));
  }
  CChapterSheet sheet;
  c.WriteCalcAllowTension(sheet.text.get(), 6, 1, 2, 0);
  EXPECT_FALSE(sheet.Find(GetStrandConditionReason()).empty());
  // Levels not checked have no allowable tension to write out (it would read 0).
  EXPECT_TRUE(sheet.Find("Pa1").empty());
  EXPECT_TRUE(sheet.Find("허용인장력(Pa)").empty());
  sheet.ExpectNoMarkup();

  s.Root().m_nStrandStressCase = 0;
  // Without the tendon-bond length (τa or the perimeter 0) the friction length alone is the design
  // bond length, max(L1, 0), and it is judged.
  for (const auto& [name, dBond, dPerimeter] :
       {std::tuple{"zero allowable bond stress", 0.0, 1.27 * kPi}, {"zero perimeter", 60.0, 0.0}})
  {
    SCOPED_TRACE(name);
    std::vector<CAnchorLayer> layers = Layers();
    layers[0].dBond = dBond;
    CAnchorLevel level = Level(10, false);
    level.dPerimeter = dPerimeter;
    c.Calculate(s.Root(), &level, 1, layers);
    EXPECT_TRUE(c.IsChecked(0));
    EXPECT_TRUE(c.m_arrBondReason[0].IsEmpty());
    EXPECT_EQ(c.GetAnchorAdhesiveLength(0, c.m_arrBondDepth[0]), 0.0);
    EXPECT_GT(c.m_arrBondLength[0], 0.0);
    EXPECT_CALC_EQ(c.m_arrBondLength[0], c.GetAnchorFrictionLength(0, c.m_arrBondDepth[0]) * 0.001);
    EXPECT_TRUE(c.IsTensionOk(0));
  }
  // Without skin friction as well no length can be found: the bond length is not judged.
  {
    std::vector<CAnchorLayer> layers = Layers();
    layers[0].dBond = 0;
    layers[0].dFriction = 0;
    const CAnchorLevel level = Level(10, false);
    c.Calculate(s.Root(), &level, 1, layers);
    EXPECT_TRUE(c.IsChecked(0));
    EXPECT_FALSE(c.m_arrBondReason[0].IsEmpty());
    EXPECT_EQ(c.m_arrBondLength[0], 0.0);
    EXPECT_FALSE(c.IsBondOk(0));
    CChapterSheet bond;
    c.WriteCalcAnchorSettle(bond.text.get(), 6, 4, 1, 0);
    EXPECT_TRUE(bond.Find("∴N.G").empty());
    EXPECT_TRUE(bond.Find("∴O.K").empty());
    EXPECT_FALSE(bond.Find("검토 불가").empty());
    EXPECT_FALSE(bond.Find(c.m_arrBondReason[0]).empty());
    bond.ExpectNoMarkup();
  }
}

// The free length passes only when the design free length exceeds the failure-plane distance
// plus the safety distance; the 1 m extra length for the jack lies outside the ground and counts
// for nothing. The hand values are those of a 9 m pit with three anchors at 30°: failure-plane
// distances 5.808, 4.572 and 3.359 m, safety distance max(0.15 × 9, 1.5) = 1.5 m.
TEST(CalcAnchor, FreeLengthAgainstTheDesignFreeLength)
{
  struct Case
  {
    const char* name;
    double dFail; // mm
    double dLd;   // m
    bool bPass;
  };
  // clang-format off
  const Case cases[] = {
    {"5.37 m against 5.808 + 1.5 = 7.308 m",                    5808, 5.37, false},
    {"4.5 m against 4.572 + 1.5 = 6.072 m",                     4572, 4.5,  false},
    {"4.5 m against 3.359 + 1.5 = 4.859 m: RoundUp(5.5) no help", 3359, 4.5,  false},
    {"5.0 m against 4.859 m",                                   3359, 5.0,  true},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSupportSection s;
    SetOptions(s.Root(), true);
    CAnchorLevel level = Level(40, true);
    level.dFailDist = k.dFail;
    level.dSafeDist = 1500;
    level.dFreeDesign = k.dLd;
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), &level, 1, Layers());
    EXPECT_CALC_EQ(c.m_arrFreeLenAnalysis[0], (k.dFail + 1500) * 0.001);
    EXPECT_EQ(c.IsFreeLengthOk(0), k.bPass ? TRUE : FALSE);
    CChapterSheet free;
    c.WriteCalcFreeLength(free.text.get(), 6, 2, 1, 0);
    free.ExpectVerdict(k.bPass ? "∴O.K" : "∴N.G");
  }
}

// At equality each quantity gets one verdict in its chapter line, its table cell and the figure
// predicate: a design free length equal to the analysis length fails, a bond length equal to the
// required one fails, Pa equal to Jf passes, n equal to N fails.
TEST(CalcAnchor, EqualityGivesOneVerdictEverywhere)
{
  CSupportSection s;
  SetOptions(s.Root(), false);
  CAnchorLevel level = Level(40, false);
  level.dFreeDesign = 4.0;
  level.dFailDist = 2500;
  level.dSafeDist = 1500; // analysis length 4.0
  CKsarCalcAnchor c;
  c.Calculate(s.Root(), &level, 1, Layers());
  // Lb equal to the required length (the bond depth's layer does not change with Lb here).
  const double dRequired = c.m_arrBondLength[0];
  level.dLenBond = dRequired * 1000;
  while (level.dLenBond * 0.001 < dRequired)
    level.dLenBond = std::nextafter(level.dLenBond, 1e300);
  while (level.dLenBond * 0.001 > dRequired)
    level.dLenBond = std::nextafter(level.dLenBond, 0.0);
  c.Calculate(s.Root(), &level, 1, Layers());
  ASSERT_EQ(c.m_arrFreeLenDesign[0], c.m_arrFreeLenAnalysis[0]);
  ASSERT_EQ(c.m_arrBondLength[0], level.dLenBond * 0.001);
  c.m_arrAnchorKey.Add("A1");
  EXPECT_FALSE(c.IsFreeLengthOk(0));
  EXPECT_FALSE(c.IsBondOk(0));
  EXPECT_FALSE(c.IsAnchorOk("A1"));
  EXPECT_TRUE(c.IsAnchorOk("not listed"));

  CChapterSheet free;
  c.WriteCalcFreeLength(free.text.get(), 6, 2, 1, 0);
  free.ExpectVerdict("∴N.G");
  free.ExpectNoMarkup();
  CChapterSheet bond;
  c.WriteCalcAnchorSettle(bond.text.get(), 6, 4, 1, 0);
  bond.ExpectVerdict("∴N.G");
  EXPECT_EQ(bond.Find("≥").size(), 1u);
  bond.ExpectNoMarkup();

  // Pa equal to Jf: "≤", "∴O.K!" in the first-level line and "O.K!" in the table.
  c.m_arrAllowTension[0] = c.m_arrJackForce[0];
  EXPECT_TRUE(c.IsTensionOk(0));
  CChapterSheet tension;
  c.WriteCalcAnchorAllowCheck(tension.text.get(), 6, 7, 1, 0);
  tension.ExpectVerdict("∴O.K!");
  tension.ExpectVerdict("O.K!");
  EXPECT_EQ(tension.Find("≤").size(), 1u);
  tension.ExpectNoMarkup();

  // n equal to N: "≥" and "∴N.G!".
  c.m_arrWireSuReq[0] = c.m_arrWireSu[0];
  EXPECT_FALSE(c.IsStrandOk(0));
  CChapterSheet strands;
  c.WriteCalcAnchorWireSu(strands.text.get(), 6, 8, 1, 0);
  EXPECT_EQ(strands.Find("∴N.G!").size(), 1u);
  EXPECT_EQ(strands.Find("≥").size(), 1u);
  strands.ExpectNoMarkup();
}

// The allowable-tension table marks the project's service condition only; one level writes no
// "1)" line; the elongation title follows the unit system.
TEST(CalcAnchor, ChapterTextsFollowTheOptions)
{
  for (const LONG u : {0, 1, 2})
  {
    SCOPED_TRACE(u);
    CSupportSection s;
    SetOptions(s.Root(), false);
    s.Root().m_nStrandStressCase = u;
    const CAnchorLevel level = Level(40, false);
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), &level, 1, Layers());
    CChapterSheet sheet;
    c.WriteCalcAllowTension(sheet.text.get(), 6, 1, 2, 0);
    EXPECT_EQ(sheet.Find("적용").size(), 1u);
    EXPECT_TRUE(sheet.Find("1)").empty());
    sheet.ExpectNoMarkup();
  }
  for (const bool bSI : {false, true})
  {
    CSupportSection s;
    SetOptions(s.Root(), bSI);
    const CAnchorLevel level = Level(40, bSI);
    CKsarCalcAnchor c;
    c.Calculate(s.Root(), &level, 1, Layers());
    CChapterSheet sheet;
    c.WriteCalcJackingForce_Elongation(sheet.text.get(), 6, 3, 3, 0);
    EXPECT_EQ(sheet.Find(bSI ? "늘음량\nεm" : "늘음량\nε㎝").size(), 1u);
    sheet.ExpectNoMarkup();
  }
}

// The example section with anchors on two stands of type 3 and one of type 1 and 3 again.
struct CAnchorSection
{
  CAnchorSection()
  {
    CKsarDBDefault& db = *s.Fx().Project().Catalogue().m_pDBDefault;
    if (db.GetAnchorSize() < 4)
      db.MakeTempAnchor(4);
    // A type made here gets the strand of the default type.
    *db.GetAnchor(3)->m_pWire = *db.GetAnchor(0)->m_pWire;
    db.GetAnchor(3)->m_dAngle = 30;
    const LONG types[] = {3, 3, 1, 3};
    for (LONG i = 0; i < 4; ++i)
    {
      CKsarDanmyunStand& stand = *s.Fx().Danmyun().GetDanmyunStand(i);
      stand.SetType(static_cast<LONG>(EDanmyunStandType::EarthAnchor));
      CKsarSppStep& step = *s.Fx().Site().GetDataSppStepKey(stand.GetStepKey());
      CKsarEarthAnchor* pAnchor = step.AddDataEarthAnchor(stand.GetKey(), types[i]);
      pAnchor->SetLenFree(8000);
      pAnchor->SetLenBond(6000);
      pAnchor->SetLenExtra(1500);
    }
  }
  CKsarCalcAnchor& Check() { return *s.Calc().m_pCalcDanmyeon->m_pCalcAnchor; }
  CSupportSection s;
};

// On the example section every anchor stand is listed once, in order of depth, with its own force;
// the type counts follow first appearance; no support record changes, the extra length least.
TEST(CalcAnchor, DispatchedOnTheExampleSectionWritesNothing)
{
  CAnchorSection a;
  a.s.SetForces({10, 20, 30, 40});
  const auto store = [&] { return a.s.StoreSupportRecords(); };
  const Bytes before = store();
  a.s.Calc().CalculateAll(0);
  EXPECT_EQ(store(), before);
  CKsarCalcAnchor& c = a.Check();
  ASSERT_EQ(c.m_arrStepKey.GetSize(), 4);
  ASSERT_EQ(c.GetLevelSize(), 4);
  for (LONG i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(c.IsChecked(i)) << c.m_arrReason[i].GetString();
    EXPECT_CALC_EQ(std::fabs(c.m_arrAxialForce[i]), 10.0 * (i + 1));
  }
  ASSERT_EQ(c.m_arrTypeCount.GetSize(), 2);
  EXPECT_EQ(c.m_arrTypeCount[0].x, 3.0);
  EXPECT_EQ(c.m_arrTypeCount[0].y, 3.0);
  EXPECT_EQ(c.m_arrTypeCount[1].x, 1.0);
  EXPECT_EQ(c.m_arrTypeCount[1].y, 1.0);
  const CKsarDanmyunStand& stand = *a.s.Fx().Danmyun().GetDanmyunStand(0);
  EXPECT_EQ(a.s.Fx()
                .Site()
                .GetDataSppStepKey(stand.GetStepKey())
                ->GetDataEarthAnchor(stand.GetKey())
                ->GetLenExtra(),
            1500.0);
  // The output drawings' path: the anchor dispatch on its own gives one jacking force per level.
  a.s.Calc().m_pCalcDanmyeon->SetAnchorCalc();
  EXPECT_EQ(c.m_arrJackForce.GetSize(), 4);
  EXPECT_EQ(store(), before);
}

// Without anchors the check still runs, with empty lists.
TEST(CalcAnchor, WithoutAnchorsTheListsAreEmpty)
{
  CSupportSection s;
  s.SetForces({10, 20, 30, 40});
  s.Calc().CalculateAll(0);
  const CKsarCalcAnchor& c = *s.Calc().m_pCalcDanmyeon->m_pCalcAnchor;
  EXPECT_EQ(c.m_arrStepKey.GetSize(), 0);
  EXPECT_EQ(c.GetLevelSize(), 0);
}

} // namespace
