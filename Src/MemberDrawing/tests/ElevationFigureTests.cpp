// The developed-elevation figures of the elevation site against their golden dumps: every routine
// and page draws something, drops nothing and draws the same again on the same entry object.
#include "ElevationFigureList.h"

#include "DumpGolden.h"

#include "Entry/KsarDBDrawStd.h"

#include "Earthwork/KsarGrouting.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"

#include "Dump/SkedraDump.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(ElevationFigures, EachFigureMatchesItsDumpAndRepeats)
{
  CKsarDBDrawStd& std = ElevationDrawStd();
  // The zones keep their own site link; the figures only read it.
  const std::vector<CKsarGrouting*> zones =
      ksar::site::MapMembers<CKsarGrouting>(std.GetSite()->m_mapGrouting);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones.front()->GetTempObj(), std.GetSite());
  // The profile site's user profile holds two of its walls.
  CStringArray profile;
  EXPECT_TRUE(std.GetSite()->GetDataStd()->GetTempObj(2)->GetSoilGroup_Profile(0, &profile, 0));
  EXPECT_EQ(profile.GetSize(), 2);
  for (const CEntryFigure& figure : ElevationFigures())
  {
    SCOPED_TRACE(figure.pszName);
    const CSkedra dom = DrawElevationFigure(std, figure);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
    EXPECT_EQ(DumpSkedra(dom).str(), DumpSkedra(DrawElevationFigure(std, figure)).str());
  }
}
