// The stiffeners and horizontal bracing of a level in plan on the drawing site: upper and lower by the
// level's queries with the stored flags untouched, outlines and lower lists, coincident ends, a
// section without figure, the leaders, the vertical stiffeners and the order of the lower routines.
#include "PlanLevelSite.h"
#include "PlanReviewImage.h"

#include "CanvasQuery.h"
#include "Entry/MemberLayers.h"
#include "PlanLines.h"
#include "DumpGolden.h"

#include "ProgramSettingMng.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "SmartEntity.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "VxManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

std::vector<CKsarHStiffner*> HStiffs(CLevelSite& site)
{
  return ksar::site::MapMembers<CKsarHStiffner>(site.Step().m_mapHStiffner);
}

std::vector<CKsarStrutBracing*> Bracings(CLevelSite& site)
{
  return ksar::site::MapMembers<CKsarStrutBracing>(site.Step().m_mapHBracing);
}

CSmartEntity& Ett(CLevelSite& site, const CKsarSmartData& member)
{
  return *dynamic_cast<CSmartEntity*>(site.project.Entities().GetEtt(member.GetKeyEtt()));
}

std::vector<CString> LeaderUppers(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    out.push_back(e->As<CSkLeader>()->strUpper);
  return out;
}

// The line segments of the canvas, leaders left out.
std::vector<Segment> MemberLines(const CSkedraBase& dom)
{
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (e.GetKind() != ESkedraKind::Leader)
    {
      const std::vector<CSkedraEntity> p = Parts(e);
      parts.insert(parts.end(), p.begin(), p.end());
    }
  return SegmentsOf(parts);
}

CDPoint PlanMm(const CVector& v)
{
  return CDPoint(v.x * 1000.0, v.y * 1000.0);
}

} // namespace

TEST(PlanStiffeners, UpperAndLowerByTheQueryTheStoredFlagsUntouched)
{
  CLevelSite site;
  const CString level = site.Level();
  // A third stiffener on top of the struts, at the middle of their length.
  std::vector<CKsarHStiffner*> stiffs = HStiffs(site);
  {
    const CVector a = Ett(site, *stiffs[0]).GetPositionStt();
    const CVector b = Ett(site, *stiffs[0]).GetPositionEnd();
    const CVector c = Ett(site, *stiffs[1]).GetPositionStt();
    const CVector d = Ett(site, *stiffs[1]).GetPositionEnd();
    site.project.AddBeam(site.Step().AddDataHStiffner(CString(), "G"),
                         CVector((a.x + c.x) / 2, (a.y + c.y) / 2, a.z),
                         CVector((b.x + d.x) / 2, (b.y + d.y) / 2, b.z));
  }
  stiffs = HStiffs(site);
  ASSERT_EQ(stiffs.size(), 3u);
  // Stored flags opposite to what the struts say: the plan follows the query.
  std::vector<BOOL> stored;
  for (CKsarHStiffner* p : stiffs)
  {
    p->SetBottomAtStrut(!site.Step().GetHStiffPositionFlag(p->GetKey()));
    stored.push_back(p->IsBottomAtStrut());
  }
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane(&dom, level, CString(), 1, 0);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 2), 2);
  const CStringArray& lower = site.Context().GetLowerHStiffs(level);
  ASSERT_EQ(lower.GetSize(), 1);
  EXPECT_EQ(lower[0], stiffs[1]->GetKey());
  for (std::size_t i = 0; i < stiffs.size(); ++i)
    EXPECT_EQ(stiffs[i]->IsBottomAtStrut(), stored[i]);
  // The lower one is not drawn by the upper routine; the first stiffener is labelled.
  const CDPoint mid1 =
      (PlanMm(Ett(site, *stiffs[1]).GetPositionStt()) + PlanMm(Ett(site, *stiffs[1]).GetPositionEnd())) * 0.5;
  EXPECT_FALSE(HasLineNear(MemberLines(dom), mid1, 100.0));
  EXPECT_EQ(LeaderUppers(dom), std::vector<CString>{stiffs[0]->GetStrType()});
  EXPECT_FALSE(TextsEqual(dom, stiffs[0]->GetDBMatBeam()->m_strName).empty());

  // Again without emptying: the outlines double, the lower list is rewritten.
  CSkedra again = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane(&again, level, CString(), 1, 0);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 2), 4);
  EXPECT_EQ(site.Context().GetLowerHStiffs(level).GetSize(), 1);

  // The lower one under the struts' and stiffeners' outlines: gone where a strut or an upper stiffener
  // crosses it, there between.
  const CStringArray walls = site.Walls();
  CSkedra struts = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall(&struts, walls[i], level, 1, 0);
  CSkedra low = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane_Low(&low, level, CString(), 1, 0);
  EXPECT_EQ(low.GetDroppedCount(), 0);
  const std::vector<Segment> lines = MemberLines(low);
  const CKsarStrut& strut = *ksar::site::MapMembers<CKsarStrut>(site.Step().m_mapStrut)[1];
  const CDPoint S = PlanMm(strut.GetPositionStt()), E = PlanMm(strut.GetPositionEnd());
  const CDPoint P = PlanMm(Ett(site, *stiffs[1]).GetPositionStt()),
                Q = PlanMm(Ett(site, *stiffs[1]).GetPositionEnd());
  // Where the middle strut crosses the lower stiffener, and a metre before it.
  CDPoint x = S + (E - S) * 0.65;
  EXPECT_FALSE(HasLineNear(lines, x, 100.0));
  EXPECT_TRUE(HasLineNear(lines, x + (Q - P).GetUnitVector() * 1000.0, 200.0));
  EXPECT_EQ(LeaderUppers(low).size(), 0u) << "the level's first stiffener is an upper one";
}

