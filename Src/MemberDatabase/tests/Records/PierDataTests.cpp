// Tests of the pier quick-calculation defaults: the sections and sides made by each mode and the
// added sections.
#include "Records/Pier/ImSiCalcData.h"

#include <gtest/gtest.h>

// Checks the sections a pier gets by default, which come from two places: SetDefaultCalc replaces
// the whole list with a built-in set chosen by its mode, and AddCalcDefault appends one section
// with general values. Each section holds a left and a right side, and its active flags tell which
// of them are in use. The tests set the pier's name first, since added sections take their names
// from it.
TEST(PierData, DefaultsOfModeOne)
{
  CImSiCalcDataDan01 pier;
  pier.m_strName = "교각3";
  // Six sections exist before the defaults are set, so a count of four shows that the old ones are
  // dropped.
  for (int i = 0; i < 6; ++i)
    pier.AddCalcDefault();
  pier.SetDefaultCalc(1);
  ASSERT_EQ(pier.GetCalcSize(), 4);
  struct Case
  {
    const char* name;
    const char* support;
    bool left, right;
  };
  const Case cases[] = {{"교각1-1", "양면지보-D1", true, true},
                        {"교각1-2", "측면파일-23번↔측면파일-81번", false, true},
                        {"교각1-3", "일면지보-O1", true, false},
                        {"교각1-4", "측면파일-36번", true, false}};
  for (LONG i = 0; i < 4; ++i)
  {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const CImSiCalcDataDan02& s = *pier.GetCalc(i);
    EXPECT_EQ(s.m_strName, c.name);
    EXPECT_EQ(s.m_strSupport, c.support);
    EXPECT_EQ(s.m_dDim[0], 10.0);
    EXPECT_EQ(s.m_dDim[2], 10.0);
    EXPECT_EQ(s.m_bFlagC, 1);
    EXPECT_EQ(s.m_bLeftActive, c.left ? 1 : 0);
    EXPECT_EQ(s.m_bRightActive, c.right ? 1 : 0);
    // The contents of a side are compared only where it is active; its name is the section's name
    // with a suffix for left or right.
    if (c.left)
    {
      EXPECT_EQ(s.m_pLeft->m_strName, CString(c.name) + "-좌");
      EXPECT_EQ(s.m_pLeft->m_dValue1, 1500.0);
      ASSERT_EQ(s.m_pLeft->m_arrLevel1.GetSize(), 5);
      EXPECT_EQ(s.m_pLeft->m_arrLevel1[4], 12000.0);
      EXPECT_EQ(s.m_pLeft->m_arrLevel2[0], 1500.0);
    }
    if (c.right)
    {
      EXPECT_EQ(s.m_pRight->m_strName, CString(c.name) + "-우");
    }
  }
}

TEST(PierData, OtherModesAndAddedSections)
{
  CImSiCalcDataDan01 pier;
  pier.m_strName = "교각2";
  pier.SetDefaultCalc(0);
  ASSERT_EQ(pier.GetCalcSize(), 1);
  const CImSiCalcDataDan02& only = *pier.GetCalc(0);
  // The built-in name does not follow the pier, which is called 교각2 here.
  EXPECT_EQ(only.m_strName, "교각1");
  EXPECT_EQ(only.m_bLeftActive, 1);
  EXPECT_EQ(only.m_bRightActive, 1);
  pier.AddCalcDefault();
  ASSERT_EQ(pier.GetCalcSize(), 2);
  const CImSiCalcDataDan02& added = *pier.GetCalc(1);
  // An added section is named after the pier and its place in the list, so the second one in 교각2
  // is 교각2-2.
  EXPECT_EQ(added.m_strName, "교각2-2");
  EXPECT_EQ(added.m_dDim[0], 40.0);
  EXPECT_EQ(added.m_dDim[2], 30.0);
  EXPECT_EQ(added.m_bLeftUse, 1);
  EXPECT_EQ(added.m_bLeftEnable, 0);
  EXPECT_EQ(added.m_bFlagC, 0);
  // A new elastic data set holds its built-in lists.
  EXPECT_EQ(added.m_pLeft->m_arrDepth.GetSize(), 4);
  EXPECT_EQ(added.m_pLeft->m_arrCount[3], 7.0);
  EXPECT_EQ(added.m_pLeft->m_strGrade, "73/B");
  CImSiCalcDataDan03 values;
  EXPECT_EQ(values.m_dValue[0], 270.0);
}
