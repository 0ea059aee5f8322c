// Tests of the grouting zone's geometry: column positions by the regular and tangent rules, row 2,
// lengthening, chords and the vertical extent, the polygon split by stratum lines, and the grouting
// quantity line with its formula texts.
#include "Earthwork/KsarGrouting.h"
#include "Fixture/PointRows.h"
#include "Site/TempJewon.h"

#include <gtest/gtest.h>

namespace
{
// Checks the static geometry helpers of CKsarGrouting and the quantity texts of CGroutingSortBM
// against values worked out by hand. The column tests feed plain number arrays, the zone test sets
// upper and lower boundaries on objects, and the split tests cut a 10 by 5 rectangle whose piece
// areas must add up to 50. Each test builds its own objects, so nothing is shared between them but
// the small helpers and this tolerance. EXPECT_EQ is used where the result must be exact,
// EXPECT_NEAR with kTol elsewhere.
constexpr double kTol = 1e-9;

void ExpectValues(const CDoubleArray& arr, const std::vector<double>& expected)
{
  // The fatal check leaves only this helper, not the calling test. It keeps the loop below from
  // indexing past the end of arr when the sizes differ.
  ASSERT_EQ(arr.GetSize(), static_cast<INT_PTR>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(arr[static_cast<INT_PTR>(i)], expected[i], kTol) << "at " << i;
}

using ksar::test::Points;

CVectorArray Rect10x5()
{
  return Points({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}});
}

CVectorArray Horizontal(double y)
{
  return Points({{0, y, 0}, {10, y, 0}});
}

// Sums the piece areas so that a split can be checked for overlap and gaps: pieces that tile the
// 10 by 5 outline must give 50, while a region counted twice gives more.
double TotalArea(const std::vector<CVectorArray>& parts)
{
  double sum = 0.0;
  for (const CVectorArray& p : parts)
    sum += p.GetPolygonArea(TRUE);
  return sum;
}
} // namespace

