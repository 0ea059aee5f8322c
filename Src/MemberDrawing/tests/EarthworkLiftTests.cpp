// The excavation lifts of an earthwork section: the lift lines below the existing ground by the
// site's quantity basis, written at both ends, and the lines cut to each pair of facing walls.
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/TinyProject.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ksar::test;

namespace
{

struct CLift
{
  double y;
  CString strText;
  bool operator==(const CLift&) const = default;
};

// The lift lines (their level) with the texts at their two ends, top down.
std::vector<CLift> LiftsOf(const CSkedraBase& dom, double cx, double h)
{
  std::vector<CLift> out;
  for (const Segment& s : SegmentsOf(AllParts(dom)))
  {
    if (std::fabs(std::min(s.a.x, s.b.x) - (cx - h)) > 1e-6 ||
        std::fabs(std::max(s.a.x, s.b.x) - (cx + h)) > 1e-6)
      continue;
    std::vector<CString> texts;
    for (const CSkedraEntity& e : AllParts(dom))
      if (const CSkText* t = e.As<CSkText>();
          t && std::fabs(t->p.y - s.a.y) < 1e-6 &&
          (std::fabs(t->p.x - (cx - h)) < 1e-6 || std::fabs(t->p.x - (cx + h)) < 1e-6))
        texts.push_back(t->strText);
    out.push_back({s.a.y, texts.size() == 2 && texts[0] == texts[1] ? texts[0] : CString("?")});
  }
  std::sort(out.begin(), out.end(), [](const CLift& a, const CLift& b) { return a.y > b.y; });
  return out;
}

} // namespace

TEST(EarthworkLifts, LiftLinesFollowTheQuantityBasis)
{
  CTinyProject project(1);
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CKsarObj& site = *project.Site(0);
  struct Case
  {
    const char* name;
    double dDepth; // mm of the bottom below the ground at 0
    LONG nBasis;   // 0 "일반수량", 1 "실적수량"
    std::vector<CLift> expected;
  };
  const Case cases[] = {
      {"9.5 m, actual quantities", 9500, 1, {{-4000, "4M"}, {-6000, "2M"}, {-8000, "2M"}}},
      {"9.5 m, ordinary quantities", 9500, 0, {{-4000, "4M"}}},
      {"exactly 8 m: no line on the bottom", 8000, 1, {{-4000, "4M"}, {-6000, "2M"}}},
      {"below 4 m", 3900, 1, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    site.GetPtrTmpOptBMData()->m_nTypeTogongCalc = c.nBasis;
    const CTwinVectorArray upper = LevelLine(0, 10000, 0);
    const CTwinVectorArray lower = LevelLine(0, 10000, -c.dDepth);
    CSkedra dom;
    dom.SetScaleDim(50.0);
    std.m_pDrawGen->DrawClacTypeEarthWork(&dom, &site, &upper, &lower);
    EXPECT_EQ(LiftsOf(dom, 5000.0, 30.0 * 50.0), c.expected);
    EXPECT_EQ(dom.GetObjCount(), static_cast<int>(3 * c.expected.size()));
  }
  CSkedra none;
  const CTwinVectorArray line = LevelLine(0, 10000, 0), empty;
  std.m_pDrawGen->DrawClacTypeEarthWork(&none, &site, &line, &empty);
  std.m_pDrawGen->DrawClacTypeEarthWork(&none, nullptr, &line, &line);
  std.m_pDrawGen->DrawClacTypeEarthWork(&none, &site, nullptr, &line);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(EarthworkLifts, ThreeWallsGiveTheLiftsOfTheirOnePair)
{
  CTinyProject project(1);
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CKsarObj& site = *project.Site(0);
  site.GetPtrTmpOptBMData()->m_nTypeTogongCalc = 1;
  CKsarTogongDanmyun* pSection = AddLayeredCutSection(site, 0);
  AddWallSide(*pSection, "W3", 12000.0);
  // The ground reaches beyond the pair: the lines are cut to it, so the marks centre on the pit.
  *pSection->GetTvArrGroundInfo(4) = LevelLine(-3000, 15000, 0);
  *pSection->GetTvArrGroundInfo(5) = LevelLine(-3000, 15000, -5000);
  CSkedra dom;
  dom.SetScaleDim(50.0);
  std.m_pDrawGen->DrawClacTypeEarthWork(&dom, 0, pSection->GetKeyDataEarthWork());
  EXPECT_EQ(LiftsOf(dom, 5000.0, 1500.0), (std::vector<CLift>{{-4000, "4M"}}));
  EXPECT_EQ(dom.GetObjCount(), 3);
}
