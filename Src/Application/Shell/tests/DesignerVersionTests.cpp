// The layout designer's version rule: which sections a stored layout of another version loses.
#include "Startup/DesignerVersion.h"

#include "Profile.h"

#include <gtest/gtest.h>

namespace
{

// Each case fills a new profile store with layout and other sections, then calls
// ApplyDesignerVersion and compares what is left. A missing, older or unreadable version drops the
// layout sections and returns true; "211" leaves them in place and returns false. Either way the
// store ends with version 211, so a second call changes nothing.
TEST(DesignerVersion, AnotherVersionDropsTheLayoutSectionsAndKeepsTheRest)
{
  struct Case
  {
    const char* name;
    const char* stored; // "XTP_XCB_VERSION", nullptr: absent
    bool dropped;
  };
  const Case cases[] = {
      {"nothing stored", nullptr, true},
      {"an older version", "210", true},
      {"not a number", "x", true},
      {"the current version", "211", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CProfileStore profile;
    profile.WriteString("Settings", "LastShowStatus", "1");
    profile.WriteString("ShortcutBar", "Item", "50065");
    profile.WriteString("DockingPaneLayouts", "Default", "layout");
    profile.WriteString("CommandBars-Bar0", "Visible", "1");
    // The lower-case name shows that the "CommandBars" prefix is matched without regard to case.
    profile.WriteString("commandbars-summary", "Bars", "3");
    profile.WriteString("AccelCmnSetup", "Erase", "e");
    profile.WriteString("Recent File List", "File1", "/a.nvk");
    profile.WriteString("MyCommandBars", "kept", "1"); // the name does not begin with it
    if (c.stored)
      profile.WriteString("CommandBars", "XTP_XCB_VERSION", c.stored);

    EXPECT_EQ(ApplyDesignerVersion(profile) != FALSE, c.dropped);
    // The order matters in this comparison. "CommandBars" comes last in each case, whether the
    // test stored the version or the call wrote it.
    std::vector<CString> expected = {"Settings", "AccelCmnSetup", "Recent File List", "MyCommandBars",
                                     "CommandBars"};
    if (!c.dropped)
      expected = {"Settings",         "ShortcutBar",         "DockingPaneLayouts",
                  "CommandBars-Bar0", "commandbars-summary", "AccelCmnSetup",
                  "Recent File List", "MyCommandBars",       "CommandBars"};
    EXPECT_EQ(profile.GetSectionNames(), expected);
    EXPECT_EQ(profile.GetString("CommandBars", "XTP_XCB_VERSION"), "211");
    EXPECT_EQ(profile.GetString("AccelCmnSetup", "Erase"), "e");
    EXPECT_FALSE(ApplyDesignerVersion(profile)) << "once written, the layout stays";
  }
}

} // namespace
