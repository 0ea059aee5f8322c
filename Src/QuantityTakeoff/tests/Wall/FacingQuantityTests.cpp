// Wall facing: timber lagging, the concrete of concrete-lagging walls and shotcrete as panel areas
// of a segment's elevation cut at its bend points, walked from the segment's own start.
#include "Wall/WallTestSite.h"

#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

// Checks how a segment's elevation is cut into panels and how each panel's area and formula text
// are written. A FacingCase gives the upper and lower rows of points and the Expected panels; the
// tests build a wall with these rows, run Compute and pass the records of one code to
// ExpectPanels, which compares them in order. Kinds 0, 1 and 2 write their facing under codes 0, 0
// with 1, and 3.
constexpr double kTol = 1e-9; // ㎡

struct Expected
{
  const char* shown;
  double area;
};

// Compares records and expected panels pair by pair, so the order along the segment counts too.
// The ASSERT on the size leaves only this helper and not the calling test; a caller that goes on
// to index the records has to check the size itself.
void ExpectPanels(const std::vector<const CBMDataTemp*>& records, const std::vector<Expected>& expected)
{
  ASSERT_EQ(records.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::string(records[i]->m_strShowFormula.GetString()), expected[i].shown);
    // The text to be calculated and the text to be shown have to be identical, so the printed
    // formula can be recalculated to the same area.
    EXPECT_EQ(records[i]->m_strCalcFormula, records[i]->m_strShowFormula);
    EXPECT_NEAR(records[i]->GetResult(), expected[i].area, kTol);
    // A panel of no width or no height must not leave a record, hence the strict comparison with
    // zero.
    EXPECT_GT(records[i]->GetResult(), 0.0);
    EXPECT_EQ(records[i]->m_strUnit, "㎡");
    EXPECT_EQ(records[i]->m_nUnitCode, 1);
  }
}

// A wall 20 m along x (top 10, bottom 0) with one segment of the kind between the two rows.
struct FacingCase
{
  const char* name;
  LONG nKind;
  // Points between the two ends of a row are bend points, and each one cuts the elevation. The
  // rows may have different numbers of points.
  std::vector<CVector> upper;
  std::vector<CVector> lower;
  int nCode;
  std::vector<Expected> panels;
};

} // namespace

TEST(BMFacing, PanelsOfOneSegment)
{
  // Equal heights give height x width, unequal ones the mean height x width, and a zero end drops
  // out of the formula: 10 x 10 x 0.5 = 50.
  const FacingCase cases[] = {
      {"constant height, no bend point",
       0,
       {{0, 0, 5}, {10, 0, 5}},
       {{0, 0, 0}, {10, 0, 0}},
       0,
       {{"5.000 x 10.000", 5.0 * 10.0}}},
      {"sloping segment",
       0,
       {{0, 0, 10}, {10, 0, 8}},
       {{0, 0, 0}, {10, 0, 0}},
       0,
       {{"(10.000 + 8.000) x 10.000 x 0.5", (10.0 + 8.0) * 10.0 * 0.5}}},
      {"a zero end",
       0,
       {{0, 0, 10}, {10, 0, 0}},
       {{0, 0, 0}, {10, 0, 0}},
       0,
       {{"10.000 x 10.000 x 0.5", 10.0 * 10.0 * 0.5}}},
      {"one bend point",
       0,
       {{0, 0, 10}, {4, 0, 10}, {10, 0, 6}},
       {{0, 0, 0}, {10, 0, 0}},
       0,
       {{"10.000 x 4.000", 40.0}, {"(10.000 + 6.000) x 6.000 x 0.5", (10.0 + 6.0) * 6.0 * 0.5}}},
      {"two bend points at one distance",
       0,
       {{0, 0, 10}, {4, 0, 10}, {4, 0, 8}, {10, 0, 8}},
       {{0, 0, 0}, {10, 0, 0}},
       0,
       {{"10.000 x 4.000", 40.0}, {"8.000 x 6.000", 48.0}}},
      {"shotcrete: the half as 1/2",
       2,
       {{0, 0, 10}, {4, 0, 10}, {10, 0, 6}},
       {{0, 0, 0}, {10, 0, 0}},
       3,
       {{"10.000 x 4.000", 40.0}, {"(10.000 + 6.000) x 6.000 x 1/2", 48.0}}},
      {"a segment starting 8 m along the wall",
       0,
       {{8, 0, 10}, {12, 0, 10}, {20, 0, 6}},
       {{8, 0, 0}, {20, 0, 0}},
       0,
       {{"10.000 x 4.000", 40.0}, {"(10.000 + 6.000) x 8.000 x 0.5", (10.0 + 6.0) * 8.0 * 0.5}}},
  };
  for (const FacingCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    LONG nIndex = 0;
    ASSERT_NE(AddWallType(s, c.nKind, 0.08, 1.8, nIndex), nullptr);
    // The wall is 20 m long while most segments cover only 10 m of it, so an area taken from the
    // wall instead of the segment would show up.
    CKsarRetainingWall* pWall = AddWall(s, {{0, 0, 10}, {20, 0, 10}}, {{0, 0, 0}, {20, 0, 0}});
    AddSegment(*pWall, nIndex, c.upper, c.lower);
    s.Compute();
    const auto records = s.Records(0, c.nCode);
    ExpectPanels(records, c.panels);
    for (const CBMDataTemp* r : records)
    {
      // The thickness of 0.08 m is written in millimetres.
      EXPECT_EQ(r->m_strSize[0], "T=80mm");
      EXPECT_EQ(r->m_strMemberKey, pWall->GetKey());
      EXPECT_EQ(r->m_nLevelTotal, 2);
      // Shotcrete carries its type from the site's options as the remark; the timber records here
      // leave it empty.
      EXPECT_EQ(r->m_strRemark, c.nCode == 3 ? s.f.site.GetPtrTmpOptBMData()->GetTypeShotcrete() : CString());
    }
  }
}

