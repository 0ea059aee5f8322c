// The struts of a level in plan on the drawing site: the wall calls with their outlines, lower-strut
// list and one leader each, the lower test, the lower struts under the outlines, the corner rule, the
// labels of the level plan and the jack end of both routines; the golden dumps and review image.
#include "PlanLevelSite.h"
#include "PlanReviewImage.h"

#include "CanvasQuery.h"
#include "PlanLines.h"
#include "DumpGolden.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "SmartEntity.h"
#include "VxManage.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace ksar::test;

namespace
{

std::vector<CKsarStrut*> Struts(CLevelSite& site)
{
  return ksar::site::MapMembers<CKsarStrut>(site.Step().m_mapStrut);
}

// The fixture's lower strut: the last one added.
CKsarStrut& LowerStrut(CLevelSite& site)
{
  return *Struts(site).back();
}

CDPoint MidInMm(const CKsarStrut& strut)
{
  return (CDPoint(strut.GetPositionStt()) + CDPoint(strut.GetPositionEnd())) * 500.0;
}

std::vector<CString> LeaderLowerTexts(const CSkedraBase& dom, const CString& upper)
{
  std::vector<CString> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    if (const CSkLeader* l = e->As<CSkLeader>(); l->strUpper == upper)
      out.push_back(l->strLower);
  return out;
}

CDPointArray Box(const CDPoint& c, double half)
{
  CDPointArray box;
  box.Add(c + CDPoint(-half, -half));
  box.Add(c + CDPoint(half, -half));
  box.Add(c + CDPoint(half, half));
  box.Add(c + CDPoint(-half, half));
  return box;
}

// The centre (mm) of the canvas's jack lines (environment 49).
CDPoint JackCentre(const CSkedraBase& dom)
{
  CDPoint sum(0.0, 0.0);
  int n = 0;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, 49))
    for (const Segment& s : SegmentsOf(Parts(*e)))
    {
      sum = sum + (s.a + s.b) * 0.5;
      ++n;
    }
  return n > 0 ? sum * (1.0 / n) : CDPoint(1e300, 1e300);
}

} // namespace

TEST(PlanStruts, EachWallCallOutlinesItsStrutsListsTheLowerOneAndLabelsOnce)
{
  CLevelSite site;
  const CStringArray walls = site.Walls();
  const CString level = site.Level();
  const CKsarStrut& lower = LowerStrut(site);
  LONG nKind0 = 0;
  int nCallsWithStruts = 0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    SCOPED_TRACE(walls[i].GetString());
    LONG nMeeting = 0, nLowerMeeting = 0;
    const CKsarDBDefault& db = *site.std.GetDBDefault();
    LONG nBeams = 0;
    for (const CKsarStrut* pStrut : Struts(site))
    {
      if (pStrut->GetKeyDataRWall1() != walls[i] && pStrut->GetKeyDataRWall2() != walls[i])
        continue;
      const LONG beams = db.GetStrut(pStrut->GetIdxDB())->m_nStrutType == 0 ? 1 : 2;
      (pStrut == &lower ? nLowerMeeting : nMeeting) += 1;
      if (pStrut != &lower)
        nBeams += beams;
    }
    CSkedra dom = CLevelSite::Canvas();
    site.Double().DrawStrut_Plane_SoilWall(&dom, walls[i], level, 1, 0);
    // Every strut of the wall leaves its outlines on each of its walls' calls.
    EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 0), nKind0 + nBeams);
    nKind0 += nBeams;
    // One leader per call, on the first strut drawn.
    EXPECT_EQ(LeaderLowerTexts(dom, "STRUT").size(), nMeeting > 0 ? 1u : 0u);
    nCallsWithStruts += nMeeting > 0 ? 1 : 0;
    // The lower strut is not drawn from the wall.
    if (nLowerMeeting > 0)
    {
      EXPECT_FALSE(HasLineNear(dom, MidInMm(lower), 200.0));
    }
    EXPECT_EQ(dom.GetDroppedCount(), 0);
  }
  // Both long walls and the side wall of the corner strut; the lower strut's outline from each long
  // wall, the strut listed once.
  EXPECT_EQ(nCallsWithStruts, 3);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 1), 2);
  const CStringArray& listed = site.Context().GetLowerStruts(level);
  ASSERT_EQ(listed.GetSize(), 1);
  EXPECT_EQ(listed[0], lower.GetKey());

  // Drawing again on another canvas without emptying the context appends the outlines once more and
  // draws every strut again; the lower strut stays listed once.
  CSkedra again = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall(&again, walls[i], level, 1, 0);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 0), 2 * nKind0);
  EXPECT_EQ(site.Context().GetLowerStruts(level).GetSize(), 1);
  site.Context() = CKsarPlanContext();
  CSkedra fresh = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall(&fresh, walls[i], level, 1, 0);
  EXPECT_EQ(PenLines(again), PenLines(fresh)) << "the same lines as on an emptied context";

  // Keys naming nothing draw and register nothing.
  site.Context() = CKsarPlanContext();
  CSkedra none = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane_SoilWall(&none, "no wall", level, 1, 0);
  site.Double().DrawStrut_Plane_SoilWall(&none, walls[0], "no level", 1, 0);
  site.Double().DrawStrut_Plane_SoilWall_Low(&none, walls[0], level, 1, 1);
  EXPECT_EQ(none.GetObjCount(), 0);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 0), 0);
}

