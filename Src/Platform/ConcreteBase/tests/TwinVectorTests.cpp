// Tests of the twin vectors, their lists and the area shape: the stored bytes, round trips, deep
// copies, the polyline points and the refusal of damaged streams.
#include "TwinVector.h"
#include "TwinVectorAreaShape.h"

#include "ArchiveBytes.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Takes a path of two segments, 5 long in plan and then 12 straight up, through the measures,
// copies and streams of twin vectors. The stored list is compared with bytes written out by hand
// as well as loaded back, so a changed layout shows even if store and load still agree with each
// other. Damaged streams must leave the list they were meant for as it was.
CTwinVectorArray TwoSegments()
{
  CTwinVectorArray arr;
  arr.Add(CTwinVector(CVector(0, 0, 0), CVector(3, 4, 0), "A"));
  arr.Add(CTwinVector(CVector(3, 4, 0), CVector(3, 4, 12)));
  return arr;
}

void ExpectPoint(const CDPoint& p, double x, double y)
{
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}
} // namespace

TEST(TwinVector, LengthsInSpaceAndInPlan)
{
  const CTwinVectorArray arr = TwoSegments();
  EXPECT_EQ(arr.GetAt(0).GetLength(FALSE), 5.0);
  EXPECT_EQ(arr.GetAt(1).GetDist(), 12.0);
  // TRUE measures in plan, where the vertical segment shrinks to a point; in space it adds its
  // full 12 to the 5 of the first.
  EXPECT_EQ(arr.GetAt(1).GetLength(TRUE), 0.0);
  EXPECT_EQ(arr.GetLength(FALSE), 17.0);
  EXPECT_EQ(arr.GetLength(TRUE), 5.0);
}

TEST(TwinVector, ListStoresVersionCountAndSegments)
{
  CTwinVectorArray arr = TwoSegments();
  // After version and count, each segment has six doubles and a text with a length byte in front;
  // an empty text is a single 0 byte. That makes 4 + 4 + 50 + 49 = 107 bytes.
  const Bytes expected = Concat(
      Concat(Concat(Int32Bytes(0), Int32Bytes(2)),
             Concat(DoublesBytes({0, 0, 0, 3, 4, 0}), MakeBytes({1, 'A'}))),
      Concat(DoublesBytes({3, 4, 0, 3, 4, 12}), MakeBytes({0})));
  const Bytes stored = StoreBytes([&](CArchive& ar) { arr.Serialize(ar); });
  EXPECT_EQ(stored, expected);

  CTwinVectorArray loaded;
  // The list starts with three segments, so a load that appended, or overwrote only the first two,
  // would fail the comparison.
  loaded.Add(CTwinVector());
  loaded.Add(CTwinVector());
  loaded.Add(CTwinVector());
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded.IsEqual(arr));
}

TEST(TwinVector, SingleSegmentRoundTrip)
{
  // The Hangul text is stored in code page 949 and must come back as the same UTF-8.
  CTwinVector tv(CVector(1, 2, 3), CVector(4, 5, 6), "세그먼트");
  const Bytes stored = StoreBytes([&](CArchive& ar) { tv.Serialize(ar); });
  CTwinVector loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded == tv);
}

TEST(TwinVector, CopiesAreDeepAndAppendsCopyTheSource)
{
  CTwinVectorArray arr = TwoSegments();
  CTwinVectorArray copy(arr);
  copy[0].m_v1.x = 99.0;
  EXPECT_EQ(arr[0].m_v1.x, 0.0);
  // Source and target are the same list, which grows while it is being read; the append must stop
  // after the two segments it began with.
  arr.AddFromTvArray(arr);
  ASSERT_EQ(arr.GetSize(), 4);
  EXPECT_TRUE(arr.GetLast() == TwoSegments().GetLast());
}

