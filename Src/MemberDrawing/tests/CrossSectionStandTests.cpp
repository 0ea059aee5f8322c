// The struts and tie cables of the cross section, on the fixture's drawing section with the drawing
// site's struts, and the wale search the supports share.
#include "Sections/SectionGeometry.h"

#include "SectionCase.h"

#include "Entry/FigureCallLog.h"
#include "Members/KsarDrawDBData.h"

#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

#include "CanvasQuery.h"
#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ksar::test;

namespace
{

struct CStandCase : CSectionCase
{
  CKsarObj& Site() { return *project.Site(1); }
  CKsarSppStep& Level() { return *Site().GetDataSppStep(LONG{0}); }
  CDPoint SidePlan(LONG i) { return CDPoint(Side(i).m_vPos.x, Side(i).m_vPos.y); }
  // A strut of the default type with jacks from a to b (plan, m) on the level, its beam bearing on
  // the left wall's first wale of the drawing site's level (bBeam false: an entity that is no beam).
  CKsarStrut* AddStrut(CKsarSppStep& step, const CDPoint& a, const CDPoint& b, bool bBeam = true)
  {
    CKsarStrut* pStrut = step.AddDataStrut(CString());
    pStrut->SetIdxDB(2);
    const CVector S(a.x, a.y, step.GetElevation()), E(b.x, b.y, step.GetElevation());
    pStrut->SetPositionStt(S);
    pStrut->SetPositionEnd(E);
    CSmartEntity* pEtt = bBeam ? project.AddBeam(pStrut, S, E) : project.AddPiece(pStrut);
    pEtt->SetEttKeyRef(LeftWale().GetKeyEtt(), CString());
    return pStrut;
  }
  CKsarWale& LeftWale()
  {
    CStringList wales;
    Level().GetWaleKeyArray(wales, section.pWallLeft->GetKey());
    return *Level().GetWale(wales.GetHead());
  }
  CKsarDanmyunStand* AddStand(LONG nType, const CKsarSmartData& member, const CKsarSppStep& step,
                              const CString& wall1, const CString& wall2, int bCorner = 0)
  {
    CKsarDanmyunStand* pStand = Danmyun().AddDanmyunStand(-1);
    pStand->SetType(nType);
    pStand->SetKey(member.GetKey());
    pStand->SetStepKey(step.GetKey());
    pStand->SetRtWall1(wall1);
    pStand->SetRtWall2(wall2);
    pStand->SetCorner(bCorner);
    return pStand;
  }
  CSkedra Draw()
  {
    DrawWalls();
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawCrossSection_DoubleStand(&dom, 1, section.nDesignSec);
    return dom;
  }
};

// The "STRUT" leaders of the canvas.
std::vector<const CSkLeader*> Leaders(const CSkedraBase& dom)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    if (e->As<CSkLeader>()->strUpper == CString("STRUT"))
      out.push_back(e->As<CSkLeader>());
  return out;
}

// The mean x of the jack lines (environment 49) between two levels: where a strut's jack stands.
double JackMeanX(const CSkedraBase& dom, double yLow, double yHigh)
{
  double sum = 0.0;
  int n = 0;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, 49))
    for (const Segment& seg : SegmentsOf(Parts(*e)))
      if (seg.a.y > yLow && seg.a.y < yHigh)
      {
        sum += seg.a.x;
        ++n;
      }
  return n ? sum / n : -1.0;
}

} // namespace

TEST(SectionGeometry, WaleSearchInItsOrder)
{
  CStandCase c;
  CStringList wales;
  c.Level().GetWaleKeyArray(wales, c.section.pWallLeft->GetKey());
  ASSERT_FALSE(wales.IsEmpty());
  const CString key = wales.GetHead();
  CKsarWale* pWale = c.Level().GetWale(key);
  CKsarSppStep* pEmpty = c.Site().AddDataSppStep(CString());
  struct Case
  {
    const char* name;
    CKsarSppStep* pStep;
    CString key1, key2;
    int nAttempts;
    bool bFound;
  };
  const Case cases[] = {
      {"level's wale by the first key", &c.Level(), key, "", 1, true},
      {"by the second key", &c.Level(), "none", key, 2, true},
      {"second key not tried", &c.Level(), "none", key, 1, false},
      {"site's wale when the level has none", pEmpty, "none", key, 5, true},
      {"site not tried", pEmpty, "none", key, 3, false},
      {"no level", nullptr, key, key, 5, false},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CKsarWale* pFound = KsarDraw::FindStandWale(k.pStep, &c.Site(), k.key1, k.key2, k.nAttempts);
    EXPECT_EQ(pFound == pWale, k.bFound);
  }
}

