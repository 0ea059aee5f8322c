// The labels of the earthwork sections by index.
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include <gtest/gtest.h>

#include <utility>

// The cases sit on the edges: 0 and 25 for capitals, 26 for the first small letter, 52 for the
// last label, with −1 and 53 just outside.
TEST(EarthworkLabels, SectionLabelsByIndex)
{
  CKsarDBDrawStd std;
  const std::pair<LONG, const char*> cases[] = {{0, "A - A"}, {25, "Z - Z"}, {26, "a - a"}, {52, "# - #"},
                                                {-1, ""},     {53, ""}};
  for (const auto& [n, text] : cases)
    EXPECT_EQ(std.m_pDrawGen->GetTextEarthWorkSecNum(n), CString(text)) << n;
}
