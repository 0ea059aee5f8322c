// Tests of the list collation and of sorted insertion, which uses it.
#include "Controls/Collation.h"
#include "Controls/ItemList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reduces a comparison result to -1, 0 or 1, so the table depends on the sign alone and not on the
// size of the value.
int Sign(int v) { return (v > 0) - (v < 0); }

// Each pair is compared both ways round. Sorted insertion relies on that symmetry to find one
// consistent position.
TEST(Collation, OrderTable)
{
  struct Case
  {
    const char* name;
    const char* a;
    const char* b;
    int expected; // sign of CollateText(a, b)
  };
  // A blank (0x20) is below any digit, so "W 2" precedes "W10". Folding goes to lower case, which
  // puts '_' (0x5F) before 'a' (0x61); folding to upper case would turn that around.
  const Case cases[] = {
      {"blank before digit: W 1 < W 2", "W 1", "W 2", -1},
      {"blank before digit: W 2 < W10", "W 2", "W10", -1},
      {"no number-aware order: W10 < W2", "W10", "W2", -1},
      {"ASCII letters ignore case", "abc", "ABC", 0},
      {"case folded before comparing: a < B", "a", "B", -1},
      {"underscore after letters (letters fold to lower case)", "_", "a", -1},
      {"prefix sorts first", "Strut", "Strut 1", -1},
      {"empty text first", "", "A", -1},
      {"ASCII before Hangul", "Z", "가", -1},
      {"Hangul in code-point order", "가시설", "나", -1},
      {"Hangul syllables by code point: 갑 (U+AC11) < 강 (U+AC15)", "갑", "강", -1},
      {"Hangul after Latin-1 sign", "×", "가", -1},
      {"equal Hangul texts", "버팀보", "버팀보", 0},
      {"non-ASCII letters keep their case", "É", "é", -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sign(CollateText(c.a, c.b)), c.expected);
    EXPECT_EQ(Sign(CollateText(c.b, c.a)), -c.expected) << "the order is antisymmetric";
  }
}

// Inserts one text at a time at the position the list proposes, so each step relies on the list
// being sorted already.
std::vector<CString> SortedByInsertion(const std::vector<const char*>& texts)
{
  CItemList list;
  for (const char* t : texts)
    list.Insert(list.SortedPosition(t), t);
  std::vector<CString> out;
  for (int i = 0; i < list.GetCount(); ++i)
    out.push_back(list.GetText(i));
  return out;
}

// Equal texts must go behind those already there. "ABC" compares equal to "abc" and lands after
// it, "Abc" after both, and "b", though added first, ends up last.
TEST(ItemList, SortedInsertion)
{
  struct Case
  {
    const char* name;
    std::vector<const char*> added;
    std::vector<const char*> expected;
  };
  const Case cases[] = {
      {"wall names", {"W10", "W 2", "W 1"}, {"W 1", "W 2", "W10"}},
      {"Hangul names", {"흙막이", "가시설 2", "띠장", "가시설 1"}, {"가시설 1", "가시설 2", "띠장", "흙막이"}},
      {"texts equal but for case keep the order they were added in", {"b", "abc", "ABC", "Abc"},
       {"abc", "ABC", "Abc", "b"}},
      {"identical texts keep their order", {"BH-2", "BH-1", "BH-2"}, {"BH-1", "BH-2", "BH-2"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::vector<CString> got = SortedByInsertion(c.added);
    // Stops the test on a different count, as the loop below indexes both vectors by the same i.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], c.expected[i]) << "at " << i;
  }
}

} // namespace
