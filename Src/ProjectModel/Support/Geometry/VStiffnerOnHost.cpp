// A vertical stiffener placed on its host: a point along the host, set off across it, from the
// host's elevation up by its extension and down to below the level.
#include "Support/Geometry/VStiffnerOnHost.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Units/AngleUnits.h"

#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace ksar::support
{

namespace
{

// Plan angle of d in degrees, 0 up to 360; 0 for a zero vector.
double PlanAngle(const CVector& d)
{
  if (d.x == 0.0 && d.y == 0.0)
    return 0.0;
  const double a = std::atan2(d.y, d.x) * kDegreesPerRadian;
  return a < 0.0 ? a + 360.0 : a;
}

// The side of a strut its stiffeners stand on: left of its direction in the first and third
// quadrants, right of it in the second and fourth; none along +x.
CVector StrutSide(const CVector& d)
{
  const double a = PlanAngle(d);
  if (a == 0.0)
    return CVector();
  if ((a > 0.0 && a <= 90.0) || (a > 180.0 && a <= 270.0))
    return CVector(-d.y, d.x, 0.0);
  return CVector(d.y, -d.x, 0.0);
}

} // namespace

BOOL GetVPosVStiffnerOnHost(const CKsarSppStep& step, const CKsarVStiffner& stiff, const VStiffnerHost& host,
                            const CString& strStepKey, const CString& strHostKey, const CString& strDirKey,
                            CVector& vTop, CVector& vBottom, CVector& vDir)
{
  const CKsarObj* pSite = step.GetTempObj();
  if (!pSite)
    return FALSE;
  CVector top;
  CVector dir;
  if (host.nKind == 0)
  {
    const CKsarHStiffner* pHost = step.GetDataHStiffner(strHostKey);
    const CDBMatBeam* pSection = pHost ? pHost->GetDBMatBeam() : nullptr;
    CVector h0;
    CVector h1;
    if (!pSection || !step.GetVPosHStiffner(strHostKey, h0, h1))
      return FALSE;
    const CVector d = step.GetVDirHStiffner(strDirKey, 0);
    const CVector n(d.y, -d.x, 0.0);
    // Section sizes are mm, positions m.
    top = h0 + d * host.dDist + n * (pSection->m_dB * kMPerMm);
    dir = d;
  }
  else if (host.nKind == 1)
  {
    const CDBMatBeam* pOwn = stiff.GetDBMatBeam();
    CVector p0;
    CVector p1;
    if (!pOwn || !step.GetVPosStrut(strHostKey, p0, p1))
      return FALSE;
    const CVector d = step.GetVDirStrut(strHostKey, 0);
    const CVector n = StrutSide(d);
    top = p0 + d * host.dDist + n * (0.5 * pOwn->m_dB * kMPerMm);
    dir = n;
  }
  else
    return FALSE;
  CVector bottom = top;
  bottom.z = pSite->GetELSppStep(strStepKey);
  top.z += host.dAbove;
  bottom.z -= host.dBelow;
  vTop = top;
  vBottom = bottom;
  vDir = dir;
  return TRUE;
}

} // namespace ksar::support
