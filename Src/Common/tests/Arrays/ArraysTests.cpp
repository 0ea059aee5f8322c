// Tests of the owning point, vector and number arrays: deep copies, element access, removal, sorting,
// removal of repeated points, the stored layouts, corrupt input and the delete-all routines.
#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/PtrArrayItems.h"
#include "Arrays/VectorArray.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::DoublesBytes;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::Points2;
using ksar::test::Points3;
using ksar::test::StoreBytes;

namespace
{

// Flattens the points to x, y, z in turn. Comparing the result with a list checks the number of
// points as well as their values, since two points must give exactly six numbers.
std::vector<double> Coordinates(const CVectorArray& arr)
{
  std::vector<double> out;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    out.insert(out.end(), {arr[i].x, arr[i].y, arr[i].z});
  return out;
}

std::vector<double> Coordinates(const CDPointArray& arr)
{
  std::vector<double> out;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    out.insert(out.end(), {arr[i].x, arr[i].y});
  return out;
}

// Takes the array by non-const reference because the same Serialize member also loads, as Load
// below shows.
template <class ARRAY> Bytes Stored(ARRAY& arr)
{
  return StoreBytes([&](CArchive& ar) { arr.Serialize(ar); });
}

template <class ARRAY> void Load(ARRAY& arr, const Bytes& bytes)
{
  LoadBytes(bytes, [&](CArchive& ar) { arr.Serialize(ar); });
}

// Counts live objects, to see which elements a routine deletes.
struct CountedObject : CObject
{
  static inline int alive = 0;
  CountedObject() { ++alive; }
  ~CountedObject() override { --alive; }
};

// Derives from CVector so that a test can delete it through a CVector pointer. The count falls
// only if that delete reaches this destructor.
struct CountedVector : CVector
{
  static inline int alive = 0;
  CountedVector() { ++alive; }
  ~CountedVector() override { --alive; }
};

} // namespace

TEST(CVectorArray, CopiesAreDeepAndSelfAssignmentKeepsTheArray)
{
  CVectorArray source = Points3({{1, 2, 3}, {4, 5, 6}});
  CVectorArray constructed(source);
  // Starts with three points, one more than the source, so the assignment has to drop a surplus
  // element as well as overwrite the others.
  CVectorArray assigned = Points3({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}});
  assigned = source;
  // Changes both a coordinate and the length of the source after copying. If a copy shared its
  // point objects, the 100.0 or the removal would show up in it.
  source[0].x = 100.0;
  source.RemoveAt(1);

  const std::vector<double> original = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Coordinates(constructed), original);
  EXPECT_EQ(Coordinates(assigned), original);
  EXPECT_NE(&constructed[0], &assigned[0]);

  CVectorArray& alias = assigned;
  // An assignment that deleted its own elements before copying from the right-hand side would have
  // nothing left to copy here.
  assigned = alias;
  EXPECT_EQ(Coordinates(assigned), original);

  // Moving hands the same point objects over and leaves the source empty.
  const CVector* first = &constructed[0];
  CVectorArray moved(std::move(constructed));
  EXPECT_EQ(&moved[0], first);
  EXPECT_EQ(constructed.GetSize(), 0);
  // Move assignment replaces the two points that assigned already holds. The address check shows
  // that the objects changed owner and were not copied.
  assigned = std::move(moved);
  EXPECT_EQ(&assigned[0], first);
  EXPECT_EQ(Coordinates(assigned), original);
}

TEST(CVectorArray, GetAtGivesACopyAndElementAtTheStoredPoint)
{
  CVectorArray arr = Points3({{1, 2, 3}});
  // GetAt returns by value, so writing to the result leaves the array alone, while ElementAt gives
  // access to the stored point itself. Index 1 in an array of one point is already out of range
  // and throws.
  CVector copy = arr.GetAt(0);
  copy.x = 50.0;
  EXPECT_EQ(arr.GetAt(0).x, 1.0);
  arr.ElementAt(0).z = -3.0;
  EXPECT_EQ(arr.GetAt(0).z, -3.0);
  EXPECT_THROW(arr.GetAt(1), CInvalidArgException);
}

