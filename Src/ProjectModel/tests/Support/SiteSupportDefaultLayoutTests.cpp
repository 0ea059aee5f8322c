// A small site laid out by the defaults from end to end: levels from the walls, wales on every wall
// (with entities as the shell makes them), a row of struts between the two long walls, stiffeners
// across the first two struts and soil nails on a short wall's wale.
#include "Site/KsarObj.h"

#include "Fixture/SiteSupportFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "SmartEntity.h"
#include "Values/TwVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-6;

// The wale's face toward the excavation.
CTwVector WaleFace(const CKsarRetainingWall& wall, const CString& strStep, const CString& strWale)
{
  CVector a;
  CVector b;
  CDPoint cs;
  CDPoint ce;
  wall.GetVPosWale(strStep, strWale, 1, a, b, cs, ce, 0, 0);
  return CTwVector(a, b);
}

} // namespace

TEST(SiteSupportDefaultLayout, ASiteLaidOutByTheDefaults)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDataStd& root = project.Root();
  // A 20 m x 15 m excavation 7 m deep.
  std::vector<CKsarRetainingWall*> walls = {AddSiteWall(site, CVector(0, 0, 7), CVector(20, 0, 7)),
                                            AddSiteWall(site, CVector(20, 0, 7), CVector(20, 15, 7)),
                                            AddSiteWall(site, CVector(20, 15, 7), CVector(0, 15, 7)),
                                            AddSiteWall(site, CVector(0, 15, 7), CVector(0, 0, 7))};
  for (CKsarRetainingWall* p : walls)
    project.AddPiece(p);

  site.CreateAndRemoveSppStepByDefault();
  ASSERT_GT(site.GetSizeDataSppStep(), 0);
  CKsarSppStep& step = *site.GetDataSppStep(LONG{0});
  const CString strStep = step.GetKey();

  // Wales on every wall at the first level, each linked to its wall as the shell links them.
  std::vector<CString> wales;
  for (CKsarRetainingWall* pWall : walls)
  {
    step.CreateOrRemoveWaleByDefault(pWall->GetKey());
    CStringList keys;
    step.GetWaleKeyArray(keys, CString());
    CString strNew;
    for (POSITION pos = keys.GetHeadPosition(); pos;)
    {
      const CString strKey = keys.GetNext(pos);
      if (std::find(wales.begin(), wales.end(), strKey) == wales.end())
        strNew = strKey;
    }
    ASSERT_FALSE(strNew.IsEmpty()) << "a wale on every wall";
    CVector a;
    CVector b;
    ASSERT_TRUE(pWall->GetVPosWale_Exp(0, strStep, strNew, a, b, 0, 0));
    project.AddBeam(step.GetWale(strNew), a, b)->SetEttKeyRef(pWall->GetKeyEtt(), CString());
    wales.push_back(strNew);
  }

  // Struts between the wales of the two long walls, from their faces.
  site.SetStandSpan(2.5);
  CTwVector line1 = WaleFace(*walls[0], strStep, wales[0]);
  CTwVector line2 = WaleFace(*walls[2], strStep, wales[2]);
  const double y1 = line1.m_v1.y;
  const double y2 = line2.m_v1.y;
  CString strGroup("Strut");
  root.SetDataDefaultStrut(0, 0, line1, line2, strStep, wales[0], wales[2], strGroup);
  const std::vector<CKsarStrut*> struts = ksar::site::MapMembers<CKsarStrut>(step.m_mapStrut);
  ASSERT_GE(struts.size(), 2u);
  for (const CKsarStrut* p : struts)
  {
    EXPECT_NEAR(p->GetPositionStt().x, p->GetPositionEnd().x, kTol) << "across the excavation";
    EXPECT_NEAR(p->GetPositionStt().y, y1, kTol);
    EXPECT_NEAR(p->GetPositionEnd().y, y2, kTol);
    EXPECT_NEAR(p->GetPositionStt().z, step.GetElevation(), kTol);
  }
  EXPECT_NEAR(struts[1]->GetPositionStt().x - struts[0]->GetPositionStt().x, 2.5, kTol);

  // Stiffeners across the first two struts once the shell has built them.
  for (CKsarStrut* p : struts)
    project.AddBeam(p, p->GetPositionStt(), p->GetPositionEnd());
  CString strStiff;
  root.SetDataDefaultStiff(0, 0, strStep, struts[0]->GetKey(), struts[1]->GetKey(), TRUE, strStiff);
  const std::vector<CKsarHStiffner*> stiffs = ksar::site::MapMembers<CKsarHStiffner>(step.m_mapHStiffner);
  ASSERT_FALSE(stiffs.empty());
  for (const CKsarHStiffner* p : stiffs)
    EXPECT_NEAR(p->GetPositionStt().y, p->GetPositionEnd().y, kTol) << "across the two struts";

  // Soil nails by spacing on the east wall's wale: on its station, at the site's span.
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(&site);
  pDB->GetSoilNail(0)->m_nSpaceType = 1;
  site.SetStandTypeBase(1);
  site.SetStandDistFromStt(0.5);
  CString strNails("Nail");
  site.SetDefaultSoilNail(walls[1]->GetKey(), strStep, wales[1], 0, strNails, 0);
  const std::vector<CKsarSoilNail*> nails = ksar::site::MapMembers<CKsarSoilNail>(step.m_mapSoilNail);
  ASSERT_GE(nails.size(), 2u);
  CTwVector station;
  ASSERT_TRUE(site.GetStation(strStep, wales[1], 0, station));
  const CVector d = (station.m_v2 - station.m_v1).Normalized();
  for (size_t i = 0; i < nails.size(); ++i)
  {
    const CVector expected = station.m_v1 + d * (0.5 + 2.5 * static_cast<double>(i));
    EXPECT_NEAR((nails[i]->GetPositionStt() - expected).GetLength(), 0.0, kTol);
  }
}
