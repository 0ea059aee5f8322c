// The drilling-vibration-zone choices of a site and the site's walls in name order.
#include "Site/KsarOutBMObj.h"

#include "Fixture/TinyProject.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "VxEttLines.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// Checks two lists that the quantity object builds from its site: the zone names behind a leading
// "적용안함" entry, and the wall keys. The lists are read from the site on request, so each test
// changes the site first and then asks; an object without a site is tried for both.
TEST(BMZones, NoZoneFirstThenTheZonesInChildOrder)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarOutBMObj obj(&site);
  CStringArray names;
  obj.GetStringArrayOscillation(names);
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], "적용안함");

  site.CreateLtObj(project.Entities().GetRootItem());
  // 구간2 goes in before 구간1, so a list sorted by name would fail below.
  for (const char* name : {"구간2", "구간1"})
  {
    auto p = std::make_unique<CVxEttWire>();
    ASSERT_NE(site.GetLtItemAt(17)->TakeLtEtt(p.get(), name), nullptr);
    // Ownership is given up only after TakeLtEtt has succeeded; if the assert fails, the
    // unique_ptr still deletes the wire.
    p.release();
  }
  obj.GetStringArrayOscillation(names);
  // The array already held one name, so 3 entries and not 4 show that the call refills it.
  ASSERT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names[1], "구간2");
  EXPECT_EQ(names[2], "구간1");
  EXPECT_EQ(obj.GetStringOscillation(0), "적용안함");
  EXPECT_EQ(obj.GetStringOscillation(2), "구간1");
  EXPECT_EQ(obj.GetStringOscillation(3), "");
  EXPECT_EQ(obj.GetStringOscillation(-1), "");
  EXPECT_EQ(CKsarOutBMObj(nullptr).GetStringOscillation(0), "적용안함");
}

TEST(BMZones, SortedWallKeysFollowTheNumbersInTheNames)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* w10 = site.AddRetainingWall();
  // W10 is added first and also sorts first as plain text, so only numeric order passes.
  w10->SetWallName("W10");
  CKsarRetainingWall* w2 = site.AddRetainingWall();
  w2->SetWallName("W2");
  CKsarOutBMObj obj(&site);
  EXPECT_TRUE(obj.SetSortedSoilKey());
  ASSERT_EQ(obj.GetSortedSoilKey().GetSize(), 2);
  EXPECT_EQ(obj.GetSortedSoilKey()[0], w2->GetKey());
  EXPECT_EQ(obj.GetSortedSoilKey()[1], w10->GetKey());
  EXPECT_FALSE(CKsarOutBMObj(nullptr).SetSortedSoilKey());
}

} // namespace
