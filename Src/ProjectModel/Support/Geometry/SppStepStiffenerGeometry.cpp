// Support level: horizontal stiffeners, strut bracing and vertical stiffeners: their ends, their
// plan crossings with the struts, the at-strut-bottom flags and the working plan polygons.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/SiteRecords.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/Geometry/VStiffnerOnHost.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace ksar::support;

namespace
{

// Crossings closer than this to an earlier one count as the same point (m).
constexpr double kSameCrossing = 0.1;

// The list of plan polygons of a type: 0, 1, 2, or the fourth list for any other value.
int PolygonList(LONG nType)
{
  // Negative values also land in the fourth list: -1 and 7 both give 3. The result stays within 0
  // to 3, so AddPolygon and GetPolygon can index with it directly and agree on the list for a
  // given type.
  return nType >= 0 && nType <= 2 ? static_cast<int>(nType) : 3;
}

// The at-strut-bottom flag of a member lying from a to b with reference height dRef, from the first
// strut (map order) whose beam crosses it in plan; -1 when none does.
int BottomFlagAtStruts(const CMapStringToPtr& mapStrut, const CVector& a, const CVector& b, double dRef)
{
  for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(mapStrut))
  {
    CVector s;
    CVector e;
    if (!GetBeamEnds(&strut, s, e))
      continue;
    CDPoint x;
    if (!GetXyMatchSegAndSeg(Plan(s), Plan(e), Plan(a), Plan(b), &x, 0.001))
      continue;
    const double dPlan = PlanDist(s, e);
    // The strut's height at the crossing is interpolated by plan distance. With s.z = -2.0, e.z =
    // -2.4, a plan length of 10 and a crossing 2.5 from s, z is -2.1. A plan length of 0 would
    // divide by zero, so s.z is used then.
    const double z = dPlan > 0.0 ? s.z + (e.z - s.z) * (Plan(s) - x).GetLength() / dPlan : s.z;
    // The first crossing strut decides and later ones are not compared. Equal heights count as 1;
    // in the example above a reference of -2.5 gives 1 and one of -2.0 gives 0.
    return z >= dRef ? 1 : 0;
  }
  // A value apart from 0 and 1 lets the callers tell "no strut crosses" from a real 0 and fall
  // back on the stored flag.
  return -1;
}

} // namespace

BOOL CKsarSppStep::GetVPosHStiffner(const CString& strKey, CVector& vStt, CVector& vEnd, int) const
{
  return GetBeamEnds(GetDataHStiffner(strKey), vStt, vEnd);
}

CVector CKsarSppStep::GetVDirHStiffner(const CString& strKey, LONG nTurn) const
{
  CVector s;
  CVector e;
  if (!GetVPosHStiffner(strKey, s, e))
    return CVector();
  // The vector is normalised in space before it is turned, and turning drops z. An inclined unit
  // direction (0.8, 0, 0.6) turned with 1 becomes (0, 0.8, 0), so the result is a unit vector only
  // for a level stiffener.
  return TurnInPlan((e - s).Normalized(), nTurn);
}

double CKsarSppStep::GetLenHStiffner(const CString& strKey) const
{
  CVector s;
  CVector e;
  return GetVPosHStiffner(strKey, s, e) ? (e - s).GetLength() : 0.0;
}

BOOL CKsarSppStep::GetVPosHBracing(const CString& strKey, CVector& vStt, CVector& vEnd) const
{
  return GetBeamEnds(GetDataHBracing(strKey), vStt, vEnd);
}

double CKsarSppStep::GetLenHBracing(const CString& strKey, const CString&, const CString&, LONG) const
{
  CVector s;
  CVector e;
  return GetVPosHBracing(strKey, s, e) ? (e - s).GetLength() : 0.0;
}

double CKsarSppStep::GetLenVStiffner(const CString& strKey) const
{
  CVector s;
  CVector e;
  return GetBeamEnds(GetDataVStiffner(strKey), s, e) ? (e - s).GetLength() : 0.0;
}

