// The moving-load envelopes against closed forms of simple-beam statics.

#include "CalcTolerance.h"
#include "Deck/InfluenceLineData.h"
#include "Deck/InfluenceClosedForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

bool OnGrid(double x)
{
  return std::fabs(10 * x - std::round(10 * x)) < 1e-9;
}

} // namespace

TEST(InfluenceLine, ClosedFormsOfShortTrains)
{
  struct CCase
  {
    const char* szName;
    double dLength;
    std::vector<CLoad> train;
    double dMmax;
    double dMmaxStation; // ties go to the later station
    double dShearAtZero;
  };
  const CCase cases[] = {
      // One load: PL/4 at mid-span and P at the support.
      {"single load", 10, {{0, 10}}, 25, 5.0, 10},
      // Two equal loads at a: 2P/L (L/2 − a/4)² at L/2 ∓ a/4, P (2 − a/L) at the support.
      {"pair at 4", 10, {{0, 10}, {4, 10}}, 32, 6.0, 16},
      {"pair at 4 on 8", 8, {{0, 10}, {4, 10}}, 22.5, 5.0, 15},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CInfluenceLineData data;
    Fill(data, c.dLength, c.train);
    EXPECT_CALC_EQ(data.m_dMmaxLive, c.dMmax);
    EXPECT_CALC_EQ(data.m_ptMmax.x, c.dMmaxStation);
    EXPECT_CALC_EQ(data.m_ptMmax.y, c.dMmax);
    EXPECT_CALC_EQ(data.m_arrShear[0].y, c.dShearAtZero);
    EXPECT_CALC_EQ(std::fabs(data.m_dSmaxLive), c.dShearAtZero);
    // The same governing shear stands, negative, at the far support; the later station is reported.
    EXPECT_CALC_EQ(data.m_ptSmax.x, c.dLength);
    EXPECT_CALC_EQ(data.m_dSmaxLive, -c.dShearAtZero);
  }
}

TEST(InfluenceLine, TrainsMatchTheResultantRuleOnGridSpans)
{
  const double Rf = 46.8;
  const double Rr = 187.2;
  const double P1 = 30, P2 = 20, P3 = 10;
  const std::vector<CLoad> trains[] = {
      {{0, Rf}, {4.2, Rr}, {4.2, Rr}, {2.8, Rf}, {4.2, Rr}, {4.2, Rr}},
      {{0, P3},
       {1.8, P3},
       {1.2, P2},
       {1.8, P2},
       {1.2, P1},
       {1.8, P1},
       {1.2, P2},
       {1.8, P2},
       {1.2, P1},
       {1.8, P1}},
      // A heavy last load: the maximum stands under it.
      {{0, 5}, {3, 5}, {3, 50}},
  };
  for (const auto& train : trains)
  {
    int nOnGrid = 0;
    for (int k = 40; k <= 300; k += 3)
    {
      const double L = k / 10.0;
      SCOPED_TRACE(L);
      CInfluenceLineData data;
      Fill(data, L, train);
      const CAbsoluteMax expected = ResultantRule(L, train);
      // No station exceeds the absolute maximum; on the grid it is reached.
      EXPECT_LE(data.m_dMmaxLive, expected.dMoment + ksar::test::CalcTol(expected.dMoment));
      if (OnGrid(expected.dStation))
      {
        ++nOnGrid;
        EXPECT_CALC_EQ(data.m_dMmaxLive, expected.dMoment);
        EXPECT_CALC_EQ(MomentAt(data, std::round(10 * expected.dStation) / 10), expected.dMoment);
      }
    }
    EXPECT_GT(nOnGrid, 3);
  }
}

TEST(InfluenceLine, StationsAndIndexes)
{
  struct CCase
  {
    const char* szName;
    double dLength;
    INT_PTR nStations;
    double dLast;
  };
  const CCase cases[] = {
      {"on the grid", 12, 121, 12.0},
      {"off the grid", 12.05, 122, 12.05},
      {"shorter than a step", 0.05, 2, 0.05},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CInfluenceLineData data;
    Fill(data, c.dLength, {{0, 10}, {4.2, 10}});
    ASSERT_EQ(data.m_arrMoment.GetSize(), c.nStations);
    EXPECT_EQ(data.m_arrShear.GetSize(), c.nStations);
    EXPECT_EQ(data.m_arrMomentAxle.GetSize(), c.nStations);
    EXPECT_EQ(data.m_arrShearAxle.GetSize(), c.nStations);
    EXPECT_EQ(data.m_arrMoment[c.nStations - 1].x, c.dLast);
    EXPECT_EQ(data.m_arrMoment[c.nStations - 1].y, 0.0);
    EXPECT_EQ(data.m_arrMoment[0].y, 0.0);
    EXPECT_EQ(data.m_arrMomentAxle[0], 0.0);
    for (INT_PTR k = 1; k < c.nStations; ++k)
      EXPECT_GT(data.m_arrMoment[k].x, data.m_arrMoment[k - 1].x);
  }
}

TEST(InfluenceLine, EveryLoadIsPlacedAtEveryStation)
{
  // Two loads at 4.2 on 10 m: at 5.5 the second load governs (M = 30.6).
  CInfluenceLineData pair;
  Fill(pair, 10, {{0, 10}, {4.2, 10}});
  EXPECT_CALC_EQ(MomentAt(pair, 5.5), 30.6);
  EXPECT_EQ(pair.m_arrMomentAxle[55], 1.0);

  // A tie between placements goes to the later load: two loads at 4 on 8 m, station 4.
  CInfluenceLineData tie;
  Fill(tie, 8, {{0, 10}, {4, 10}});
  EXPECT_CALC_EQ(MomentAt(tie, 4.0), 20);
  EXPECT_EQ(tie.m_arrMomentAxle[40], 1.0);
  EXPECT_EQ(tie.m_nMmaxAxle, 1);
}

TEST(InfluenceLine, ShearSignsAndDeadLoad)
{
  CInfluenceLineData data;
  Fill(data, 10, {{0, 10}}, 2);
  EXPECT_CALC_EQ(data.m_arrShear[30].y, 7);  // before mid-span: the load on the right branch
  EXPECT_CALC_EQ(data.m_arrShear[50].y, 5);  // mid-span still on the right branch
  EXPECT_CALC_EQ(data.m_arrShear[70].y, -7); // past mid-span: on the left branch
  EXPECT_CALC_EQ(data.m_dSd, 10);
  EXPECT_CALC_EQ(data.m_dMd, 25);

  // A second run replaces the envelopes.
  Fill(data, 5, {{0, 10}}, 2);
  EXPECT_EQ(data.m_arrShear.GetSize(), 51);
  EXPECT_CALC_EQ(data.m_dMmaxLive, 12.5);
}

TEST(InfluenceLine, EmptyTrainOrUndefinedSpanGivesNoNumbers)
{
  CInfluenceLineData empty;
  Fill(empty, 10, {});
  EXPECT_EQ(empty.m_dMmaxLive, 0.0);
  EXPECT_EQ(empty.m_dSmaxLive, 0.0);
  EXPECT_EQ(empty.m_arrMoment.GetSize(), 101);

  for (double L : {0.0, -3.0, std::nan(""), HUGE_VAL})
  {
    CInfluenceLineData data;
    data.m_dLength = L;
    data.m_arrAxle.Add(CDPoint(0, 10));
    data.CalculateAll();
    EXPECT_EQ(data.m_arrMoment.GetSize(), 0);
    EXPECT_EQ(data.m_dMmaxLive, 0.0);
  }
}
