// The cross section drawn whole and its dimension chains: the span lists behind the chains and the
// chains of the fixture's drawing section with one, two and three sides.
#include "Sections/SectionChains.h"

#include "DrawingPurity.h"
#include "SectionCase.h"

#include "CanvasQuery.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

CDoubleArray Values(std::initializer_list<double> values)
{
  CDoubleArray out;
  for (double v : values)
    out.Add(v);
  return out;
}

std::vector<const CSkChain*> Chains(const CSkedraBase& dom, ESkedraSide side, int nRow)
{
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side && c->nRow == nRow)
      out.push_back(c);
  return out;
}

double ChainLength(const CSkChain& chain)
{
  return std::accumulate(chain.steps.begin(), chain.steps.end(), 0.0,
                         [](double sum, const CSkChainStep& s) { return sum + s.dLength; });
}

CSkedra DrawAndDimension(CSectionCase& c)
{
  CSkedra dom;
  dom.SetScaleDim(kSectionCaseScale);
  c.std.m_pDrawGen->DrawCrossSection(&dom, 1, c.section.nDesignSec);
  CSkedra dims;
  dims.SetScaleDim(kSectionCaseScale);
  c.std.m_pDrawGen->DimCrossSection(&dims, 1, c.section.nDesignSec);
  return dims;
}

} // namespace

TEST(SectionChains, SmallSpansJoinTheirNeighboursSoTicksStayAtTheLevels)
{
  struct Case
  {
    const char* name;
    CDoubleArray levels;
    bool bKeepEqual;
    std::vector<double> spans;
  };
  const Case cases[] = {
      {"a small span joins the next", Values({0, 5000, 5005, 8000}), true, {5000, 3000}},
      {"a trailing small span joins the last", Values({0, 5000, 5004}), true, {5004}},
      {"repeated levels give no span", Values({0, 0, 3000, 3000}), true, {3000}},
      {"a span of the limit is kept on row 4", Values({0, 10, 3010}), true, {10, 3000}},
      {"and joins the next on row 5", Values({0, 10, 3010}), false, {3010}},
      {"nothing large enough", Values({0, 4, 8}), true, {}},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(ChainSpans(k.levels, kMinChainSpan, k.bKeepEqual), k.spans);
  }
}

TEST(SectionChains, EqualSpansRunTogether)
{
  std::vector<CString> texts;
  for (const CSpanRun& run : GroupSpanRuns(PositiveSpans(Values({0, 3000, 6000, 9000, 11000}))))
    texts.push_back(RunText(run));
  EXPECT_EQ(texts, (std::vector<CString>{"3@3,000=9,000", "2,000"}));
  // Within the tolerance a span joins the run; beyond it starts its own.
  EXPECT_EQ(GroupSpanRuns({3000, 3000.000005, 3000.1}).size(), 2u);
  const CDoubleArray merged = MergePositions(Values({0, 5000, 10000}), Values({5000, 7000}));
  std::vector<double> values;
  for (INT_PTR i = 0; i < merged.GetSize(); ++i)
    values.push_back(merged.GetAt(i));
  EXPECT_EQ(values, (std::vector<double>{0, 5000, 7000, 10000}));
}

TEST(CrossSectionDims, SideChainsAndTheLength)
{
  CSectionCase c;
  const CSkedra dims = DrawAndDimension(c);
  EXPECT_EQ(dims.GetDroppedCount(), 0);
  for (ESkedraSide side : {ESkedraSide::Left, ESkedraSide::Right})
    for (int nRow : {4, 5})
    {
      const std::vector<const CSkChain*> chains = Chains(dims, side, nRow);
      ASSERT_EQ(chains.size(), 1u);
      EXPECT_EQ(chains[0]->start.x, side == ESkedraSide::Left ? 0.0 : 15000.0);
    }
  // Row 4 runs from the toe to the ground, every text the distance between its ticks.
  const CSkChain& left = *Chains(dims, ESkedraSide::Left, 4)[0];
  EXPECT_DOUBLE_EQ(left.start.y, c.Side(0).m_ptWallBottom.y);
  EXPECT_NEAR(left.start.y + ChainLength(left), kDrawingSectionGround, 1e-6);
  for (const CSkChainStep& s : left.steps)
    EXPECT_EQ(s.strUpper, CProgramSettingMng::Comma(s.dLength));
  // No stiffeners and no middle piles: the length alone, on row 1.
  EXPECT_TRUE(Chains(dims, ESkedraSide::Top, 0).empty());
  const std::vector<const CSkChain*> top = Chains(dims, ESkedraSide::Top, 1);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(top[0]->steps.size(), 1u);
  EXPECT_DOUBLE_EQ(top[0]->steps[0].dLength, 15000.0);
  EXPECT_DOUBLE_EQ(top[0]->start.y, c.Danmyun().GetTopElevation());
}

