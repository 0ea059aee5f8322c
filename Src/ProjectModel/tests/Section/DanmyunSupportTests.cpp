// Supports against a cross-section: one-sided supports, stiffeners sitting on a strut of the
// section, and the corner-strut length of the site from the beams of the strut and its dividers.
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Fixture/TinyProject.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(DanmyunSupports, SingleStandAtTheCrossSection)
{
  CKsarDanmyun d;
  EXPECT_EQ(d.IsSingleStandAtCrossSection("W1", CVector(1, 0, 0)), 0) << "no side records";
  CKsarAnalysisSoilInfo* pA = d.AddAnalysisSoilInfo(-1);
  pA->SetGUID("W1");
  pA->m_vPos = CVector(0, 0, 0);
  CKsarAnalysisSoilInfo* pB = d.AddAnalysisSoilInfo(-1);
  pB->SetGUID("W2");
  pB->m_vPos = CVector(10, 0, 0);
  struct Case
  {
    const char* name;
    const char* wall;
    CVector point;
    int expect;
  };
  const Case cases[] = {
      {"foot on the wall point itself", "W1", {0, 3, 0}, 1},
      {"foot beyond the first wall towards the last", "W1", {4, -2, 0}, 0},
      {"foot before the last wall", "W2", {4, 2, 0}, 1},
      {"foot beyond the last wall", "W2", {12, 0, 0}, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(d.IsSingleStandAtCrossSection(c.wall, c.point), c.expect);
  }
}

class StrutBeams : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);
  CKsarSppStep* m_pStep = m_site.AddDataSppStep(CString());
  CKsarStrut* m_pStrut = m_pStep->AddDataStrut(CString());
  CKsarDanmyun m_danmyun;
  CSmartEntity* m_pStrutEtt = nullptr;

  void SetUp() override
  {
    m_pStrutEtt = m_project.AddBeam(m_pStrut, CVector(0, 0, 5), CVector(10, 0, 5));
    m_danmyun.SetTempObj(&m_site);
    CKsarDanmyunStand* p = m_danmyun.AddDanmyunStand(-1);
    p->SetType(static_cast<LONG>(EDanmyunStandType::Strut));
    p->SetKey(m_pStrut->GetKey());
    p->SetStepKey(m_pStep->GetKey());
  }

  CKsarVStiffner* AddVStiffner(double y)
  {
    CKsarVStiffner* p = m_pStep->AddDataVStiffner();
    m_project.AddBeam(p, CVector(3, y, 5), CVector(3, y, 0));
    return p;
  }
};

TEST_F(StrutBeams, StiffenersOnTheStrut)
{
  CKsarVStiffner* pV = AddVStiffner(0.05);
  const CString strV = m_pStep->GetKeyDataVStiffner(pV);
  EXPECT_EQ(m_danmyun.IsVStiffAtStrut(m_pStep->GetKey(), strV, 0.1, 0), 1);
  EXPECT_EQ(m_danmyun.IsVStiffAtStrut(m_pStep->GetKey(), strV, 0.05, 0), 0);
  CKsarHStiffner* pH = m_pStep->AddDataHStiffner(CString(), "H");
  m_project.AddBeam(pH, CVector(4, -1, 5), CVector(4, 1, 5));
  const CString strH = m_pStep->GetDataKeyHStiffner(pH);
  EXPECT_EQ(m_danmyun.IsVStiffAtStrut(m_pStep->GetKey(), strH, 0.0, 1), 1);
  EXPECT_EQ(m_danmyun.IsVStiffAtStrut(m_pStep->GetKey(), strH, 0.0, 2), 0) << "another kind";
  EXPECT_EQ(m_danmyun.IsVStiffAtStrut("no level", strH, 0.0, 1), 0);
  // The strut is found through the stand's level although the in-memory stand key is empty.
  EXPECT_TRUE(m_danmyun.GetDanmyunStand(0)->GetStandKey().IsEmpty());
}

