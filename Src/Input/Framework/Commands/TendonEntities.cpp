// The earth-anchor, rock-bolt and soil-nail entities: their members on the level, their ends and
// their round bars.
#include "Commands/TendonEntities.h"

#include "Commands/WaleEntity.h"

#include "Command/MemberEttKinds.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "VxEttManage.h"
#include "VxRenderData.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr int kBarCorners = 16;

// A round outline of the diameter (mm) as a polygon of kBarCorners corners (m); empty for 0.
CSectionOutline RoundBar(double dDiameter)
{
  // Written as a negated comparison so that NaN is refused along with zero and negative diameters.
  if (!(dDiameter > 0.0))
    return {};
  const double r = 0.5 * dDiameter * kMPerMm;
  CSectionLoop loop;
  // Corners run counter-clockwise from (r, 0) in steps of 22.5 degrees, so i = 4 gives (0, r). The
  // last corner, at 337.5 degrees, does not repeat the first.
  for (int i = 0; i < kBarCorners; ++i)
  {
    const double a = 2.0 * std::numbers::pi * i / kBarCorners;
    loop.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return {loop};
}

// Without a member the two vectors are left untouched, so the caller must heed the FALSE.
template <class T> BOOL EndsOf(T* pMember, CVector& vStt, CVector& vEnd)
{
  if (!pMember)
    return FALSE;
  vStt = pMember->GetPositionStt();
  vEnd = pMember->GetPositionEnd();
  return TRUE;
}
} // namespace

// The first entity reference is the wale's key that AddMade stores. Null when it is empty, or when
// it names an entity that is not a wale.
CSmartBeamWale* CSmartBeamTendon::GetEttWale() const
{
  const CVxEttManage* pManage = GetVxManage();
  const CString strKey = GetEttKeyRefFirst();
  return pManage && !strKey.IsEmpty() ? dynamic_cast<CSmartBeamWale*>(pManage->GetEtt(strKey)) : nullptr;
}

// The diameter comes from the sync data that GetMemberEnds sets, so it is 0 until a member has
// been found.
void CSmartBeamTendon::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  AddSweptOutline(data, RoundBar(GetBarDiameter()), GetPositionStt(), GetPositionEnd(),
                  CVector(0.0, 0.0, 1.0));
  // A diameter of 0 gives no outline to sweep; the plain line keeps the member visible.
  if (data.IsEmpty())
    data.AddLine(GetPositionStt(), GetPositionEnd());
}

// ---- earth anchors ---------------------------------------------------------------------------------

CSmartBeamEarthAnchor::CSmartBeamEarthAnchor() : CSmartBeamTendon(kEttKindEarthAnchor) {}

BOOL CSmartBeamEarthAnchor::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarEarthAnchor* pAnchor = pStep ? pStep->GetDataEarthAnchor(GetKeyData()) : nullptr;
  // Set even when null, so that an entity whose anchor is gone does not keep pointing at the old
  // member.
  SetSyncData(pAnchor);
  if (!pAnchor)
    return FALSE;
  // The tip from the head along the anchor's direction over its lengths; the stored ends while
  // the anchor's wall is unknown.
  if (pStep->GetVPosEarthAnchor(pAnchor->GetKey(), pAnchor->GetKeyDataRWall(), vStt, vEnd))
    return TRUE;
  return EndsOf(pAnchor, vStt, vEnd);
}

// Reads the member stored by GetMemberEnds instead of looking it up again; 0 without one, which
// draws as a line.
double CSmartBeamEarthAnchor::GetBarDiameter() const
{
  const auto* pAnchor = dynamic_cast<const CKsarEarthAnchor*>(GetSyncData());
  return pAnchor ? pAnchor->GetAnchorDia() : 0.0;
}

// ---- rock bolts and soil nails ---------------------------------------------------------------------

CSmartBeamRockBolt::CSmartBeamRockBolt() : CSmartBeamTendon(kEttKindRockBolt) {}

// Unlike an earth anchor, a bolt takes its stored ends directly, with nothing computed from the
// wall.
BOOL CSmartBeamRockBolt::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarRockBolt* pBolt = pStep ? pStep->GetDataRockBolt(GetKeyData()) : nullptr;
  SetSyncData(pBolt);
  return EndsOf(pBolt, vStt, vEnd);
}

double CSmartBeamRockBolt::GetBarDiameter() const
{
  const auto* pBolt = dynamic_cast<const CKsarRockBolt*>(GetSyncData());
  return pBolt ? pBolt->GetDia() : 0.0;
}

CSmartBeamSoilNail::CSmartBeamSoilNail() : CSmartBeamTendon(kEttKindSoilNail) {}

// Works as for the rock bolt but searches the level's soil nails, so the key data must be a nail's
// key.
BOOL CSmartBeamSoilNail::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarSoilNail* pNail = pStep ? pStep->GetDataSoilNail(GetKeyData()) : nullptr;
  SetSyncData(pNail);
  return EndsOf(pNail, vStt, vEnd);
}

// The cast accepts only a soil nail, so sync data of another class also gives 0.
double CSmartBeamSoilNail::GetBarDiameter() const
{
  const auto* pNail = dynamic_cast<const CKsarSoilNail*>(GetSyncData());
  return pNail ? pNail->GetDia() : 0.0;
}
