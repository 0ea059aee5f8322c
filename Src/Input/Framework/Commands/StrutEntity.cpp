// The strut, raker and tie-cable entities: their ends from their members, the cut-backs of struts
// and rakers from the wales at their ends.
#include "Commands/StrutEntity.h"

#include "Commands/RakerBaseEntity.h"
#include "Commands/WaleEntity.h"

#include "Command/MemberEttKinds.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "VxEttManage.h"
#include "VxLtEntityItem.h"

#include <cmath>

namespace
{
// Smallest cosine that still counts as crossing the wale. Below it the division in OptimizeCutback
// would give an enormous cut-back.
constexpr double kParallelTol = 1e-9;
// A raker head within this distance (m) of where it stands has not moved along its wale.
constexpr double kSameHead = 1e-9;

// The entity of the key among the related ones, as a wale.
CSmartBeamWale* FindWale(const CPtrList& related, const CString& strKey)
{
  // The list stores untyped pointers, so each entry must have been added as a CVxEntityObj pointer
  // for the static cast to hold. Entities that are not wales are passed over, and an empty key
  // matches nothing.
  for (POSITION pos = related.GetHeadPosition(); pos;)
    if (auto* pWale = dynamic_cast<CSmartBeamWale*>(static_cast<CVxEntityObj*>(related.GetNext(pos)));
        pWale && !strKey.IsEmpty() && pWale->GetKey() == strKey)
      return pWale;
  return nullptr;
}
} // namespace

CSmartBeamStrut::CSmartBeamStrut() : CSmartBeamStrutMember(kEttKindStrut) {}

BOOL CSmartBeamStrut::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(GetKeyData()) : nullptr;
  SetSyncData(pStrut);
  if (!pStrut)
    return FALSE;
  vStt = pStrut->GetPositionStt();
  vEnd = pStrut->GetPositionEnd();
  return TRUE;
}

// Only writes to the strut and leaves the entity as it was. SetEnds reads the new ends back
// afterwards.
BOOL CSmartBeamStrut::SetMemberEnds(const CVector& vStt, const CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(GetKeyData()) : nullptr;
  if (!pStrut)
    return FALSE;
  pStrut->SetPositionStt(vStt);
  pStrut->SetPositionEnd(vEnd);
  return TRUE;
}

// The references are resolved to entities here, and OptimizeCutback later picks the right one by
// key. An empty or unknown reference adds nothing, so the list may be empty.
void CSmartBeamStrut::GetRelatedEttsForCutback(CPtrList& related)
{
  const CVxEttManage* pManage = GetVxManage();
  for (const CString& strKey : {GetEttKeyRefFirst(), GetEttKeyRefSecond()})
    if (CVxEntityObj* pEtt = pManage && !strKey.IsEmpty() ? pManage->GetEtt(strKey) : nullptr)
      related.AddTail(pEtt);
}

// Computes one end for each call, and each value of nEnd other than 0 is treated as the end side.
// If the wale is not in the list, the cut-back of that end is reset to 0 instead of keeping its
// old value.
void CSmartBeamStrut::OptimizeCutback(int nEnd, const CPtrList& related)
{
  const CSmartBeamWale* pWale = FindWale(related, nEnd == 0 ? GetEttKeyRefFirst() : GetEttKeyRefSecond());
  double dCut = 0.0;
  CVector axis = GetPositionEnd() - GetPositionStt();
  // The angle to the wale is taken in plan, so a sloping strut counts by its horizontal direction.
  // A vertical one has no plan length left and gets no cut-back.
  axis.z = 0.0;
  const CVector along = pWale ? pWale->GetDirection(1) : CVector();
  if (pWale && axis.GetLength() > 0.0 && along.GetLength() > 0.0)
  {
    const CVector normal(-along.y, along.x, 0.0);
    const double c = std::fabs(axis.Normalized().x * normal.x + axis.Normalized().y * normal.y);
    // A skew strut crosses the wale over a longer path. With a half width of 0.15 and a cosine of
    // 1 the cut is 0.15; at 60 degrees to the normal the cosine is 0.5 and the cut is 0.3.
    dCut = c > kParallelTol ? pWale->GetHalfWidth() / c : 0.0;
  }
  // The setter takes both ends together, so the value of the other end is passed back unchanged.
  SetCutbackLength(nEnd == 0 ? dCut : GetCutbackLengthStt(), nEnd == 0 ? GetCutbackLengthEnd() : dCut);
  Invalidate();
}

// ---- rakers and tie cables ------------------------------------------------------------------------

CSmartBeamRaker::CSmartBeamRaker() : CSmartBeamStrut(kEttKindRaker) {}

BOOL CSmartBeamRaker::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(GetKeyData()) : nullptr;
  SetSyncData(pRaker);
  if (!pRaker)
    return FALSE;
  vStt = pRaker->GetPositionStt();
  vEnd = pRaker->GetPositionEnd();
  return TRUE;
}

