// Support level: end points, lengths, directions and plan crossings of its struts and tie cables.
#include "Support/KsarSppStep.h"

#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"

#include "Plane/LineMatch.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatPlate.h"
#include "Space/LinesAndSegments.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <limits>

using namespace ksar::support;

BOOL CKsarSppStep::GetVPosStrut(const CString& strKey, CVector& vStt, CVector& vEnd, LONG, LONG) const
{
  // The outputs are written only on success; the length, point and crossing methods below build on
  // this.
  return GetBeamEnds(GetDataStrut(strKey), vStt, vEnd);
}

CVector CKsarSppStep::GetVPosStrut(const CString& strKey, int bStt) const
{
  CVector s;
  CVector e;
  if (!GetVPosStrut(strKey, s, e))
    return CVector();
  return bStt ? s : e;
}

double CKsarSppStep::GetLenStrut(const CString& strKey, int bExceptJack, int) const
{
  CVector s;
  CVector e;
  if (!GetVPosStrut(strKey, s, e))
    return 0.0;
  const double dLen = (e - s).GetLength();
  // GetDataStrut needs no null test here, because GetVPosStrut has already succeeded for the same
  // key. The jack length comes off only when the catalogue record says a jack is created.
  const CKsarDBStrut* pDB = bExceptJack ? GetDataStrut(strKey)->GetDBStrut() : nullptr;
  return pDB && pDB->IsCreateJack() ? dLen - pDB->m_dJackLength : dLen;
}

BOOL CKsarSppStep::GetVPosStrutSoil(const CString& strKey, CVector& vStt, CVector& vEnd) const
{
  const CKsarStrut* pStrut = GetDataStrut(strKey);
  if (!pStrut)
    return FALSE;
  // This reads the stored positions, not the beam ends that GetVPosStrut uses. The outputs are
  // filled before the length test, so a strut of zero length returns FALSE with both already
  // overwritten.
  vStt = pStrut->GetPositionStt();
  vEnd = pStrut->GetPositionEnd();
  return (vEnd - vStt).GetLength() > 0.0;
}

CVector CKsarSppStep::GetVDirStrut(const CString& strKey, LONG nTurn) const
{
  const CKsarStrut* pStrut = GetDataStrut(strKey);
  if (!pStrut)
    return CVector();
  return TurnInPlan((pStrut->GetPositionEnd() - pStrut->GetPositionStt()).Normalized(), nTurn);
}

// Compares plan distances only: the position and both strut ends are set to z = 0, so a strut far
// above or below can still be the nearest. The result is null when the level has no strut.
CKsarStrut* CKsarSppStep::GetNearStrut(const CVector& vPos) const
{
  CKsarStrut* pNear = nullptr;
  double dNear = std::numeric_limits<double>::infinity();
  const CVector p(vPos.x, vPos.y, 0.0);
  for (POSITION pos = m_mapStrut.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    m_mapStrut.GetNextAssoc(pos, strKey, pValue);
    // The map holds untyped pointers, so the value is first taken back to the base type and only
    // then checked as a strut; a direct cast from void* would skip that check.
    CKsarStrut* pStrut = dynamic_cast<CKsarStrut*>(static_cast<CKsarSmartData*>(pValue));
    if (!pStrut)
      continue;
    const CVector a = pStrut->GetPositionStt();
    const CVector b = pStrut->GetPositionEnd();
    const double d = GetXyzDistPointToSeg(p, CVector(a.x, a.y, 0.0), CVector(b.x, b.y, 0.0));
    // The strict comparison keeps the first strut in map order when two are equally near.
    if (d < dNear)
    {
      dNear = d;
      pNear = pStrut;
    }
  }
  return pNear;
}

// Lengthens the stored cable at both ends by the rod's m_dPlateD plus the plate's m_dT, given in
// mm. With 30 and 20 that is 50 mm, or 0.05 m, per end, so a 10 m cable comes out as 10.1 m. A
// missing record adds nothing.
BOOL CKsarSppStep::GetVPosTieCable(const CString& strKey, CVector& vStt, CVector& vEnd) const
{
  const CKsarTieCable* pCable = GetDataTieCable(strKey);
  if (!pCable)
    return FALSE;
  const CVector s = pCable->GetPositionStt();
  const CVector e = pCable->GetPositionEnd();
  const CVector u = (e - s).Normalized();
  double dExtend = 0.0; // mm
  if (const CKsarDBTieRod* pRod = pCable->GetDBTieCable())
    dExtend += pRod->m_dPlateD;
  if (const CDBMatPlate* pPlate = pCable->GetDBMatPlate())
    dExtend += pPlate->m_dT;
  vStt = s - u * (dExtend * kMPerMm);
  vEnd = e + u * (dExtend * kMPerMm);
  return TRUE;
}

CVector CKsarSppStep::GetVPosTieCable(const CString& strKey, int bStt) const
{
  CVector s;
  CVector e;
  if (!GetVPosTieCable(strKey, s, e))
    return CVector();
  return bStt ? s : e;
}

double CKsarSppStep::GetLenTieCable(const CString& strKey) const
{
  CVector s;
  CVector e;
  // The length includes the extension at both ends, so it can exceed the distance between the
  // stored positions.
  return GetVPosTieCable(strKey, s, e) ? (e - s).GetLength() : 0.0;
}

BOOL CKsarSppStep::GetMatchStrut(const CString& strKey, const CDPoint& xyA, const CDPoint& xyB,
                                 CDPoint& xyOut) const
{
  CVector s;
  CVector e;
  if (!GetVPosStrut(strKey, s, e))
    return FALSE;
  return GetXyMatchSegAndSeg(Plan(s), Plan(e), xyA, xyB, &xyOut, 0.001);
}

// The two points are input and output: they define the cutting segment and then receive its
// crossings with the first and second strut. A segment from (0, 0) to (10, 0) cut at x = 2 and x =
// 7 comes back as (2, 0) and (7, 0).
BOOL CKsarSppStep::GetMatchStrut(CDPoint& xyA, CDPoint& xyB, const CString& strKey1, const CString& strKey2) const
{
  CDPoint x1;
  CDPoint x2;
  // Both crossings go into locals first, because the second cut needs the original segment; a
  // failure of either leaves the caller's points unchanged.
  if (!GetMatchStrut(strKey1, xyA, xyB, x1) || !GetMatchStrut(strKey2, xyA, xyB, x2))
    return FALSE;
  xyA = x1;
  xyB = x2;
  return TRUE;
}

double CKsarSppStep::GetStrutDist(const CString& strKey, const CDPoint& xy) const
{
  CVector s;
  CVector e;
  if (!GetVPosStrut(strKey, s, e))
    return 0.0;
  // Measured from the strut's start, not to the nearest point on it, and rounded to three
  // decimals: start (0, 0) and point (1, 1) give 1.414. An unknown strut also gives 0.0, so that
  // value alone does not prove the point is at the start.
  return RoundHalfUp((Plan(s) - xy).GetLength(), 3);
}
