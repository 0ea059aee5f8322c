// Default placement rules of the inclined supports (start, middle and end rule, user count, zero
// span) and the anchor-length rule mapped onto the anchor's fields by name.
#include "Support/Layout/StandLayout.h"

#include "Support/KsarEarthAnchor.h"

#include <gtest/gtest.h>

using namespace ksar::support;

namespace
{

TEST(StandLayout, PlacementRules)
{
  struct Case
  {
    // A user count of 0 lets the span fill the station; a positive count fixes how many positions
    // are returned.
    const char* name;
    double dLen;
    double dFirst;
    double dSpan;
    LONG nUser;
    EStandOrder order;
    std::vector<double> expected;
  };
  // With length 10, first offset 0.5 and span 2, the start rule stops at 8.5 because 10.5 lies
  // outside, and the end rule runs from 10 - 0.5 = 9.5 down to 1.5. The middle rule begins at 5
  // and alternates: with span 3 it gives 8 and 2, then 11 and -1 fall outside. A first offset
  // beyond the station is still returned.
  const Case cases[] = {
      {"start rule", 10, 0.5, 2, 0, EStandOrder::Start, {0.5, 2.5, 4.5, 6.5, 8.5}},
      {"end rule mirrors the start rule", 10, 0.5, 2, 0, EStandOrder::End, {9.5, 7.5, 5.5, 3.5, 1.5}},
      {"start rule with a user count", 10, 0.5, 2, 3, EStandOrder::Start, {0.5, 2.5, 4.5}},
      {"first offset beyond a short station", 1, 1.5, 2, 0, EStandOrder::Start, {1.5}},
      {"middle rule leaves out positions beyond the station", 10, 0, 3, 0, EStandOrder::Middle, {5, 8, 2}},
      {"middle rule with a user count", 10, 0, 2, 3, EStandOrder::Middle, {5, 7, 3}},
      {"zero span places nothing", 10, 0.5, 0, 0, EStandOrder::Start, {}},
      {"zero span with a user count places nothing", 10, 0.5, 0, 3, EStandOrder::End, {}},
      {"negative span in the middle rule ends", 10, 0, -2, 0, EStandOrder::Middle, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<double> got =
        GetStandDistances(c.dLen, c.dFirst, c.dSpan, c.nUser, static_cast<LONG>(c.order));
    // The sizes must agree before the loop, which indexes the expected list by the size of the
    // result.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.expected[i], 1e-12);
  }
}

TEST(StandLayout, AnchorLengthsByName)
{
  struct Case
  {
    const char* name;
    double dDestroy;
    double dSafe;
    double dFree;
    double dDistSafe;
  };
  // In the first case 2000 + 1500 = 3500 is under the minimum of 4500, so the safe distance grows
  // to 4500 - 2000 = 2500. In the second 4000 + 1505 = 5505 rounds up to 5510, while the safe
  // distance stays 1505.
  const Case cases[] = {
      {"short anchor gets the minimum free length", 2000, 1500, 4500, 2500},
      {"free length over the minimum rounded up to 10", 4000, 1505, 5510, 1505},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarEarthAnchor anchor;
    // A marker value: the rule must leave the extra length alone, which the last check in the loop
    // confirms.
    anchor.SetLenExtra(777);
    SetAnchorLengthsByRule(anchor, c.dDestroy, c.dSafe);
    EXPECT_EQ(anchor.GetLenThird(), 1500.0);
    EXPECT_EQ(anchor.GetLenFree(), c.dFree);
    EXPECT_EQ(anchor.GetLenBond(), 4500.0);
    EXPECT_EQ(anchor.GetDistFailure(), c.dDestroy);
    EXPECT_EQ(anchor.GetDistSafe(), c.dDistSafe);
    EXPECT_EQ(anchor.GetLenExtra(), 777.0);
  }
}

} // namespace
