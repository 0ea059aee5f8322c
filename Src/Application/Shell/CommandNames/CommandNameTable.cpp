// The rows of the 3-D command name table and their aliases in the profile.
#include "CommandNames/CommandNameTable.h"

#include "Startup/ShellSettings.h"

#include "WinApp.h"

namespace
{

// Holds the fixed command rows and builds from them an alias table that the profile can override.
// MakeCommandNameTable gives the defaults, LoadAliases lays the stored values over them, and
// SaveAliases writes the table back to the same section. The command name is the key of each
// stored value, so renaming a row cuts it off from the alias a user has saved.
struct CRow
{
  const char* pszName;
  const char* pszAlias; // nullptr: the name
  UINT nID;
};

// clang-format off
constexpr CRow kRows[COMMAND_NAME_COUNT] = {
  {"AA", nullptr, 13047},               {"AccelSetup", nullptr, 32792},      {"AnisotropicScale", nullptr, 32788},
  {"BB", nullptr, 13048},               {"CC", nullptr, 13049},              {"Copy", nullptr, 13014},
  {"CullPlane", nullptr, 13057},        {"Dist", nullptr, 13013},            {"DistictView", nullptr, 32790},
  {"DwgIn", nullptr, 13044},            {"DxfIn", nullptr, 13012},           {"Erase", nullptr, 13016},
  {"Extend", nullptr, 32782},           {"Extrude", nullptr, 13030},         {"JJ", nullptr, 13059},
  {"Line", nullptr, 13032},             {"Move", nullptr, 13015},            {"MultiNode", nullptr, 13061},
  {"Node", nullptr, 13060},             {"Layoff", "ff", 13055},             {"OrthoView", nullptr, 13046},
  {"PerspectiveView", nullptr, 13039},  {"PieceBoundary", nullptr, 13058},   {"PLine", nullptr, 13033},
  {"Redo", nullptr, 13018},             {"Regen", nullptr, 13045},           {"Scene", nullptr, 32789},
  {"SpecialStretch", nullptr, 13053},   {"Stretch", nullptr, 13052},         {"Text", nullptr, 13036},
  {"Trangle", nullptr, 13037},          {"Undo", nullptr, 13017},            {"Zzero", "Z0", 13054},
  {"RectangleHorizontal", nullptr, 5573}, {"RectangleVertical", nullptr, 5574}, {"ObjectChecking", nullptr, 5571},
  {"VerifySmartData", nullptr, 5572},   {"SelectNext", nullptr, 5575},       {"SelectPrev", nullptr, 5576},
  {"Purge", nullptr, 5577},             {"SmartExtend", nullptr, 32793},     {"EasyFace", nullptr, 33363},
  {"SelectedLayerOff", "hh", 33364},    {"Trim", nullptr, 13043},            {"Optimize Cutback", nullptr, 13063},
  {"EdgeMode", nullptr, 33365},         {"?", nullptr, 33366},               {"GridUpdate", nullptr, 50047},
  {"JointBeam", nullptr, 50048},
};
// clang-format on

} // namespace

CAccelAliasTable MakeCommandNameTable()
{
  CAccelAliasTable table;
  // Layoff gets the alias "ff", while Line, with a null alias, gets "Line".
  for (const CRow& row : kRows)
    table.Add(row.pszName, row.pszAlias ? row.pszAlias : row.pszName, row.nID);
  return table;
}

CString CommandName(UINT nID)
{
  // Searches the rows and not a table, so changed aliases have no effect: 13055 gives "Layoff",
  // not "ff".
  for (const CRow& row : kRows)
    if (row.nID == nID)
      return CString(row.pszName);
  return CString();
}

void LoadAliases(CAccelAliasTable& table)
{
  CWinApp* pApp = AfxGetApp();
  for (int i = 0; i < table.GetSize(); ++i)
  {
    const CAccelAliasEntry& entry = table.GetAt(i);
    // The default passed is the alias the table holds now, not the one in kRows. Loading again
    // over a changed table therefore keeps the changed alias where the profile has no value; a
    // return to the defaults needs a new table.
    table.SetAlias(i, pApp->GetProfileString(ShellSettings::SECTION_ACCEL_CMN_SETUP, entry.m_strCommand,
                                             entry.m_strAlias));
  }
}

BOOL SaveAliases(const CAccelAliasTable& table)
{
  CWinApp* pApp = AfxGetApp();
  BOOL bSaved = TRUE;
  // A failed write does not end the loop, so FALSE means at least one row failed while others may
  // be stored. Aliases equal to the default are written too, and a later change of a default in
  // kRows does not show for a profile saved before.
  for (const CAccelAliasEntry& entry : table.GetEntries())
    if (!pApp->WriteProfileString(ShellSettings::SECTION_ACCEL_CMN_SETUP, entry.m_strCommand,
                                  entry.m_strAlias))
      bSaved = FALSE;
  return bSaved;
}
