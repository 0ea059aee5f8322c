// Straight walls and profile lines for the ground-line tests.
#include "Fixture/GroundLinesFixture.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"

namespace ksar::test
{
namespace
{
CVectorArray Row(std::initializer_list<CVector> points)
{
  CVectorArray out;
  for (const CVector& p : points)
    out.Add(p);
  return out;
}
} // namespace

CKsarRetainingWall* AddStraightWall(CKsarObj& site, const CVector& a, const CVector& b, double zTop, double zBottom,
                                    const CString& strGroup)
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetWallGroupName(strGroup);
  const CVector aTop(a.x, a.y, zTop);
  const CVector bTop(b.x, b.y, zTop);
  const CVector aBottom(a.x, a.y, zBottom);
  const CVector bBottom(b.x, b.y, zBottom);
  pWall->SetArrBasicPosUpper(Row({aTop, bTop}));
  pWall->SetArrBasicPosLower(Row({aBottom, bBottom}));
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(Row({aTop, bTop}));
  pBit->SetBoundaryLower(Row({aBottom, bBottom}));
  pBit->SetBoundaryExcvWall(Row({aTop, bTop, bBottom, aBottom, aTop}));
  return pWall;
}

CDPointArray ProfilePoints(std::initializer_list<CDPoint> points)
{
  CDPointArray out;
  for (const CDPoint& p : points)
    out.Add(p);
  return out;
}
} // namespace ksar::test