TEST(GroutingColumns, RegularRule)
{
  struct Case
  {
    const char* name;
    double dLength, dDia, dSpan;
    std::vector<double> expected;
  };
  std::vector<double> twelve;
  // A column of diameter 1.0 starts half a diameter in, at 0.5, and the last one here is at 0.5 +
  // 11 * 0.8 = 9.3. The next would be at 10.1, already beyond the length of 10.
  for (int i = 0; i < 12; ++i)
    twelve.push_back(0.5 + 0.8 * i);
  // The 0.3 / 0.1 case guards the column count: in double arithmetic that quotient comes out just
  // under 3, so plain truncation would lose the column at 0.2. In the case of length 4 the column
  // at 3.5 ends exactly at 4.0 and stays; one at 4.5 would not fit.
  const Case cases[] = {
      {"twelve columns from 0.5 to 9.3", 10.0, 1.0, 0.8, twelve},
      {"an exact multiple keeps its last column (0.3 / 0.1)", 0.3, 0.0, 0.1, {0.0, 0.1, 0.2}},
      {"exact multiple with radius: the last one does not fit", 4.0, 1.0, 1.0, {0.5, 1.5, 2.5, 3.5}},
      {"zero spacing gives no positions", 10.0, 1.0, 0.0, {}},
      {"negative spacing gives no positions", 10.0, 1.0, -1.0, {}},
      {"empty zone gives no positions", 0.0, 1.0, 0.8, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDoubleArray out;
    CKsarGrouting::GetRegularPositions(c.dLength, c.dDia, c.dSpan, out);
    ExpectValues(out, c.expected);
  }
}

TEST(GroutingColumns, TangentRuleBothWaysAndRowTwo)
{
  CDoubleArray wall;
  // The wall positions are deliberately out of order; the expected result is still the ascending
  // midpoints of neighbours, 0.5, 1.5 and 2.5.
  for (double d : {2.0, 0.0, 3.0, 1.0})
    wall.Add(d);
  // The positions 0 to 3 are symmetrical, so measuring from either end must give the same
  // midpoints. Length 2.8 is the limit for the third column: 2.5 plus half of 0.6 is exactly 2.8.
  for (BOOL bFromStt : {TRUE, FALSE})
  {
    SCOPED_TRACE(bFromStt ? "from the start" : "from the end");
    CDoubleArray out;
    CKsarGrouting::GetTangentPositions(wall, bFromStt, 2.8, 0.6, out);
    ExpectValues(out, {0.5, 1.5, 2.5});
  }
  CDoubleArray shortZone;
  // With the length cut to 2.7 the third column would reach 2.8, so it is dropped and two remain.
  CKsarGrouting::GetTangentPositions(wall, TRUE, 2.7, 0.6, shortZone);
  ExpectValues(shortZone, {0.5, 1.5});

  CDoubleArray row1;
  for (double d : {0.5, 1.3, 2.1})
    row1.Add(d);
  CDoubleArray row2;
  // The second row is the first shifted by half of the 1.0 passed in, not the midpoints: 0.5
  // becomes 1.0 and 1.3 becomes 1.8, where a midpoint would be 0.9. The last column of row 1 has
  // no partner, so row 2 is one shorter.
  CKsarGrouting::GetRow2Positions(row1, 1.0, row2);
  ExpectValues(row2, {1.0, 1.8});
}

TEST(GroutingZone, ChordsVerticalExtentAndAddedColumns)
{
  CKsarGrouting zone;
  zone.SetVecArrayUpper(Points({{0, 0, 10}, {10, 0, 10}}));
  // The lower boundary runs in another direction, with sides 6 and 8, so its chord is also 10.
  // Both x and y have to enter the length for this to hold.
  zone.SetVecArrayLower(Points({{0, 0, 5}, {6, 8, 5}}));
  EXPECT_NEAR(zone.GetLength(TRUE), 10.0, kTol);
  EXPECT_NEAR(zone.GetLength(FALSE), 10.0, kTol);

  CKsarGrouting band;
  band.SetVecArrayUpper(Points({{0, 0, 10}, {10, 0, 10}}));
  band.SetVecArrayLower(Points({{0, 0, 5}, {10, 0, 5}}));
  CVector top(-1, -1, -1);
  CVector bottom(-1, -1, -1);
  // The distance is measured along the zone: 4.0 gives x = 4 on both boundaries, with the upper
  // point at z = 10 and the lower at z = 5.
  ASSERT_TRUE(band.GetDistVector(4.0, top, bottom));
  EXPECT_NEAR(top.x, 4.0, kTol);
  EXPECT_NEAR(top.z, 10.0, kTol);
  EXPECT_NEAR(bottom.z, 5.0, kTol);
  CVector untouched(7, 7, 7);
  // A distance of 12 lies beyond the 10 long zone. The call reports failure and must leave its
  // output arguments as they were, which the preset 7 reveals.
  EXPECT_FALSE(band.GetDistVector(12.0, untouched, untouched));
  EXPECT_EQ(untouched.x, 7.0);

  CDoubleArray row1;
  row1.Add(0.5);
  row1.Add(1.3);
  // The row 1 positions supply the spacing used for lengthening, here 1.3 - 0.5 = 0.8.
  band.SetSpanArrayRow1Values(row1);
  band.SetAddLeft(2);
  CVectorArray upper = band.GetVecArrayUpper();
  // Two added columns at a spacing of 0.8 lengthen the line by 1.6, so a new point at x = -1.6
  // goes in front of the two existing ones at the same height. Only the local array is lengthened.
  band.GetVecArrByAddingFrLeft(upper);
  ASSERT_EQ(upper.GetSize(), 3);
  EXPECT_NEAR(upper[0].x, -1.6, kTol);
  EXPECT_EQ(upper[0].z, 10.0);

  band.SetProtrusionWater(0.5);
  band.SetUnderDepthStone(1.0);
  CVectorArray outline;
  // The outline raises the upper boundary by the protrusion, 10 + 0.5, and lowers the other by the
  // depth in stone, 5 - 1. It has four points although two columns are still set to be added on
  // the left, so it follows the stored boundaries.
  band.GetBoundaryApplyDepth(outline);
  ASSERT_EQ(outline.GetSize(), 4);
  EXPECT_EQ(outline[0].z, 10.5);
  EXPECT_EQ(outline[2].z, 4.0);
  EXPECT_EQ(outline[2].x, 10.0); // the lower boundary runs back

  // A zone with no boundaries and no site must answer every query with a neutral value instead of
  // failing: zero for point and length, -1 for the stratum type, FALSE for the calculation.
  CKsarGrouting empty;
  EXPECT_EQ(empty.GetUpperStt().x, 0.0);
  EXPECT_EQ(empty.GetLength(TRUE), 0.0);
  EXPECT_EQ(empty.GetStratumTypeAmongBoundary(), -1); // no site
  EXPECT_FALSE(empty.CalcGroutingPosByStratum());
}

TEST(GroutingSplit, RectangleSplitAtHeightTwo)
{
  const CVectorArray rect = Rect10x5();
  for (const char* dir : {"left to right", "right to left"})
  {
    SCOPED_TRACE(dir);
    CVectorArray line = Horizontal(2.0);
    // Turning the line round must not change which piece comes first: the lower one of 10 * 2 = 20
    // stays at index 0 and the upper one of 10 * 3 = 30 at index 1.
    if (dir[0] == 'r')
      line.Reverse();
    // The edge list is built anew for each direction, so the second split does not depend on what
    // the first did with its edges.
    std::vector<CKsarGrouting::Edge> edges;
    CKsarGrouting::ConvertFrVecArrToEdgeArr(edges, rect, TRUE);
    std::vector<CVectorArray> parts;
    ASSERT_TRUE(CKsarGrouting::GetBoundarysBySplit(parts, line, edges));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(parts[0].GetPolygonArea(TRUE), 20.0, kTol);
    EXPECT_NEAR(parts[1].GetPolygonArea(TRUE), 30.0, kTol);
    EXPECT_EQ(parts[0].GetSize(), 4);
    EXPECT_EQ(parts[1].GetSize(), 4);
  }
}

TEST(GroutingSplit, LinesOfOneStratumSplitProgressively)
{
  std::vector<CVectorArray> parts{Rect10x5()};
  // The second line has to cut the pieces left by the first, not the original rectangle. At 2.0
  // the areas are 20 and 30, and at 3.5 the upper 30 becomes 15 and 15, giving three pieces and 50
  // in total.
  ASSERT_TRUE(CKsarGrouting::SplitByLines(parts, {Horizontal(2.0), Horizontal(3.5)}));
  // The pieces tile the outline: no piece is counted twice.
  EXPECT_EQ(parts.size(), 3u);
  EXPECT_NEAR(TotalArea(parts), 50.0, kTol);
}

TEST(GroutingSplit, LinesThatSplitNothing)
{
  const CVectorArray rect = Rect10x5();
  CVectorArray a;
  CVectorArray b;
  struct Case
  {
    const char* name;
    CVectorArray line;
  };
  // Three ways to have no cut: a diagonal whose points are both corners of the outline, a line
  // that never meets it, and a line too short to have a segment. Each must return FALSE.
  const Case cases[] = {
      {"every point a vertex", Points({{0, 0, 0}, {10, 5, 0}})},
      {"wholly outside", Points({{20, 0, 0}, {20, 5, 0}})},
      {"a single point", Points({{0, 2, 0}})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(CKsarGrouting::GetBoundaryTwoBySplit(a, b, rect, c.line));
  }
  // An empty line counts as duplicate, since it has no point that is not already a vertex.
  EXPECT_TRUE(CKsarGrouting::IsDuplicateNodes(rect, CVectorArray()));
}

TEST(GroutingSplit, BothEndsOnOneEdge)
{
  const CVectorArray rect = Rect10x5();
  CVectorArray out1;
  CVectorArray out2;
  // The line enters and leaves through the bottom edge, cutting off a triangle of base 2 and
  // height 1. That piece comes second with area 1; the first keeps the four corners plus the three
  // line points, seven in all, and area 49.
  ASSERT_TRUE(CKsarGrouting::GetBoundaryTwoBySplit(out1, out2, rect, Points({{2, 0, 0}, {3, 1, 0}, {4, 0, 0}})));
  EXPECT_EQ(out1.GetSize(), 7);
  EXPECT_EQ(out2.GetSize(), 3);
  EXPECT_NEAR(out2.GetPolygonArea(TRUE), 1.0, kTol);
  EXPECT_NEAR(out1.GetPolygonArea(TRUE), 49.0, kTol);
}

TEST(GroutingSplit, ChainingAndInsideLines)
{
  std::list<CKsarGrouting::Edge> chain;
  CKsarGrouting::AddEdgeAtConnected(chain, {{0, 2, 0}, {5, 2, 0}});
  CKsarGrouting::AddEdgeAtConnected(chain, {{10, 2, 0}, {5.000001, 2, 0}}); // touching within 1e-5, reversed
  ASSERT_EQ(chain.size(), 2u);
  // The second edge was given from 10 to 5, so an end at x = 10 shows that it was turned round
  // before being appended to the chain.
  EXPECT_EQ(chain.back().end.x, 10.0);

  std::vector<CVectorArray> lines;
  // Without inside edges there is no line to split by, so the call returns FALSE.
  EXPECT_FALSE(CKsarGrouting::GetPtrArraySplit(lines, Rect10x5(), {}));
  // Two edges meeting at x = 5 are joined into one line of three points, the shared point being
  // kept once.
  ASSERT_TRUE(CKsarGrouting::GetPtrArraySplit(lines, Rect10x5(), {{{0, 2, 0}, {5, 2, 0}}, {{5, 2, 0}, {10, 2, 0}}}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].GetSize(), 3);
}

TEST(GroutingQuantity, FormulaTextsAndResults)
{
  CGroutingSortBM bm;
  bm.m_dArrLength.Add(10.0);
  bm.m_dArrLength.Add(5.5);
  bm.m_dArrHeight.Add(3.0);
  bm.m_dArrHeight.Add(3.2);
  bm.m_dCTC = 1.5;
  bm.m_strGroutingName = "N";
  bm.SetGroutingBMCalc();
  // If the second call appended instead of rebuilding, the text arrays checked below would hold
  // four lines rather than two.
  bm.SetGroutingBMCalc(); // a second call rebuilds the same lines
  // The count stays unrounded at 15.5 / 1.5 = 10.33, but the length uses whole holes: 10 times the
  // mean height (3.0 + 3.2) / 2 = 3.1 gives 31. The length text shows the same rounded 10.
  EXPECT_NEAR(bm.m_dCount, 15.5 / 1.5, kTol);
  EXPECT_NEAR(bm.m_dLength, 10.0 * 3.1, kTol);
  ASSERT_EQ(bm.m_sArrCalcCount.GetSize(), 2);
  EXPECT_STREQ(bm.m_sArrCalcCount[0], "시공연장(L) = 10.000＋5.500 , CTC = 1.500");
  EXPECT_STREQ(bm.m_sArrCalcCount[1], "공수(개) = L / CTC");
  EXPECT_STREQ(bm.m_strCalcCount, "15.500 / 1.500");
  ASSERT_EQ(bm.m_sArrCalcLength.GetSize(), 2);
  EXPECT_STREQ(bm.m_sArrCalcLength[0], "그라우팅 높이(H) : (  3.000  ＋ 3.200 ) / 2");
  EXPECT_STREQ(bm.m_sArrCalcLength[1], "※ 길이(m) = H × 공수");
  EXPECT_STREQ(bm.m_strCalcLength, "3.100 x 10");
  EXPECT_STREQ(bm.m_strTitleCount, "공수-N");
  EXPECT_STREQ(bm.m_strTitleCount2, "공수-N");
  EXPECT_STREQ(bm.m_strTitleLength, "길이-N");
}

TEST(GroutingQuantity, HalfHolesRoundUpAndZeroDivisorsGiveZero)
{
  CGroutingSortBM half;
  half.m_dArrLength.Add(12.5);
  half.m_dArrHeight.Add(2.0);
  half.m_dArrHeight.Add(2.0);
  half.m_dCTC = 1.0;
  half.SetGroutingBMCalc();
  // 12.5 / 1.0 is a half hole and rounds up to 13, so the length is 13 * 2.0 = 26. Rounding half
  // to even would give 12 and 24.
  EXPECT_EQ(half.m_dLength, 26.0);
  EXPECT_STREQ(half.m_strCalcLength, "2.000 x 13");
  EXPECT_STREQ(half.m_sArrCalcCount[0], "시공연장(L) = 12.500 , CTC = 1.000");

  CGroutingSortBM none;
  // Neither a spacing nor any height is given. Count and length must come out as 0 rather than a
  // division result, while the formula lines are still written, with an empty sum over 0.
  none.m_dArrLength.Add(3.0);
  none.SetGroutingBMCalc();
  EXPECT_EQ(none.m_dCount, 0.0);
  EXPECT_EQ(none.m_dLength, 0.0);
  EXPECT_STREQ(none.m_sArrCalcLength[0], "그라우팅 높이(H) : (  ) / 0");
  EXPECT_EQ(none.m_sArrCalcCount.GetSize(), 2);
}
