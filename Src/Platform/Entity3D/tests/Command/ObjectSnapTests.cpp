// The object snaps over drawn geometry: each bit takes its own point, characteristic points win
// over feet and feet over the nearest point, hidden and unsnappable entities take nothing.
#include "Command/ObjectSnap.h"

#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxLtEntityItem.h"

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
  EXPECT_FALSE(FindObjectSnap(&m_root, CVector(10, 0, 0), nullptr, 0x8000, 0.5, snapped, nKind))
      << "a bit that is not resolved";
  EXPECT_FALSE(FindObjectSnap(nullptr, CVector(10, 0, 0), nullptr, kCmdSnapEnd, 0.5, snapped, nKind));
  m_root.GetChildItem()->SetLtState(VX_LT_STATE_SNAP, FALSE);
  EXPECT_FALSE(FindObjectSnap(&m_root, CVector(10, 0, 0), nullptr, kCmdSnapEnd, 0.5, snapped, nKind));
  EXPECT_EQ(nKind, 99u);
  EXPECT_EQ(snapped.x, 7.0);
}

} // namespace