TEST(PlanStiffeners, CoincidentEndsAndSectionsWithoutFigure)
{
  CLevelSite site;
  const CString level = site.Level();
  CKsarHStiffner& first = *HStiffs(site)[0];
  const CVector a = Ett(site, first).GetPositionStt();
  const CVector b = Ett(site, first).GetPositionEnd();
  Ett(site, first).SetPosition(a, a);
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane(&dom, level, first.GetKey(), 1, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 2), 0);
  EXPECT_EQ(site.Context().GetLowerHStiffs(level).GetSize(), 0);

  // An I section: outlined and labelled, no member lines.
  Ett(site, first).SetPosition(a, b);
  CDBMatBeam& section = *first.GetDBMatBeam();
  const LONG nType = section.m_nType;
  section.m_nType = 1;
  CSkedra hidden = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane(&hidden, level, CString(), 1, 0);
  section.m_nType = nType;
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 2), 1);
  EXPECT_TRUE(MemberLines(hidden).empty());
  EXPECT_EQ(LeaderUppers(hidden).size(), 1u);
  // What lies under it is cut away.
  CSkedra under = CLevelSite::Canvas();
  const CDPoint m = (PlanMm(a) + PlanMm(b)) * 0.5;
  under.LineTo(m.x - 2000.0, m.y - 2000.0, m.x + 2000.0, m.y + 2000.0);
  site.Context().TrimByOutlines(&under, level, {2});
  EXPECT_FALSE(HasLineNear(MemberLines(under), m, 50.0));
}

