// The section-cut marks of the design sections and the cut lines of the earthwork sections on the
// plan, and the letters they share.
#include "Sections/SectionGeometry.h"

#include "SectionCase.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/GroundFixture.h"

#include "Site/KsarObj.h"

#include "CanvasQuery.h"
#include "DumpGolden.h"
#include "ConcSymbol.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

// The mark letters drawn, in canvas order (texts of one character).
std::vector<CString> Letters(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>();
        t && t->strText.GetLength() == 1 && (out.empty() || out.back() != t->strText))
      out.push_back(t->strText);
  return out;
}

struct CPlanMarkCase : CSectionCase
{
  // nMore further design sections with the same two sides as the drawing section.
  void AddSections(int nMore)
  {
    for (int i = 0; i < nMore; ++i)
    {
      CKsarMapSoilAnalysis* pSection = project.Site(1)->AddDesignSec();
      pSection->m_strSectionName.Format("S%d", i);
      for (LONG k = 0; k < 2; ++k)
        *pSection->GetDanmyun()->AddAnalysisSoilInfo(-1) = Side(k);
    }
  }
  CSkedra Draw(LONG nIndex)
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawMakingPlanDanmyeon(&dom, nIndex);
    return dom;
  }
};

} // namespace

TEST(SectionGeometry, SectionLetters)
{
  const struct
  {
    LONG nIndex;
    const char* letter;
  } cases[] = {{0, "A"}, {25, "Z"}, {26, "a"}, {51, "z"}, {52, "#"}, {53, ""}, {-1, ""}};
  for (const auto& k : cases)
    EXPECT_EQ(GetSectionLetter(k.nIndex), CString(k.letter)) << k.nIndex;
}

TEST(PlanCutMarks, DesignSectionsByIndex)
{
  CPlanMarkCase c;
  c.AddSections(2);
  const CSkedra all = c.Draw(-1);
  EXPECT_EQ(all.GetDroppedCount(), 0);
  ExpectDumpGolden("DrawMakingPlanDanmyeon-three-sections", all);
  EXPECT_EQ(Letters(all), (std::vector<CString>{"A", "B", "C"}));
  EXPECT_EQ(TextsEqual(all, "A-A").size(), 1u);
  EXPECT_EQ(Letters(c.Draw(2)), (std::vector<CString>{"C"}));
  // A section without sides draws nothing.
  c.project.Site(1)->AddDesignSec();
  EXPECT_EQ(c.Draw(3).GetObjCount(), 0);
}

TEST(PlanCutMarks, MarkScaleGrowsWithTheWalls)
{
  // The drawing site has four walls: the marks at twice the inherited scale, their letters twice as
  // high as those of the earthwork cut lines (drawn at the inherited scale) would be.
  CPlanMarkCase c;
  const CSkedra dom = c.Draw(0);
  const std::vector<CSkText> letters = TextsEqual(dom, "A");
  ASSERT_FALSE(letters.empty());
  CSkedra plain;
  plain.SetScaleDim(2.0 * kSectionCaseScale);
  CConcSymbol(c.std.m_pPelmoOptionStd).ArrowSection(&plain, "A", CDPoint(), 1000.0, CDPoint(0, 1), 0);
  EXPECT_DOUBLE_EQ(letters[0].dHeight, TextsEqual(plain, "A")[0].dHeight);
}

TEST(PlanCutMarks, EarthworkRangeIsClampedAndEndExclusive)
{
  CTinyProject project(1);
  AddGroundModel(project.Root());
  CKsarObj& site = *project.Site(0);
  AddExcavationWalls(site);
  const LONG n = CutEarthworkSections(site, 1.0, 49.0);
  ASSERT_GE(n, 4);
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CSkedra dom;
  dom.SetScaleDim(kSectionCaseScale);
  std.m_pDrawGen->DrawSliceLineToTogong(&dom, 0, 1, 4);
  EXPECT_EQ(Letters(dom), (std::vector<CString>{"B", "C", "D"}));
  CSkedra clamped;
  std.m_pDrawGen->DrawSliceLineToTogong(&clamped, 0, n - 1, n + 10);
  EXPECT_EQ(Letters(clamped).size(), 1u);
}
