// The driver's look-ups: tendons of an anchor type, bar sizes and areas, the allowable-stress
// increase of temporary works, and the soil layer in which a support level lies.
#include "Driver/KsarCalcStd.h"

#include "CalcTolerance.h"
#include "Fixture/CalcSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatWire.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

constexpr double kPi = 3.141592653589793;

// A calculation section and a driver pointed at it. The driver is built from addresses inside fx,
// and members are initialised in declaration order, so fx must stay declared before calc.
struct CLookups
{
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  // Hands out the catalogue's own record, so what a test writes to it is what the next look-up
  // reads.
  CKsarDBAnchor& Anchor0() { return *fx.Project().Catalogue().m_pDBDefault->GetAnchor(0); }
};

TEST(CalcLookups, TendonOfEachKind)
{
  CLookups l;
  // clang-format off
  const double diameters[] = {5, 7, 8, 9, 2.9, 2.9, 9.3, 10.8, 12.4, 15.2, 9.5, 11.1, 12.7, 15.2, 17.8, 19.3, 21.8};
  // clang-format on
  for (LONG kind = 0; kind <= 18; ++kind)
  {
    SCOPED_TRACE(kind);
    l.Anchor0().m_pWire->m_nID = kind;
    // The table is in mm and the look-up answers in cm: kind 4 reads diameters[3] = 9 mm and
    // expects 0.9 cm, with a perimeter of 2.827 cm. Kinds 0 and 18 lie just outside the known
    // range and expect 0.
    const double d = kind >= 1 && kind <= 17 ? diameters[kind - 1] * 0.1 : 0.0; // cm
    EXPECT_CALC_EQ(l.calc.GetAnchorD(0), d);
    EXPECT_CALC_EQ(l.calc.GetAnchorU(0), d * kPi);
  }
  // The loop left the wire at kind 18, which has no diameter. The strand count must still come
  // out, so it does not depend on a known wire kind.
  l.Anchor0().m_nStrandIdx = 3;
  EXPECT_EQ(l.calc.GetAnchorWireSu(0), 5) << "strand-count index + 2";
  EXPECT_EQ(l.calc.GetAnchorWireSu(9999), 0) << "no such type";
  EXPECT_EQ(l.calc.GetAnchorD(9999), 0.0);
  CKsarCalcStd unlinked;
  EXPECT_EQ(unlinked.GetAnchorU(0), 0.0);
}

TEST(CalcLookups, StandardBars)
{
  // No project is linked here: the standard sizes must be found without one.
  CKsarCalcStd calc;
  struct Case
  {
    double size, diameter, area;
  };
  // clang-format off
  const Case bars[] = {
    {10, 9.53, 71.33}, {13, 12.7, 126.7}, {16, 15.9, 198.6}, {19, 19.1, 286.5}, {22, 22.2, 387.1},
    {25, 25.4, 506.7}, {29, 28.6, 642.4}, {32, 31.8, 794.2}, {35, 34.9, 956.6}, {38, 38.1, 1140},
    {41, 41.3, 1340},  {51, 50.8, 2027},
    {12, 0, 0}, {9.53, 0, 0}, {0, 0, 0}, {-10, 0, 0},
  };
  // clang-format on
  for (const Case& c : bars)
  {
    SCOPED_TRACE(c.size);
    // The second argument picks the result: 1 the diameter in mm, 0 the area in mm². Only a
    // nominal size matches, so 9.53, the true diameter of size 10, gives 0 for both.
    EXPECT_EQ(calc.GetRebarJewon(c.size, 1), c.diameter);
    EXPECT_EQ(calc.GetRebarJewon(c.size, 0), c.area);
  }
}

// The project's table holds mm²; the checks compute with cm².
TEST(CalcLookups, BarAreaInSquareCentimetres)
{
  CLookups l;
  struct Case
  {
    const char* name;
    double size, areaMm2;
  };
  // clang-format off
  const Case cases[] = {
    {"D25",                   25, 506.7},
    {"D13",                   13, 126.7},
    {"D51",                   51, 2027},
    {"10 takes the first row", 10, 71.33},
    {"12 takes the first row", 12, 71.33},
    {"any other size",        27, 71.33},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Size 25 gives 506.7 × 0.01 = 5.067 cm². Unlike GetRebarJewon, an unlisted size does not give
    // 0 but the first row: 27 gives 0.7133 cm².
    EXPECT_CALC_EQ(l.calc.GetAreaRebar(c.size), c.areaMm2 * 0.01);
  }
  // Without a project there is no table, hence no first row to fall back on, and the area is 0.
  CKsarCalcStd unlinked;
  EXPECT_EQ(unlinked.GetAreaRebar(25), 0.0);
}

