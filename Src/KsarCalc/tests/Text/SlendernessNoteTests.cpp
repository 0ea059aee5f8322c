// The slenderness note of the strut and raker chapters: the inequality the member keeps, and the
// verdict that goes with it, with nothing after the bracket.
#include "Text/SlendernessNote.h"

#include <gtest/gtest.h>

TEST(SlendernessNote, TheInequalityIsTheOneTheMemberKeeps)
{
  struct Case
  {
    const char* name;
    double dLambda;
    const char* szNote;
  } const cases[] = {
      {"well within", 62.5, " (ℓ/r ≤ 100 ∴O.K)"},
      {"at the limit", 100.0, " (ℓ/r ≤ 100 ∴O.K)"},
      {"just beyond", 100.01, " (ℓ/r > 100 ∴N.G)"},
      {"far beyond", 240.0, " (ℓ/r > 100 ∴N.G)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlendernessNote(c.dLambda), c.szNote) << c.name;
}
