// Every profile value the shell reads or writes: its section, its name and its default. The frame,
// the start-up and the version check name their values only through these constants.
#pragma once

#include "String.h"
#include "Types.h"

// One profile value: section and entry name.
struct CShellSetting
{
  LPCTSTR pszSection;
  LPCTSTR pszEntry;
};

namespace ShellSettings
{

// clang-format off
// Sections.
inline constexpr LPCTSTR SECTION_SETTINGS         = "Settings";
inline constexpr LPCTSTR SECTION_PROGRAM_OPTION   = "Program Option";
inline constexpr LPCTSTR SECTION_AFX_DIRECTORY    = "Afx Directory";
inline constexpr LPCTSTR SECTION_COMMAND_BARS     = "CommandBars";         // also the prefix of the designer's own sections
inline constexpr LPCTSTR SECTION_SHORTCUT_BAR     = "ShortcutBar";
inline constexpr LPCTSTR SECTION_DOCKING_LAYOUTS  = "DockingPaneLayouts";
inline constexpr LPCTSTR SECTION_ACCEL_CMN_SETUP  = "AccelCmnSetup";       // one alias per 3-D command name

// "Settings"
inline constexpr CShellSetting LAST_SHOW_STATUS   = {SECTION_SETTINGS, "LastShowStatus"}; // int: non-zero shows the frame maximised
inline constexpr int           LAST_SHOW_STATUS_DEFAULT = -1;
inline constexpr CShellSetting LAST_RUN_DATE      = {SECTION_SETTINGS, "LastRunDate"};    // "yyyymmdd": the next version check is due from then; default absent
inline constexpr CShellSetting BUILD_VERSION      = {SECTION_SETTINGS, "BuildVersion"};   // the installed build, written by the update tool; default ""

// "Program Option"
inline constexpr CShellSetting CHECK_VERSION      = {SECTION_PROGRAM_OPTION, "CheckVersion"};       // text of the schedule code; "" and non-numbers read 0
inline constexpr CShellSetting UPDATE_SERVER      = {SECTION_PROGRAM_OPTION, "UpdateServer"};       // scheme and host of the version page; "" (default): no check
inline constexpr CShellSetting UPDATE_PRODUCT_NO  = {SECTION_PROGRAM_OPTION, "UpdateProductNo"};    // the "no" of the version query
inline constexpr int           UPDATE_PRODUCT_NO_DEFAULT = 0;
inline constexpr CShellSetting HOME_PAGE          = {SECTION_PROGRAM_OPTION, "HomePage"};           // the home page's address; default ""
inline constexpr CShellSetting UPDATE_TOOL_DIRECTORY = {SECTION_PROGRAM_OPTION, "UpdateToolDirectory"}; // the update tool's folder; default ""
inline constexpr CShellSetting ALIGNMENT_PROGRAM  = {SECTION_PROGRAM_OPTION, "AlignmentProgram"};   // the outside alignment program's path; default ""

// "Afx Directory"
inline constexpr CShellSetting FIXED_DIRECTORY    = {SECTION_AFX_DIRECTORY, "Fixed Directory"};     // the program folder: the resource folder when unset or missing
inline constexpr CShellSetting WORK_DIRECTORY     = {SECTION_AFX_DIRECTORY, "Work Directory"};      // the file dialogs' folder: the documents folder when unset

// The frame's layout.
inline constexpr CShellSetting COMMAND_BARS_VERSION = {SECTION_COMMAND_BARS, "XTP_XCB_VERSION"};    // the layout designer's version
inline constexpr int           COMMAND_BARS_VERSION_CURRENT = 211;
inline constexpr CShellSetting SHORTCUT_BAR_ITEM  = {SECTION_SHORTCUT_BAR, "Item"};                 // the selected navigation-bar item's id
inline constexpr int           SHORTCUT_BAR_ITEM_DEFAULT = 50067;
inline constexpr CShellSetting DOCKING_LAYOUT_DEFAULT = {SECTION_DOCKING_LAYOUTS, "Default"};       // the docking panes' perspective
// clang-format on

} // namespace ShellSettings

// The value in the application's profile (AfxGetApp), or the default when it does not exist.
CString GetShellSetting(const CShellSetting& setting, LPCTSTR pszDefault = nullptr);
// The value read as a number with atoi's rules ("" and texts that are not numbers read 0), or the
// default when it does not exist.
int GetShellSettingInt(const CShellSetting& setting, int nDefault);
// Writes the value; nullptr deletes it. FALSE when the profile could not be written.
BOOL WriteShellSetting(const CShellSetting& setting, LPCTSTR pszValue);
BOOL WriteShellSettingInt(const CShellSetting& setting, int nValue);
