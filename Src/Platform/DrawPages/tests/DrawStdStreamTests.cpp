// The drawing set base's stream: round trip of offsets and part order, and the corrupt-input table.
#include "DrawStd.h"

#include "StreamBytes.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ksar::test;

namespace
{

void Fill(CDrawStd& set)
{
  set.GetMovePointStore().Set("일반도#1", 10, CDPoint(12.5, -3.0), "평면도");
  set.GetMovePointStore().Set("단면도#2", 1800, CDPoint(0.0, 7.25), "상세");
  CStringArray order;
  order.Add("단면도");
  order.Add("일반도");
  set.GetPageMng().SetPartOrder(order);
}

TEST(DrawStdStream, OffsetsAndPartOrderRoundTrip)
{
  CDrawStd original;
  Fill(original);
  const Bytes bytes = Stored(original);
  CDrawStd loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetMovePointStore(), original.GetMovePointStore());
  ASSERT_EQ(loaded.GetPageMng().GetPartOrder().GetSize(), 2);
  EXPECT_EQ(loaded.GetPageMng().GetPartOrder()[0], "단면도");
  EXPECT_EQ(Stored(loaded), bytes);
}

TEST(DrawStdStream, CorruptInputThrowsAndLeavesTheSet)
{
  CDrawStd source;
  Fill(source);
  const Bytes good = Stored(source);
  Bytes negative = good;
  const Bytes neg = Int32Bytes(-2);
  std::copy(neg.begin(), neg.end(), negative.begin() + 4);
  Bytes beyond = good;
  const Bytes big = Int32Bytes(100000);
  std::copy(big.begin(), big.end(), beyond.begin() + 4);
  Bytes newer = good;
  newer[0] = 9;
  const Bytes nan = StoreBytes([](CArchive& ar) {
    ar << LONG(1) << LONG(1) << CString("k") << LONG(1) << std::numeric_limits<double>::quiet_NaN() << 0.0
       << CString("n");
    CStringArray().Serialize(ar);
  });
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
    {"empty", Bytes()},
    {"truncated", Bytes(good.begin(), good.end() - 3)},
    {"negative count", negative},
    {"count beyond the end", beyond},
    {"newer version", newer},
    {"offset not a number", nan},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDrawStd set;
    set.GetMovePointStore().Set("keep", 1, CDPoint(1.0, 2.0), "kept");
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { set.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(set.GetMovePointStore().GetCount(), 1);
    EXPECT_NE(set.GetMovePointStore().Find("keep", 1), nullptr);
  }
}

TEST(DrawStdStream, InvalidCodePageBytesInAKeySurvive)
{
  // Version 1, one offset whose key starts with the byte 0xFF (no CP949 lead byte), no part order.
  Bytes bytes = Concat(Int32Bytes(1), Int32Bytes(1));
  bytes = Concat(bytes, MakeBytes({4, 0xFF, 'k', 'e', 'y'}));
  bytes = Concat(bytes, Int32Bytes(3));
  bytes = Concat(bytes, DoublesBytes({1.0, 2.0}));
  bytes = Concat(bytes, MakeBytes({1, 'x', 0, 0}));
  CDrawStd loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetMovePointStore().GetCount(), 1);
  EXPECT_EQ(Stored(loaded), bytes);
}

} // namespace