TEST(CrossSectionStands, StrutsByLevelWithAlternatingJacksAndOneLabelPerName)
{
  CStandCase c;
  const CString left = c.section.pWallLeft->GetKey(), right = c.section.pWallRight->GetKey();
  // A lower level listed first, its strut bearing on a wale of the upper level (found in the site).
  CKsarSppStep* pLow = c.Site().AddDataSppStep(CString());
  pLow->SetElevation(2.0);
  c.AddStand(0, *c.AddStrut(*pLow, c.SidePlan(0), c.SidePlan(1)), *pLow, left, right);
  c.AddStand(0, *c.AddStrut(c.Level(), c.SidePlan(0), c.SidePlan(1)), c.Level(), left, right);
  const CSkedra dom = c.Draw();
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  // The upper strut first (jack at the left, flag 0), the lower one second (jack at the right).
  EXPECT_LT(JackMeanX(dom, 4000, 6000), 7500.0);
  EXPECT_GT(JackMeanX(dom, 1000, 3000), 7500.0);
  // One "STRUT" leader: both struts have the same section.
  EXPECT_EQ(Leaders(dom).size(), 1u);
}

TEST(CrossSectionStands, SkippedAndUnlabelledStands)
{
  CStandCase c;
  const CString left = c.section.pWallLeft->GetKey(), right = c.section.pWallRight->GetKey();
  // A regular strut meeting one wall of the section draws nothing, not even a label.
  c.AddStand(0, *c.AddStrut(c.Level(), c.SidePlan(0), c.SidePlan(1)), c.Level(), left, "no such wall");
  EXPECT_EQ(c.Draw().GetObjCount(), 0);
  // A strut without its 3-D beam is drawn but not labelled.
  CKsarStrut* pBare = c.AddStrut(c.Level(), c.SidePlan(0), c.SidePlan(1), false);
  c.AddStand(0, *pBare, c.Level(), left, right);
  const CSkedra bare = c.Draw();
  EXPECT_GT(EntitiesOfEnv(bare, 49).size(), 0u);
  EXPECT_TRUE(Leaders(bare).empty());
}

TEST(CrossSectionStands, CornerStrutOnTheRightRunsTowardsMinusX)
{
  CStandCase c;
  const CString right = c.section.pWallRight->GetKey();
  // A corner strut from the right wall at the section into the pit, 3 m in and 3 m along.
  const CDPoint in = (c.SidePlan(0) - c.SidePlan(1)).GetUnitVector();
  const CDPoint S = c.SidePlan(1);
  const CDPoint E = S + in * 3.0 + CDPoint(-in.y, in.x) * 3.0;
  CKsarStrut* pCorner = c.AddStrut(c.Level(), S, E);
  c.AddStand(0, *pCorner, c.Level(), right, "another wall", 1);
  const CSkedra dom = c.Draw();
  const std::vector<const CSkedraEntity*> breaks = EntitiesOfKind(dom, ESkedraKind::BreakMark);
  ASSERT_EQ(breaks.size(), 1u);
  // From the right wall's face, two thirds of the strut's length (less the plate after the jack)
  // towards −x.
  const double face = 15000.0 - c.section.pWallRight->GetWidthSidePile(1);
  const double L = 2.0 / 3.0 * std::sqrt(18.0) * 1000.0;
  const double xe = breaks[0]->As<CSkBreakMark>()->p1.x;
  EXPECT_LE(xe, face - L);
  EXPECT_GT(xe, face - L - 100.0);
  // Labelled below its level at a fifth of its beam length from the right wall.
  const std::vector<const CSkLeader*> labels = Leaders(dom);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_NEAR(labels[0]->p.x, 15000.0 + 0.2 * std::sqrt(18.0) * 1000.0, 1e-6);
}

TEST(CrossSectionStands, TieCablesOnlyAreLabelledAtTheirLevel)
{
  CStandCase c;
  const CString left = c.section.pWallLeft->GetKey(), right = c.section.pWallRight->GetKey();
  CKsarTieCable* pTie = c.Level().AddDataTieCable(CString());
  CStringList wales;
  c.Level().GetWaleKeyArray(wales, left);
  c.project.AddBeam(pTie, CVector(0, 0, 5), CVector(15, 0, 5))
      ->SetEttKeyRef(c.Level().GetWale(wales.GetHead())->GetKeyEtt(), CString());
  c.AddStand(1, *pTie, c.Level(), left, right);
  CKsarFigureCallLog log;
  c.std.m_pFigureLog = &log;
  const CSkedra dom = c.Draw();
  const std::vector<CKsarFigureCall> calls = log.GetCalls("DrawTieFront");
  ASSERT_EQ(calls.size(), 1u);
  const double w = c.section.pWallLeft->GetWidthSidePile(1);
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[0], -w / 2.0);
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[1], kDrawingSiteLevel * 1000.0);
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[5], 15000.0 + 2.0 * w);
  if (pTie->GetDBMatBeam())
  {
    const std::vector<const CSkLeader*> labels = Leaders(dom);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->p, CDPoint(7500.0, kDrawingSiteLevel * 1000.0));
  }
}
