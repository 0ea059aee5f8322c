// Tests of the site's earthwork sections in index order and of the plan slicing: wall range,
// clipping to a rectangle, the first slice line, slice lines against the walls (slice numbers stay
// parallel to the segments), the offset family's message and the small helpers.
#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"

#include "MessageBox.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Checks the plan slicing on small sites whose results can be worked out by hand. Walls added to a
// site span a rectangle with y upwards, slice lines are clipped to such a rectangle, and pairs of
// line ends are cut against the walls into segments. The segments come back in parallel lists with
// different strides: two points and two wall indexes per segment, but one slice number. The
// geometry helpers are static and need no site, while the section test works on sections that the
// site itself hands out.
constexpr double kTol = 1e-9;

} // namespace

TEST(EarthworkSlicing, WallRangeAndFirstSliceLine)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  const CDRect none = site.GetSoilWallRange();
  EXPECT_EQ(none.left, 0.0);
  EXPECT_EQ(none.top, 0.0);
  EXPECT_EQ(none.right, 0.0);
  EXPECT_EQ(none.bottom, 0.0);
  // The 9s are markers: without walls the call returns false and must leave the vectors as they
  // were.
  CVector v1(9, 9, 9);
  CVector v2(9, 9, 9);
  EXPECT_FALSE(site.GetSoilWallFirstSliceLine(CDPoint(0, 0), CDPoint(1, 1), v1, v2));
  EXPECT_EQ(v1.x, 9.0);

  // The wall runs from (0, 0) to (10, 5), so its larger y becomes the top. The line at x = 3 is
  // then cut from y 100..-100 to y 5..0 and keeps its direction.
  SetWallUpper(AddSampleWall(site), CVector(0, 0, 0), CVector(10, 5, 0));
  const CDRect r = site.GetSoilWallRange();
  EXPECT_EQ(r.left, 0.0);
  EXPECT_EQ(r.top, 5.0);
  EXPECT_EQ(r.right, 10.0);
  EXPECT_EQ(r.bottom, 0.0);
  ASSERT_TRUE(site.GetSoilWallFirstSliceLine(CDPoint(3, 100), CDPoint(3, -100), v1, v2));
  ExpectPoint(v1, 3, 5);
  ExpectPoint(v2, 3, 0);
}

// The result counts the distinct points where the line meets the outline. The ends move only in
// the cases that return 2; with 0 or 1 they keep their input values.
TEST(EarthworkSlicing, LineInRect)
{
  struct Case
  {
    const char* name;
    CDPoint p1, p2;
    LONG nExpected;
    CDPoint e1, e2;
  };
  // A corner belongs to two edges, so it could be found twice. The diagonal meets (0, 0) and (10,
  // 10) and still returns 2; the line y = x + 10 meets (0, 10) alone and returns 1.
  const Case cases[] = {
      {"keeps the orientation", {5, 20}, {5, -20}, 2, {5, 10}, {5, 0}},
      {"reversed line, reversed result", {5, -20}, {5, 20}, 2, {5, 0}, {5, 10}},
      {"diagonal through two corners counts each once", {-1, -1}, {11, 11}, 2, {0, 0}, {10, 10}},
      {"touching one corner only", {-5, 5}, {5, 15}, 1, {-5, 5}, {5, 15}},
      {"missing the rectangle", {20, 0}, {20, 10}, 0, {20, 0}, {20, 10}},
  };
  const CDRect r(0, 10, 10, 0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint p1 = c.p1;
    CDPoint p2 = c.p2;
    EXPECT_EQ(CKsarObj::LineInRect(r, p1, p2), c.nExpected);
    ExpectPoint(p1, c.e1.x, c.e1.y);
    ExpectPoint(p2, c.e2.x, c.e2.y);
  }
}

