// The middle-pile reaction search against simple-beam closed forms.

#include "CalcTolerance.h"
#include "Deck/PileReactionSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(PileReaction, OneReactionRuleAtGivenPositions)
{
  const CPileSpans spans{10, 10, 0.6};
  struct CCase
  {
    const char* szName;
    double dLead;
    double dLeft;
    double dRight;
    double dFarLeft;
    double dFarRight;
    const char* szTerm; // the one term, left or right
  };
  const CCase cases[] = {
      {"left girder", 4, 4, 0, 6, 0, "4.000 × 10.000"},
      {"at the pile", 10, 10, 0, 0, 0, "10.000 × 10.000"},
      {"gap wheel, lever 1", 10.3, 10, 0, 0, 0, "10.000 × 10.000"},
      {"end of the gap belongs to the left", 10.6, 10, 0, 0, 0, "10.000 × 10.000"},
      // The right girder's reaction over its whole span: 10 × 4.7 / 10.
      {"right girder", 15.3, 0, 4.7, 0, 5.3, "4.700 × 10.000"},
      {"at the far support: not counted", 20, 0, 0, 0, 0, nullptr},
  };
  const std::vector<CPileWheel> wheel{{0, 10}};
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    const CPileReaction r = PileReactionAt(wheel, c.dLead, spans);
    EXPECT_CALC_EQ(r.dLeft, c.dLeft);
    EXPECT_CALC_EQ(r.dRight, c.dRight);
    EXPECT_CALC_EQ(r.dFarLeft, c.dFarLeft);
    EXPECT_CALC_EQ(r.dFarRight, c.dFarRight);
    const CStringArray& terms = c.dLeft > 0 || c.dFarLeft > 0 ? r.arrLeft : r.arrRight;
    if (c.szTerm)
    {
      ASSERT_EQ(terms.GetSize(), 1);
      EXPECT_EQ(terms[0], CString(c.szTerm));
    }
    else
      EXPECT_EQ(r.arrLeft.GetSize() + r.arrRight.GetSize(), 0);
  }
}

// The printed reaction follows its own formula: two wheels on the right girder 9.4 and 6.6 m from
// its outer support, L2 = 10: (9.4 × 124.8 + 6.6 × 31.2) / 10 = 137.904, whatever the gap.
TEST(PileReaction, RightReactionFollowsItsFormula)
{
  const std::vector<CPileWheel> train{{0, 31.2}, {2.8, 124.8}};
  for (const double dGap : {0.0, 0.3, 1.0})
  {
    SCOPED_TRACE(dGap);
    // Lead at 13.4: the wheels at 13.4 and 10.6, both right of a gap of 0 or 0.3.
    const CPileSpans spans{10, 10, dGap};
    const CPileReaction r = PileReactionAt(train, 13.4, spans);
    if (dGap < 0.5)
    {
      ASSERT_EQ(r.arrRight.GetSize(), 2);
      EXPECT_EQ(r.arrRight[0], CString("9.400 × 124.800"));
      EXPECT_EQ(r.arrRight[1], CString("6.600 × 31.200"));
      EXPECT_CALC_EQ(r.dRight, 137.904);
      EXPECT_CALC_EQ(r.dFarRight, 156.0 - 137.904);
    }
    else
    {
      // The rear wheel at 10.6 stands in the gap on the pile; the front wheel 6.6 m from the end.
      EXPECT_CALC_EQ(r.dLeft, 124.8);
      EXPECT_CALC_EQ(r.dRight, 6.6 * 31.2 / 10);
    }
  }
}

TEST(PileReaction, SearchFindsTheGoverningStep)
{
  struct CCase
  {
    const char* szName;
    std::vector<CPileWheel> train;
    CPileSpans spans;
    double dLead; // the later step of a plateau
    double dSum;
  };
  const CCase cases[] = {
      {"one wheel over the pile", {{0, 10}}, {10, 10, 0}, 10.0, 10},
      // Plateau from lead 10 to 14.2 at 10 + 10·5.8/10; the later step wins.
      {"two wheels at 4.2", {{0, 10}, {4.2, 10}}, {10, 10, 0}, 14.2, 15.8},
      // A gap wheel acts with lever 1 on the plateau 10 … 10.6.
      {"one wheel, gap 0.6", {{0, 10}}, {10, 10, 0.6}, 10.6, 10},
      // Front wheels 0, rear 10: the search ranks a wheel just past the gap (10.6) by 9.4 / (L2 − Y)
      // = 1 with one 4.2 m behind it (6.4); the reactions reported take the right girder over its
      // whole span: 10 × 9.4 / 10 + 6.4 = 15.8.
      {"parallel truck, gap 0.6", {{0, 0}, {2.8, 10}, {7.0, 10}, {11.2, 0}}, {10, 10, 0.6}, 13.4, 15.8},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    const CPileReaction r = FindPileReaction(c.train, c.spans);
    ASSERT_TRUE(r.bFound);
    EXPECT_CALC_EQ(r.dLeadPos, c.dLead);
    EXPECT_CALC_EQ(r.dLeft + r.dRight, c.dSum);
    double dTotal = 0;
    for (const CPileWheel& w : c.train)
      dTotal += w.dLoad;
    EXPECT_LE(r.dLeft + r.dRight, dTotal + ksar::test::CalcTol(dTotal));
  }
}

TEST(PileReaction, UndefinedSpansGiveNoResult)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct CCase
  {
    const char* szName;
    CPileSpans spans;
    double dLoad;
  };
  const CCase cases[] = {
      {"L1 zero", {0, 10, 0}, 10},    {"L2 equals Y", {10, 0.6, 0.6}, 10},  {"NaN span", {nan, 10, 0}, 10},
      {"NaN load", {10, 10, 0}, nan}, {"endless spans", {1e9, 1e9, 0}, 10},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    const CPileReaction r = FindPileReaction({{0, c.dLoad}}, c.spans);
    EXPECT_FALSE(r.bFound);
    EXPECT_EQ(r.dLeft, 0.0);
    EXPECT_EQ(r.dRight, 0.0);
  }
}
