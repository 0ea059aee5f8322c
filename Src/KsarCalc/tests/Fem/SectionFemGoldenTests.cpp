// Decks of the example design section against their reviewed references (CP949 bytes).
#include "Fem/SectionFemTestSupport.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(SectionFemGolden, GravitationalDeck)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 0);
  ExpectDeckGolden(MakeDeck(run), "section_davor_gravitational.dat");
}

} // namespace
