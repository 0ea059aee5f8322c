// An earth anchor against the ground behind its wall: its distance along the wall, the failure
// zone built from the boring's layers, the destroyed length inside it and the safe length.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Arrays/DPointArray.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Sections/DBMatBeam.h"

#include "BoringData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// The geometry of one anchor is worked out by hand and compared with what the wall computes.
// AnchorOnWall builds the whole scene from a list of soil layers, and the tests then vary the
// layers, the column selection or the level's elevation. Control runs from the anchor's distance
// to the zone outline and on to the length inside the zone, so an error in an early step also
// shows in the later tests. Coordinates are in metres, while the resulting lengths are in
// millimetres.
constexpr double kTol = 1e-4;
const double kRad = std::acos(-1.0) / 180.0;

// The angle sets the slope of the failure zone in that layer, 45° + φ/2: 30° gives a 60° piece and
// 10° gives a 50° piece.
struct Layer
{
  double dDepth; // bottom below the boring top, m
  double dPhi;   // degrees
};

// A wall (0, 0)-(10, 0), top 10, toe 0, excavation toward -y; a 300 mm wale 1.5 m from the wall
// start at elevation 8, and an anchor of 30° whose head lies 3.0 m behind the wale's excavation
// face, on a column of the root with its boring top at 10.
struct AnchorOnWall
{
  // The fixture must stay the first member: members are initialized in the order of declaration,
  // and the next one already calls it.
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarWale* pWale = nullptr;
  CKsarEarthAnchor* pAnchor = nullptr;
  CKsarGeologicColSec* pColumn = nullptr;

  explicit AnchorOnWall(const std::vector<Layer>& layers)
  {
    CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
    pWale = f.AddWale(pWall, 1.5, 8, CVector(1.5, 0, 8), CVector(9.5, 0, 8));
    // The z is relative to the wall top: elevation 8 less the top at 10 gives -2.
    pWale->SetDistStt(CVector(1.5, 0, -2));
    pWale->GetDBMatBeam()->m_dH = 300.0;
    // The wale's axis is at y = 0 and half its 300 mm height is 0.15 m, so a head at y = -3.15
    // lies 3.0 m from its face.
    pAnchor = f.AddEarthAnchor(pWale, CVector(1.5, -3.15, 8));
    pAnchor->GetDBEarthAnchor()->m_dAngle = 30.0;
    pColumn = f.site.GetDataStd()->AddGeoColSec();
    pColumn->MakeBoring(static_cast<LONG>(layers.size()));
    CBoringDataEx& boring = *pColumn->GetBoringDataEx();
    boring.m_dELTop = 10.0;
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
      boring.GetBoringByIndex(static_cast<INT_PTR>(i))->m_dDepth = layers[i].dDepth;
      boring.GetBoringByIndex(static_cast<INT_PTR>(i))->m_dFrictionAngle = layers[i].dPhi;
    }
    pAnchor->SetCalcTypePhi(2);
    // Calculation type 2 looks the column up by this stored key, so both settings are needed for
    // the tests to reach the layers given above.
    pAnchor->SetKeyGeoColSec(pColumn->GetKey());
  }
  CString Step() const { return f.step.GetKey(); }
  double Distance() const
  {
    return pWall->GetDistAnchorFrRet(Step(), pWale->GetKey(), pAnchor->GetPositionStt());
  }
  double Destroyed() const { return pWall->GetLenAnchorDestory(Step(), pWale->GetKey(), pAnchor->GetKey()); }
};

TEST(AnchorGroundLength, DistanceAlongTheWallFromTheWaleFace)
{
  AnchorOnWall a({{20.0, 30.0}});
  // The 3.0 m from the wale's face and the 1.5 m along the wall add up to 4.5.
  EXPECT_NEAR(a.Distance(), 3.0 + 1.5, 1e-9);
  EXPECT_EQ(a.pWall->GetDistAnchorFrRet("no level", a.pWale->GetKey(), CVector()), 0.0);
  EXPECT_EQ(a.pWall->GetDistAnchorFrRet(a.Step(), "no wale", CVector()), 0.0);
}

