// A vertical stiffener on its host: along a horizontal stiffener one host flange width to its right,
// along a strut half its own flange width to the side chosen by the strut's quadrant; from above
// the host down to below the level.
#include "Support/Geometry/VStiffnerOnHost.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"

#include "Sections/DBMatBeam.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::support;
using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9;

struct Placed
{
  CSupportLayoutFixture f; // level at elevation 8
  CKsarVStiffner* pV = f.step.AddDataVStiffner();
  Placed() { pV->GetDBMatBeam()->m_dB = 200.0; } // own flange 200 mm: 0.1 m to the side of a strut
};

TEST(VStiffnerOnHost, OnAHorizontalStiffenerOneHostFlangeToTheRight)
{
  Placed p;
  CKsarHStiffner* pHost = p.f.AddHStiffner(CVector(0, 0, 9), CVector(4, 0, 9));
  pHost->GetDBMatBeam()->m_dB = 300.0;
  const VStiffnerHost host{0, 1.5, 0.5, 1.0};
  CVector top;
  CVector bottom;
  CVector dir;
  ASSERT_TRUE(GetVPosVStiffnerOnHost(p.f.step, *p.pV, host, p.f.step.GetKey(), pHost->GetKey(),
                                     pHost->GetKey(), top, bottom, dir));
  ExpectNear(top, CVector(1.5, -0.3, 9.5), kTol);
  ExpectNear(bottom, CVector(1.5, -0.3, 8.0 - 1.0), kTol);
  ExpectNear(dir, CVector(1, 0, 0), kTol);
}

TEST(VStiffnerOnHost, OnAStrutHalfItsOwnFlangeToTheQuadrantsSide)
{
  struct Case
  {
    const char* name;
    CVector vEnd; // the strut runs from the origin at elevation 8
    CVector side;
  };
  const double s3 = std::sqrt(3.0) / 2.0;
  const Case cases[] = {
      {"first quadrant: to the left", CVector(3, 4, 8), CVector(-0.8, 0.6, 0)},
      {"second quadrant: to the right", CVector(-1, 2 * s3, 8), CVector(s3, 0.5, 0)},
      {"third quadrant: to the left", CVector(-3, -4, 8), CVector(0.8, -0.6, 0)},
      {"fourth quadrant: to the right", CVector(3, -4, 8), CVector(-0.8, -0.6, 0)},
      {"along +x: no side", CVector(5, 0, 8), CVector(0, 0, 0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Placed p;
    CKsarStrut* pStrut = p.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), c.vEnd);
    const CVector d = CVector(c.vEnd.x, c.vEnd.y, 0).Normalized();
    const VStiffnerHost host{1, 2.0, 0.25, 0.75};
    CVector top;
    CVector bottom;
    CVector dir;
    ASSERT_TRUE(GetVPosVStiffnerOnHost(p.f.step, *p.pV, host, p.f.step.GetKey(), pStrut->GetKey(), CString(),
                                       top, bottom, dir));
    const CVector at = d * 2.0 + c.side * 0.1;
    ExpectNear(top, CVector(at.x, at.y, 8.25), kTol);
    ExpectNear(bottom, CVector(at.x, at.y, 8.0 - 0.75), kTol);
    ExpectNear(dir, c.side, kTol);
  }
}

TEST(VStiffnerOnHost, MissingHostOrOtherKindLeavesTheOutputs)
{
  Placed p;
  CKsarStrut* pStrut = p.f.AddStrutWithoutEntity(CVector(0, 0, 8), CVector(5, 0, 8));
  struct Case
  {
    const char* name;
    int nKind;
    CString strHost;
  };
  const Case cases[] = {
      {"no horizontal stiffener under the key", 0, "none"},
      {"no strut under the key", 1, "none"},
      {"a strut without beam ends", 1, pStrut->GetKey()},
      {"another host kind", 2, pStrut->GetKey()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector top(7, 7, 7);
    CVector bottom;
    CVector dir;
    EXPECT_FALSE(GetVPosVStiffnerOnHost(p.f.step, *p.pV, VStiffnerHost{c.nKind, 1, 0, 0}, p.f.step.GetKey(),
                                        c.strHost, c.strHost, top, bottom, dir));
    EXPECT_EQ(top.x, 7.0);
  }
}

// The level's member reads the host settings the stiffener keeps with it: after a store and reload
// it answers what the placement gives for those settings, and the buried length stays apart.
TEST(VStiffnerOnHost, TheLevelPlacesAReloadedStiffenerByItsOwnSettings)
{
  Placed p;
  CKsarStrut* pStrut = p.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(3, 4, 8));
  EXPECT_EQ(p.pV->GetHostKind(), 1); // a new stiffener stands on a strut
  p.pV->SetDistOnHost(2.0);
  p.pV->SetExtendAbove(0.25);
  p.pV->SetExtendBelow(0.75);
  p.pV->SetTakeOffValue(4.5);
  const Bytes bytes = StoreBytes([&](CArchive& ar) { p.pV->Serialize(ar); });
  p.pV->SetHostKind(0);
  p.pV->SetDistOnHost(9.0);
  p.pV->SetExtendAbove(9.0);
  p.pV->SetExtendBelow(9.0);
  p.pV->SetTakeOffValue(9.0);
  LoadBytes(bytes, [&](CArchive& ar) { p.pV->Serialize(ar); });
  EXPECT_EQ(p.pV->GetTakeOffValue(), 4.5);

  CVector top;
  CVector bottom;
  CVector dir;
  ASSERT_TRUE(p.f.step.GetVPosVStiffner(p.pV->GetKey(), top, bottom, p.f.step.GetKey(), pStrut->GetKey(), CString(),
                                        dir));
  // 2 m along (0.6, 0.8), then 0.1 m to the left (-0.8, 0.6).
  ExpectNear(top, CVector(1.2 - 0.08, 1.6 + 0.06, 8.25), kTol);
  ExpectNear(bottom, CVector(1.2 - 0.08, 1.6 + 0.06, 7.25), kTol);
  ExpectNear(dir, CVector(-0.8, 0.6, 0), kTol);

  p.pV->SetHostKind(0); // now the strut's key names no horizontal stiffener
  top = CVector(7, 7, 7);
  EXPECT_FALSE(p.f.step.GetVPosVStiffner(p.pV->GetKey(), top, bottom, p.f.step.GetKey(), pStrut->GetKey(),
                                         CString(), dir));
  EXPECT_FALSE(p.f.step.GetVPosVStiffner("none", top, bottom, p.f.step.GetKey(), pStrut->GetKey(), CString(), dir));
  EXPECT_EQ(top.x, 7.0);
}

} // namespace
