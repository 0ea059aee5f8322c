// CKsarDBDrawStd: the dimension and label helpers shared by the plans and sections.
#include "Entry/KsarDBDrawStd.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Site/KsarObj.h"
#include "Text/Rounding.h"

#include <cmath>

namespace
{

// The direction angle (degrees) of the unit vector from the first point of the row to its last.
double RowAngle(const CVectorArray& points)
{
  // The row must hold at least one point; GetDimDirection checks for two before it calls.
  const CVector a = points.GetAt(0);
  const CVector b = points.GetAt(points.GetSize() - 1);
  const CDPoint d = KsarDraw::UnitOrRaw(CDPoint(a.x, a.y), CDPoint(b.x, b.y));
  return GetDirAngleDeg(d.x, d.y);
}

// Counts neighbouring groups of exactly equal length together, deleting the merged ones.
void MergeEqualGroups(CDPointArray& groups)
{
  for (INT_PTR i = 0; i < groups.GetSize(); ++i)
  {
    // The index stays put while equal neighbours are absorbed, and only adjacent groups merge:
    // lengths 2, 2, 3, 2 become (2,2), (3,1), (2,1). The comparison is exact, so any rounding has
    // to happen before.
    while (i + 1 < groups.GetSize() && groups[i + 1].x == groups[i].x)
    {
      groups[i].y += 1.0;
      groups.RemoveAt(i + 1);
    }
  }
}

} // namespace

CString CKsarDBDrawStd::GetDimDirection(CVectorArray* pPoints, CVector vDir, double& dAngle)
{
  if (!pPoints || pPoints->GetSize() < 2)
    return CString();
  // Rounding lets a nearly vertical row count as vertical: 89.9996 becomes 90.
  const double rounded = RoundHalfUp(RowAngle(*pPoints), 3);
  // A row straight up or down the drawing is ordered by y, any other by x.
  const bool vertical = rounded == 90.0 || rounded == 270.0;
  pPoints->Sort(vertical ? 1 : 0, TRUE);
  // Sorting can swap the row's ends, which turns its angle by 180 degrees, so the angle is
  // measured again.
  dAngle = RowAngle(*pPoints);
  const double dirAngle = GetDirAngleDeg(vDir.x, vDir.y);
  // A direction pointing below the x axis gives "TOP", as (0,-1) at 270 does, and (0,1) at 90
  // gives "BOTTOM". The second condition covers a vertical row with a direction along +x, whose
  // angle of 0 the first would miss.
  if ((dirAngle > 180.0 && dirAngle <= 360.0) || (dAngle == 90.0 && dirAngle == 0.0))
    return "TOP";
  return "BOTTOM";
}

CString CKsarDBDrawStd::GetDimDirection(CVector& vDir, LONG& nSide, double& dAngle)
{
  const double angle = GetDirAngleDeg(vDir.x, vDir.y);
  // Taking off 180 keeps the angle in (-90, 90]: 135 becomes -45 and 270 becomes 90. In the other
  // case dAngle is not written, so the caller must set it beforehand.
  if (angle > 90.0 && angle <= 270.0)
  {
    nSide = -1;
    dAngle = angle - 180.0;
    return "TOP";
  }
  nSide = 1;
  return "BOTTOM";
}

void CKsarDBDrawStd::GetSameValueCnt(CVectorArray* pPoints, CDPointArray* pGroups, int bMerge)
{
  if (!pPoints || !pGroups)
    return;
  pGroups->RemoveAll();
  for (INT_PTR i = 0; i + 1 < pPoints->GetSize(); ++i)
  {
    const CVector& a = pPoints->ElementAt(i);
    const CVector& b = pPoints->ElementAt(i + 1);
    // The length is taken in plan, without z. Rounding makes spacings such as 1.2000001 and 1.2
    // identical, which the exact comparison in MergeEqualGroups relies on.
    const double length = RoundHalfUp(std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)), 3);
    if (length != 0.0)
      pGroups->Add(CDPoint(length, 1.0));
  }
  if (bMerge)
    MergeEqualGroups(*pGroups);
}

void CKsarDBDrawStd::GetSamedArrValueCnt(CDoubleArray* pValues, CDPointArray* pGroups, int bMerge)
{
  if (!pValues || !pGroups)
    return;
  pGroups->RemoveAll();
  for (INT_PTR i = 0; i < pValues->GetSize(); ++i)
    pGroups->Add(CDPoint(pValues->ElementAt(i), 1.0));
  if (bMerge)
    MergeEqualGroups(*pGroups);
}

CString CKsarDBDrawStd::GetStrEL(double dEL, LONG nForm)
{
  CString text;
  switch (nForm)
  {
  case 0:
    text.Format("EL.%.3f", dEL);
    break;
  case 1:
    text.Format("EL.:%.3f", dEL);
    break;
  case 2:
    text.Format("EL.=%.3f", dEL);
    break;
  default:
    break;
  }
  return text;
}

void CKsarDBDrawStd::RotatePlane(CSkedra* pDom)
{
  const CKsarObj* pSite = GetSite();
  if (!pDom || !pSite)
    return;
  const LONG first = pSite->m_nPlaneRotateRef1;
  const LONG second = pSite->m_nPlaneRotateRef2;
  const INT_PTR count = pSite->m_arrIPUpper.GetSize();
  // Both references are checked against the list before GetIPUpper reads them.
  if (first < 0 || second < 0 || first >= count || second >= count)
    return;
  const CVector p = pSite->GetIPUpper(first);
  const CVector q = pSite->GetIPUpper(second);
  const CDPoint d = KsarDraw::UnitOrRaw(CDPoint(p.x, p.y), CDPoint(q.x, q.y));
  // The turn is the negative of the line's angle: a line at 30 degrees is turned by -30 about its
  // first point.
  pDom->Rotate(-d.GetAngleInRadians(), p.x, p.y);
}

void CKsarDBDrawStd::DrawCircleByTangent(CSkedra* pDom, CDPoint base, CDPoint toward, CDPoint offsetDir,
                                         double dR0, double dR, CDPoint& centre, int bHatch)
{
  // This is the squared leg of a right triangle with hypotenuse dR0 + dR and other leg dR0. For
  // dR0 = 3 and dR = 2 it is 25 - 9 = 16, so the centre goes 3 toward the point and then 4 against
  // offsetDir. With offsetDir a unit vector square to that line, it ends 5 from base, the sum of
  // the radii.
  const double k2 = (dR0 + dR) * (dR0 + dR) - dR0 * dR0;
  if (!pDom || !std::isfinite(k2) || k2 < 0.0)
    return;
  CSkedra child(pDom);
  const CDPoint u = KsarDraw::UnitOrRaw(base, toward);
  const CDPoint t = base + u * dR0;
  const CDPoint c = t - offsetDir * std::sqrt(k2);
  centre = c;
  child.Circle(c, dR);
  if (bHatch)
  {
    for (int i = 0; i < 12; ++i)
    {
      const double a = ToRadian(30.0 * i);
      const double b = ToRadian(30.0 * (i + 1));
      // The centre is passed twice, which collapses the four-cornered hatch into a triangle
      // spanning 30 degrees.
      child.HatchRect(c + CDPoint(std::cos(a), std::sin(a)) * dR, c + CDPoint(std::cos(b), std::sin(b)) * dR,
                      c, c, "KHAT04", 500.0);
    }
  }
  KsarDraw::Merge(pDom, child);
}