TEST(EarthworkSlicing, SliceNumbersStayParallelToSegments)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  SetWallUpper(AddSampleWall(site), CVector(0, 0, 0), CVector(10, 0, 0));
  SetWallUpper(AddSampleWall(site), CVector(0, 8, 0), CVector(10, 8, 0));
  CDPointArray first;
  CDPointArray second;
  // The walls span x 0 to 10, so the lines at 2 and 5 each cross both walls, giving 2 * 2 = 4
  // segments. The line that misses stands in the middle to show that numbering closes the gap: the
  // third segment has number 2.
  for (double x : {2.0, 20.0, 5.0})
  {
    first.Add(CDPoint(x, -5));
    second.Add(CDPoint(x, 20));
  }
  CDPointArray segs;
  CLongArray walls;
  CLongArray slices;
  double dMax = -1.0;
  const LONG n = site.GetTogongSlicePoints(CDPoint(0, 1), first, second, segs, walls, slices, dMax);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(segs.GetSize(), 2 * n);
  EXPECT_EQ(walls.GetSize(), 2 * n);
  ASSERT_EQ(slices.GetSize(), n);
  // The line at x = 20 meets no wall and takes no number.
  EXPECT_EQ(slices[0], 1);
  EXPECT_EQ(slices[2], 2);
  // The longest segment is 5000, the length laid back from the point furthest along the direction
  // when a line meets two walls. That point comes first, here on the second wall at y = 8.
  EXPECT_EQ(dMax, 5000.0);
  ExpectPoint(segs[0], 2, 8);
  EXPECT_EQ(walls[0], 1);

  const LONG nSeg = site.GetTogongSlicePointsSeg(first, second, segs, walls, slices, dMax);
  EXPECT_EQ(nSeg, 4);
  EXPECT_EQ(slices.GetSize(), nSeg);
  EXPECT_EQ(walls.GetSize(), 2 * nSeg);
  EXPECT_NEAR(dMax, 5000.0, kTol);

  // Three first ends against no second ends cannot be paired: the call returns 0 and also empties
  // the lists filled by the calls before.
  CDPointArray shortList;
  EXPECT_EQ(site.GetTogongSlicePoints(CDPoint(0, 1), first, shortList, segs, walls, slices, dMax), 0);
  EXPECT_EQ(segs.GetSize(), 0);
  EXPECT_EQ(slices.GetSize(), 0);
}

TEST(EarthworkSlicing, SegmentEndsOfOneSliceLine)
{
  const CDPoint u(1, 0);
  CDPointArray pts;
  CLongArray idx;
  pts.Add(CDPoint(3, 0));
  idx.Add(4);
  // A lone point gets a second end 1000 further along u. That end lies on no wall, so its index is
  // -1.
  ASSERT_EQ(CKsarObj::GetSliceLineImportToPoints(u, pts, idx), 2);
  ExpectPoint(pts[1], 1003, 0);
  EXPECT_EQ(idx[1], -1);

  pts.RemoveAll();
  idx.RemoveAll();
  pts.Add(CDPoint(1, 0));
  idx.Add(0);
  pts.Add(CDPoint(9, 0));
  idx.Add(1);
  // With two points the one ahead runs 5000 against u and the one behind runs 1000 along u. The
  // arrays are rewritten in place, so they grow from two entries to four.
  ASSERT_EQ(CKsarObj::GetSliceLineImportToPoints(u, pts, idx), 4);
  ExpectPoint(pts[0], 9, 0); // the point ahead along u comes first
  ExpectPoint(pts[1], 9 - 5000, 0);
  ExpectPoint(pts[2], 1, 0);
  ExpectPoint(pts[3], 1001, 0);

  pts.RemoveAll();
  idx.RemoveAll();
  pts.Add(CDPoint(0, 0));
  idx.Add(0);
  pts.Add(CDPoint(1, 1));
  idx.Add(1);
  EXPECT_EQ(CKsarObj::GetSliceLineImportToPoints(u, pts, idx), 0); // not along u
  EXPECT_EQ(pts.GetSize(), 0);
}

TEST(EarthworkSlicing, OffsetFamilyAndItsMessage)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  auto recorder = std::make_unique<CRecordingMessageBox>();
  // The raw pointer is taken before the move, because the recorder then belongs to the scoped
  // service and the unique_ptr is empty.
  CRecordingMessageBox* pRec = recorder.get();
  CScopedMessageBoxService scoped(std::move(recorder));
  const CDRect r(0, 10, 10, 0);
  CDPointArray first;
  CDPointArray second;
  // The line at x = 20 lies outside the rectangle's x range 0 to 10, so there is no slice and one
  // message is recorded.
  EXPECT_EQ(site.GetTogongRectSlicePoints(r, CDPoint(0, 1), CDPoint(20, 20), CDPoint(20, 0), first, second, 3.0), 0);
  ASSERT_EQ(pRec->Texts().size(), 1u);
  EXPECT_STREQ(pRec->Texts()[0], "자르려는 절단면이 굴착 영역에 존재하지 않습니다.");

  // Steps of 3 from x = 5 reach 2 and 8; the next ones, -1 and 11, fall outside. The message count
  // must stay at 1, since a line that hits reports nothing.
  const LONG n = site.GetTogongRectSlicePoints(r, CDPoint(0, 1), CDPoint(5, 20), CDPoint(5, -20), first, second, 3.0);
  // Lines at x = 2, 5, 8 (and none beyond the rectangle), in x order from the right-hand side.
  ASSERT_EQ(n, 3);
  EXPECT_EQ(second.GetSize(), 3);
  EXPECT_EQ(pRec->Texts().size(), 1u);
}

