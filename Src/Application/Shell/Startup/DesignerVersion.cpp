// The layout designer's version rule over the profile's sections.
#include "Startup/DesignerVersion.h"

#include "Startup/ShellSettings.h"

#include "Profile.h"

#include <cstring>

BOOL ApplyDesignerVersion(CProfileStore& profile)
{
  using namespace ShellSettings;
  const CShellSetting& version = COMMAND_BARS_VERSION;
  if (profile.HasEntry(version.pszSection, version.pszEntry) &&
      static_cast<int>(profile.GetInt(version.pszSection, version.pszEntry, 0)) ==
          COMMAND_BARS_VERSION_CURRENT)
    return FALSE;
  const int prefixLength = static_cast<int>(std::strlen(SECTION_COMMAND_BARS));
  for (const CString& section : profile.GetSectionNames())
  {
    if (section.CompareNoCase(SECTION_SHORTCUT_BAR) == 0 ||
        section.CompareNoCase(SECTION_DOCKING_LAYOUTS) == 0 ||
        section.Left(prefixLength).CompareNoCase(SECTION_COMMAND_BARS) == 0)
      profile.WriteString(section, nullptr, nullptr);
  }
  profile.WriteInt(version.pszSection, version.pszEntry, COMMAND_BARS_VERSION_CURRENT);
  return TRUE;
}