// The left wall dimensioned as analysed, its tip at EL. -4000 and 2500 embedded: row 4 runs from the
// tip to the ground, its first step the 2500 up to the final excavation at -4000 + 2500 = -1500,
// where row 5 starts; the right wall keeps its laid-out chains.
TEST(CrossSectionDims, AnAnalysedWallsChainsStartAtItsTip)
{
  CSectionCase c;
  const CSkedra laidOut = DrawAndDimension(c);
  c.std.m_pDrawGen->SetAnalysedWalls({{c.Side(0).GetGUID(), {-4000.0, 2500.0}}});
  const CSkedra dims = DrawAndDimension(c);
  ASSERT_EQ(Chains(dims, ESkedraSide::Left, 4).size(), 1u);
  const CSkChain& wall = *Chains(dims, ESkedraSide::Left, 4)[0];
  EXPECT_DOUBLE_EQ(wall.start.y, -4000.0);
  EXPECT_NEAR(wall.start.y + ChainLength(wall), kDrawingSectionGround, 1e-6);
  ASSERT_FALSE(wall.steps.empty());
  EXPECT_DOUBLE_EQ(wall.steps[0].dLength, 2500.0);
  ASSERT_EQ(Chains(dims, ESkedraSide::Left, 5).size(), 1u);
  EXPECT_DOUBLE_EQ(Chains(dims, ESkedraSide::Left, 5)[0]->start.y, -1500.0);
  ASSERT_EQ(Chains(dims, ESkedraSide::Right, 4).size(), 1u);
  EXPECT_DOUBLE_EQ(Chains(dims, ESkedraSide::Right, 4)[0]->start.y,
                   Chains(laidOut, ESkedraSide::Right, 4)[0]->start.y);
}

TEST(CrossSectionDims, LeftPairOnceAndRightPairsAtEveryFurtherSide)
{
  struct Case
  {
    const char* name;
    int nSides;
    size_t nRight;
  };
  for (const Case& k : {Case{"one side", 1, 0}, Case{"three sides", 3, 2}})
  {
    SCOPED_TRACE(k.name);
    CSectionCase c;
    if (k.nSides == 1)
      c.Danmyun().RemoveAnalysisSoilInfo(1);
    else
    {
      CKsarAnalysisSoilInfo* pThird = c.Danmyun().AddAnalysisSoilInfo(-1);
      *pThird = c.Side(0);
      pThird->m_vPos = c.Side(0).m_vPos + CVector(0.0, 0.0, 0.0);
      pThird->SetSidePileKey(CString());
    }
    const CSkedra dims = DrawAndDimension(c);
    for (int nRow : {4, 5})
    {
      EXPECT_EQ(Chains(dims, ESkedraSide::Left, nRow).size(), 1u);
      EXPECT_EQ(Chains(dims, ESkedraSide::Right, nRow).size(), k.nRight);
    }
  }
}

TEST(CrossSectionDims, DrawingWritesOnlyTheSectionPoints)
{
  CSectionCase c;
  // The first pass stores the section points; later passes change nothing.
  DrawAndDimension(c);
  ExpectDrawingLeavesDataUnchanged(c.project, [&] { DrawAndDimension(c); });
}
