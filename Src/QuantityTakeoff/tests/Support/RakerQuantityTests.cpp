// Raker quantities: installation by the beam length, joint plates and bolts of the matching raker
// joint over that length, base piles, the base block once per outline, and jacks.
#include "Site/QuantityTestSite.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include "Site/HandCountReview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;
const char* const kSection = "H-300x300x10x15";

// A line wall with one wale at 8 m, raker type 0 (single or double) with the H-300 section, base
// entry 0 (pile 1.0 + 2.5 m, block 1.5 x 1.5 x 1.0 m) and, with nJointKind 0 or 1, a joint entry of
// that member kind for the section (joint length 10 m, bolt rows 4 and 2) after every other entry
// is made a strut joint.
struct RakerSite
{
  CQuantityTestSite s;
  CKsarWale* pWale = nullptr;

  explicit RakerSite(LONG nRakerType = 0, int nJointKind = 1)
  {
    CKsarRetainingWall* pWall = s.f.AddLineWall(false);
    pWale = s.f.AddWale(pWall, 0.0, 10.0, CVector(0, 0, 8), CVector(10, 0, 8));
    CKsarDBDefault& catalogue = *GetDBDefaultOfTemp(&s.f.site);
    if (catalogue.GetRakerSize() == 0)
      catalogue.AddTempRaker(0);
    CKsarDBRaker* pType = catalogue.GetRaker(0);
    pType->m_nRakerType = nRakerType;
    pType->m_pBeam->m_strName = kSection;
    pType->m_pBeam->m_nType = 0;
    pType->m_pBeam->m_dH = 300;
    pType->m_pBeam->m_dB = 300;
    pType->m_pBeam->m_dT1 = 10;
    pType->m_pBeam->m_dT2 = 15;
    if (catalogue.GetRakerPileSize() == 0)
      catalogue.AddTempRakerPile(0);
    CKsarDBRakerPile* pBase = catalogue.GetRakerPile(0);
    pBase->m_dProtrude = 1.0;
    pBase->m_dEmbed = 2.5;
    pBase->m_dBlockWidth = 1.5;
    pBase->m_dBlockHeight = 1.5;
    pBase->m_dBlockLength = 1.0;
    pBase->m_dFck = 240;
    for (LONG i = 0; i < catalogue.GetBoltingSize(); ++i)
      catalogue.GetBolting(i)->m_nMemberKind = 0;
    if (nJointKind < 0)
      return;
    const LONG n = catalogue.GetBoltingSize();
    CKsarDBBoltingJoint* pJoint = catalogue.AddTempBolting(n > 0 ? n : 0);
    if (n == 0)
      pJoint = catalogue.GetBolting(0);
    pJoint->m_nMemberKind = nJointKind;
    pJoint->m_sMemberSection = kSection;
    pJoint->m_dJointLength = 10.0;
    pJoint->m_nBoltCount1 = 4;
    pJoint->m_nBoltCount2 = 2;
    pJoint->m_pBolt->m_strName = "F10T M22";
    pJoint->m_dFlangeL = 500;
    pJoint->m_dFlangeW = 300;
    pJoint->m_dFlangeT = 12;
    pJoint->m_dEndL = 400;
    pJoint->m_dEndW = 400;
    pJoint->m_dEndT = 20;
    pJoint->m_dStiffL = 200;
    pJoint->m_dStiffW = 100;
    pJoint->m_dStiffT = 10;
  }

  // A raker on the wale from the wale point at x, dLength long, going up-slope away from the wall.
  CKsarRaker* AddRaker(double x, double dLength)
  {
    CKsarRaker* p = s.f.step.AddDataRaker(CString(), 0);
    p->SetIdxDB(0);
    p->SetIdxBaseDB(0);
    const CVector a(x, 0, 8);
    const CVector b = a + CVector(0, dLength / std::sqrt(2.0), -dLength / std::sqrt(2.0));
    p->SetDistance(x);
    p->SetPositionStt(a);
    p->SetPositionEnd(b);
    s.f.HangOnWale(p, pWale, a, b);
    return p;
  }
};

std::string Text(const CString& s)
{
  return s.GetString();
}

} // namespace

