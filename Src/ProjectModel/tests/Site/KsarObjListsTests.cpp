// The site's record collections: page default states, detail insertion, options and polygons.
#include "Site/KsarObj.h"

#include "Site/KsarOptionLayer.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// IsDefaulted both asks and records: it returns those of the given bits that were set before and
// then sets them, so the order of these calls matters.
TEST(SiteLists, PageDefaultStates)
{
  CKsarObj site;
  EXPECT_TRUE(site.IsFirstDefault(13001));
  EXPECT_EQ(site.IsDefaulted(13001, 0x5), 0u);
  // 0x5 is already recorded; of 0x6 only 0x4 is in it, while 0x2 is new and not returned.
  EXPECT_EQ(site.IsDefaulted(13001, 0x6), 0x4u) << "bits already set come back";
  EXPECT_FALSE(site.IsFirstDefault(13001));
  site.SetDefaultedState(13001, 0);
  EXPECT_TRUE(site.IsFirstDefault(13001));
  // Setting the state to 0 makes the page count as first again but keeps its one record.
  EXPECT_EQ(site.m_arrInputDefault.GetSize(), 1);
}

TEST(SiteLists, DetailPositionsOutsideTheListAppend)
{
  CKsarObj site;
  CSkedraDetailType* pA = site.AddDetail(0);
  CSkedraDetailType* pPast = site.AddDetail(5);
  CSkedraDetailType* pNegative = site.AddDetail(-1);
  // Inserts before the present index 1: A, past, negative becomes A, middle, past, negative.
  CSkedraDetailType* pMiddle = site.AddDetail(1);
  ASSERT_EQ(site.GetDetailSize(), 4);
  EXPECT_EQ(site.GetDetail(0), pA);
  EXPECT_EQ(site.GetDetail(1), pMiddle);
  EXPECT_EQ(site.GetDetail(2), pPast);
  EXPECT_EQ(site.GetDetail(3), pNegative);
  EXPECT_EQ(site.GetDetail2(0), nullptr);
  // No entry has index 7, so nothing goes; removing index 0 then brings the middle one to the
  // front.
  site.RemoveDetail(7);
  site.RemoveDetail(0);
  EXPECT_EQ(site.GetDetail(0), pMiddle);
  // Cuts the three remaining details down to one.
  site.MakeDetail(1);
  EXPECT_EQ(site.GetDetailSize(), 1);
}

TEST(SiteLists, OptionsAndPolygons)
{
  CKsarObj site;
  for (const char* name : {"A", "B", "A"})
  {
    auto* p = new CKsarOptionLayer;
    p->m_strName = name;
    site.m_arrOptLayer.Add(p);
  }
  EXPECT_EQ(site.GetIdxOptLayer("A"), 0) << "the first by name";
  EXPECT_EQ(site.GetOptLayer("B"), site.GetOptLayer(1));
  EXPECT_EQ(site.GetOptLayer("C"), nullptr);
  // The search by pointer tells the two layers named A apart, where the search by name stops at 0.
  EXPECT_EQ(site.GetIdxOptLayer(site.GetOptLayer(2)), 2);
  EXPECT_EQ(site.GetOptLayer(-1), nullptr);
  EXPECT_EQ(site.GetOptProfile(0), nullptr);

  CPolygon* p0 = site.AddPolygon(0, 0);
  CPolygon* p1 = site.AddPolygon(0, 1);
  // The unique_ptr frees this third polygon, so the site must not hold it; the last check finds
  // the second one in its place.
  std::unique_ptr<CPolygon> pOther(site.AddPolygon(0, 2));
  EXPECT_EQ(site.GetPolygon(0, 0), p0);
  // An index past the second polygon still gives the second.
  EXPECT_EQ(site.GetPolygon(0, 5), p1);
  EXPECT_EQ(site.GetPolygon(1, 0), nullptr);
  EXPECT_NE(site.GetPolygon(0, 1), pOther.get());
}

} // namespace
