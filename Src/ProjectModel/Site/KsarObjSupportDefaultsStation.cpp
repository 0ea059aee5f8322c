// The station lines the site's default inclined supports rest on: the station of a wale (the wale
// line or the wall's top line cut to the wale and set off toward the excavation), its normal on the
// excavation side, the excavation direction of a wale's wall and the raker station's height.
#include "Site/KsarObj.h"

#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Sections/DBMatBeam.h"
#include "Values/TwVector.h"

#include <cstdint>

namespace
{

// clang-format off
enum class EStationType : std::int32_t { NailAndBolt = 0, Anchor = 1, Raker = 2 };
// clang-format on

// The level, the wale on it and the wale's wall; null when any is missing.
const CKsarRetainingWall* WaleWall(const CKsarObj& site, const CString& strStepKey, const CString& strWaleKey,
                                   const CKsarWale** ppWale = nullptr)
{
  const CKsarSppStep* pStep = site.GetDataSppStepKey(strStepKey);
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  if (ppWale)
    *ppWale = pWale;
  return pWale ? site.GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
}

void Shift(CTwVector& station, const CVector& v)
{
  station.m_v1 = station.m_v1 + v;
  station.m_v2 = station.m_v2 + v;
}

} // namespace

BOOL CKsarObj::GetStation(const CString& strStepKey, const CString& strWaleKey, LONG nType,
                          CTwVector& station) const
{
  const CKsarWale* pWale = nullptr;
  const CKsarRetainingWall* pWall = WaleWall(*this, strStepKey, strWaleKey, &pWale);
  CVector a;
  CVector b;
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!pWall || !pWall->GetVPosWale(strStepKey, strWaleKey, nType, a, b, cutStt, cutEnd, 0, 1))
    return FALSE;
  if (m_nStandTypeBase != 0)
  {
    station = CTwVector(a, b);
    return TRUE;
  }
  const CVector P = pWall->GetIPUpper(1);
  const CVector Q = pWall->GetIPUpper(0);
  station = CTwVector(CVector(P.x, P.y, a.z), CVector(Q.x, Q.y, a.z));
  GetVPosRetByType(pWale, station);
  GetVPosRetByWale(pWale, nType, station);
  return TRUE;
}

BOOL CKsarObj::GetVPosRetByType(const CKsarWale* pWale, CTwVector& station) const
{
  if (m_nStandTypeBase != 0 || !pWale)
    return FALSE;
  const CVector d = (station.m_v2 - station.m_v1).Normalized();
  const double x = pWale->GetDistStt().x;
  const double dLen = pWale->GetLength();
  switch (m_nStandTypeSort)
  {
  case 0: // from the wall start to the wale end
    station.m_v2 = station.m_v1 + d * (x + dLen);
    break;
  case 1: // the wale's own range
    station.m_v1 = station.m_v1 + d * x;
    station.m_v2 = station.m_v1 + d * dLen;
    break;
  case 2: // from the wale start to the wall end
    station.m_v1 = station.m_v1 + d * x;
    break;
  default:
    break;
  }
  return TRUE;
}

BOOL CKsarObj::GetVPosRetByWale(const CKsarWale* pWale, LONG nType, CTwVector& station) const
{
  const CKsarRetainingWall* pWall = pWale ? GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
  if (!pWall)
    return FALSE;
  const double y = pWale->GetDistStt().y;
  const double H = pWale->GetDBMatBeam()->m_dH * kMPerMm;
  const double tf = pWale->GetDBMatBeam()->m_dT2 * kMPerMm;
  double t = 0.0;
  switch (static_cast<EStationType>(nType))
  {
  case EStationType::NailAndBolt:
    t = y - H * 0.5 - tf * 0.5;
    break;
  case EStationType::Anchor:
    t = y + tf;
    break;
  case EStationType::Raker:
    t = y;
    break;
  default:
    return TRUE;
  }
  Shift(station, pWall->GetVDirExcave() * t);
  return TRUE;
}

CVector CKsarObj::GetVNormalStation(const CString& strWallKey, const CTwVector& station) const
{
  const CKsarRetainingWall* pWall = GetRetainingWall(strWallKey);
  if (!pWall)
    return CVector();
  const CVector u = (station.m_v2 - station.m_v1).Normalized();
  const CVector n = u.Cross(CVector(0.0, 0.0, 1.0));
  return n.Dot(pWall->GetVDirExcave()) < 0.0 ? u.Cross(CVector(0.0, 0.0, -1.0)) : n;
}

CVector CKsarObj::GetVDirEx(const CString& strStepKey, const CString& strWaleKey) const
{
  const CKsarRetainingWall* pWall = WaleWall(*this, strStepKey, strWaleKey);
  return pWall ? pWall->GetVDirExcave() : CVector();
}

void CKsarObj::SetELOffsetRaker(const CString&, const CString& strStepKey, const CString& strWaleKey,
                                CTwVector& station) const
{
  const CKsarRetainingWall* pWall = WaleWall(*this, strStepKey, strWaleKey);
  if (pWall)
    Shift(station, CVector(0.0, 0.0, pWall->GetHeightWale(strStepKey, strWaleKey) * kMPerMm * 0.5));
}
