// Golden text dumps of the kitchen-sink canvas, plain and exploded.
#include "CanvasKitchenSink.h"
#include "Dump/SkedraDump.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

namespace
{

// The canvas is drawn once at scale 2 and dumped twice, so both goldens describe the same entities
// and differ only by the exploded option.
TEST(SkedraDump, KitchenSinkMatchesItsGoldens)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 2.0);
  struct Case
  {
    const char* name;
    const char* file;
    bool exploded;
  };
  const Case cases[] = {{"plain dump", "kitchen_sink_dump.txt", false},
                        {"exploded dump", "kitchen_sink_exploded_dump.txt", true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedraDumpOptions options;
    options.bExploded = c.exploded;
    const ksar::test::GoldenResult r =
        ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, c.file, DumpSkedra(canvas, options).str());
    EXPECT_TRUE(r.bMatches) << r.strMessage;
  }
}

TEST(SkedraDump, NumbersAndTextsAreNormalised)
{
  // At three decimals -0.0001 rounds to zero, and the minus sign is dropped so that zero has one
  // spelling.
  EXPECT_EQ(DumpNumber(-0.0001), "0.000");
  EXPECT_EQ(DumpNumber(1.0005), "1.001");
  EXPECT_EQ(DumpNumber(-2.5), "-2.500");
  // Quotes, newlines and backslashes are escaped, which keeps a text on one dump line.
  EXPECT_EQ(DumpQuoted("a\"b\nc\\"), "\"a\\\"b\\nc\\\\\"");
}

TEST(SkedraDump, SortedDumpIgnoresOrder)
{
  CSkedra a, b;
  a.LineTo(0, 0, 1, 1);
  a.Circle(5, 5, 1);
  b.Circle(5, 5, 1);
  b.LineTo(0, 0, 1, 1);
  CSkedraDumpOptions sorted;
  sorted.bSorted = true;
  // Unsorted dumps must differ here, or the sorted comparison below would prove nothing.
  EXPECT_NE(DumpSkedra(a), DumpSkedra(b));
  EXPECT_EQ(DumpSkedra(a, sorted), DumpSkedra(b, sorted));
}

} // namespace
