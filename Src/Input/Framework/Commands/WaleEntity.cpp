// The wale entity: its wale and wall found through its site, its geometry and cut-backs.
#include "Commands/WaleEntity.h"

#include "Commands/WallEntities.h"

#include "Command/Actions/CmdActPicks.h"
#include "Command/MemberEttKinds.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Slack in the corner tests, so that wales which just touch still count in spite of rounding. Two
// half widths of 0.15 m give a limit of 0.300001 m.
constexpr double kCornerTol = 1e-6; // m

// Plan distance of p from the segment a-b.
double PlanDistanceToSegment(const CVector& p, const CVector& a, const CVector& b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // t is the foot of p on the axis as a fraction of its length. Clamped to 0..1, a point past an
  // end is measured to that end: for a (0,0), b (4,0) and p (5,1), t falls from 1.25 to 1 and the
  // distance is 1.41. A segment without plan length keeps t at 0 and measures to a.
  double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
} // namespace

CSmartBeamWale::CSmartBeamWale() : CSmartMemberEntity(kEttKindWale)
{
  SetSmartBeam(TRUE);
}

void CSmartBeamWale::SetKeyEttRetWall(const CString& strKeyEtt)
{
  // The second reference is handed back as it stands, so only the first one changes.
  SetEttKeyRef(strKeyEtt, GetEttKeyRefSecond());
}

CKsarWale* CSmartBeamWale::GetWale() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(GetRfKeySppStep()) : nullptr;
  return pStep ? pStep->GetWale(GetKeyData()) : nullptr;
}

CKsarRetainingWall* CSmartBeamWale::GetRetainingWall() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  // An empty reference is turned away first, since it would equal the entity key of any wall that
  // has none.
  if (!pSite || GetEttKeyRefFirst().IsEmpty())
    return nullptr;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[i]);
        pWall && pWall->GetKeyEtt() == GetEttKeyRefFirst())
      return pWall;
  return nullptr;
}

BOOL CSmartBeamWale::Make()
{
  CKsarWale* pWale = GetWale();
  // Linked before the checks, so the link is cleared when the wale is not found, even though Make
  // then returns FALSE and keeps the old position and outline.
  SetSyncData(pWale);
  const CKsarRetainingWall* pWall = GetRetainingWall();
  CVector vStt, vEnd;
  if (!pWale || !pWall ||
      !pWall->GetPosWaleByWaleDistInfo(GetRfKeySppStep(), GetKeyData(), vStt, vEnd, FALSE))
    return FALSE;
  SetPosition(vStt, vEnd);
  m_outline = GetSectionOutline(pWale->GetStrWaleType(), ESectionFamily::HShape);
  // The section's depth runs from the wall toward the excavation, its flanges stand upright.
  m_vUp = pWall->GetVDirExcave();
  m_vUp.z = 0.0;
  Invalidate();
  return TRUE;
}

BOOL CSmartBeamWale::SetEnds(const CVector& vStt, const CVector& vEnd)
{
  CKsarWale* pWale = GetWale();
  const CKsarRetainingWall* pWall = GetRetainingWall();
  if (!pWale || !pWall)
    return FALSE;
  // Only an end that moved takes a new distance: the other keeps its stored one exactly.
  CVector ds = pWale->GetDistStt(), de = pWale->GetDistEnd(), onWall;
  // Compared with the entity's own position without tolerance, so an end meant to stay must be
  // passed in exactly as GetPositionStt gave it.
  if ((vStt - GetPositionStt()).GetLength() > 0.0)
  {
    if (!pWall->GetDistDataAxisRetWFrStt(onWall, vStt))
      return FALSE;
    // Only x, the distance along the wall, is taken over; the other two components keep the stored
    // offset and depth.
    ds.x = onWall.x;
  }
  if ((vEnd - GetPositionEnd()).GetLength() > 0.0)
  {
    if (!pWall->GetDistDataAxisRetWFrStt(onWall, vEnd))
      return FALSE;
    de.x = onWall.x;
  }
  // Every refusal comes before the first setter, so a rejected edit leaves the wale untouched.
  // Ends at 2.0 and 2.005 m are refused, as are ends in reverse order.
  if (de.x - ds.x < kMinMemberLength)
    return FALSE;
  pWale->SetDistStt(ds);
  pWale->SetDistEnd(de);
  pWale->SetLength(de.x - ds.x);
  // Make reads the distances back from the wale, so it has to follow the setters.
  Make();
  RecreateCallList(-1);
  return TRUE;
}

