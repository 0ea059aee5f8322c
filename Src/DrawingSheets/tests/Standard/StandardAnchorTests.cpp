// The standard sheet's anchor entries, strand list and elongation, and the anchor length tally and
// material table on the second sheet.
#include "Standard/StandardSheetFixture.h"
#include "SheetTexts.h"

#include "GoldenFile.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Standard/StandardAnchorTables.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace ksar::test;

namespace
{
void ExpectGoldenDump(const char* szName, const CString& dump)
{
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, szName, dump.str());
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

// The earth anchors of the site's levels.
std::vector<CKsarEarthAnchor*> AnchorsOf(CKsarObj& site)
{
  std::vector<CKsarEarthAnchor*> anchors;
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(site.m_mapSppStep))
    for (CKsarEarthAnchor& a : SmartItems<CKsarEarthAnchor>(step.m_mapEarthAnchor))
      anchors.push_back(&a);
  return anchors;
}
} // namespace

TEST(StandardAnchors, OneEntryPerLevelTypeAndLengths)
{
  auto h = MakeGeneralSheetSet();
  CKsarObj& site = GeneralSite(*h);
  std::vector<CKsarEarthAnchor*> anchors = AnchorsOf(site);
  ASSERT_EQ(anchors.size(), 2u);
  // Two anchors of one type and lengths on one level: one entry of two.
  std::vector<CStandardAnchorEntry> entries = GatherAnchorData(h->set, 0, FALSE);
  ASSERT_EQ(entries.size(), 1u);
  const CStandardAnchorEntry& e = entries[0];
  EXPECT_EQ(e.nLevel, 1);
  EXPECT_DOUBLE_EQ(e.dFree, 5.0);
  EXPECT_DOUBLE_EQ(e.dBond, 4.0);
  EXPECT_DOUBLE_EQ(e.dExtra, 1.0);
  EXPECT_DOUBLE_EQ(e.dCount, 2.0);
  EXPECT_DOUBLE_EQ(e.dAxialForce, 0.0);
  EXPECT_GE(e.dStrands, 2.0);
  // A stored extra length of 0 is the constant 1 m and stays in the same entry; the model keeps 0.
  anchors[1]->SetLenExtra(0.0);
  EXPECT_EQ(GatherAnchorData(h->set, 0, FALSE).size(), 1u);
  EXPECT_DOUBLE_EQ(anchors[1]->GetLenExtra(), 0.0);
  // Another free length: its own entry.
  anchors[1]->SetLenFree(6000.0);
  entries = GatherAnchorData(h->set, 0, FALSE);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_DOUBLE_EQ(entries[1].dFree, 6.0);
  EXPECT_DOUBLE_EQ(entries[0].dCount + entries[1].dCount, 2.0);
}

TEST(StandardAnchors, EqualStrandSizesMergeIntoTheFirst)
{
  auto entry = [](double dia, double n, double count)
  {
    CStandardAnchorEntry e;
    e.dStrandDia = dia;
    e.dStrandCount = n;
    e.dCount = count;
    return e;
  };
  const std::vector<CStandardStrand> strands =
      MergeAnchorStrands({entry(12.7, 4, 3), entry(15.2, 4, 2), entry(12.7, 4, 5), entry(12.7, 5, 1)});
  ASSERT_EQ(strands.size(), 3u);
  EXPECT_DOUBLE_EQ(strands[0].dCount, 8.0);
  EXPECT_DOUBLE_EQ(strands[1].dDia, 15.2);
  EXPECT_DOUBLE_EQ(strands[2].dStrands, 5.0);
  EXPECT_TRUE(MergeAnchorStrands({}).empty());
}