// Looks through the children of the raker's own parent for a base block whose first reference is
// this raker's key. The block must therefore be filed beside the raker to be found; the first
// match wins.
CSmartBeamStrutMember* CSmartBeamRaker::GetBaseEtt() const
{
  for (CVxLtEntityItem* p = GetParentItem() ? GetParentItem()->GetChildItem() : nullptr; p;
       p = p->GetNextSiblingItem())
    if (auto* pBase = dynamic_cast<CSmartBeamRakerBase*>(p); pBase && pBase->GetEttKeyRefFirst() == GetKey())
      return pBase;
  return nullptr;
}

// The base block is rebuilt even if the raker's own member was not found, but the result reports
// the raker alone.
BOOL CSmartBeamRaker::Modify()
{
  const BOOL bMade = MakeFromMember();
  if (CSmartBeamStrutMember* pBase = GetBaseEtt())
  {
    pBase->Make();
    pBase->RecreateCallList(-1);
  }
  return bMade;
}

void CSmartBeamRaker::GetEndFollowers(CPtrList& list) const
{
  if (CSmartBeamStrutMember* pBase = GetBaseEtt())
    list.AddTail(pBase);
}

BOOL CSmartBeamRaker::SetMemberEnds(const CVector& vStt, const CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(GetKeyData()) : nullptr;
  if (!pRaker)
    return FALSE;
  // Both old ends are kept before anything is written, because the base's shift and its change in
  // width are differences against them.
  const CVector headWas = pRaker->GetPositionStt(), footWas = pRaker->GetPositionEnd();
  CVector head = headWas;
  // An unchanged head skips the wale checks, so the foot can be moved even when the raker has no
  // wale.
  if ((vStt - headWas).GetLength() > 0.0)
  {
    const CVxEttManage* pManage = GetVxManage();
    const auto* pWale =
        pManage ? dynamic_cast<const CSmartBeamWale*>(pManage->GetEtt(GetEttKeyRefFirst())) : nullptr;
    const CVector a = pWale ? pWale->GetPositionStt() : CVector();
    const CVector d = pWale ? pWale->GetPositionEnd() - a : CVector();
    const double len = d.GetLength();
    // Position of the point's projection as a fraction of the wale's length. For a wale from
    // (0,0,0) to (10,0,0) and a point (4,1,0) this is 40 / 100 = 0.4, so the head goes to (4,0,0)
    // and the distance to 4. Without a usable wale the -1 leads to the refusal below.
    const double t = len > 0.0 ? (vStt - a).Dot(d) / (len * len) : -1.0;
    const double tWas = len > 0.0 ? (headWas - a).Dot(d) / (len * len) : 0.0;
    // Nothing has been written yet at this point, so a refused move leaves the raker and its base
    // as they were.
    if (t < 0.0 || t > 1.0 || std::fabs(t - tWas) * len <= kSameHead)
      return FALSE;
    head = a + d * t;
    pRaker->SetDistance(t * len);
  }
  const CVector foot = vEnd;
  // The base moves with the foot; its width grows with the foot's plan reach from the head.
  auto planReach = [](const CVector& from, const CVector& to)
  { return std::hypot(to.x - from.x, to.y - from.y); };
  pRaker->SetPositionBaseOrigin(pRaker->GetPositionBaseOrigin() + (foot - footWas));
  // Only the change in reach is added, which keeps any extra width the base already had. A plan
  // reach that grows from 5 to 7 widens the base by 2.
  pRaker->SetRakerBaseWidth(pRaker->GetRakerBaseWidth() + planReach(head, foot) -
                            planReach(headWas, footWas));
  pRaker->SetPositionStt(head);
  pRaker->SetPositionEnd(foot);
  // The block is remade last, once the raker's new ends and base values are stored.
  if (CSmartBeamStrutMember* pBase = GetBaseEtt())
  {
    pBase->Make();
    pBase->SetDataPosition();
  }
  return TRUE;
}

CSmartBeamTieCable::CSmartBeamTieCable() : CSmartBeamStrutMember(kEttKindTieCable) {}

BOOL CSmartBeamTieCable::GetMemberEnds(CVector& vStt, CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarTieCable* pCable = pStep ? pStep->GetDataTieCable(GetKeyData()) : nullptr;
  SetSyncData(pCable);
  if (!pCable)
    return FALSE;
  vStt = pCable->GetPositionStt();
  vEnd = pCable->GetPositionEnd();
  return TRUE;
}

// Both ends are stored exactly as given; unlike a raker's head they are not projected onto a wale.
BOOL CSmartBeamTieCable::SetMemberEnds(const CVector& vStt, const CVector& vEnd)
{
  CKsarSppStep* pStep = GetSppStep();
  CKsarTieCable* pCable = pStep ? pStep->GetDataTieCable(GetKeyData()) : nullptr;
  if (!pCable)
    return FALSE;
  pCable->SetPositionStt(vStt);
  pCable->SetPositionEnd(vEnd);
  return TRUE;
}