TEST(CVectorArray, RemoveAtDeletesTheRangeAndInsertAtPlacesACopy)
{
  CVectorArray arr = Points3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // The arguments are a start index and a count: points 1 and 2 go, points 0 and 3 stay and close
  // up.
  arr.RemoveAt(1, 2);
  EXPECT_EQ(Coordinates(arr), (std::vector<double>{0, 0, 0, 3, 0, 0}));
  arr.InsertAt(1, CVector(5, 5, 5));
  // After the first insertion the size is 3, so index 3 equals the size and appends.
  arr.InsertAt(3, CVector(6, 6, 6));
  EXPECT_EQ(Coordinates(arr), (std::vector<double>{0, 0, 0, 5, 5, 5, 3, 0, 0, 6, 6, 6}));
  // With four points, two from index 3 would reach index 4, which does not exist. Insertion
  // accepts indexes up to the size, 4, so 5 is refused. Both calls throw without changing the
  // array, as the size check after them confirms.
  EXPECT_THROW(arr.RemoveAt(3, 2), CInvalidArgException);
  EXPECT_THROW(arr.InsertAt(5, CVector()), CInvalidArgException);
  EXPECT_EQ(arr.GetSize(), 4);
  arr.RemoveAll();
  EXPECT_EQ(arr.GetSize(), 0);
}

