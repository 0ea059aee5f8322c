// The gap widths of the analysis interface's deck writer reach the engine's deck reader unrounded,
// on the model card and on a stage card alike.
#include "Deck/DeckReader.h"
#include "Fixtures/ModelDecks.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace ksar::test
{
namespace
{

TEST(GapCard, WrittenWidthsReadBackExactly)
{
  struct Case
  {
    const char* name;
    double gap; // m
  };
  const Case cases[] = {
      {"five centimetres, once rounded to 0.1 m", 0.05},
      {"three decimals", 0.125},
      {"whole metre", 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTDM_Manager m;
    m.m_bGap = 1;
    m.m_dGap = c.gap;
    m.m_dEGap = 500.0;
    AddStage(m, "gap")->m_dGap = c.gap;
    TempDir dir;
    const CWallDeck deck = ReadWallDeck(WriteModelDeck(m, dir.File("gap.dat")));
    ASSERT_TRUE(deck.m_gap.has_value());
    EXPECT_EQ(deck.m_gap->m_dValue1, c.gap);
    ASSERT_EQ(deck.m_arrStage.size(), 1u);
    ASSERT_TRUE(deck.m_arrStage[0].m_dGap.has_value());
    EXPECT_EQ(*deck.m_arrStage[0].m_dGap, c.gap);
  }
}

} // namespace
} // namespace ksar::test
