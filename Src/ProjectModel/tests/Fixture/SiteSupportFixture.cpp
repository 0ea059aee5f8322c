// Walls with a body segment for the site's default-support tests.
#include "Fixture/SiteSupportFixture.h"

#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"

namespace ksar::test
{

namespace
{
// Index of the upper line point equal to p, appended (with its lower point) when there is none, so
// that walls meeting at a corner share its line point.
INT_PTR LinePoint(CKsarObj& site, const CVector& p, double dBottom)
{
  for (INT_PTR i = 0; i < site.m_arrIPUpper.GetSize(); ++i)
  {
    const CVector& q = site.m_arrIPUpper.GetAt(i);
    if (q.x == p.x && q.y == p.y && q.z == p.z)
      return i;
  }
  site.m_arrIPUpper.Add(p);
  site.m_arrIPLower.Add(CVector(p.x, p.y, dBottom));
  return site.m_arrIPUpper.GetSize() - 1;
}
} // namespace

CKsarRetainingWall* AddSiteWall(CKsarObj& site, const CVector& a, const CVector& b, double dBottom)
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  CDoubleArray ip;
  ip.Add(static_cast<double>(LinePoint(site, a, dBottom)));
  ip.Add(static_cast<double>(LinePoint(site, b, dBottom)));
  pWall->SetArrIP(ip);
  pWall->SetArrBasicPosByTempData();

  CKsarRetainingWallBit* pBit = pWall->AddBit();
  CVectorArray upper;
  upper.Add(a);
  upper.Add(b);
  CVectorArray lower;
  lower.Add(CVector(a.x, a.y, dBottom));
  lower.Add(CVector(b.x, b.y, dBottom));
  CVectorArray outline = upper;
  outline.Add(CVector(b.x, b.y, dBottom));
  outline.Add(CVector(a.x, a.y, dBottom));
  outline.Add(a);
  pBit->SetBoundaryUpper(upper);
  pBit->SetBoundaryLower(lower);
  pBit->SetBoundaryExcvWall(outline);
  return pWall;
}

} // namespace ksar::test
