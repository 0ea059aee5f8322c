// CKsarStrut::IsHwata: whether the strut meets its walls at an angle that takes a wedge bracket.
#include "Support/KsarStrut.h"

#include "Support/KsarSppStep.h"
#include "Support/MemberCatalogue.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"

#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// Plan angle of v in degrees, in [0, 360); 0 for a vector without plan length.
double PlanAngle(const CVector& v)
{
  const double dLen = std::sqrt(v.x * v.x + v.y * v.y);
  if ((v.x == 0.0 && v.y == 0.0) || dLen == 0.0)
    return 0.0;
  const double a = std::acos(std::clamp(v.x / dLen, -1.0, 1.0)) * kDegreesPerRadian;
  return v.y < 0.0 ? 360.0 - a : a;
}

// The difference of two plan angles, reduced once by 180 when it is 180 or more.
double Between(double a, double b)
{
  double d = std::fabs(a - b);
  if (d >= 180.0)
    d -= 180.0;
  return d;
}

} // namespace

BOOL CKsarStrut::IsHwata(LONG nType) const
{
  CKsarObj* pTempObj = GetTempObj();
  const CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(GetKeySppStep()) : nullptr;
  const CKsarRetainingWall* pWall1 = pTempObj ? pTempObj->GetRetainingWall(GetKeyDataRWall1()) : nullptr;
  const CKsarRetainingWall* pWall2 = pTempObj ? pTempObj->GetRetainingWall(GetKeyDataRWall2()) : nullptr;
  const CKsarDBStrut* pRecord = GetDBStrut();
  const CKsarDBHwata* pHwata = GetDBHwata();
  if (!pStep || !GetDBDefaultOfTemp(pTempObj) || !pWall1 || !pWall2 || !pRecord || !pHwata ||
      !pRecord->m_bHwata)
    return FALSE;
  const CVector vDir = pStep->GetVDirStrut(GetKey(), 0);
  const double a1 = PlanAngle(vDir);
  const double a2 = PlanAngle(CVector(-vDir.x, -vDir.y, -vDir.z));
  const double w1 = PlanAngle(pWall1->GetDirStt(1, 1));
  const double w2 = PlanAngle(pWall2->GetDirStt(1, 1));
  const double f = Between(w1, a1);
  const double g = Between(w2, a2);
  const double q = pHwata->m_dOmitAngle;
  const double h = 180.0 - q;
  if (nType == 0 || nType == 1)
  {
    if (q <= f && f <= h)
      return FALSE;
    if (nType == 1)
      return TRUE;
  }
  if (nType == 0 || nType == 2)
    return q <= g && g <= h ? FALSE : TRUE;
  return TRUE;
}
