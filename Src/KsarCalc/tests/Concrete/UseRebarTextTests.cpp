// The rebar text of a concrete section: bar sets, groups of two sets, the second group and the
// bar letter.
#include "Concrete/UseRebarText.h"

#include "Driver/KsarCalcStd.h"

#include <gtest/gtest.h>

namespace
{

TEST(UseRebarText, Groups)
{
  struct Case
  {
    const char* name;
    CConcBarSet first, second;
    const char* szText;
  };
  // Each set is diameter, then bars per metre: 8 bars give 1000 / 8 = 125. Equal diameters and
  // counts merge, 5 + 5 = 10 bars giving 100. A set with zero bars has no spacing and must leave
  // neither text nor comma.
  const Case cases[] = {
      {"one set", {25, 8}, {}, "D25@125"},
      {"two equal sets: half the spacing", {25, 5}, {25, 5}, "D25@100"},
      {"two different sets", {25, 8}, {22, 4}, "D25@125,D22@250"},
      {"a set without bars", {25, 0}, {}, ""},
      {"a second set without bars", {25, 8}, {22, 0}, "D25@125"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CConcBarGroup group;
    group.m_set[0] = c.first;
    group.m_set[1] = c.second;
    EXPECT_EQ(GetRebarGroupText(group, 'D'), c.szText);
  }
}

TEST(UseRebarText, SectionText)
{
  CKsarCalcStd calc;
  CConcBasic section;
  section.m_dDia = 25;
  section.m_dBarsPerM = 8;
  EXPECT_EQ(calc.GetStringUseRebar(&section, 0), "D25@125");
  // The second argument switches the bar letter from D to H and leaves the rest alone.
  EXPECT_EQ(calc.GetStringUseRebar(&section, 1), "H25@125");
  section.m_dDia2[0] = section.m_dDia2[1] = 13;
  section.m_dSpace2[0] = section.m_dSpace2[1] = 200;
  EXPECT_EQ(calc.GetStringUseRebar(&section, 0), "D25@125+D13@200");
  // The two second sets now differ in diameter, so they no longer collapse into one; a comma
  // separates sets, a plus the groups.
  section.m_dDia2[1] = 16;
  EXPECT_EQ(calc.GetStringUseRebar(&section, 0), "D25@125+D13@200,D16@200");
  EXPECT_EQ(calc.GetStringUseRebar(nullptr, 0), "");
}

} // namespace
