// The horizontal and vertical stiffeners of the cross section, on the fixture's drawing section, and
// the one leader per level they share with the middle-pile stiffeners.
#include "Sections/LevelLabels.h"

#include "DrawingPurity.h"
#include "SectionCase.h"

#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "SmartEntity.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "CanvasQuery.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

struct CStiffenerCase : CSectionCase
{
  CKsarObj& Site() { return *project.Site(1); }
  CKsarSppStep& Level() { return *Site().GetDataSppStep(LONG{0}); }
  // A horizontal stiffener of the first type with its 3-D beam, at section point pos.
  CKsarHStiffner* AddH(const CDPoint& pos, LONG nCardinal = 5, CKsarSppStep* pStep = nullptr)
  {
    CKsarSppStep& step = pStep ? *pStep : Level();
    CKsarHStiffner* pStiff = step.AddDataHStiffner(CString(), CString());
    CSmartEntity* pEtt = project.AddBeam(pStiff, CVector(0, 0, 5), CVector(0, 10, 5));
    pEtt->SetCardinalPoint(nCardinal);
    Stand(6, *pStiff, step)->SetPos(pos);
    return pStiff;
  }
  CKsarDanmyunStand* AddV(const CDPoint& a, const CDPoint& b)
  {
    CKsarVStiffner* pStiff = Level().AddDataVStiffner();
    CKsarDanmyunStand* pStand = Stand(8, *pStiff, Level());
    pStand->SetPointStt(a);
    pStand->SetPointEnd(b);
    return pStand;
  }
  CKsarDanmyunStand* Stand(LONG nType, const CKsarSmartData& member, const CKsarSppStep& step)
  {
    CKsarDanmyunStand* pStand = Danmyun().AddDanmyunStand(-1);
    pStand->SetType(nType);
    pStand->SetKey(member.GetKey());
    pStand->SetStepKey(step.GetKey());
    return pStand;
  }
  CSkedra DrawH()
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawCrossSection_HStiff(&dom, 1, section.nDesignSec);
    return dom;
  }
  CSkedra DrawV()
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawCrossSection_VStiff(&dom, 1, section.nDesignSec);
    return dom;
  }
};

std::vector<const CSkLeader*> LeadersOf(const CSkedraBase& dom, const char* title)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    if (e->As<CSkLeader>()->strUpper == CString(title))
      out.push_back(e->As<CSkLeader>());
  return out;
}

} // namespace

TEST(LevelLabels, OneLabelPerLevelAtItsMiddleMember)
{
  const std::vector<CLevelMark> marks = {
      {{500, 0}, 2, "a"}, {{100, 0}, 1, "b"}, {{300, 0}, 2, "c"}, {{900, 0}, 1, "d"}, {{700, 0}, 1, "e"},
  };
  const std::vector<CLevelLabel> labels = LevelLabels(marks);
  ASSERT_EQ(labels.size(), 2u);
  // Level 1: three members, the middle by x; the last recorded name.
  EXPECT_EQ(labels[0].point.x, 700.0);
  EXPECT_EQ(labels[0].strName, CString("e"));
  EXPECT_EQ(labels[0].nCount, 3u);
  // Level 2: two members, the larger x.
  EXPECT_EQ(labels[1].point.x, 500.0);
  EXPECT_EQ(labels[1].strName, CString("c"));
}

TEST(CrossSectionStiffeners, HorizontalStiffenerSitsByItsCardinalPoint)
{
  struct Case
  {
    const char* name;
    LONG nCardinal;
    double dSign;
  };
  for (const Case& k : {Case{"cardinal point 2 above", 2, 1.0}, Case{"any other below", 5, -1.0}})
  {
    SCOPED_TRACE(k.name);
    CStiffenerCase c;
    const CKsarHStiffner* pStiff = c.AddH({6000, 4000}, k.nCardinal);
    const CDBMatBeam* pSection = pStiff->GetDBMatBeam();
    ASSERT_NE(pSection, nullptr);
    const CSkedra dom = c.DrawH();
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    EXPECT_FALSE(EntitiesOfEnv(dom, 47).empty());
    // One stiffener on the level: its leader at its point.
    const std::vector<const CSkLeader*> leaders = LeadersOf(dom, "수평보강재");
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0]->p, CDPoint(6000, 4000 + k.dSign * pSection->m_dH / 2.0));
    EXPECT_EQ(leaders[0]->strLower, pSection->m_strName);
  }
}

TEST(CrossSectionStiffeners, LeadersPerLevel)
{
  CStiffenerCase c;
  CKsarSppStep* pLow = c.Site().AddDataSppStep(CString());
  pLow->SetElevation(2.0);
  c.AddH({3000, 4000});
  c.AddH({9000, 4000});
  c.AddH({5000, 1500}, 5, pLow);
  const CSkedra hDom = c.DrawH();
  const std::vector<const CSkLeader*> h = LeadersOf(hDom, "수평보강재");
  ASSERT_EQ(h.size(), 2u);
  // Each level's leader; the upper level's at the larger x of its two.
  std::vector<double> xs = {h[0]->p.x, h[1]->p.x};
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{5000, 9000}));

  // A single vertical stiffener on a level gets no leader, two get one at the larger x.
  c.AddV({4000, 5000}, {4000, 2000});
  const CSkedra one = c.DrawV();
  EXPECT_EQ(EntitiesOfEnv(one, 48).size(), 4u);
  EXPECT_TRUE(LeadersOf(one, "수직보강재").empty());
  c.AddV({8000, 5000}, {8000, 5000}); // degenerate: both points on one level
  const CSkedra two = c.DrawV();
  const std::vector<const CSkLeader*> v = LeadersOf(two, "수직보강재");
  ASSERT_EQ(v.size(), 1u);
  const CDBMatBeam* pSection =
      c.Level().GetDataVStiffner(c.Danmyun().GetDanmyunStand(4)->GetKey())->GetDBMatBeam();
  ASSERT_NE(pSection, nullptr);
  EXPECT_EQ(v[0]->p.x, 8000.0);
  EXPECT_NEAR(v[0]->p.y, 5000.0 - 2.0 / 3.0 * pSection->m_dH, 1e-9);
}

TEST(CrossSectionStiffeners, SectionKindsStayLocal)
{
  CStiffenerCase c;
  c.AddH({6000, 4000});
  ExpectDrawingLeavesDataUnchanged(c.project, [&] { c.DrawH(); });
}
