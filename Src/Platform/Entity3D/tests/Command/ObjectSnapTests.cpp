// The object snaps over drawn geometry: each bit takes its own point, characteristic points win
// over feet and feet over the nearest point, hidden and unsnappable entities take nothing.
#include "Command/ObjectSnap.h"

#include "SmartEntity.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"

#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

namespace
{

class ObjectSnap : public ::testing::Test
{
protected:
  ObjectSnap()
  {
    // Two crossing lines and a unit-square face at z = 0 with a square outline around it.
    AddWire({CVector(0, 0, 0), CVector(10, 0, 0)});
    AddWire({CVector(4, -3, 0), CVector(4, 3, 0)});
    AddWire({CVector(20, 0, 0), CVector(24, 0, 0), CVector(24, 4, 0), CVector(20, 4, 0), CVector(20, 0, 0)});
    auto* pFace = new CVxEttFace();
    pFace->SetTriangle(CVector(30, 0, 0), CVector(36, 0, 0), CVector(30, 6, 0));
    m_root.TakeLtEtt(pFace);
    // A line standing through the face.
    AddWire({CVector(31, 1, -2), CVector(31, 1, 2)});
  }
  void AddWire(std::initializer_list<CVector> points)
  {
    CVectorArray pts;
    for (const CVector& p : points)
      pts.Add(p);
    auto* pWire = new CVxEttWire();
    pWire->SetVectorArray(pts);
    m_root.TakeLtEtt(pWire);
  }
  CVxLtEntityItem m_root{"root"};
};

TEST_F(ObjectSnap, EachModeTakesItsOwnPoint)
{
  const CVector last(6, 2, 0);
  const CVector faceLast(33, 1, 5);
  struct Case
  {
    const char* name;
    DWORD dwMode;
    CVector pt;
    const CVector* pLast;
    CVector expected;
  };
  const Case cases[] = {
      {"end", kCmdSnapEnd, CVector(9.8, 0.3, 0), nullptr, CVector(10, 0, 0)},
      {"middle", kCmdSnapMiddle, CVector(5.3, 0.2, 0), nullptr, CVector(5, 0, 0)},
      {"centre of a closed outline", kCmdSnapCentre, CVector(22.2, 1.8, 0), nullptr, CVector(22, 2, 0)},
      {"centre of a triangle", kCmdSnapCentre, CVector(32.1, 2.1, 0), nullptr, CVector(32, 2, 0)},
      {"intersection", kCmdSnapIntersection, CVector(4.3, 0.2, 0), nullptr, CVector(4, 0, 0)},
      {"perpendicular from the last pick", kCmdSnapPerpendicular, CVector(6.2, 0.3, 0), &last,
       CVector(6, 0, 0)},
      {"near", kCmdSnapNear, CVector(7.3, 0.2, 0), nullptr, CVector(7.3, 0, 0)},
      {"line and face", kCmdSnapLineAndFace, CVector(31.2, 1.1, 0.2), nullptr, CVector(31, 1, 0)},
      {"perpendicular to a face", kCmdSnapFacePerpendicular, CVector(33.1, 1.2, 0), &faceLast,
       CVector(33, 1, 0)},
  };
  for (const Case& c : cases)
  {
    CVector snapped(-1, -1, -1);
    UINT nKind = 0;
    ASSERT_TRUE(FindObjectSnap(&m_root, c.pt, c.pLast, c.dwMode, 0.5, snapped, nKind)) << c.name;
    EXPECT_EQ(nKind, c.dwMode) << c.name;
    EXPECT_NEAR((snapped - c.expected).GetLength(), 0.0, 1e-9) << c.name;
  }
}

TEST_F(ObjectSnap, CharacteristicPointsWinOverFeetAndTheNearestPoint)
{
  const CVector last(9.9, 2, 0);
  CVector snapped;
  UINT nKind = 0;
  // The end (0.2 away) against the perpendicular foot (9.9, 0) and the nearest point, both nearer.
  ASSERT_TRUE(FindObjectSnap(&m_root, CVector(9.85, 0.1, 0), &last,
                             kCmdSnapEnd | kCmdSnapPerpendicular | kCmdSnapNear, 0.5, snapped, nKind));
  EXPECT_EQ(nKind, kCmdSnapEnd);
  ASSERT_TRUE(FindObjectSnap(&m_root, CVector(8, 0.1, 0), &last, kCmdSnapPerpendicular | kCmdSnapNear, 0.5,
                             snapped, nKind));
  EXPECT_EQ(nKind, kCmdSnapNear) << "the foot lies beyond the tolerance";
  // Without a last pick there is no foot.
  EXPECT_FALSE(
      FindObjectSnap(&m_root, CVector(6, 0.2, 0), nullptr, kCmdSnapPerpendicular, 0.5, snapped, nKind));
}

TEST_F(ObjectSnap, NothingNearHiddenOrUnsnappableTakesNothing)
{
  CVector snapped(7, 7, 7);
  UINT nKind = 99;
  EXPECT_FALSE(FindObjectSnap(&m_root, CVector(5, 2, 0), nullptr, kCmdSnapResolved, 0.5, snapped, nKind));
  EXPECT_FALSE(FindObjectSnap(&m_root, CVector(10, 0, 0), nullptr, 0x20, 0.5, snapped, nKind))
      << "a bit that is not resolved";
  EXPECT_FALSE(FindObjectSnap(nullptr, CVector(10, 0, 0), nullptr, kCmdSnapEnd, 0.5, snapped, nKind));
  m_root.GetChildItem()->SetLtState(VX_LT_STATE_SNAP, FALSE);
  EXPECT_FALSE(FindObjectSnap(&m_root, CVector(10, 0, 0), nullptr, kCmdSnapEnd, 0.5, snapped, nKind));
  EXPECT_EQ(nKind, 99u);
  EXPECT_EQ(snapped.x, 7.0);
}

// A member whose drawing is its top flange's edge, 0.3 above its axis.
class CFlangedMember : public CSmartEntity
{
public:
  using CSmartEntity::CSmartEntity;
  void GetRenderData(CVxRenderData& data) const override
  {
    data.Clear();
    data.AddLine(GetPositionStt() + CVector(0, 0, 0.3), GetPositionEnd() + CVector(0, 0, 0.3));
  }
};

// The snaps on faces and members: a second face standing at x = 32 through the triangle, a 4 × 2
// rectangle face, and a member along x = 50 drawn by its flange edge.
TEST_F(ObjectSnap, FaceCrossingAnyPointCorePointAndCoreLine)
{
  auto* pStanding = new CVxEttFace();
  pStanding->SetTriangle(CVector(32, -1, -1), CVector(32, 4, -1), CVector(32, 1.5, 3));
  m_root.TakeLtEtt(pStanding);
  auto* pRectangle = new CVxEttFace();
  pRectangle->SetRectangle(CVector(40, 0, 0), CVector(44, 0, 0), CVector(44, 2, 0), CVector(40, 2, 0));
  m_root.TakeLtEtt(pRectangle);
  m_root.TakeLtEtt(new CFlangedMember(CVector(50, 0, 0), CVector(50, 10, 0)));
  struct Case
  {
    const char* name;
    DWORD dwMode;
    CVector pt;
    CVector expected;
    double dTolerance = 0.5;
  };
  const Case cases[] = {
      // The standing face's edge (32, 4, -1)-(32, 1.5, 3) meets z = 0 a quarter of the way up:
      // y = 4 - 2.5 × 0.25 = 3.375, inside the triangle (32 + 3.375 <= 36).
      {"face crossing: another face's edge through the face", kCmdSnapFaceCrossing, CVector(32.1, 3.3, 0.1),
       CVector(32, 3.375, 0)},
      // No other face's edge near: the pick's point on the face it lies 0.3 above.
      {"face crossing: the pick on the face", kCmdSnapFaceCrossing, CVector(33, 1, 0.3), CVector(33, 1, 0)},
      {"any point: on a line", kCmdSnapAnyPoint, CVector(7.3, 0.2, 0), CVector(7.3, 0, 0)},
      {"any point: on a face", kCmdSnapAnyPoint, CVector(34, 1, 0.2), CVector(34, 1, 0)},
      // Area centroid (42, 1); the two triangles' own centres are (42.67, 0.67) and (41.33, 1.33).
      {"core point of the rectangle", kCmdSnapCorePoint, CVector(42.1, 1.1, 0), CVector(42, 1, 0)},
      // On the flange edge 0.32 above the axis: the axis point below, though the axis itself is
      // farther than the tolerance.
      {"core line of the member picked", kCmdSnapCoreLine, CVector(50.05, 5, 0.32), CVector(50, 5, 0), 0.2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector snapped(-1, -1, -1);
    UINT nKind = 0;
    ASSERT_TRUE(FindObjectSnap(&m_root, c.pt, nullptr, c.dwMode, c.dTolerance, snapped, nKind));
    EXPECT_EQ(nKind, c.dwMode);
    EXPECT_NEAR((snapped - c.expected).GetLength(), 0.0, 1e-9);
  }
  CVector snapped;
  UINT nKind = 0;
  EXPECT_FALSE(
      FindObjectSnap(&m_root, CVector(50.05, 5, 1.0), nullptr, kCmdSnapCoreLine, 0.2, snapped, nKind))
      << "away from the member nothing snaps to its axis";
}

} // namespace