TEST(CalcLookups, AllowableStressIncrease)
{
  CLookups l;
  CKsarDataStd& root = l.fx.Root();
  struct Case
  {
    LONG standard;
    double byKind[6]; // kinds 0-5
  };
  // clang-format off
  const Case cases[] = {
    {0, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {1, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {2, {1.3, 1.25, 1.3, 1.3, 1.3, 1.24}},
    {3, {1.3, 1.25, 1.3, 1.3, 1.3, 1.24}},
  };
  // clang-format on
  for (const Case& c : cases)
    for (LONG kind = 0; kind < 6; ++kind)
    {
      SCOPED_TRACE(testing::Message() << "standard " << c.standard << ", kind " << kind);
      // The standard changes on the data root while the driver stays the same, so the coefficient
      // has to follow the root's present value at each call.
      root.m_nDesignStandard = c.standard;
      // The first argument says whether the increase applies at all. With 0 the coefficient is 1.0
      // whatever the standard and kind.
      EXPECT_EQ(l.calc.GetCoffAllowStressIncrese(1, kind), c.byKind[kind]);
      EXPECT_EQ(l.calc.GetCoffAllowStressIncrese(0, kind), 1.0) << "not applied";
    }
  // Must come before the unknown cases: messages accumulate in the driver, and the counts expected
  // below start from an empty list.
  EXPECT_TRUE(l.calc.GetDiagnostics().IsEmpty());

  // An unknown kind or standard keeps the plain allowable instead of making it 0, and says so.
  root.m_nDesignStandard = 2;
  EXPECT_EQ(l.calc.GetCoffAllowStressIncrese(1, 6), 1.0);
  ASSERT_EQ(l.calc.GetDiagnostics().GetSize(), 1);
  root.m_nDesignStandard = 4;
  EXPECT_EQ(l.calc.GetCoffAllowStressIncrese(1, 0), 1.0);
  EXPECT_EQ(l.calc.GetDiagnostics().GetSize(), 2);
  // Find gives -1 when the text is absent, so the second message has to contain the number of the
  // unknown standard.
  EXPECT_NE(l.calc.GetDiagnostics()[1].Find("4"), -1);

  // The standard is still the unknown 4 and the kind asked for is the unknown 6, yet 1.15 is
  // expected: the user's coefficient takes the place of the table look-up.
  root.m_nStressIncreaseMode = 1;
  root.m_dUserStressIncrease = 1.15;
  EXPECT_EQ(l.calc.GetCoffAllowStressIncrese(1, 6), 1.15) << "the user's coefficient for every kind";
  EXPECT_EQ(l.calc.GetCoffAllowStressIncrese(0, 1), 1.0);
}

// Three layers with bottoms 2, 5 and 9 m below the ground at 10 m.
void SetLayers(CKsarSoilElasticAnalySis& input, const std::vector<double>& bottoms)
{
  // The lists run in parallel, one entry per layer in each. All are emptied and refilled together
  // so that an index means the same layer throughout.
  for (CStringArray* p : {&input.m_arrSoilName, &input.m_arrLayerChange})
    p->RemoveAll();
  for (CDoubleArray* p : {&input.m_arrN, &input.m_arrDepth, &input.m_arrGammaT, &input.m_arrGammaSub,
                          &input.m_arrCohesion, &input.m_arrPhi, &input.m_arrKs, &input.m_arrFriction})
    p->RemoveAll();
  for (double bottom : bottoms)
  {
    input.m_arrSoilName.Add("모래");
    input.m_arrLayerChange.Add("");
    for (CDoubleArray* p : {&input.m_arrN, &input.m_arrGammaT, &input.m_arrGammaSub, &input.m_arrCohesion,
                            &input.m_arrPhi, &input.m_arrKs, &input.m_arrFriction})
      p->Add(1.0);
    input.m_arrDepth.Add(bottom);
  }
}

TEST(CalcLookups, SoilLayerOfASupportLevel)
{
  CLookups l;
  // The ground level is in mm, while elevations, offsets and layer bottoms are in m. The depth
  // sought is 10 − elevation + offset: elevation 9.0 lowered by 4 lies 5 m deep, exactly on the
  // second bottom, and a bottom still belongs to the layer above it, so layer 1 is expected.
  l.fx.Side().m_dGroundLevel = 10000.0;
  SetLayers(l.fx.Input(), {2, 5, 9});
  CKsarSppStep& level = *l.fx.Example().pStep;
  struct Case
  {
    const char* name;
    double elevation, offset;
    LONG layer;
  };
  // clang-format off
  const Case cases[] = {
    {"inside the first layer",          9.0,  0, 0},
    {"on the first layer's bottom",     8.0,  0, 0},
    {"just below it",                   7.99, 0, 1},
    {"at the ground",                  10.0,  0, 0},
    {"above the ground is the top layer", 10.5, 0, 0},
    {"lowered by the offset",           9.0,  4, 1},
    {"inside the last layer",           2.0,  0, 2},
    {"below every layer",               0.5,  0, 2},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Only the elevation changes. The level keeps its key, by which the driver finds it.
    level.SetElevation(c.elevation);
    EXPECT_EQ(l.calc.GetSoilNumber(level.GetKey(), c.offset), c.layer);
  }
  // An unknown level gives -1, since 0 is a valid answer, the top layer.
  EXPECT_EQ(l.calc.GetSoilNumber("NO-LEVEL", 0), -1);
  SetLayers(l.fx.Input(), {});
  EXPECT_EQ(l.calc.GetSoilNumber(level.GetKey(), 0), -1) << "no layers";
}

} // namespace