TEST(PlanStruts, LowerWhenBothEndsLieMoreThanTheSectionDepthBelowTheLevel)
{
  const struct Case
  {
    const char* name;
    double dStt; // below the level less the depth (m)
    double dEnd;
    bool bLower;
  } cases[] = {
      {"both ends below", 0.01, 0.01, true},
      {"one end at the level", 0.01, -1.0, false},
      {"both within the depth", -0.01, -0.01, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLevelSite site;
    CKsarStrut& lower = LowerStrut(site);
    const double H = site.std.GetDBDefault()->GetStrut(lower.GetIdxDB())->GetBeam(0)->m_dH / 1000.0;
    CVector a = lower.GetPositionStt(), b = lower.GetPositionEnd();
    a.z = kDrawingSiteLevel - H - c.dStt;
    b.z = kDrawingSiteLevel - H - c.dEnd;
    dynamic_cast<CSmartEntity*>(site.project.Entities().GetEtt(lower.GetKeyEtt()))->SetPosition(a, b);
    const CStringArray walls = site.Walls();
    CSkedra dom = CLevelSite::Canvas();
    for (INT_PTR i = 0; i < walls.GetSize(); ++i)
      site.Double().DrawStrut_Plane_SoilWall(&dom, walls[i], site.Level(), 1, 0);
    EXPECT_EQ(site.Context().GetLowerStruts(site.Level()).GetSize(), c.bLower ? 1 : 0);
    EXPECT_EQ(site.Context().GetLevelOutlineCount(site.Level(), 1), c.bLower ? 2 : 0);
    EXPECT_EQ(HasLineNear(dom, MidInMm(lower), 200.0), !c.bLower);
    // Without lower struts the lower routine draws nothing.
    CSkedra low = CLevelSite::Canvas();
    for (INT_PTR i = 0; i < walls.GetSize(); ++i)
      site.Double().DrawStrut_Plane_SoilWall_Low(&low, walls[i], site.Level(), 1, 1);
    EXPECT_EQ(low.GetObjCount() > 0, c.bLower);
  }
}

TEST(PlanStruts, LowerStrutsAreCutUnderStiffenerBracingAndLevelStrutOutlines)
{
  CLevelSite site;
  const CStringArray walls = site.Walls();
  const CString level = site.Level();
  const CKsarStrut& lower = LowerStrut(site);
  CSkedra upper = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall(&upper, walls[i], level, 1, 0);
  // Boxes over the lower strut at a quarter, the middle and three quarters of it, one of kind 1,
  // 2 and 0: only the lower strut's own kind leaves it whole.
  const CDPoint S = CDPoint(lower.GetPositionStt()) * 1000.0;
  const CDPoint E = CDPoint(lower.GetPositionEnd()) * 1000.0;
  const CDPoint at[3] = {S + (E - S) * 0.25, S + (E - S) * 0.5, S + (E - S) * 0.75};
  site.Context().AddLevelOutline(level, 1, Box(at[0], 400.0));
  site.Context().AddLevelOutline(level, 2, Box(at[1], 400.0));
  site.Context().AddLevelOutline(level, 0, Box(at[2], 400.0));
  CSkedra low = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall_Low(&low, walls[i], level, 1, 1);
  EXPECT_EQ(low.GetDroppedCount(), 0);
  EXPECT_TRUE(HasLineNear(low, at[0], 200.0));
  EXPECT_FALSE(HasLineNear(low, at[1], 390.0));
  EXPECT_FALSE(HasLineNear(low, at[2], 390.0));
  // Both long walls meet the lower strut; it is drawn on the canvas once, with one leader, and another
  // canvas gets the same drawing of its own.
  EXPECT_EQ(LeaderLowerTexts(low, "STRUT").size(), 1u);
  // What repeats is the figure's own: one line across each of its two ends, drawn twice in one drawing.
  std::vector<std::int64_t> repeated;
  for (const auto& [line, count] : PenLines(low))
    if (count > 1)
    {
      EXPECT_EQ(count, 2);
      EXPECT_EQ(std::get<9>(line), std::get<7>(line)) << "across the strut";
      repeated.push_back(std::get<7>(line));
    }
  ASSERT_EQ(repeated.size(), 2u);
  EXPECT_NE(repeated[0], repeated[1]);
  CSkedra again = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall_Low(&again, walls[i], level, 1, 1);
  EXPECT_EQ(PenLines(again), PenLines(low));
}

TEST(PlanStruts, CornerStrutEndsOnTheWaleItsExtendedAxisMeetsNearest)
{
  CLevelSite site;
  const CStringArray walls = site.Walls();
  CKsarStrut* pCorner = Struts(site)[3];
  const CString wall1 = pCorner->GetKeyDataRWall1();
  ASSERT_FALSE(wall1.IsEmpty());
  ASSERT_NE(pCorner->GetKeyDataRWall2(), wall1);
  CSkedra linked = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane_SoilWall(&linked, wall1, site.Level(), 1, 0);

  // Its second end referring to the far long wall's wale, which the extended axis does not reach.
  const CKsarStrut* pAcross = Struts(site)[0];
  const CString farWale =
      pAcross->GetKeyDataRWall1() == wall1 ? pAcross->GetKeyDataWale2() : pAcross->GetKeyDataWale1();
  auto* pEtt = dynamic_cast<CSmartEntity*>(site.project.Entities().GetEtt(pCorner->GetKeyEtt()));
  pEtt->SetEttKeyRef(pEtt->GetEttKeyRefFirst(), site.Step().GetWale(farWale)->GetKeyEtt());
  ASSERT_NE(pCorner->GetKeyDataRWall2(), wall1);
  site.Context() = CKsarPlanContext();
  CSkedra relinked = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane_SoilWall(&relinked, wall1, site.Level(), 1, 0);
  EXPECT_EQ(DumpSkedra(relinked).str(), DumpSkedra(linked).str());
}

TEST(PlanStruts, LevelPlanLabelsEveryStrutAndShortensRepeatedSections)
{
  CLevelSite site;
  // The corner strut of another single type, its section named apart.
  const CKsarDBDefault& db = *site.std.GetDBDefault();
  const CString single = db.GetStrut(2)->GetBeam(0)->m_strName;
  LONG nOther = -1;
  for (LONG i = 0; i < db.GetStrutSize() && nOther < 0; ++i)
    if (i != 2 && db.GetStrut(i)->m_nStrutType == 0)
      nOther = i;
  ASSERT_GE(nOther, 0);
  db.GetStrut(nOther)->GetBeam(0)->m_strName = single + "-2";
  const CString other = db.GetStrut(nOther)->GetBeam(0)->m_strName;
  Struts(site)[3]->SetIdxDB(nOther);
  const struct Case
  {
    const char* name;
    int bCorner;
    std::vector<CString> labels;
  } cases[] = {
      // Map order: three struts at 6 m, the corner strut, the double strut (no middle pile at it, so
      // no figure and no leader), the lower strut.
      {"every strut", 0, {single, "H-D0", "H-D0", other, single}},
      {"corner struts left out", 1, {single, "H-D0", "H-D0", "H-D0"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom = CLevelSite::Canvas();
    site.Double().DrawStrut_Plane(&dom, site.Level(), CString(), 1, c.bCorner, 0);
    EXPECT_EQ(LeaderLowerTexts(dom, "STRUT"), c.labels);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
  }
  // One strut by its key (not the level's first): its own name; a key naming nothing, nothing.
  CSkedra one = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane(&one, site.Level(), Struts(site)[1]->GetKey(), 1, 0, 0);
  EXPECT_EQ(LeaderLowerTexts(one, "STRUT"), std::vector<CString>{single});
  CSkedra none = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane(&none, site.Level(), "no strut", 1, 0, 0);
  site.Double().DrawStrut_Plane(&none, "no level", CString(), 1, 0, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
  // A strut out of use is left out.
  Struts(site)[1]->SetUse(0);
  CSkedra unused = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane(&unused, site.Level(), Struts(site)[1]->GetKey(), 1, 0, 0);
  EXPECT_EQ(unused.GetObjCount(), 0);
}

TEST(PlanStruts, BothRoutinesPutTheJackAtTheStrutsOwnJackEnd)
{
  for (const int nJack : {0, 1})
  {
    SCOPED_TRACE(nJack);
    CLevelSite site;
    CKsarStrut& strut = *Struts(site)[0];
    strut.SetPosJack(nJack);
    const CDPoint S = CDPoint(strut.GetPositionStt()) * 1000.0;
    const CDPoint E = CDPoint(strut.GetPositionEnd()) * 1000.0;
    // The wall call draws the wall's other struts too: only the jack lines near this strut's axis.
    CSkedra wall = CLevelSite::Canvas();
    site.Double().DrawStrut_Plane_SoilWall(&wall, strut.GetKeyDataRWall1(), site.Level(), 0, 0);
    CSkedra level = CLevelSite::Canvas();
    site.Double().DrawStrut_Plane(&level, site.Level(), strut.GetKey(), 0, 0, 0);
    CDPoint sum(0.0, 0.0);
    int n = 0;
    const CDPoint u = (E - S).GetUnitVector();
    for (const CSkedraEntity* e : EntitiesOfEnv(wall, 49))
      for (const Segment& s : SegmentsOf(Parts(*e)))
      {
        const CDPoint r = (s.a + s.b) * 0.5 - S;
        if (std::fabs(r.x * u.y - r.y * u.x) < 1000.0)
        {
          sum = sum + (s.a + s.b) * 0.5;
          ++n;
        }
      }
    ASSERT_GT(n, 0);
    const CDPoint jackWall = sum * (1.0 / n);
    const CDPoint jackLevel = JackCentre(level);
    const bool bWallAtStart = (jackWall - S).GetLength() < (jackWall - E).GetLength();
    const bool bLevelAtStart = (jackLevel - S).GetLength() < (jackLevel - E).GetLength();
    EXPECT_EQ(bWallAtStart, bLevelAtStart);
    EXPECT_EQ(bWallAtStart, nJack == 0);
  }
}

// The struts of the level with the walls and wales in the order of the support-level plan: the
// golden dumps of the wall calls with the lower struts, and of the level plan; the review image.
TEST(PlanStruts, StrutPlansMatchTheirDumpsAndRender)
{
  CLevelSite site;
  const CStringArray walls = site.Walls();
  const CString level = site.Level();
  CSkedra dom = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    site.Wall().DrawSoilWall_Plane(&dom, walls[i], level, 0, CKsarDrawSoilWall::kCutNone);
    site.Wall().DrawSoilWale_Plane(&dom, walls[i], level, 1, 0);
    site.Double().DrawStrut_Plane_SoilWall(&dom, walls[i], level, 1, 0);
    site.Double().DrawStrut_Plane_SoilWall_Low(&dom, walls[i], level, 1, 1);
  }
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall_Low(&dom, walls[i], level, 1, 1);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  ExpectDumpGolden("DrawStrut_Plane_SoilWall-level", dom);
  ExpectPlanReviewImage(dom, "plan-struts", 0.005);

  CSkedra plan = CLevelSite::Canvas();
  site.Double().DrawStrut_Plane(&plan, level, CString(), 1, 0, 0);
  EXPECT_EQ(plan.GetDroppedCount(), 0);
  ExpectDumpGolden("DrawStrut_Plane-level", plan);
  ExpectPlanReviewImage(plan, "plan-struts-level", 0.002);
}
