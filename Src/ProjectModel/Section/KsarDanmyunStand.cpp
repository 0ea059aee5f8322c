// The stand of a cross-section: stream.
#include "Section/KsarDanmyunStand.h"

#include "Member/ArchiveIo.h"
#include "Member/StoredItems.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

namespace
{
// Equals the highest number in the ledger below: the newest field is visited under nVersion > 5,
// so a new one needs 7 here and a test for nVersion > 6.
constexpr LONG kDanmyunStandVersion = 6;
} // namespace

LONG CKsarDanmyunStand::GetStep() const
{
  // The level key is looked up on each call, so the stand holds no step number that could go
  // stale.
  const CKsarSppStep* pStep = m_pTempObj ? m_pTempObj->GetDataSppStepKey(m_strStepKey) : nullptr;
  return pStep ? pStep->GetStep() : -1;
}

// Version ledger:
// 0  layer, kind, keys, position, walls, direction, width, points, angle, corner, text lists
// 1  m_dLength
// 2  m_dValue1, m_dValue2, m_dCtc
// 3  m_bBothSide
// 4  m_nValue
// 5  m_dAddLength
// 6  m_dDist
template <class Visit, class... Stand>
void CKsarDanmyunStand::ForEachStoredItem(LONG nVersion, Visit&& visit, Stand&... st)
{
  const auto fields = StoredFields(visit, st...);
  const auto point = StoredPoint(visit, st...);
  using C = CKsarDanmyunStand;
  fields(&C::m_nLayer, &C::m_nType, &C::m_strKey, &C::m_strStepKey);
  point(&C::m_ptPos);
  fields(&C::m_strRtWall1, &C::m_strRtWall2, &C::m_nDir, &C::m_dWidth);
  // These are 3-D points, so each one's z is visited right after its point item, before the next
  // member starts.
  for (auto member : {&C::m_vPosStt, &C::m_vPosEnd, &C::m_vPosAng})
  {
    point(member);
    visit((st.*member).z...);
  }
  fields(&C::m_dAngle);
  point(&C::m_ptPointStt);
  point(&C::m_ptPointEnd);
  fields(&C::m_bCorner, &C::m_arrText);
  // Newer fields follow in version order: a version 2 stream carries m_dLength, then m_dValue1,
  // m_dValue2 and m_dCtc, and stops before m_bBothSide.
  if (nVersion > 0)
    fields(&C::m_dLength);
  if (nVersion > 1)
    fields(&C::m_dValue1, &C::m_dValue2, &C::m_dCtc);
  if (nVersion > 2)
    fields(&C::m_bBothSide);
  if (nVersion > 3)
    fields(&C::m_nValue);
  if (nVersion > 4)
    fields(&C::m_dAddLength);
  if (nVersion > 5)
    fields(&C::m_dDist);
}

void CKsarDanmyunStand::Serialize(CArchive& ar)
{
  // The lambda is needed because a function template cannot itself be passed as an argument.
  CKsarDanmyunStand loaded;
  SerializeVersionedItems(ar, *this, loaded, kDanmyunStandVersion, "CKsarDanmyunStand",
                          [](LONG v, auto&& visit, auto&... objects) { ForEachStoredItem(v, visit, objects...); });
}