TEST(AnchorGroundLength, FailureZoneRisesThroughTheLayers)
{
  struct Case
  {
    const char* name;
    std::vector<Layer> layers;
    std::vector<CDPoint> expected;
  };
  const double t60 = std::tan(60.0 * kRad);
  // The zone starts at the toe, elevation 0, and the first layer's bottom is at 10 - 4 = 6. At 50°
  // this gives x1 = 6 / 1.192 = 5.03; the remaining 4 m at 60° add 2.31, so the top is reached at
  // about 7.34.
  const double x1 = 6.0 / std::tan(50.0 * kRad);
  const Case cases[] = {
      {"one layer below the toe: one piece at 60° to the top", {{20.0, 30.0}}, {{0, 0}, {10.0 / t60, 10.0}}},
      {"two layers: 50° up to the first bottom, then 60° to the top",
       {{4.0, 30.0}, {20.0, 10.0}},
       {{0, 0}, {x1, 6.0}, {x1 + 4.0 / t60, 10.0}}},
      {"a boring without layers: only the toe", {}, {{0, 0}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    AnchorOnWall a(c.layers);
    CDPointArray outline;
    // A leftover point shows that the outline is emptied before it is filled; otherwise the size
    // check would be off by one.
    outline.Add(CDPoint(99, 99));
    ASSERT_TRUE(a.pWall->GetMatchBoringDestroy(a.Distance(), *a.pAnchor, &outline));
    ASSERT_EQ(outline.GetSize(), static_cast<INT_PTR>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
    {
      EXPECT_NEAR(outline[static_cast<INT_PTR>(i)].x, c.expected[i].x, kTol);
      EXPECT_NEAR(outline[static_cast<INT_PTR>(i)].y, c.expected[i].y, kTol);
    }
  }
}

TEST(AnchorGroundLength, DestroyedLengthWhereTheAnchorLeavesTheZone)
{
  // The anchor runs from (0, 8) down at 30°; it meets the piece y = x tan α at x = 8 / (tan α + tan 30°).
  auto expected = [](double alpha)
  {
    // For 60° this is x = 8 / (1.732 + 0.577) = 3.464, and divided by cos 30° it is 4.0 m, or 4000
    // mm. For 50° x is 4.522 at a height of 5.39, still below the layer change at 6, so only the
    // lower piece matters.
    const double x = 8.0 / (std::tan(alpha * kRad) + std::tan(30.0 * kRad));
    return std::round(x / std::cos(30.0 * kRad) * 1000.0);
  };
  AnchorOnWall one({{20.0, 30.0}});
  EXPECT_NEAR(one.Destroyed(), 4000.0, 1e-6);
  AnchorOnWall two({{4.0, 30.0}, {20.0, 10.0}});
  EXPECT_NEAR(two.Destroyed(), expected(50.0), 1e-6);
  // The written-out number checks the lambda as well as the wall's result.
  EXPECT_NEAR(two.Destroyed(), 5222.0, 1e-6);
  EXPECT_EQ(one.pWall->GetLenAnchorDestory(one.Step(), one.pWale->GetKey(), "no anchor"), 0.0);
}

TEST(AnchorGroundLength, NoColumnNoZone)
{
  struct Case
  {
    const char* name;
    LONG nSoilType;
    const char* columnKey;
  };
  // The rows cover the three ways to find a column: by stored key (2), built at the anchor's head
  // (0) and the nearest one (1). The column on the root still exists in each row, but none of
  // these ways may fall back on it.
  const Case cases[] = {
      {"stored column type naming no column", 2, "no column"},
      {"column built at the head outside every column group", 0, ""},
      {"nearest column outside every column group", 1, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    AnchorOnWall a({{20.0, 30.0}});
    a.pAnchor->SetCalcTypePhi(c.nSoilType);
    a.pAnchor->SetKeyGeoColSec(c.columnKey);
    CDPointArray outline;
    outline.Add(CDPoint(1, 1));
    EXPECT_FALSE(a.pWall->GetMatchBoringDestroy(a.Distance(), *a.pAnchor, &outline));
    EXPECT_EQ(outline.GetSize(), 0) << "emptied before the column is looked for";
    EXPECT_EQ(a.Destroyed(), 0.0);
  }
  AnchorOnWall a({{20.0, 30.0}});
  // The column is valid here, so the missing outline alone makes the call return FALSE.
  EXPECT_FALSE(a.pWall->GetMatchBoringDestroy(a.Distance(), *a.pAnchor, nullptr));
}

TEST(AnchorGroundLength, SafeLengthIsFifteenPercentOfTheHeightAtLeast1500)
{
  struct Case
  {
    const char* name;
    double dLevel; // the wall top is at 10
    double dSafe;
  };
  // The height is the wall top less the level's elevation: 10 - 8 = 2 m gives 300 mm and is
  // raised, 10 - (-2) = 12 m gives 1800. At 10 m the 15 percent and the minimum meet at 1500.
  const Case cases[] = {
      {"2 m below the top: 300 mm is raised to 1500", 8.0, 1500.0},
      {"12 m below the top: 1800", -2.0, 0.15 * 12.0 * 1000.0},
      {"exactly 10 m: 1500", 0.0, 1500.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    AnchorOnWall a({{20.0, 30.0}});
    a.f.step.SetElevation(c.dLevel);
    EXPECT_NEAR(a.pWall->GetLenAnchorSafe(a.Step(), a.pWale->GetKey(), a.pAnchor->GetKey()), c.dSafe, 1e-9);
  }
  AnchorOnWall a({{20.0, 30.0}});
  // An unknown level gives 0.0 and not the minimum of 1500.
  EXPECT_EQ(a.pWall->GetLenAnchorSafe("no level", a.pWale->GetKey(), a.pAnchor->GetKey()), 0.0);
}

} // namespace
