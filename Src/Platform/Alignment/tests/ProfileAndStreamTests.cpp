// Tests of the vertical profile (grades, parabolic vertical curves, ground line, cross slopes) and of
// the alignment collection's stream with its corrupt-input table.
#include "LineInfoApp.h"

#include "ArchiveBytes.h"
#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

// Checks the profile queries and the collection's stream against values worked out from small
// inputs. The profile tests start from MakeProfile, and most collection tests from MakeCollection,
// whose first line fills the plan, profile, ground and slope inputs and whose second is nearly
// bare. Streams pass through byte vectors with StoreBytes and LoadBytes. Two tests depend on
// stored files: one pins the bytes written today, the other proves that a version 0 stream still
// loads.
constexpr double kTol = 1e-9;

CVLine MakeProfile()
{
  CVLine v;
  // The profile rises by 0.02 to 100000 and then falls by 0.01; the 40000 long curve runs from
  // station 80000 to 120000.
  v.m_arrVip = {{0.0, 10000.0, 0.0}, {100000.0, 12000.0, 40000.0}, {200000.0, 11000.0, 0.0}};
  return v;
}

TEST(Profile, GradesAndTheParabolicVerticalCurve)
{
  const CVLine v = MakeProfile();
  const double g1 = 2000.0 / 100000.0, g2 = -1000.0 / 100000.0, l = 40000.0;
  struct Case
  {
    const char* name;
    double sta, expected;
  };
  // The cases cover both grades, both ends of the curve, its inside and the continuation past the
  // end points. At the intersection point the parabola lies 0.03 · 40000 / 8 = 150 below 12000, at
  // 11850.
  const Case cases[] = {
      {"on the first grade", 50000.0, 10000.0 + g1 * 50000.0},
      {"at the start of the curve", 80000.0, 12000.0 - g1 * 20000.0},
      {"at the vertical intersection point", 100000.0, 12000.0 + (g2 - g1) * l / 8.0},
      {"inside the curve", 110000.0,
       12000.0 - g1 * 20000.0 + g1 * 30000.0 + (g2 - g1) * 30000.0 * 30000.0 / (2 * l)},
      {"at the end of the curve", 120000.0, 12000.0 + g2 * 20000.0},
      {"before the first point", -10000.0, 10000.0 - g1 * 10000.0},
      {"after the last point", 210000.0, 11000.0 + g2 * 10000.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(v.GetElevationPlanEl(c.sta), c.expected, kTol);
  }
  // Halfway along the curve the grade is the mean of 0.02 and −0.01, which is 0.005.
  EXPECT_NEAR(v.GetGradePlan(100000.0), 0.5 * (g1 + g2), kTol);
  EXPECT_NEAR(v.GetGradePlan(150000.0), g2, kTol);

  // With no points or a single one there is no grade to follow, so these take the early returns.
  CVLine flat;
  EXPECT_EQ(flat.GetElevationPlanEl(5.0), 0.0);
  flat.m_arrVip = {{0.0, 7.0, 0.0}};
  EXPECT_EQ(flat.GetElevationPlanEl(500.0), 7.0);
}

TEST(Profile, GroundLineAndCrossSlopes)
{
  CVLine v = MakeProfile();
  double el = 0.0;
  EXPECT_FALSE(v.GetElevationErathOnStation(50000.0, el));
  EXPECT_NEAR(el, v.GetElevationPlanEl(50000.0), kTol) << "no ground: the planned elevation";
  v.m_arrEarth = {{0.0, 9000.0}, {100000.0, 9500.0}};
  ASSERT_TRUE(v.GetElevationErathOnStation(40000.0, el));
  // 40 % of the way from 9000 to 9500.
  EXPECT_NEAR(el, 9200.0, kTol);
  ASSERT_TRUE(v.GetElevationErathOnStation(150000.0, el));
  EXPECT_NEAR(el, 9500.0, kTol);

  // No slope list has been filled yet, so the result is 0.
  EXPECT_EQ(v.GetSlope(0.0, 1.0), 0.0);
  v.SetSlopePairs({{0.0, -0.02, -0.02}, {100000.0, 0.04, -0.04}});
  // Halfway between the pairs: the left side averages −0.02 and 0.04, the right side −0.02 and
  // −0.04.
  EXPECT_NEAR(v.GetSlope(50000.0, -3.0), 0.01, kTol) << "left side";
  EXPECT_NEAR(v.GetSlope(50000.0, 3.0), -0.03, kTol) << "right side";
  EXPECT_NEAR(v.GetSlope(50000.0, 0.0), -0.03, kTol) << "the centre counts as right";
  // Each side at its own stations.
  v.m_arrSlopeRight = {{0.0, -0.02}, {20000.0, -0.04}};
  EXPECT_NEAR(v.GetSlope(10000.0, 3.0), -0.03, kTol);
  EXPECT_NEAR(v.GetSlope(50000.0, 3.0), -0.04, kTol) << "level beyond the right list's last station";
  EXPECT_NEAR(v.GetSlope(50000.0, -3.0), 0.01, kTol) << "the left list is unchanged";
  v.m_arrSlopeLeft.clear();
  EXPECT_EQ(v.GetSlope(50000.0, -3.0), 0.0);
}

TEST(Profile, OverlappingVerticalCurvesAreRefused)
{
  CVLine v = MakeProfile();
  // The added curve starts at 130000 − 15000 = 115000, before the first one ends at 120000. It
  // ends at 145000, well short of the last point, so the overlap alone causes the refusal.
  v.m_arrVip.insert(v.m_arrVip.begin() + 2, CVLineVip{130000.0, 11500.0, 30000.0});
  CString msg;
  EXPECT_FALSE(v.CheckProfile(msg));
  EXPECT_NE(msg.Find("겹칩니다"), -1);
  CVLine unordered;
  unordered.m_arrVip = {{10.0, 0.0, 0.0}, {5.0, 0.0, 0.0}};
  // msg still holds the earlier text, so only the return value is tested here.
  EXPECT_FALSE(unordered.CheckProfile(msg));
}

CLineInfoApp MakeCollection()
{
  // The stored reference is compared with the stream of this collection, so changing a value here
  // also changes what road_v1.lin has to contain.
  CLineInfoApp app;
  CLineInfo* a = app.AddLineInfo();
  a->SetName("본선");
  a->SetStationStt(1000000.0);
  a->SetDrawStep(5000.0);
  a->SetPointStt(CDPoint(0, 0));
  a->AddIp(CLineSplit(CDPoint(300000, 0), 100000.0, 50000.0, 40000.0));
  a->SetPointEnd(CDPoint(500000, 150000));
  // Assigns only the CVLine part and leaves name and plan alone. It has to come before the ground
  // and slope lists are set, because it replaces them with the empty ones of MakeProfile.
  static_cast<CVLine&>(*a) = MakeProfile();
  a->m_arrEarth = {{0.0, 9000.0}};
  a->m_arrSlopeLeft = {{0.0, -0.02}, {40000.0, -0.025}};
  a->m_arrSlopeRight = {{0.0, 0.03}};
  CLineInfo* b = app.AddLineInfo();
  b->SetName("ramp");
  b->SetPointEnd(CDPoint(100, 0));
  return app;
}

TEST(LineCollection, StreamReloadsTheInputsAndGeometryIsRebuilt)
{
  CLineInfoApp app = MakeCollection();
  CString msg;
  ASSERT_TRUE(app.SetDataIp(msg)) << msg.GetString();
  const Bytes bytes = StoreBytes([&](CArchive& ar) { app.Serialize(ar); });

  CLineInfoApp back;
  // A line already present shows that loading replaces the list: the count below is 2, not 3.
  back.AddLineInfo()->SetName("old");
  LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetLinesu(), 2);
  const CLineInfo* line = back.GetLine(0);
  EXPECT_EQ(line->GetName(), "본선");
  EXPECT_EQ(line->GetDrawStep(), 5000.0);
  EXPECT_EQ(line->GetIpsu(), 1);
  EXPECT_EQ(line->GetLineSplitByIp(0)->m_dA2, 40000.0);
  EXPECT_EQ(line->m_arrVip.size(), 3u);
  ASSERT_EQ(line->m_arrSlopeLeft.size(), 2u);
  EXPECT_EQ(line->m_arrSlopeLeft[1].dSta, 40000.0);
  EXPECT_EQ(line->m_arrSlopeLeft[1].dSlope, -0.025);
  ASSERT_EQ(line->m_arrSlopeRight.size(), 1u);
  EXPECT_EQ(line->m_arrSlopeRight[0].dSlope, 0.03);
  EXPECT_FALSE(line->IsHasData()) << "geometry is rebuilt, not stored";
  ASSERT_TRUE(back.SetDataIp(msg));
  EXPECT_DOUBLE_EQ(back.GetLine(0)->GetStationEpLine(), app.GetLine(0)->GetStationEpLine());
  // Both collections have their geometry built by now, yet the bytes agree with the first stream,
  // so loading and rebuilding change nothing that is stored.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

TEST(LineCollection, DamagedStreamsLeaveTheCollectionAsItWas)
{
  CLineInfoApp app = MakeCollection();
  const Bytes good = StoreBytes([&](CArchive& ar) { app.Serialize(ar); });
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  // Cutting 9 bytes ends the stream inside the second line, after the first was read whole, so a
  // partly filled list must be dropped too. The newer version comes with a count of 0, which would
  // load as an empty collection if the version were not checked.
  const Case cases[] = {
      {"empty file", {}},
      {"truncated", Bytes(good.begin(), good.end() - 9)},
      {"negative count", Concat(Int32Bytes(0), Int32Bytes(-4))},
      {"count larger than the bytes left", Concat(Int32Bytes(0), Int32Bytes(5000000))},
      {"newer version", Concat(Int32Bytes(1), Int32Bytes(0))},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLineInfoApp target;
    // The line that has to survive each failed load.
    target.AddLineInfo()->SetName("kept");
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(target.GetLinesu(), 1);
    EXPECT_EQ(target.GetLine(0)->GetName(), "kept");
  }
}

TEST(LineCollection, FailedLinesAreReportedTogetherAndTheOthersStayUsable)
{
  CLineInfoApp app = MakeCollection();
  // The only leg now has length 0, which SetDataIp refuses; the third line fails in the same way.
  app.GetLine(1)->SetPointEnd(CDPoint(0, 0)); // start equals end
  CLineInfo* c = app.AddLineInfo();
  c->SetName("third");
  c->SetPointEnd(CDPoint(0, 0));
  CString msg;
  EXPECT_FALSE(app.SetDataIp(msg));
  // Both names must appear, which shows that the first failure does not end the loop over the
  // lines.
  EXPECT_NE(msg.Find("ramp"), -1);
  EXPECT_NE(msg.Find("third"), -1);
  EXPECT_TRUE(app.GetLine(0)->IsHasData());
  EXPECT_FALSE(app.GetLine(1)->IsHasData());

  EXPECT_TRUE(app.DeleteLineInfo(1));
  EXPECT_FALSE(app.DeleteLineInfo(5));
  EXPECT_EQ(app.GetLinesu(), 2);
  // The third line has moved down from index 2 to 1, which leaves index 2 out of range.
  EXPECT_EQ(app.GetLine(1)->GetName(), "third");
  EXPECT_EQ(app.GetLine(2), nullptr);
  EXPECT_EQ(app.GetLine(-1), nullptr);
}

TEST(LineCollection, StreamMatchesTheStoredReference)
{
  CLineInfoApp app = MakeCollection();
  // SetDataIp is not called first, since the stream holds inputs only.
  const Bytes bytes = StoreBytes([&](CArchive& ar) { app.Serialize(ar); });
  const ksar::test::GoldenResult r = ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, "road_v1.lin",
                                                                   std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(r.bMatches) << r.strMessage;
}

TEST(LineCollection, AVersion0ProfileGivesBothSlopeListsTheStationsOfItsPairs)
{
  // road_v0.lin holds the collection as version 0 stored it, one slope pair (0, -2 %, +3 %).
  const std::string stored = ksar::test::ReadAll(ksar::test::FixturePath(KSAR_TEST_DATA_DIR, "road_v0.lin"));
  CLineInfoApp loaded;
  // This load takes the branch of CVLine::Serialize that reads pairs and splits them with
  // SetSlopePairs.
  LoadBytes(Bytes(stored.begin(), stored.end()), [&](CArchive& ar) { loaded.Serialize(ar); });
  CString msg;
  ASSERT_TRUE(loaded.SetDataIp(msg)) << msg.GetString();
  const CLineInfo* line = loaded.GetLine(0);
  EXPECT_EQ(line->GetName(), "본선");
  ASSERT_EQ(line->m_arrSlopeLeft.size(), 1u);
  ASSERT_EQ(line->m_arrSlopeRight.size(), 1u);
  EXPECT_EQ(line->m_arrSlopeLeft[0].dSta, line->m_arrSlopeRight[0].dSta);
  EXPECT_EQ(line->m_arrSlopeLeft[0].dSlope, -0.02);
  EXPECT_EQ(line->m_arrSlopeRight[0].dSlope, 0.03);
  // Station 500000 lies far beyond the single entry at 0, where the slope stays level, so each
  // side returns its stored value.
  EXPECT_EQ(line->GetSlope(500000.0, -1.0), -0.02);
  EXPECT_EQ(line->GetSlope(500000.0, 1.0), 0.03);
}

} // namespace