double CSmartBeamWale::GetHalfWidth() const
{
  const CKsarWale* pWale = GetWale();
  // The section height is in mm: H 300 gives 0.15 m. Without the wale it is 0, and the corner
  // tests then rest on the other wale's half width.
  return pWale ? pWale->GetDBMatBeam()->m_dH * kMPerMm / 2.0 : 0.0;
}

CVector CSmartBeamWale::GetDirection(int nTurn) const
{
  CVector d = nTurn == 0 ? GetPositionStt() - GetPositionEnd() : GetPositionEnd() - GetPositionStt();
  // A wale whose ends coincide in plan has no direction and yields the zero vector.
  d.z = 0.0;
  return d.GetLength() > 0.0 ? d.Normalized() : CVector();
}

int CSmartBeamWale::GetCornerEnd(const CSmartBeamWale& other) const
{
  // The start is tested first, so 0 is returned when both ends lie at the other wale.
  const CVector ends[2] = {GetPositionStt(), GetPositionEnd()};
  for (int k = 0; k < 2; ++k)
    if (PlanDistanceToSegment(ends[k], other.GetPositionStt(), other.GetPositionEnd()) <=
        GetHalfWidth() + other.GetHalfWidth() + kCornerTol)
      return k;
  return -1;
}

void CSmartBeamWale::SetCutbackData()
{
  double dCut[2] = {0.0, 0.0};
  const CVector ends[2] = {GetPositionStt(), GetPositionEnd()};
  const double dHalf = GetHalfWidth();
  CVxLtEntityItem* pParent = GetParentItem();
  for (CVxLtEntityItem* p = pParent ? pParent->GetChildItem() : nullptr; p; p = p->GetNextSiblingItem())
  {
    const auto* pOther = dynamic_cast<const CSmartBeamWale*>(p);
    // Wales of the same wall are passed over, so pieces that follow each other along one wall do
    // not cut each other back.
    if (!pOther || pOther == this || pOther->GetRfKeySppStep() != GetRfKeySppStep() ||
        pOther->GetEttKeyRefFirst() == GetEttKeyRefFirst())
      continue;
    const double dOther = pOther->GetHalfWidth();
    // Each end keeps the largest half width it meets: neighbours of 0.15 and 0.20 m cut it by 0.20
    // m, not by their sum.
    for (int k = 0; k < 2; ++k)
      if (PlanDistanceToSegment(ends[k], pOther->GetPositionStt(), pOther->GetPositionEnd()) <=
          dHalf + dOther + kCornerTol)
        dCut[k] = std::max(dCut[k], dOther);
  }
  // Written even when both are 0, which removes cut-backs left from an earlier corner.
  SetCutbackLength(dCut[0], dCut[1]);
  Invalidate();
}

void CSmartBeamWale::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  const CVector d = GetDirection(1);
  // Both ends move inward along the plan direction: a 5 m wale cut by 0.15 m at each end is drawn
  // 4.7 m long, while its stored position stays whole.
  const CVector a = GetPositionStt() + d * GetCutbackLengthStt();
  const CVector b = GetPositionEnd() - d * GetCutbackLengthEnd();
  AddSweptOutline(data, m_outline, a, b, m_vUp);
  if (data.IsEmpty())
    data.AddLine(a, b);
}