TEST(StandardAnchors, ElongationClosedForm)
{
  struct SCase
  {
    double force;
    BOOL bSI;
    double free, strands, area, expected;
  };
  // P (N) x L / (n x A x 200 000 N/mm²), a tonne-force 10 000 N; an input missing gives 0.
  const SCase cases[] = {
      {50.0, FALSE, 6000.0, 4.0, 98.71, 50.0 * 10000.0 * 6000.0 / (4.0 * 98.71 * 200000.0)},
      {500.0, TRUE, 6000.0, 4.0, 98.71, 500.0 * 1000.0 * 6000.0 / (4.0 * 98.71 * 200000.0)},
      {50.0, FALSE, 6000.0, 4.0, 0.0, 0.0},
      {50.0, FALSE, 6000.0, 0.0, 98.71, 0.0},
      {std::nan(""), FALSE, 6000.0, 4.0, 98.71, 0.0},
  };
  for (const SCase& c : cases)
    EXPECT_NEAR(AnchorElongationMm(c.force, c.bSI, c.free, c.strands, c.area), c.expected, 1e-9) << c.force;
}

TEST(StandardAnchors, TallyAndMaterialTableOnTheSecondSheet)
{
  for (const LONG nUnit : {0, 1})
  {
    auto h = MakeStandardAnchorSet();
    h->project.Root().m_nUnitType = nUnit;
    h->project.Root().SetStringUnitType();
    const SDrawnPage page = DrawStandardPage(*h, 1);
    for (const LONG id : {20000, 23100, 22110, 22200, 22210, 22300})
      EXPECT_NE(FindBlock(page, id), nullptr) << id;
    EXPECT_TRUE(HasText(page.canvas, nUnit ? "설 계 축 력\nkN" : "설 계 축 력\ntf"));
    EXPECT_TRUE(HasText(page.canvas, nUnit ? "JACKING\nFORCE(kN)" : "JACKING\nFORCE(tf)"));
    EXPECT_TRUE(HasText(page.canvas, "합 계"));
    // The material table's closed forms on the model's anchors.
    double N = 0, F = 0, X = 0;
    for (const CKsarEarthAnchor* a : AnchorsOf(GeneralSite(*h)))
    {
      N += 1.0;
      F += a->GetLenFree() * 0.001;
      X += a->GetLenBond() * 0.001;
    }
    ASSERT_GT(N, 0.0);
    const double P = RoundHalfUp(1.5 * N + X + F, 3);
    const double V = RoundHalfUp((3.0 * X + 2.0 * F + P) * std::numbers::pi / 4.0 * 0.105 * 0.105, 3);
    CString grout;
    grout.Format("π/4X0.105²X(%g+%gX2+%gX3)=%.3fm³", P, F, X, V);
    EXPECT_TRUE(HasText(page.canvas, grout.GetString())) << grout.GetString();
    CString strand;
    strand.Format("%g+(1.5X%.0f공)=%gm", F + X, N, P);
    EXPECT_TRUE(HasText(page.canvas, strand.GetString())) << strand.GetString();
  }
  // A site without anchors: the design box only.
  CDrawingSetHarness bare(1);
  bare.options.m_nOutStd = 1;
  bare.options.m_strZorazFile.Empty();
  AddDrawingSite(bare.project, 0);
  bare.Option(0).m_dwStandard = 0xFFFFFFFF;
  bare.set.MakePageInfo();
  const SDrawnPage page = DrawStandardPage(bare, 1);
  EXPECT_NE(FindBlock(page, 20000), nullptr);
  for (const LONG id : {22200, 22210, 22300})
    EXPECT_EQ(FindBlock(page, id), nullptr) << id;
}

TEST(StandardSheetDumps, SecondSheetMatchesItsGolden)
{
  auto h = MakeStandardAnchorSet();
  ExpectGoldenDump("dumps/standard-2.dump", PageDumpText(DrawStandardPage(*h, 1)));
  // The pile drilling table, too wide for the second sheet, on its own sheet.
  ExpectGoldenDump("dumps/standard-3.dump", PageDumpText(DrawStandardPage(*h, 2)));
}