TEST(EarthworkSlicing, OrderedSectionsAndLinks)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarTogongDanmyun* pA = site.AddTogongDanmyun();
  CKsarTogongDanmyun* pB = site.AddTogongDanmyun();
  CKsarTogongDanmyun* pC = site.AddTogongDanmyun();
  // The indexes differ from the order of creation, so the sorted order B, C, A cannot come from
  // the list order by chance.
  pA->SetIndex(2);
  pB->SetIndex(0);
  pC->SetIndex(1);
  pC->m_dInterval = 7.5;
  CStringArray keys;
  site.GetArrKeyEarthWorkByIdx(keys);
  ASSERT_EQ(keys.GetSize(), 3);
  EXPECT_EQ(keys[0], pB->GetKeyDataEarthWork());
  EXPECT_EQ(keys[2], pA->GetKeyDataEarthWork());
  EXPECT_EQ(site.GetTogong(LONG(1)), pC);
  EXPECT_EQ(site.GetTogong(LONG(-1)), nullptr);
  EXPECT_EQ(site.GetTogong(LONG(3)), nullptr);
  EXPECT_EQ(site.GetRangeSecOfEarthWork(1), 7.5);
  // TRUE asks for the next section and FALSE for the previous one; the first and last sections
  // have no neighbour on their outer side.
  EXPECT_EQ(site.GetLinkEarthWork(pB, FALSE), nullptr);
  EXPECT_EQ(site.GetLinkEarthWork(pA, TRUE), nullptr);
  EXPECT_EQ(site.GetLinkEarthWork(pB, TRUE), pC);
  EXPECT_EQ(site.GetLinkEarthWork(pA, FALSE), pC);
  CStringArray need;
  EXPECT_EQ(site.GetNeedClacBMData(need), 3);

  // Neither call removes a section: the first has its last argument set to TRUE, the second has an
  // empty key. A first argument of TRUE, used at the end, removes all of them without a key.
  site.DeleteTogong(FALSE, pA->GetKeyDataEarthWork(), TRUE);
  site.DeleteTogong(FALSE, "", FALSE);
  EXPECT_EQ(site.GetTogongSize(), 3);
  EXPECT_TRUE(site.IsTogong(pA->GetKeyDataEarthWork()));
  EXPECT_FALSE(site.IsTogong(""));
  site.DeleteTogong(FALSE, pA->GetKeyDataEarthWork(), FALSE);
  EXPECT_EQ(site.GetTogongSize(), 2);
  site.DeleteTogong(TRUE, "", FALSE);
  EXPECT_EQ(site.GetTogongSize(), 0);
}

TEST(EarthworkSlicing, SmallHelpers)
{
  // These values fit scaling first and then rounding ties to even: 2.675 * 100 becomes 267.5 in
  // double and goes to 268, while 2.5 goes to 2.
  EXPECT_EQ(CKsarObj::MyRound(2.675, 2), 2.68);
  EXPECT_EQ(CKsarObj::MyRound(1.0049999, 2), 1.0);
  EXPECT_EQ(CKsarObj::MyRound(2.5, 0), 2.0);
  // The range 6.0 to 0.5 passes through a full turn, so 0.1 lies inside it. The start angle itself
  // does not count as inside.
  EXPECT_TRUE(CKsarObj::IsIntoAngle(0.1, 6.0, 0.5));
  EXPECT_FALSE(CKsarObj::IsIntoAngle(0.5, 0.5, 1.0));
  EXPECT_TRUE(CKsarObj::IsIntoAngle(0.7, 0.5, 1.0));
  CDPointArray pts;
  // Points spread from the centre (5, 5) in steps of 3 while they stay within 10: 2, 5 and 8, but
  // not -1 or 11.
  CKsarObj::GetHalfDist(&pts, 10, 10, 3);
  ASSERT_EQ(pts.GetSize(), 3);
  ExpectPoint(pts[0], 2, 2);
  ExpectPoint(pts[1], 5, 5);
  ExpectPoint(pts[2], 8, 8);
  CKsarObj::GetHalfDist(&pts, 10, 10, 0); // no step: the centre alone, no endless loop
  EXPECT_EQ(pts.GetSize(), 1);
}