TEST(BMFacing, ConcreteLaggingGivesTimberAndConcreteOfTheSameWidths)
{
  CQuantityTestSite s;
  LONG nIndex = 0;
  ASSERT_NE(AddWallType(s, 1, 0.3, 1.8, nIndex), nullptr);
  CKsarRetainingWall* pWall = AddWall(s, {{0, 0, 10}, {10, 0, 10}}, {{0, 0, 0}, {10, 0, 0}});
  AddSegment(*pWall, nIndex, {{0, 0, 10}, {4, 0, 10}, {10, 0, 6}}, {{0, 0, 0}, {10, 0, 0}});
  s.Compute();
  const std::vector<Expected> panels = {{"10.000 x 4.000", 40.0}, {"(10.000 + 6.000) x 6.000 x 0.5", 48.0}};
  const auto timber = s.Records(0, 0);
  ExpectPanels(timber, panels);
  // ExpectPanels cannot stop this test when the size is wrong, so the size is asserted again
  // before timber[0] and timber[1] are read.
  ASSERT_EQ(timber.size(), 2u);
  // The timber is 60 mm thick, apart from the type's 0.3 m, which goes to the concrete below.
  EXPECT_EQ(timber[0]->m_strSize[0], "T=60mm");
  EXPECT_EQ(timber[0]->m_strRemark, "토류벽타설용");
  // The remark stands on the first timber panel only and is not repeated on the second.
  EXPECT_TRUE(timber[1]->m_strRemark.IsEmpty());
  const auto concrete = s.Records(0, 1);
  ExpectPanels(concrete, panels);
  for (const CBMDataTemp* r : concrete)
  {
    EXPECT_EQ(r->m_strSize[0], "T=300mm");
    EXPECT_EQ(r->m_strRemark, s.f.site.GetPtrTmpOptBMData()->GetTypeReinforcedLagging());
  }
}

TEST(BMFacing, ShotcreteOfTwoSegmentsStaysWithinEachSegment)
{
  // Each segment is walked over its own bend points: the widths add up to each segment's length
  // and no panel is negative.
  CQuantityTestSite s;
  LONG nIndex = 0;
  ASSERT_NE(AddWallType(s, 2, 0.1, 1.8, nIndex), nullptr);
  CKsarRetainingWall* pWall = AddWall(s, {{0, 0, 10}, {20, 0, 10}}, {{0, 0, 0}, {20, 0, 0}});
  AddSegment(*pWall, nIndex, {{0, 0, 10}, {4, 0, 10}, {10, 0, 6}}, {{0, 0, 0}, {10, 0, 0}});
  // The second segment starts at 10 m with its own bend at 13 m. Distances carried over from the
  // first segment would give wrong or negative widths here.
  AddSegment(*pWall, nIndex, {{10, 0, 6}, {13, 0, 9}, {20, 0, 9}}, {{10, 0, 0}, {20, 0, 0}});
  s.Compute();
  const auto records = s.Records(0, 3);
  ASSERT_EQ(records.size(), 4u);
  double dArea = 0.0;
  for (const CBMDataTemp* r : records)
  {
    EXPECT_GT(r->GetResult(), 0.0);
    dArea += r->GetResult();
  }
  // The first segment gives 40 + 48, the second 7.5 x 3 = 22.5 and 9 x 7 = 63, together 173.5 ㎡.
  EXPECT_NEAR(dArea, 40.0 + 48.0 + (6.0 + 9.0) * 3.0 * 0.5 + 9.0 * 7.0, kTol);
}

TEST(BMFacing, OtherKindsGiveNoFacing)
{
  // These kinds must leave both the facing codes and the C.I.P codes 67 to 76 empty; a kind taken
  // for another would show up in one of the two loops.
  for (LONG nKind : {4, 5, 6})
  {
    SCOPED_TRACE(nKind);
    CQuantityTestSite s;
    LONG nIndex = 0;
    ASSERT_NE(AddWallType(s, nKind, 0.45, 0.45, nIndex), nullptr);
    CKsarRetainingWall* pWall = AddWall(s, {{0, 0, 10}, {10, 0, 10}}, {{0, 0, 0}, {10, 0, 0}});
    AddSegment(*pWall, nIndex, {{0, 0, 10}, {10, 0, 10}}, {{0, 0, 0}, {10, 0, 0}});
    s.Compute();
    for (int nCode : {0, 1, 3})
      EXPECT_TRUE(s.Records(0, nCode).empty());
    for (int nCode = 67; nCode <= 76; ++nCode)
      EXPECT_TRUE(s.Records(CKsarOutBMObj::kCIPWall, nCode).empty());
  }
}
