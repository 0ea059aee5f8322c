// Wedge brackets of a strut: an end takes one when the strut meets the wall at less than the
// wedge's omit angle (or more than 180 degrees less it); every missing link answers FALSE.
#include "Support/KsarStrut.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarSppStep.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "SmartEntity.h"
#include "Units/AngleUnits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

constexpr double kOmitAngle = 30.0; // degrees

// Two walls along x (the second drawn backwards), a wale on each and a strut between them whose
// direction makes dAngle degrees with both walls in plan.
struct WedgeSite
{
  CSupportLayoutFixture f;
  CKsarStrut* pStrut = nullptr;

  explicit WedgeSite(double dAngle, bool bWale2 = true, double dOmitAngle = kOmitAngle)
  {
    CKsarRetainingWall* pWall1 = f.AddLineWall(false);
    CKsarRetainingWall* pWall2 = f.AddLineWall(true);
    CKsarWale* pWale1 = f.AddWale(pWall1, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
    CKsarWale* pWale2 = bWale2 ? f.AddWale(pWall2, 0, 10, CVector(10, 0, 8), CVector(0, 0, 8)) : nullptr;
    const double r = dAngle * kRadiansPerDegree;
    const CVector vStt(2, 0, 8);
    const CVector vEnd = vStt + CVector(5 * std::cos(r), 5 * std::sin(r), 0);
    pStrut = f.AddStrut(pWale1, pWale2, vStt, vEnd);
    f.EntityOf(pStrut)->SetRfKeySppStep(f.step.GetKey());
    CKsarDBStrut* pType = pStrut->GetDBStrut();
    pType->m_bHwata = 1;
    CKsarDBHwata* pHwata = pStrut->GetDBHwata();
    if (pHwata)
      pHwata->m_dOmitAngle = dOmitAngle;
  }
};

TEST(StrutWedge, EndsBelowAtAndAboveTheOmitAngle)
{
  struct Case
  {
    const char* name;
    double dAngle;
    double dOmitAngle;
    bool bWedge; // the same for types 0, 1 and 2: both ends meet their walls at that angle
  };
  const Case cases[] = {
      {"parallel to the walls", 0.0, kOmitAngle, true},
      {"just below the omit angle", 29.5, kOmitAngle, true},
      {"just above the omit angle", 30.5, kOmitAngle, false},
      {"at the omit angle (0, parallel)", 0.0, 0.0, false},
      {"perpendicular", 90.0, kOmitAngle, false},
      {"just below 180 less the omit angle", 149.5, kOmitAngle, false},
      {"above 180 less the omit angle", 150.5, kOmitAngle, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WedgeSite s(c.dAngle, true, c.dOmitAngle);
    ASSERT_NE(s.pStrut->GetDBHwata(), nullptr);
    for (LONG nType : {0L, 1L, 2L})
    {
      SCOPED_TRACE(nType);
      EXPECT_EQ(s.pStrut->IsHwata(nType), c.bWedge ? TRUE : FALSE);
    }
    // Another type needs only the links.
    EXPECT_TRUE(s.pStrut->IsHwata(3));
  }
}

TEST(StrutWedge, MissingLinksGiveNoWedge)
{
  {
    WedgeSite s(0.0, false);
    EXPECT_FALSE(s.pStrut->IsHwata(1)) << "no second wale, so no second wall";
  }
  {
    WedgeSite s(0.0);
    s.pStrut->GetDBStrut()->m_bHwata = 0;
    EXPECT_FALSE(s.pStrut->IsHwata(0)) << "the type has no wedges";
  }
  {
    WedgeSite s(0.0);
    s.f.EntityOf(s.pStrut)->SetRfKeySppStep("no level");
    EXPECT_FALSE(s.pStrut->IsHwata(0)) << "no level";
  }
  {
    CKsarStrut loose;
    EXPECT_FALSE(loose.IsHwata(0)) << "no site at all";
  }
}

} // namespace
