// The root's spacing rows and numeric services: centred, plain and pier rows (a step of 0 ends),
// run counts with the last index checked, array trimming, repeated texts, the drawing angle and
// points ordered by distance.
#include "Root/KsarDataStd.h"

#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<double> Values(const CDoubleArray& arr)
{
  std::vector<double> v;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    v.push_back(arr.GetAt(i));
  return v;
}

CDoubleArray Array(const std::vector<double>& v)
{
  CDoubleArray arr;
  for (double d : v)
    arr.Add(d);
  return arr;
}

// A centred row starts in the middle and adds pairs until one reaches or passes the ends: for
// length 10 and spacing 3 it gives 5, then 8 and 2, then 11 and -1. A sorted row stays strictly
// inside, so 3, 6, 9, or 2, 5, 8 when centred. A pier row gives one value, 3 from the start or 10
// - 3 = 7 from the end.
TEST(DataStdSpacing, SpacingRows)
{
  struct Case
  {
    const char* name;
    int nRule; // 0 centred row, 1 sorted row, 2 pier row
    double dLen;
    double dSpace;
    // For the sorted row 1 centres it and 0 counts from the start. For the pier row 1 measures
    // from the start and 0 from the end. The centred row does not receive it.
    int bFlag;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"centred row leaves the length at its ends", 0, 10, 3, 0, {5, 8, 2, 11, -1}},
      {"centred row, spacing 5", 0, 10, 5, 0, {5, 10, 0}},
      {"centred row, spacing 10", 0, 10, 10, 0, {5, 15, -5}},
      {"centred row of length 0", 0, 0, 3, 0, {0}},
      {"centred row with spacing 0 ends", 0, 10, 0, 0, {5}},
      {"sorted row centred", 1, 10, 3, 1, {2, 5, 8}},
      {"sorted row from the start", 1, 10, 3, 0, {3, 6, 9}},
      {"sorted row centred, spacing 5", 1, 10, 5, 1, {5}},
      {"sorted row, spacing 5", 1, 10, 5, 0, {5}},
      {"sorted row, spacing 10", 1, 10, 10, 0, {}},
      {"sorted row with spacing 0 ends", 1, 10, 0, 0, {}},
      {"pier row from the start", 2, 10, 3, 1, {3}},
      {"pier row from the end", 2, 10, 3, 0, {7}},
      {"pier row of length 7", 2, 7, 2, 1, {2}},
      {"pier row of length 7 from the end", 2, 7, 2, 0, {5}},
      {"pier row with a negative spacing ends", 2, 10, -1, 1, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The 42 stands for old content, which each rule must clear, even when its row comes out
    // empty.
    CDoubleArray arr = Array({42});
    if (c.nRule == 0)
      CKsarDataStd::GetDoubleDistCen(&arr, c.dLen, c.dSpace);
    else if (c.nRule == 1)
      CKsarDataStd::GetDoubleDist(&arr, c.dLen, c.dSpace, c.bFlag);
    else
      CKsarDataStd::GetDoubleDistPier(&arr, c.dLen, c.dSpace, c.bFlag);
    const std::vector<double> got = Values(arr);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.expected[i], 1e-12);
  }
}

