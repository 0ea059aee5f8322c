// The buried utilities of the cross section, on the fixture's drawing section.
#include "DrawingPurity.h"
#include "SectionCase.h"

#include "Section/KsarDanmyunRecords.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// Each test, or each row of a case table, builds its own instance, so utilities added for one
// drawing never show up in the next. Add turns section millimetres into the metres of the stored
// points, and Draw runs the utility pass alone on a new canvas.
struct CUtilityCase : CSectionCase
{
  // A utility through the points (section x, level; mm), laid out from the section's origin.
  CKsarDanmyunUtility* Add(std::initializer_list<CDPoint> points, int bBound = 0)
  {
    CKsarDanmyunUtility* pUtility = Danmyun().AddDamyunUtility(-1);
    CVectorArray v;
    // Section x runs along the world x axis here and level along z, so {5000, -500} becomes the
    // origin plus (5, 0, -0.5) m.
    for (const CDPoint& p : points)
      v.Add(Danmyun().m_vOrigin + CVector(p.x / 1000.0, 0.0, 0.0) + CVector(0.0, 0.0, p.y / 1000.0));
    pUtility->SetVectorArray(v);
    pUtility->SetBoudary(bBound);
    return pUtility;
  }
  CSkedra Draw()
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawCrossSection_Utility(&dom, 1, section.nDesignSec);
    return dom;
  }
};

size_t CountOf(const CSkedraBase& dom, ESkedraKind kind)
{
  return EntitiesOfKind(dom, kind).size();
}

} // namespace

TEST(CrossSectionUtilities, PipesPairTheirPointsOnACopy)
{
  CUtilityCase c;
  // Taken in stored order the pairs would be 1000–5000 and 1100–5100, both 4000 long. The expected
  // length of 100 therefore shows that neighbours by x were paired.
  const CKsarDanmyunUtility* pPipe = c.Add({{1000, 0}, {5000, 0}, {1100, 0}, {5100, 0}, {9000, 0}});
  CVectorArray before;
  pPipe->GetVectorArray(before);
  CSkedra dom;
  ExpectDrawingLeavesDataUnchanged(c.project, [&] { dom = c.Draw(); });
  // 1000–1100 and 5000–5100; 9000 is left over.
  const std::vector<const CSkedraEntity*> lines = EntitiesOfKind(dom, ESkedraKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(std::fabs(lines[0]->As<CSkLine>()->p2.x - lines[0]->As<CSkLine>()->p1.x), 100.0, 1e-6);
  EXPECT_NEAR(std::fabs(lines[1]->As<CSkLine>()->p2.x - lines[1]->As<CSkLine>()->p1.x), 100.0, 1e-6);
  EXPECT_EQ(EntitiesOfEnv(dom, 51).size(), 2u);
  CVectorArray after;
  pPipe->GetVectorArray(after);
  // Index 1 holds the point at 5000. Sorting the stored array in place would put 1100 there, which
  // this comparison would catch.
  EXPECT_EQ(after.GetAt(1), before.GetAt(1));
}

TEST(CrossSectionUtilities, OutlinesAndSharedEndsAreHatched)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<std::vector<CDPoint>, int>> utilities;
    size_t nLines, nHatches;
  };
  // An outline of n points gives n - 1 lines, and closing it adds one hatch. Of two separate lines
  // that meet at (1000, -1000), each gets a hatch, hence two.
  const Case cases[] = {
      {"an open outline of three points", {{{{0, 0}, {1000, 0}, {1000, -1000}}, 1}}, 2, 0},
      {"a closed rectangle of five points",
       {{{{0, 0}, {1000, 0}, {1000, -1000}, {0, -1000}, {0, 0}}, 1}},
       4,
       1},
      {"two lines sharing an end hatch each other",
       {{{{0, 0}, {1000, -1000}}, 0}, {{{1000, -1000}, {3000, -500}}, 0}},
       2,
       2},
      {"two lines apart", {{{{0, 0}, {0, -1000}}, 0}, {{{500, -1000}, {2000, -1000}}, 0}}, 2, 0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CUtilityCase c;
    for (const auto& [points, bBound] : k.utilities)
    {
      // Add takes an initializer list, which a vector from the table cannot become, so the same
      // conversion to metres is repeated here.
      CKsarDanmyunUtility* pUtility = c.Danmyun().AddDamyunUtility(-1);
      CVectorArray v;
      for (const CDPoint& p : points)
        v.Add(c.Danmyun().m_vOrigin + CVector(p.x / 1000.0, 0.0, p.y / 1000.0));
      pUtility->SetVectorArray(v);
      pUtility->SetBoudary(bBound);
    }
    const CSkedra dom = c.Draw();
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    EXPECT_EQ(CountOf(dom, ESkedraKind::Line), k.nLines);
    EXPECT_EQ(CountOf(dom, ESkedraKind::Hatch), k.nHatches);
  }
}

TEST(CrossSectionUtilities, DrawnByTheSectionOnlyWhenItShowsThem)
{
  for (int bShow : {1, 0})
  {
    CUtilityCase c;
    c.Add({{1000, 0}, {2000, 0}});
    c.Danmyun().SetDrawUtility(bShow);
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    c.std.m_pDrawGen->DrawCrossSection(&dom, 1, c.section.nDesignSec);
    // The whole section is drawn this time, so only environment 51 is looked at. With the flag off
    // it must be empty, which also means that no other part of the section may draw in it.
    EXPECT_EQ(EntitiesOfEnv(dom, 51).empty(), bShow == 0) << bShow;
  }
}
