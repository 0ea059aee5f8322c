// Straight walls for the ground-line tests.
#include "Fixture/GroundLinesFixture.h"
#include "Fixture/PointRows.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"

namespace ksar::test
{
// Adds a vertical wall to the site by spanning one rectangle between zTop and zBottom over the
// plan line from a to b and giving it to both the wall and its single segment; the z of a and b is
// ignored.
CKsarRetainingWall* AddStraightWall(CKsarObj& site, const CVector& a, const CVector& b, double zTop, double zBottom,
                                    const CString& strGroup)
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetWallGroupName(strGroup);
  const CVector aTop(a.x, a.y, zTop);
  const CVector bTop(b.x, b.y, zTop);
  const CVector aBottom(a.x, a.y, zBottom);
  const CVector bBottom(b.x, b.y, zBottom);
  pWall->SetArrBasicPosUpper(Points({aTop, bTop}));
  pWall->SetArrBasicPosLower(Points({aBottom, bBottom}));
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(Points({aTop, bTop}));
  pBit->SetBoundaryLower(Points({aBottom, bBottom}));
  // Runs along the top, returns along the bottom and repeats aTop, so four corners make five
  // points.
  pBit->SetBoundaryExcvWall(Points({aTop, bTop, bBottom, aBottom, aTop}));
  return pWall;
}

} // namespace ksar::test
