// The deck's two triples of main-girder selections: none on a new deck, kept through a store and
// reload, and the selection kind they give (the second selection decides over the first, the first
// over the third).
#include "Deck/KsarLinning.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(DeckGirderSelection, NewDeckHasNoneAndStoredOnesComeBack)
{
  CKsarLinning deck;
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(deck.GetMainGirderSelection(t, i), -1);
  EXPECT_EQ(deck.GetSelectJuHyeungType(), 0u);

  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 3; ++i)
      deck.SetMainGirderSelection(t, i, 10 * t + i);
  const Bytes stored = StoreBytes([&](CArchive& ar) { deck.Serialize(ar); });
  CKsarLinning loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 3; ++i)
    {
      SCOPED_TRACE(testing::Message() << "triple " << t << ", value " << i);
      EXPECT_EQ(loaded.GetMainGirderSelection(t, i), 10 * t + i);
    }
}

TEST(DeckGirderSelection, KindOfTheSelections)
{
  struct Case
  {
    const char* name;
    int nTriple; // the triple the values go into
    int nValues[3];
    DWORD nKind;
  };
  const Case cases[] = {
      {"none set", 0, {-1, -1, -1}, 0u},
      {"third only", 0, {-1, -1, 0}, 0x10u},
      {"third only, second triple", 1, {-1, -1, 4}, 0x10u},
      {"first replaces third", 1, {2, -1, 3}, 1u},
      {"second replaces the others", 0, {0, 0, 0}, 0x100u},
      {"second only", 1, {-1, 7, -1}, 0x100u},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarLinning deck;
    for (int i = 0; i < 3; ++i)
      deck.SetMainGirderSelection(c.nTriple, i, c.nValues[i]);
    EXPECT_EQ(deck.GetSelectJuHyeungType(), c.nKind);
  }

  // Either triple counts: the first selection in one and the second in the other give the second's kind.
  CKsarLinning deck;
  deck.SetMainGirderSelection(0, 0, 1);
  deck.SetMainGirderSelection(1, 1, 1);
  EXPECT_EQ(deck.GetSelectJuHyeungType(), 0x100u);
}

} // namespace