BOOL CKsarSppStep::GetVPosVStiffner(const CString& strKey, CVector& vStt, CVector& vEnd, CVector& vAngle) const
{
  const CKsarVStiffner* pStiff = GetDataVStiffner(strKey);
  if (!GetBeamEnds(pStiff, vStt, vEnd))
    return FALSE;
  const double dBeta = ToRadian(pStiff->GetBeamBetaAngle());
  // Only x and y are set, as the cosine and sine of the beta angle; z keeps what the caller passed
  // in. An angle of 90° gives about (0, 1).
  vAngle.x = std::cos(dBeta);
  vAngle.y = std::sin(dBeta);
  return TRUE;
}

BOOL CKsarSppStep::GetVPosVStiffner(const CString& strKey, CVector& vTop, CVector& vBottom, const CString& strStep,
                                    const CString& strHost, const CString& strDir, CVector& vDir) const
{
  const CKsarVStiffner* pStiff = GetDataVStiffner(strKey);
  if (!pStiff)
    return FALSE;
  const VStiffnerHost host{pStiff->GetHostKind(), pStiff->GetDistOnHost(), pStiff->GetExtendAbove(),
                           pStiff->GetExtendBelow()};
  // Unlike the overload above, this one hands the stiffener's stored placement, together with the
  // step, host and direction keys, to the host calculation, which works out the ends.
  return GetVPosVStiffnerOnHost(*this, *pStiff, host, strStep, strHost, strDir, vTop, vBottom, vDir);
}

void CKsarSppStep::GetStrutCrossStiffner(const CString& strStrut, LONG, CVectorArray* pPoints,
                                         CStringArray* pKeys) const
{
  if (!pPoints)
    return;
  // Both lists are emptied before the strut is looked up, so an unknown strut leaves them empty
  // and not with the results of an earlier call.
  pPoints->RemoveAll();
  if (pKeys)
    pKeys->RemoveAll();
  CVector s;
  CVector e;
  if (!GetVPosStrut(strStrut, s, e))
    return;
  CVectorArray points;
  CStringArray keys;
  for (CKsarHStiffner& stiff : SmartItems<CKsarHStiffner>(m_mapHStiffner))
  {
    CVector a;
    CVector b;
    CDPoint x;
    // A stiffener without a catalogue record is passed over here, whereas GetStiffnerCrossStrut
    // does not ask for one.
    if (!stiff.GetDBStiffner() || !GetBeamEnds(&stiff, a, b) ||
        !GetXyMatchSegAndSeg(Plan(s), Plan(e), Plan(a), Plan(b), &x, 0.001))
      continue;
    // Each point takes the height of the strut's start, so the comparison below is in effect a
    // plan distance.
    const CVector v(x.x, x.y, s.z);
    bool bListed = false;
    // Only listed points are compared. Crossings at 4.00, 4.08 and 4.15 along the strut, met in
    // that order, leave 4.00 and 4.15: 4.08 is dropped, and 4.15 is 0.15 from the nearest listed
    // point.
    for (INT_PTR i = 0; i < points.GetSize() && !bListed; ++i)
      bListed = (points.GetAt(i) - v).GetLength() <= kSameCrossing;
    if (bListed)
      continue;
    // Point and key are added together, so the same index in both lists refers to one stiffener;
    // when crossings coincide, the first stiffener in map order supplies the key.
    points.Add(v);
    keys.Add(stiff.GetKey());
  }
  *pPoints = points;
  if (pKeys)
    pKeys->Copy(keys);
}

