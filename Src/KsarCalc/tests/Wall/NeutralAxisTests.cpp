// The neutral axis of the working-stress sections against its closed forms.
#include "Wall/WorkingStress.h"

#include <gtest/gtest.h>

// n = 15, fca = 8.4, fsa = 180 (N/mm²): k = 126 / (126 + 180) = 0.411765, j = 1 − k/3 = 0.862745.
// n = 15, ρ = 0.01: nρ = 0.15, k = √(0.0225 + 0.3) − 0.15 = 0.567891 − 0.15 = 0.417891,
// j = 0.860703. The same n with ρ = 0: no steel, k = 0 and j = 1.
TEST(NeutralAxis, BalancedAndCrackedByTheirClosedForms)
{
  const CNeutralAxis balanced = GetBalancedAxis(15.0, 8.4, 180.0);
  EXPECT_NEAR(balanced.dK, 0.411765, 1e-6);
  EXPECT_NEAR(balanced.dJ, 0.862745, 1e-6);
  const CNeutralAxis cracked = GetCrackedAxis(15.0, 0.01);
  EXPECT_NEAR(cracked.dK, 0.417891, 1e-6);
  EXPECT_NEAR(cracked.dJ, 0.860703, 1e-6);
  const CNeutralAxis bare = GetCrackedAxis(15.0, 0.0);
  EXPECT_EQ(bare.dK, 0.0);
  EXPECT_EQ(bare.dJ, 1.0);
}