// Points with equal keys must keep their original order in both directions. Descending is
// therefore not the ascending result reversed: by y it gives a, b, c, whereas reversing b, c, a
// would give a, c, b.
TEST(CVectorArray, SortIsStableByTheChosenCoordinate)
{
  struct Case
  {
    const char* name;
    int axis;
    BOOL ascending;
    std::vector<double> expected;
  };
  // Points a (0, 3, 2), b (0, 1, 1), c (5, 1, 3).
  const Case cases[] = {
      {"by y ascending keeps b before c", 1, TRUE, {0, 1, 1, 5, 1, 3, 0, 3, 2}},
      {"by y descending keeps b before c", 1, FALSE, {0, 3, 2, 0, 1, 1, 5, 1, 3}},
      {"by z ascending", 2, TRUE, {0, 1, 1, 0, 3, 2, 5, 1, 3}},
      {"by x ascending keeps a before b", 0, TRUE, {0, 3, 2, 0, 1, 1, 5, 1, 3}},
      {"any other axis sorts by x", 7, FALSE, {5, 1, 3, 0, 3, 2, 0, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray arr = Points3({{0, 3, 2}, {0, 1, 1}, {5, 1, 3}});
    // Axis 0 is x, 1 is y and 2 is z, and axis 7 falls back to x. Descending by x puts c (x = 5)
    // first, then a and b, which tie at 0, in their original order.
    arr.Sort(c.axis, c.ascending);
    EXPECT_EQ(Coordinates(arr), c.expected);
  }
  CVectorArray single = Points3({{1, 2, 3}});
  single.Sort(0, TRUE);
  EXPECT_EQ(Coordinates(single), (std::vector<double>{1, 2, 3}));
}

// A point goes when it lies closer than the tolerance to a point already kept. The comparison is
// strict, so a distance of exactly 0.5 with tolerance 0.5 keeps both points. In the chain case
// 0.0008 is dropped, but 0.0016 stays because it is measured from the kept point 0, not from its
// dropped neighbour. Survivors keep their order, and duplicates need not be adjacent.
TEST(CDPointArray, RemoveSamePoint)
{
  struct Case
  {
    const char* name;
    std::vector<CDPoint> points;
    double tolerance;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"first of each cluster stays", {{0, 0}, {0.0005, 0}, {1, 0}, {1, 0.0009}}, 0.001, {0, 0, 1, 0}},
      {"a point exactly at the tolerance stays", {{0, 0}, {0.5, 0}}, 0.5, {0, 0, 0.5, 0}},
      {"distances are measured from the kept point, not along a chain",
       {{0, 0}, {0.0008, 0}, {0.0016, 0}},
       0.001,
       {0, 0, 0.0016, 0}},
      {"repeated points far apart in the list", {{3, 3}, {1, 1}, {3, 3}, {1, 1}, {3, 3}}, 1e-9, {3, 3, 1, 1}},
      {"empty array", {}, 1.0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPointArray arr;
    for (const CDPoint& p : c.points)
      arr.Add(p);
    arr.RemoveSamePoint(c.tolerance);
    EXPECT_EQ(Coordinates(arr), c.expected);
  }
}

TEST(CDPointArray, ElementAccessIsByReference)
{
  CDPointArray arr = Points2({{1, 2}, {3, 4}});
  arr[0].x = 10.0;
  arr.SetAt(1, CDPoint(30, 40));
  const CDPointArray copy(arr);
  // Unlike CVectorArray::GetAt, this GetAt gives a reference, so the write lands in arr. The copy
  // was made after SetAt but before this line, so it holds 30, 40.
  arr.GetAt(1).y = -1.0;
  EXPECT_EQ(Coordinates(arr), (std::vector<double>{10, 2, 30, -1}));
  EXPECT_EQ(Coordinates(copy), (std::vector<double>{10, 2, 30, 40}));
}

TEST(NumberArrays, CopyAddAndRemove)
{
  CDoubleArray values;
  // Add returns the index of the new element, so the first call gives 0.
  EXPECT_EQ(values.Add(1.5), 0);
  EXPECT_EQ(values.Add(-2.0), 1);
  const CDoubleArray copy(values);
  values[0] = 9.0;
  values.RemoveAt(1);
  EXPECT_EQ(copy.GetSize(), 2);
  EXPECT_EQ(copy[0], 1.5);
  EXPECT_EQ(copy[1], -2.0);
  EXPECT_EQ(values.GetSize(), 1);

  CLongArray indexes;
  indexes.Add(3);
  indexes.Add(-7);
  CLongArray assigned;
  // The old element 100 must disappear: assignment replaces the contents and does not append to
  // them.
  assigned.Add(100);
  assigned = indexes;
  indexes.RemoveAll();
  EXPECT_EQ(assigned.GetSize(), 2);
  EXPECT_EQ(assigned[1], -7);

  CBOOLArray flags;
  flags.Add(TRUE);
  flags.Add(FALSE);
  CBOOLArray flagsCopy;
  flagsCopy = flags;
  flags[0] = FALSE;
  EXPECT_EQ(flagsCopy[0], TRUE);
}

// Fixes the byte layout that existing stored data depends on: a 32-bit count, then the elements
// without padding. Points are stored as doubles, longs and flags as 32-bit integers. Two vectors
// thus take 4 + 2 × 24 = 52 bytes.
TEST(OwnedArrays, StoredLayouts)
{
  struct Case
  {
    const char* name;
    Bytes stored;
    Bytes expected;
  };
  CVectorArray vectors = Points3({{1, 2, 3}, {-4, 0.5, 6}});
  CDPointArray points = Points2({{1.25, -8}});
  CDPointArray noPoints;
  CDoubleArray doubles;
  doubles.Add(0.1);
  doubles.Add(1e300);
  CLongArray longs;
  longs.Add(1);
  longs.Add(-2);
  longs.Add(0x12345678);
  CBOOLArray flags;
  flags.Add(TRUE);
  flags.Add(FALSE);
  const Case cases[] = {
      {"vectors: count, then x y z each", Stored(vectors),
       Concat(Int32Bytes(2), DoublesBytes({1, 2, 3, -4, 0.5, 6}))},
      {"points: count, then x y each", Stored(points), Concat(Int32Bytes(1), DoublesBytes({1.25, -8}))},
      {"empty point array is the 4-byte count 0", Stored(noPoints), Int32Bytes(0)},
      {"doubles", Stored(doubles), Concat(Int32Bytes(2), DoublesBytes({0.1, 1e300}))},
      {"32-bit integers", Stored(longs),
       Concat(Int32Bytes(3), Concat(Concat(Int32Bytes(1), Int32Bytes(-2)), Int32Bytes(0x12345678)))},
      {"flags", Stored(flags), Concat(Int32Bytes(2), Concat(Int32Bytes(1), Int32Bytes(0)))},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.stored, c.expected);
  }

  // Each stored array reloads equal.
  CVectorArray vectors2;
  CDoubleArray doubles2;
  CLongArray longs2;
  CBOOLArray flags2;
  Load(vectors2, Stored(vectors));
  Load(doubles2, Stored(doubles));
  Load(longs2, Stored(longs));
  Load(flags2, Stored(flags));
  // Compares the arrays through their stored bytes, which covers count and elements together.
  EXPECT_EQ(Stored(vectors2), Stored(vectors));
  EXPECT_EQ(Stored(doubles2), Stored(doubles));
  EXPECT_EQ(Stored(longs2), Stored(longs));
  EXPECT_EQ(Stored(flags2), Stored(flags));
}

TEST(OwnedArrays, LoadingResizesToTheStoredCount)
{
  CVectorArray five = Points3({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}});
  CVectorArray three = Points3({{7, 0, 0}, {8, 0, 0}, {9, 0, 0}});
  // Both byte streams are taken before any loading, because the first load overwrites five.
  const Bytes storedThree = Stored(three);
  const Bytes storedFive = Stored(five);

  // Three into five: the first three objects are kept and overwritten, the last two deleted.
  const CVector* first = &five[0];
  Load(five, storedThree);
  EXPECT_EQ(five.GetSize(), 3);
  EXPECT_EQ(&five[0], first);
  EXPECT_EQ(Coordinates(five), Coordinates(three));

  // Five into three: two new points appended, then all five read.
  CVectorArray target = Points3({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  Load(target, storedFive);
  EXPECT_EQ(Coordinates(target), (std::vector<double>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5}));

  // An empty stored array empties the target.
  CDPointArray points = Points2({{1, 1}, {2, 2}});
  Load(points, Int32Bytes(0));
  EXPECT_EQ(points.GetSize(), 0);
}

// Loading must either succeed completely or throw and leave the old contents in place. That rules
// out resizing or overwriting the array before the count and the elements are known to be good.
TEST(OwnedArrays, CorruptInputThrowsAndLeavesTheArray)
{
  struct Case
  {
    const char* name;
    Bytes count;
    // A fraction cuts the stream inside an element: 1.5 gives 36 of the 48 bytes that two vectors
    // need, or 6 of the 8 bytes for two longs.
    double elementsFollowing; // stored elements after the count, in element sizes
  };
  const Case cases[] = {
      {"empty file", Bytes(), 0},
      {"truncated count", Bytes{0x02, 0x00}, 0},
      {"truncated element", Int32Bytes(2), 1.5},
      {"negative count", Int32Bytes(-1), 1},
      {"count larger than the bytes left", Int32Bytes(1000000), 1},
      {"largest count", Int32Bytes(0x7FFFFFFF), 0},
  };
  // The count followed by that many zero bytes of elements of the given stored size.
  const auto stream = [](const Case& c, std::size_t elementSize)
  {
    // The product is truncated to whole bytes. The largest count multiplied by 24 no longer fits
    // in 32 bits, so a size check in 32-bit arithmetic would wrap round and could accept it.
    return Concat(c.count,
                  Bytes(static_cast<std::size_t>(c.elementsFollowing * static_cast<double>(elementSize)), 0));
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray arr = Points3({{5, 6, 7}});
    // In the truncated-element case the first vector is complete and all zeros, so reading
    // straight into the array would turn 5, 6, 7 into 0, 0, 0 before the throw.
    EXPECT_THROW(Load(arr, stream(c, 24)), CArchiveException);
    EXPECT_EQ(Coordinates(arr), (std::vector<double>{5, 6, 7}));

    CLongArray longs;
    longs.Add(42);
    EXPECT_THROW(Load(longs, stream(c, 4)), CArchiveException);
    // Stops the test if the element is gone, since the next line reads index 0.
    ASSERT_EQ(longs.GetSize(), 1);
    EXPECT_EQ(longs[0], 42);
  }
}

TEST(DeleteAllObArrayItems, DeletesTheElementsAndSkipsNullSlots)
{
  CObArray arr;
  arr.Add(new CountedObject);
  arr.Add(nullptr);
  arr.Add(new CountedObject);
  ASSERT_EQ(CountedObject::alive, 2);
  // Null slots are passed over and the slots themselves are removed too, so no dangling pointers
  // stay behind in the array.
  DeleteAllObArrayItems(arr);
  EXPECT_EQ(CountedObject::alive, 0);
  EXPECT_EQ(arr.GetSize(), 0);
}

TEST(DeleteAllPtrArrayItems, DeletesThroughTheVirtualDestructor)
{
  CPtrArray arr;
  // CPtrArray holds untyped pointers, and the routine turns them back into CVector pointers.
  // Converting to CVector before adding makes sure that the stored address is the one expected on
  // the way back.
  arr.Add(static_cast<CVector*>(new CountedVector));
  arr.Add(nullptr);
  arr.Add(static_cast<CVector*>(new CountedVector));
  ASSERT_EQ(CountedVector::alive, 2);
  // The element type has to be named, because the array itself does not know it. Deleting through
  // CVector still runs the CountedVector destructor, as that destructor is virtual.
  DeleteAllPtrArrayItems<CVector>(arr);
  EXPECT_EQ(CountedVector::alive, 0);
  EXPECT_EQ(arr.GetSize(), 0);
}
