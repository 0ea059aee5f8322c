// The wildcard a wx file prompt receives: the program's filter texts read by the dialog layer's
// parser, then joined as the toolkit's "name|patterns" pairs.
#include "Dialog/FileDialogFilter.h"
#include "Host/FileDialogWildcard.h"

#include <gtest/gtest.h>

TEST(GuiFileDialogWildcard, FromTheProgramsFilterTexts)
{
  struct Case
  {
    const char* name;
    const char* filter;
    const char* wildcard;
  };
  // clang-format off
  const Case cases[] = {
    {"Korean name with a wildcard pattern", "KoMesh 파일 (*.msh)|*.msh||", "KoMesh 파일 (*.msh)|*.msh"},
    {"pattern without a wildcard gets one", "AutoCAD DWG files(*.dwg)|.dwg||", "AutoCAD DWG files(*.dwg)|*.dwg"},
    {"several entries and patterns", "Drawings|*.dxf; *.dwg|All files (*.*)|*.*||",
     "Drawings|*.dxf;*.dwg|All files (*.*)|*.*"},
    {"a name without patterns is left out", "Broken||", "*"},
    {"no filter: every file", "", "*"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuildFileDialogWildcard(ParseFileDialogFilter(c.filter)), CString(c.wildcard));
  }
}

TEST(GuiFileDialogWildcard, EntriesWithoutPatternsAreSkippedWhereverTheyAre)
{
  const std::vector<CFileDialogFilter> filters = {
      {"Empty", {}}, {"Mesh", {"*.msh"}}, {"Also empty", {}}, {"Text", {"*.txt", "*.csv"}}};
  EXPECT_EQ(BuildFileDialogWildcard(filters), CString("Mesh|*.msh|Text|*.txt;*.csv"));
}