TEST_F(StrutBeams, CornerStrutLengthFromTheSite)
{
  CString text = "untouched";
  EXPECT_EQ(m_site.GetLengthConerStrut(m_pStep->GetKey(), m_pStrut->GetKey(), text, 0, 0), 0.0) << "no wale";
  EXPECT_EQ(text, "untouched");
  CKsarWale* pWale = m_pStep->AddWale();
  pWale->GetDBMatBeam()->m_dH = 300.0;
  m_pStrutEtt->SetEttKeyRef(m_project.AddBeam(pWale, CVector(0, -5, 5), CVector(0, 5, 5))->GetKey(), CString());
  AddVStiffner(0.05);
  AddVStiffner(1.5); // too far from the axis to divide the strut
  // No walls: w1 = w2 = 0; wale depth 0.3; one divider at 3.0 on a 10.0 strut.
  EXPECT_NEAR(m_site.GetLengthConerStrut(m_pStep->GetKey(), m_pStrut->GetKey(), text, 0, 0), (7.0 - 0.3) * 1.5,
              1e-9);
  EXPECT_EQ(text, "(7.000 - 0.000 - 0.300) / 1.5");
  EXPECT_NEAR(m_site.GetLengthConerStrut(m_pStep->GetKey(), m_pStrut->GetKey(), text, 1, 0), 10.0 - 0.6, 1e-9);
  EXPECT_EQ(text, "10.000 - 0.000 - 0.000 - 0.300*2");
  // The section's fixed length of a corner-strut stand asks the site with the level key first.
  m_danmyun.GetDanmyunStand(0)->SetCorner(1);
  EXPECT_NEAR(m_danmyun.GetLengthFixedStrut(0, text, 0, 0, 0), (7.0 - 0.3) * 1.5 * 1000.0, 1e-6);
  m_danmyun.GetDanmyunStand(0)->SetType(static_cast<LONG>(EDanmyunStandType::TieCable));
  text = "kept";
  EXPECT_EQ(m_danmyun.GetLengthFixedStrut(0, text, 0, 0, 0), 0.0);
  EXPECT_EQ(text, "kept");
}

TEST(SiteStandTests, StandEndAtASectionLine)
{
  CTinyProject project(1);
  const CKsarObj& site = *project.Site(0);
  struct Case
  {
    const char* name;
    CDPoint P, A, B;
    int expect;
    CDPoint end;
  };
  const Case cases[] = {
      {"on the line, exactly the tolerance from A", {0, 0}, {1, 0}, {5, 0}, 1, {1, 0}},
      {"both ends equally near: B", {0, 0}, {-1, 0}, {1, 0}, 1, {1, 0}},
      {"both ends too far", {0, 0}, {2, 0}, {5, 0}, 0, {9, 9}},
      {"near an end of a line beside P", {0, 0}, {0.5, 0.8}, {5, 0.8}, 1, {0.5, 0.8}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPoint end(9, 9);
    EXPECT_EQ(site.IsCrossSectionStand(c.P, c.A, c.B, end, 1.0), c.expect);
    EXPECT_EQ(end.x, c.end.x);
    EXPECT_EQ(end.y, c.end.y);
  }
}

TEST(SiteStandTests, PointOnAWallAndKeyPlanScale)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetKeyPlanScale(), 1.0);
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  CVectorArray upper;
  upper.Add(CVector(0, 0, 10));
  upper.Add(CVector(10, 0, 10));
  pWall->SetArrBasicPosUpper(upper);
  struct Case
  {
    const char* name;
    CVector point;
    int expect;
  };
  const Case cases[] = {
      {"on the wall", {5, 0.2, 0}, 1},
      {"across on the other side", {5, -0.4, 0}, 1},
      {"before the wall start", {-1, 0, 0}, 0},
      {"beyond the wall end", {11, 0, 0}, 0},
      {"0.5 away", {5, 0.5, 0}, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(site.IsStickPointAtRetain(c.point), c.expect);
  }
  for (int i = 0; i < 10; ++i)
    site.AddRetainingWall();
  EXPECT_EQ(site.GetKeyPlanScale(), 1.5) << "11 walls";
  EXPECT_EQ(site.IsGroutingAtTemp(), 0);
}

} // namespace
