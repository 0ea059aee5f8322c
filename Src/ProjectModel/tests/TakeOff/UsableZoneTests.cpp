// The usable zones of a site's vibration-zone group item: children carrying a placed entity, in
// child order; plain group children are not zones.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"

#include "VxEntityObj.h"
#include "VxEttLines.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

void AddChild(CVxLtEntityItem* pParent, std::unique_ptr<CVxEntityObj> pEtt, const char* name)
{
  ASSERT_NE(pParent->TakeLtEtt(pEtt.get(), name), nullptr);
  pEtt.release();
}

TEST(SiteZones, UsableChildrenInChildOrder)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CStringArray names;
  names.Add("stale");
  EXPECT_FALSE(site.GetUsableZoneNames("천공진동구간", names)) << "no tree yet";
  EXPECT_EQ(names.GetSize(), 0);

  site.CreateLtObj(project.Entities().GetRootItem());
  CVxLtEntityItem* pDrilling = site.GetLtItemAt(17);
  ASSERT_NE(pDrilling, nullptr);
  AddChild(pDrilling, std::make_unique<CVxEttWire>(), "구간B");
  AddChild(pDrilling, std::make_unique<CVxEntityObj>(), "묶음");
  AddChild(pDrilling, std::make_unique<CVxEttWire>(), "구간A");
  AddChild(site.GetLtItemAt(18), std::make_unique<CVxEttWire>(), "토공구간");

  ASSERT_TRUE(site.GetUsableZoneNames("천공진동구간", names));
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], "구간B");
  EXPECT_EQ(names[1], "구간A");
  ASSERT_TRUE(site.GetUsableZoneNames("토공진동구간", names));
  ASSERT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], "토공구간");
  // Only the group tree's items are zone groups.
  EXPECT_FALSE(site.GetUsableZoneNames("흙막이벽", names));
}

} // namespace