TEST(DataStdSpacing, RunsOfEqualValues)
{
  struct Case
  {
    const char* name;
    std::vector<double> values;
    // Index of the last value to look at, itself included: 6 for seven values.
    LONG nLast;
    // One point per run, with the value in x and the number of repeats in y.
    std::vector<CDPoint> runs;
  };
  // In the first case the zero is dropped and the 2 separates the ones: two ones, one 2, three
  // ones. In the last case the values differ by 0.000005, so they form one run, which keeps the
  // first value 2.0.
  const Case cases[] = {
      {"a zero breaks no run", {1, 1, 2, 0, 1, 1, 1}, 6, {{1, 2}, {2, 1}, {1, 3}}},
      {"zeros skipped", {1, 1, 0, 1}, 3, {{1, 3}}},
      {"alternating values", {1, 2, 1}, 2, {{1, 1}, {2, 1}, {1, 1}}},
      {"equal within 1e-5", {2.0, 2.000005}, 1, {{2.0, 2}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDoubleArray arr = Array(c.values);
    CDPointArray out;
    CKsarDataStd::GetSameValueCnt(&arr, &out, 0, c.nLast);
    ASSERT_EQ(out.GetSize(), static_cast<INT_PTR>(c.runs.size()));
    for (std::size_t i = 0; i < c.runs.size(); ++i)
    {
      EXPECT_EQ(out.GetAt(static_cast<INT_PTR>(i)).x, c.runs[i].x);
      EXPECT_EQ(out.GetAt(static_cast<INT_PTR>(i)).y, c.runs[i].y);
    }
  }
  // A last index equal to the count names no value: nothing happens.
  CDoubleArray arr = Array({1, 1});
  CDPointArray out;
  // This point must survive, which shows that the indices are checked before the output is
  // cleared.
  out.Add(CDPoint(9, 9));
  CKsarDataStd::GetSameValueCnt(&arr, &out, 0, 2);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_EQ(out.GetAt(0).x, 9.0);
}

TEST(DataStdSpacing, ArraysAndTexts)
{
  CDoubleArray a = Array({1, 2, 3, 4});
  CDoubleArray b = Array({9, 8});
  // The first array is cut to the length of the second, from 4 values to 2. Its own values stay,
  // and the second array is not changed.
  EXPECT_EQ(CKsarDataStd::SameDoubleArray(&a, &b), 1);
  EXPECT_EQ(Values(a), (std::vector<double>{1, 2}));
  EXPECT_EQ(Values(b), (std::vector<double>{9, 8}));
  EXPECT_EQ(CKsarDataStd::SameDoubleArray(nullptr, &b), 0);

  CStringArray texts;
  for (const char* s : {"H-300", "버팀보", "H-300", "h-300", "버팀보"})
    texts.Add(s);
  // The first of equal texts stays in its place. The comparison heeds case, so h-300 is kept
  // beside H-300.
  CKsarDataStd::RemoveSameString(&texts);
  ASSERT_EQ(texts.GetSize(), 3);
  EXPECT_EQ(texts[0], "H-300");
  EXPECT_EQ(texts[1], "버팀보");
  EXPECT_EQ(texts[2], "h-300");
}

TEST(DataStdSpacing, DrawingAngle)
{
  // Here 0 and 45 come out as 90 minus the angle, and the entries from 90 to 400 as 450 minus it.
  // So 90 gives 360 and not 0, and 400 gives 50.
  const double pairs[][2] = {{0, 90},    {45, 45},   {90, 360}, {180, 270},
                             {270, 180}, {360, 90},  {-10, 460}, {400, 50}};
  for (const auto& p : pairs)
  {
    SCOPED_TRACE(p[0]);
    EXPECT_EQ(CKsarDataStd::GetBetaAngleReCalc(p[0]), p[1]);
  }
}

TEST(DataStdSpacing, RowMeetsLineAndPointsByDistance)
{
  CDPointArray row;
  row.Add(CDPoint(0, 0));
  row.Add(CDPoint(4, 0));
  row.Add(CDPoint(4, 4));
  CDPoint x(7, 7);
  // From (10, 2) towards negative x the line meets the upright segment between (4, 0) and (4, 4)
  // at (4, 2).
  EXPECT_TRUE(CKsarDataStd::IsMeetArrayPointAtPoint(row, CDPoint(10, 2), CDPoint(-1, 0), x));
  EXPECT_NEAR(x.x, 4.0, 1e-12);
  EXPECT_NEAR(x.y, 2.0, 1e-12);
  CDPoint untouched(7, 7);
  // At height 9 the line passes above the row, which ends at height 4. Without a meeting point the
  // output argument keeps its value.
  EXPECT_FALSE(CKsarDataStd::IsMeetArrayPointAtPoint(row, CDPoint(10, 9), CDPoint(1, 0), untouched));
  EXPECT_EQ(untouched.x, 7.0);

  CVectorArray src;
  src.Add(CVector(0, 0, 5));
  src.Add(CVector(3, 4, 0));
  src.Add(CVector(1, 0, 9));
  src.Add(CVector(0, 5, 1));
  CVectorArray out;
  CKsarDataStd::SetSortVectorArray(&src, &out);
  // Four points give five entries, as one with x 0 stands before the sorted ones. Heights do not
  // count: the plan distances are 0, 5, 1 and 5, so (1, 0, 9) comes right after (0, 0, 5),
  // although in space it is farthest from the origin.
  ASSERT_EQ(out.GetSize(), 5);
  const double xs[] = {0, 0, 1, 3, 0};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(out.GetAt(i).x, xs[i]);
  EXPECT_EQ(out.GetAt(4).y, 5.0); // equal distances keep the source order
}

} // namespace