TEST(BMRaker, InstallationAndJointsByTheBeamLength)
{
  struct Case
  {
    double L;
    int n; // joints
  };
  const Case cases[] = {{10.0, 0}, {10.5, 1}, {20.0, 2}, {29.98, 2}, {29.995, 3}, {12.3456, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.L);
    RakerSite site;
    site.AddRaker(5.0, c.L);
    site.s.Compute();
    const auto install = site.s.Records(0, 23);
    ASSERT_EQ(install.size(), 1u);
    CString f;
    f.Format("%.3f", c.L);
    EXPECT_EQ(install[0]->m_strShowFormula, f);
    EXPECT_NEAR(install[0]->GetResult(), c.L, 1e-9);
    EXPECT_EQ(install[0]->m_strSize[2], "1단");
    const auto plates = site.s.Records(0, 24);
    const auto bolts = site.s.Records(0, 25);
    ASSERT_EQ(plates.size(), c.n > 0 ? 3u : 0u);
    ASSERT_EQ(bolts.size(), c.n > 0 ? 1u : 0u);
    if (c.n == 0)
      continue;
    EXPECT_EQ(Text(plates[0]->m_strSize[0]), "PL-500x300x12");
    EXPECT_EQ(Text(plates[1]->m_strSize[0]), "PL-400x400x20");
    EXPECT_EQ(Text(plates[2]->m_strSize[0]), "PL-200x100x10");
    for (const CBMDataTemp* r : plates)
      EXPECT_EQ(r->GetResult(), 2.0 * c.n);
    // 4 x (4 + 2) + 4 = 28 bolts per joint.
    CString name;
    name.Format("raker joint bolts, L %g", c.L);
    ExpectHandCount(name.GetString(), 28.0 * c.n, bolts[0]->GetResult(), 0.0);
    EXPECT_EQ(bolts[0]->m_strSize[0], "F10T M22");
  }
}

TEST(BMRaker, AStrutJointNeverMatches)
{
  for (int nKind : {0, -1})
  {
    SCOPED_TRACE(nKind);
    RakerSite site(0, nKind);
    site.AddRaker(5.0, 20.0);
    site.s.Compute();
    EXPECT_EQ(site.s.Records(0, 23).size(), 1u);
    EXPECT_TRUE(site.s.Records(0, 24).empty());
    EXPECT_TRUE(site.s.Records(0, 25).empty());
  }
}

TEST(BMRaker, BasePilesPerRakerAndTheBlockOnce)
{
  // Three rakers of one wall share one block: it runs from the first to the last raker, here all at
  // one point, so Lb = 2 x the block length 1.0.
  RakerSite site;
  for (int i = 0; i < 3; ++i)
    site.AddRaker(5.0, 6.0);
  site.s.Compute();
  const auto piles = site.s.Records(0, 27);
  ASSERT_EQ(piles.size(), 3u);
  for (const CBMDataTemp* r : piles)
  {
    EXPECT_EQ(r->m_strShowFormula, "3.500");
    EXPECT_EQ(r->m_strSize[0], "H-300x300x10x15");
  }
  const auto conc = site.s.Records(0, 28);
  ASSERT_EQ(conc.size(), 1u);
  EXPECT_EQ(conc[0]->m_strShowFormula, "1.500 x 1.500 x 2.000");
  ExpectHandCount("raker block concrete (m3)", 1.5 * 1.5 * 2.0, conc[0]->GetResult(), kTol);
  EXPECT_EQ(Text(conc[0]->m_strSize[0]), "fck=24 MPa");
  const auto form = site.s.Records(0, 29);
  ASSERT_EQ(form.size(), 2u);
  EXPECT_EQ(form[0]->m_strShowFormula, "1.500 x 1.500, x 2");
  EXPECT_NEAR(form[0]->GetResult(), 1.5 * 1.5 * 2, kTol);
  EXPECT_EQ(form[1]->m_strShowFormula, "1.500 x 2.000 x 2");
  EXPECT_NEAR(form[1]->GetResult(), 1.5 * 2.0 * 2, kTol);
  EXPECT_EQ(Text(form[0]->m_strSize[0]), "합판6회");
  EXPECT_TRUE(site.s.Records(0, 26).empty()) << "no base wale";
}

TEST(BMRaker, JacksAboveTheThreshold)
{
  struct Case
  {
    const char* name;
    LONG nType;
    double L;
    size_t nRecords;
    double dCount;
  };
  const Case cases[] = {
      {"double raker longer than the threshold", 1, 6.0, 1, 2.0},
      {"single raker", 0, 6.0, 1, 1.0},
      {"exactly at the threshold", 1, 2.0, 0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    RakerSite site(c.nType);
    CKsarRaker* pRaker = site.AddRaker(5.0, c.L);
    ASSERT_NEAR(site.s.f.step.GetLenRaker(pRaker->GetKey()), c.L, 1e-9);
    site.s.Compute();
    const auto jacks = site.s.Records(0, 30);
    ASSERT_EQ(jacks.size(), c.nRecords);
    if (c.nRecords)
    {
      EXPECT_EQ(jacks[0]->GetResult(), c.dCount);
      EXPECT_EQ(jacks[0]->m_strSize[0], "50 ton");
    }
  }
}