TEST(TwinVector, PolylinePoints)
{
  CVectorArray pts;
  // This leftover point shows that the output is cleared even when there is no segment to add.
  pts.Add(CVector(7, 7, 7));
  CTwinVectorArray().GetToVectorArray(pts);
  EXPECT_EQ(pts.GetSize(), 0);
  TwoSegments().GetToVectorArray(pts);
  // The shared corner (3, 4, 0) is listed once, so two segments give three points.
  ASSERT_EQ(pts.GetSize(), 3);
  EXPECT_EQ(pts[1].y, 4.0);
  EXPECT_EQ(pts[2].z, 12.0);
}

TEST(TwinVector, ExtremePointsAndHorizontalLength)
{
  CTwinVectorArray arr;
  arr.Add(CTwinVector(CVector(2, 1, 0), CVector(-3, 5, 0)));
  arr.Add(CTwinVector(CVector(-3, 5, 0), CVector(4, -2, 0)));
  ExpectPoint(arr.GetXyLeft(), -3, 5);
  ExpectPoint(arr.GetXyRight(), 4, -2);
  ExpectPoint(arr.GetXyTop(), -3, 5);
  ExpectPoint(arr.GetXyBottom(), 4, -2);
  // This is the middle of the extent, (-3 + 4) / 2 and (5 - 2) / 2, not the mean of the points.
  ExpectPoint(arr.GetXyCenter(), 0.5, 1.5);
  // The horizontal length is the extent from -3 to 4; the path itself covers 5 + 7 = 12 in x.
  EXPECT_EQ(arr.GetHorLength(), 7.0);
  EXPECT_EQ(CTwinVectorArray().GetHorLength(), 0.0);
  ExpectPoint(CTwinVectorArray().GetXyCenter(), 0, 0);
}

TEST(TwinVector, AreaShapeRoundTripKeepsNumberKindAndSegments)
{
  CTwinVectorAreaShape shape(4);
  shape.m_nTypeShape = 2;
  shape.m_tvArr = TwoSegments();
  shape.m_dArea = 12.0; // worked out, not stored
  const Bytes stored = StoreBytes([&](CArchive& ar) { shape.Serialize(ar); });
  // Version, number and kind are 4 bytes each and come before the segments, hence the first 12
  // bytes.
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 12), Concat(Concat(Int32Bytes(0), Int32Bytes(4)), Int32Bytes(2)));
  CTwinVectorAreaShape loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_nNum, 4);
  EXPECT_EQ(loaded.m_nTypeShape, 2);
  EXPECT_TRUE(loaded.m_tvArr.IsEqual(shape.m_tvArr));
  EXPECT_EQ(loaded.m_dArea, 0.0);
  CTwinVectorAreaShape copy;
  copy = shape;
  EXPECT_TRUE(copy.IsEqual(shape));
}

TEST(TwinVector, DamagedStreamsThrowAndLeaveTheTargetAlone)
{
  CTwinVectorArray src = TwoSegments();
  const Bytes good = StoreBytes([&](CArchive& ar) { src.Serialize(ar); });
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  // The second to fourth cases are bare 4-byte words: a version above 0, a count below 0, and a
  // count of 1000 with no bytes behind it.
  const Case cases[] = {
      {"empty stream", Bytes{}},
      {"newer version", Concat(Int32Bytes(1), Int32Bytes(0))},
      {"negative count", Concat(Int32Bytes(0), Int32Bytes(-1))},
      {"count beyond the end", Concat(Int32Bytes(0), Int32Bytes(1000))},
      {"truncated segment", Bytes(good.begin(), good.end() - 3)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTwinVectorArray target;
    target.Add(CTwinVector(CVector(1, 1, 1), CVector(2, 2, 2)));
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(target.GetSize(), 1);
    EXPECT_EQ(target[0].m_v2.x, 2.0);
  }
  CTwinVectorAreaShape shape(1);
  shape.m_tvArr = src;
  ExpectTruncationsRejected<CTwinVectorAreaShape>(
      Stored(shape), [](CTwinVectorAreaShape&) {}, TruncationCuts::Every);
}
