// Tests of the symbol hatch patterns: the four named patterns with their line families, and the
// bounded spacing they get at the hatch scales the drawings pass.
#include "SymbolHatchPatterns.h"

#include "QnBaseDrawStd.h"

#include <gtest/gtest.h>

TEST(SymbolHatchPatterns, NamedPatternsWithTheirFamilies)
{
  struct Case
  {
    const char* name;
    std::vector<double> angles;
    bool dashed;
  };
  const Case cases[] = {
      {"KHAT02", {45.0}, false},
      {"KHAT03", {45.0, 135.0}, false},
      {"KHAT04", {0.0, 0.0}, true},
      {"KHAT33", {45.0, 135.0}, false},
  };
  const CSkedraHatchPatternTable& table = CQnBaseDrawStd::GetHatchPatterns();
  EXPECT_EQ(&table, &GetSymbolHatchPatterns());
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedraHatchPattern* p = table.Find(c.name);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lines.size(), c.angles.size());
    for (std::size_t i = 0; i < c.angles.size(); ++i)
    {
      EXPECT_EQ(p->lines[i].dAngle, c.angles[i]);
      EXPECT_EQ(!p->lines[i].dashes.empty(), c.dashed);
    }
  }
  EXPECT_LT(table.Find("KHAT33")->GetBaseSpacing(), table.Find("KHAT02")->GetBaseSpacing())
      << "welds hatch closer than cut steel";
  EXPECT_NE(table.Find("SOLID"), nullptr);
}

TEST(SymbolHatchPatterns, SpacingStaysBoundedAtEveryHatchScale)
{
  // A 2 m by 1.5 m boundary at dimension scale 100.
  const double width = 2000.0, height = 1500.0;
  for (const CSkedraHatchPattern& p : GetSymbolHatchPatterns().GetPatterns())
  {
    if (p.bSolid)
      continue;
    for (double scale : {5.0, 10.0, 100.0, 500.0, 1000.0, 100000.0})
    {
      CString trace;
      trace.Format("%s at %.0f", p.strName.GetString(), scale);
      SCOPED_TRACE(trace.GetString());
      const double spacing = EffectiveHatchSpacing(p, 100.0, scale, width, height);
      EXPECT_GE(spacing, width / 400.0 - 1e-9);
      EXPECT_LE(spacing, width / 3.0 + 1e-9);
    }
  }
}