// Goes through the stiffeners of the whole level and, for each, through its struts, so the output
// is grouped by stiffener. Crossings lying close together are not merged as they are in
// GetStrutCrossStiffner.
void CKsarSppStep::GetStiffnerCrossStrut(const CString&, LONG, CVectorArray* pPoints, CStringArray* pKeys,
                                         int bPerBranch) const
{
  if (!pPoints)
    return;
  pPoints->RemoveAll();
  if (pKeys)
    pKeys->RemoveAll();
  for (CKsarHStiffner& stiff : SmartItems<CKsarHStiffner>(m_mapHStiffner))
  {
    CVector a;
    CVector b;
    if (!GetBeamEnds(&stiff, a, b))
      continue;
    for (CKsarStrut& strut : SmartItems<CKsarStrut>(m_mapStrut))
    {
      CVector s;
      CVector e;
      CDPoint x;
      if (!GetBeamEnds(&strut, s, e) || !GetXyMatchSegAndSeg(Plan(a), Plan(b), Plan(s), Plan(e), &x, 0.001))
        continue;
      // Both members of a double strut lie on the one strut line here: its crossing is listed once
      // per member.
      const int nTimes = bPerBranch && !strut.IsSingleStrut() ? 2 : 1;
      for (int i = 0; i < nTimes; ++i)
      {
        pPoints->Add(CVector(x.x, x.y, s.z));
        // The key is added inside the repeat loop so that the keys stay in step with the points
        // when a double strut is listed twice.
        if (pKeys)
          pKeys->Add(strut.GetKey());
      }
    }
  }
}

BOOL CKsarSppStep::GetHStiffPositionFlag(const CString& strKey) const
{
  const CKsarHStiffner* pStiff = GetDataHStiffner(strKey);
  if (!pStiff)
    return FALSE;
  CVector a;
  CVector b;
  // The height of the stiffener's start is the reference. Missing beam ends are treated like "no
  // strut crosses", so the stored flag is returned in both cases.
  const int nFlag = GetBeamEnds(pStiff, a, b) ? BottomFlagAtStruts(m_mapStrut, a, b, a.z) : -1;
  return nFlag >= 0 ? nFlag : pStiff->IsBottomAtStrut();
}

BOOL CKsarSppStep::GetHBracingPositionFlag(const CString& strKey) const
{
  const CKsarStrutBracing* pBracing = GetDataHBracing(strKey);
  if (!pBracing)
    return FALSE;
  CVector a;
  CVector b;
  // A bracing may slope, so its higher end is the reference. For ends at -3.0 and -2.5 and a strut
  // at -2.7 the flag is 0, because -2.7 is below -2.5.
  const int nFlag =
      GetBeamEnds(pBracing, a, b) ? BottomFlagAtStruts(m_mapStrut, a, b, std::max(a.z, b.z)) : -1;
  return nFlag >= 0 ? nFlag : pBracing->IsBottomAtStrut();
}

void CKsarSppStep::SetHStiffPosition(CString strKey)
{
  if (CKsarHStiffner* pStiff = GetDataHStiffner(strKey))
    pStiff->SetBottomAtStrut(GetHStiffPositionFlag(strKey));
}

void CKsarSppStep::SetHBracingPosition(CString strKey)
{
  if (CKsarStrutBracing* pBracing = GetDataHBracing(strKey))
    pBracing->SetBottomAtStrut(GetHBracingPositionFlag(strKey));
}

CPolygon* CKsarSppStep::AddPolygon(LONG, LONG nType)
{
  auto pPolygon = std::make_unique<CPolygon>();
  CPolygon* p = pPolygon.get();
  // The list now holds the polygon and p points to that same object. The caller can fill it
  // through p but must not delete it, or the list would keep a dangling pointer.
  m_arrPolygon[PolygonList(nType)].Add(pPolygon.release());
  return p;
}

CPolygon* CKsarSppStep::GetPolygon(LONG nIndex, LONG nType) const
{
  const CObArray& arr = m_arrPolygon[PolygonList(nType)];
  if (nIndex < 0 || nIndex >= arr.GetSize())
    return nullptr;
  // An entry that is not a CPolygon gives null, just as an index out of range does.
  return dynamic_cast<CPolygon*>(arr.GetAt(nIndex));
}