TEST(PlanStiffeners, VerticalStiffenersLabelTheFirstOfEverySix)
{
  CLevelSite site;
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DrawVStiffner_Plane(&dom, site.Level(), CString(), 1, 0);
  EXPECT_EQ(LeaderUppers(dom), (std::vector<CString>{"수직보강재", "수직보강재"}));
  EXPECT_GT(EntitiesOfEnv(dom, 48).size(), 0u);
  CSkedra off = CLevelSite::Canvas();
  site.Double().DrawVStiffner_Plane(&off, site.Level(), CString(), 0, 0);
  EXPECT_TRUE(LeaderUppers(off).empty());
  CSkedra none = CLevelSite::Canvas();
  site.Double().DrawVStiffner_Plane(&none, "no level", CString(), 1, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(PlanBracing, TheLevelsFirstBracingIsLabelledWhereItIsDrawn)
{
  const struct Case
  {
    const char* name;
    double dz; // moves the first bracing (m)
    int bUse;
    std::size_t nUpper;
    std::size_t nLower;
  } cases[] = {
      {"first bracing on top", 0.0, 1, 1, 0},
      {"first bracing below", -0.6, 1, 0, 1},
      {"first bracing switched off", 0.0, 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLevelSite site;
    const CString level = site.Level();
    CKsarStrutBracing& first = *Bracings(site)[0];
    CSmartEntity& ett = Ett(site, first);
    CVector a = ett.GetPositionStt(), b = ett.GetPositionEnd();
    a.z += c.dz;
    b.z += c.dz;
    ett.SetPosition(a, b);
    first.SetUse(c.bUse);
    CSkedra upper = CLevelSite::Canvas();
    site.Double().DrawHBracing_Plane(&upper, level, CString(), 1);
    CSkedra lower = CLevelSite::Canvas();
    site.Double().DrawHBracing_Plane_Low(&lower, level, CString(), 1);
    EXPECT_EQ(LeaderUppers(upper).size(), c.nUpper);
    EXPECT_EQ(LeaderUppers(lower).size(), c.nLower);
    EXPECT_GT(EntitiesOfEnv(lower, 34).size(), 0u);
  }
}

// The level's two bracings (angles of leg 90): the first on top is drawn as its closed strip, four
// lines on the upper bracing's layer, the second below the struts on the lower bracing's layer, none
// on the main-line layer; the first moved below the struts joins the second and the upper layer stays
// empty.
TEST(PlanBracing, TheUpperBracingIsOnItsOwnLayerTheLowerOnTheLowerBracingLayer)
{
  for (const double dz : {0.0, -0.6})
  {
    SCOPED_TRACE(dz);
    CLevelSite site;
    const CString level = site.Level();
    ASSERT_EQ(Bracings(site).size(), 2u);
    CKsarStrutBracing& first = *Bracings(site)[0];
    CSmartEntity& ett = Ett(site, first);
    CVector a = ett.GetPositionStt(), b = ett.GetPositionEnd();
    a.z += dz;
    b.z += dz;
    ett.SetPosition(a, b);
    CSkedra dom = CLevelSite::Canvas();
    site.Double().DrawHBracing_Plane(&dom, level, CString(), 1);
    site.Double().DrawHBracing_Plane_Low(&dom, level, CString(), 1);
    const bool bUpper = dz == 0.0;
    EXPECT_EQ(EntitiesOfEnv(dom, KsarDraw::kEnvUpperBracing).size(), bUpper ? 4u : 0u);
    EXPECT_EQ(EntitiesOfEnv(dom, 58).size(), 0u);
    EXPECT_FALSE(EntitiesOfEnv(dom, 34).empty());
  }
}

TEST(PlanBracing, ZeroLengthOutlinedAndTheLowerBracingSpendsTheLowerStiffeners)
{
  CLevelSite site;
  const CString level = site.Level();
  CKsarStrutBracing& first = *Bracings(site)[0];
  const CVector a = Ett(site, first).GetPositionStt();
  Ett(site, first).SetPosition(a, a);
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DrawHBracing_Plane(&dom, level, CString(), 1);
  EXPECT_EQ(site.Context().GetLevelOutlineCount(level, 3), 1);
  EXPECT_GT(EntitiesOfEnv(dom, KsarDraw::kEnvUpperBracing).size(), 0u);
  EXPECT_EQ(site.Context().GetLowerHBracings(level).GetSize(), 1);

  // Stiffeners, bracing, then the lower bracing before the lower stiffeners: none of these is drawn.
  CSkedra stiff = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane(&stiff, level, CString(), 1, 0);
  ASSERT_EQ(site.Context().GetLowerHStiffs(level).GetSize(), 1);
  CSkedra low = CLevelSite::Canvas();
  site.Double().DrawHBracing_Plane_Low(&low, level, CString(), 1);
  EXPECT_EQ(site.Context().GetLowerHStiffs(level).GetSize(), 0);
  CSkedra lowStiff = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane_Low(&lowStiff, level, CString(), 1, 0);
  EXPECT_EQ(lowStiff.GetObjCount(), 0);

  // Levels naming nothing draw nothing.
  CSkedra none = CLevelSite::Canvas();
  site.Double().DrawHBracing_Plane(&none, "no level", CString(), 1);
  site.Double().DrawStiffner_Plane(&none, "no level", CString(), 1, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

// The stiffeners and bracing of the level, upper then lower after the struts: the golden dump and
// the review image.
TEST(PlanStiffeners, StiffenersAndBracingMatchTheirDump)
{
  CLevelSite site;
  const CString level = site.Level();
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DrawStiffner_Plane(&dom, level, CString(), 1, 0);
  site.Double().DrawHBracing_Plane(&dom, level, CString(), 1);
  const CStringArray walls = site.Walls();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Double().DrawStrut_Plane_SoilWall(&dom, walls[i], level, 1, 0);
  site.Double().DrawStiffner_Plane_Low(&dom, level, CString(), 1, 0);
  site.Double().DrawHBracing_Plane_Low(&dom, level, CString(), 1);
  site.Double().DrawVStiffner_Plane(&dom, level, CString(), 1, 0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  ExpectDumpGolden("DrawStiffner_Plane-level", dom);
  ExpectPlanReviewImage(dom, "plan-stiffeners", 0.005);
}

TEST(PlanStiffeners, DimStiffnerGivesEachStiffenerOfTheGroupItsLength)
{
  CLevelSite site;
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DimStiffner_Plane(&dom, 0, CString());
  std::vector<CString> texts;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Chain))
  {
    const CSkChain& chain = *e->As<CSkChain>();
    ASSERT_EQ(chain.steps.size(), 1u);
    EXPECT_EQ(chain.nRow, -1);
    texts.push_back(chain.steps.front().strUpper);
  }
  std::vector<CString> expected;
  for (const CKsarHStiffner* pStiff : HStiffs(site))
    expected.push_back(CProgramSettingMng::Comma(site.Step().GetLenHStiffner(pStiff->GetKey()) * 1000.0));
  std::sort(texts.begin(), texts.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(texts, expected);

  // A group that names no stiffener and a level index past the list draw nothing.
  CSkedra none = CLevelSite::Canvas();
  site.Double().DimStiffner_Plane(&none, 0, "no group");
  site.Double().DimStiffner_Plane(&none, 9, CString());
  EXPECT_TRUE(AllParts(none).empty());
}
