// The member base: construction, stream, assignment with the twin link, copies and the readers
// through the member's 3-D entity.
#include "Member/KsarSmartData.h"

#include "Member/EntityLink.h"

#include "Archive.h"
#include "VxEntityObj.h"

#include <utility>

namespace
{
// Carries what members share: identity keys, a few stored properties, a link to a twin and access
// to the 3-D entity. The entity is known by key only and looked up through m_pTempObj on each
// request, so the readers return an empty or neutral value when it cannot be reached. Assignment
// copies properties and ties source and copy together as twins. Records are versioned, and a load
// fills locals before it touches the object.
constexpr LONG kSmartDataVersion = 2;
} // namespace

// The member has a key of its own from the start; assignment leaves it alone, while a load
// replaces it.
CKsarSmartData::CKsarSmartData() : m_strKey(CVxEntityObj::CreateGUID()) {}

CKsarSmartData::~CKsarSmartData()
{
  // Clears the way back so the twin is not left with a pointer to a destroyed object. A twin that
  // points elsewhere by now is not touched.
  if (m_pTwin && m_pTwin->m_pTwin == this)
    m_pTwin->m_pTwin = nullptr;
}

// Only notes where the member is kept; inserting it into the map is left to the caller.
void CKsarSmartData::SetMapParent(CMapStringToPtr* pMap, const CString& strKey)
{
  m_pMapParent = pMap;
  m_strMapParentKey = strKey;
}

// Store and load must keep one field order. The pointers to map, site and twin are not part of the
// record, so a load leaves them as they are.
void CKsarSmartData::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kSmartDataVersion);
    ar << m_strMapParentKey << m_strKey << m_strKeyEtt << m_dBetaAngle << m_strGroupName << m_strName;
    ar << m_dReserved1 << m_dReserved2;
    ar << static_cast<int>(m_nCardinalPoint);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kSmartDataVersion, "CKsarSmartData");
  // Read everything first, so a short record leaves the object as it was.
  CString strMapParentKey, strKey, strKeyEtt, strGroupName, strName;
  double dBetaAngle = 0.0;
  // Fields an older record lacks start from the current values, so the assignments at the end
  // leave them unchanged.
  double dReserved1 = m_dReserved1;
  double dReserved2 = m_dReserved2;
  int nCardinal = m_nCardinalPoint;
  ar >> strMapParentKey >> strKey >> strKeyEtt >> dBetaAngle >> strGroupName >> strName;
  // Version 0 ends after the name, version 1 adds the two reserved values and version 2 the
  // cardinal point. A further field belongs at the end, behind a higher version.
  if (nVersion > 0)
    ar >> dReserved1 >> dReserved2;
  if (nVersion > 1)
    ar >> nCardinal;
  m_strMapParentKey = std::move(strMapParentKey);
  m_strKey = std::move(strKey);
  m_strKeyEtt = std::move(strKeyEtt);
  m_dBetaAngle = dBetaAngle;
  m_strGroupName = std::move(strGroupName);
  m_strName = std::move(strName);
  m_dReserved1 = dReserved1;
  m_dReserved2 = dReserved2;
  m_nCardinalPoint = nCardinal;
}

// Takes over the same fields Serialize loads, keys included, but neither site nor twin. A field
// added to the stream has to be added here as well.
void CKsarSmartData::TakeStoredBase(const CKsarSmartData& loaded)
{
  m_strMapParentKey = loaded.m_strMapParentKey;
  m_strKey = loaded.m_strKey;
  m_strKeyEtt = loaded.m_strKeyEtt;
  m_dBetaAngle = loaded.m_dBetaAngle;
  m_strGroupName = loaded.m_strGroupName;
  m_strName = loaded.m_strName;
  m_dReserved1 = loaded.m_dReserved1;
  m_dReserved2 = loaded.m_dReserved2;
  m_nCardinalPoint = loaded.m_nCardinalPoint;
}

// The member's key, entity key and place in its map are not copied, so the copy never takes on the
// source's identity.
CKsarSmartData& CKsarSmartData::operator=(const CKsarSmartData& src)
{
  // Going on would make the object its own twin.
  if (&src == this)
    return *this;
  m_pTempObj = src.m_pTempObj;
  m_dBetaAngle = src.m_dBetaAngle;
  m_strGroupName = src.m_strGroupName;
  m_strName = src.m_strName;
  m_dReserved1 = src.m_dReserved1;
  m_dReserved2 = src.m_dReserved2;
  m_nCardinalPoint = src.m_nCardinalPoint;
  // The link is mutual, so the source is written to despite the const reference; it must not be an
  // object defined as const.
  LinkTwin(const_cast<CKsarSmartData*>(&src));
  return *this;
}

// If A and B are twins and A is linked to C, B's pointer is cleared before A and C point at each
// other. pOther must not be null.
void CKsarSmartData::LinkTwin(CKsarSmartData* pOther)
{
  // A former twin of either side must not keep pointing at it.
  for (CKsarSmartData* p : {this, pOther})
    if (p->m_pTwin && p->m_pTwin != this && p->m_pTwin != pOther && p->m_pTwin->m_pTwin == p)
      p->m_pTwin->m_pTwin = nullptr;
  m_pTwin = pOther;
  pOther->m_pTwin = this;
}

// Runs through operator=, so it also makes the two twins; a null source changes nothing.
void CKsarSmartData::CopyForModify(CKsarSmartData* pSrc)
{
  if (pSrc)
    *this = *pSrc;
}

CKsarSmartData* CKsarSmartData::CreateSmartData(CKsarSmartData* /*pSrc*/)
{
  return nullptr;
}

CVxEntityObj* CKsarSmartData::GetEtt() const
{
  return GetEttOfTemp(m_pTempObj, m_strKeyEtt);
}

namespace
{
// The referenced entity's own key when it exists, else empty.
CString ExistingEttKey(const CKsarObj* pTempObj, const CString& strKey)
{
  // Looking the key up again filters out a reference whose entity no longer exists.
  const CVxEntityObj* pRef = GetEttOfTemp(pTempObj, strKey);
  return pRef ? pRef->GetKey() : CString();
}

// Goes from an entity to the member it is synchronised with. The cast yields null for sync data of
// another kind, and the key is then empty.
CString MemberKeyOfEtt(const CKsarObj* pTempObj, const CString& strKey)
{
  const CVxEntityObj* pRef = GetEttOfTemp(pTempObj, strKey);
  const auto* pData = pRef ? dynamic_cast<const CKsarSmartData*>(pRef->GetSyncData()) : nullptr;
  return pData ? pData->GetKey() : CString();
}
} // namespace

CString CKsarSmartData::GetEttKeyRefFirst() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? ExistingEttKey(m_pTempObj, pEtt->GetEttKeyRefFirst()) : CString();
}

CString CKsarSmartData::GetEttKeyRefSecond() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? ExistingEttKey(m_pTempObj, pEtt->GetEttKeyRefSecond()) : CString();
}

CString CKsarSmartData::GetKeyRefFirst() const
{
  // An empty entity key can be passed on as it is, because the lookup answers it with null and the
  // result is again empty.
  return MemberKeyOfEtt(m_pTempObj, GetEttKeyRefFirst());
}

CString CKsarSmartData::GetKeyRefSecond() const
{
  return MemberKeyOfEtt(m_pTempObj, GetEttKeyRefSecond());
}

CString CKsarSmartData::GetRfKeySppStep() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetRfKeySppStep() : CString();
}

double CKsarSmartData::GetCutbackLengthStt() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetCutbackLengthStt() : 0.0;
}

double CKsarSmartData::GetCutbackLengthEnd() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetCutbackLengthEnd() : 0.0;
}

CDPoint CKsarSmartData::GetCutbackAngleHorzStt() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetCutbackAngleHorzStt() : CDPoint();
}

CDPoint CKsarSmartData::GetCutbackAngleHorzEnd() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetCutbackAngleHorzEnd() : CDPoint();
}

CDPoint CKsarSmartData::GetCutbackAngleVertStt() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetCutbackAngleVertStt() : CDPoint();
}

CDPoint CKsarSmartData::GetCutbackAngleVertEnd() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt ? pEtt->GetCutbackAngleVertEnd() : CDPoint();
}

// Returns 1 and fills vOut only for a beam entity; on 0 vOut keeps its former content, so the
// return value must be tested.
int CKsarSmartData::GetBeamPosStt(CVector& vOut) const
{
  const CVxEntityObj* pEtt = GetEtt();
  if (!pEtt || !pEtt->IsSmartBeam())
    return 0;
  vOut = pEtt->GetPositionStt();
  return 1;
}

int CKsarSmartData::GetBeamPosEnd(CVector& vOut) const
{
  const CVxEntityObj* pEtt = GetEtt();
  if (!pEtt || !pEtt->IsSmartBeam())
    return 0;
  vOut = pEtt->GetPositionEnd();
  return 1;
}

// Reads the entity's value, not the stored m_nCardinalPoint; -1 stands for no beam.
LONG CKsarSmartData::GetBeamCardinalPoint() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt && pEtt->IsSmartBeam() ? pEtt->GetCardinalPoint() : -1;
}

double CKsarSmartData::GetBeamBetaAngle() const
{
  const CVxEntityObj* pEtt = GetEtt();
  return pEtt && pEtt->IsSmartBeam() ? pEtt->GetBetaAngle() : 0.0;
}

// A length of 0.0 can mean no beam or two coinciding ends.
double CKsarSmartData::GetBeamLength() const
{
  CVector vStt;
  CVector vEnd;
  if (!GetBeamPosStt(vStt) || !GetBeamPosEnd(vEnd))
    return 0.0;
  return (vEnd - vStt).GetLength();
}

namespace
{
// A zero vector has no direction and is returned as it is, which avoids a division by zero.
CVector UnitOrZero(const CVector& v)
{
  const double dLen = v.GetLength();
  return dLen == 0.0 ? v : v * (1.0 / dLen);
}
} // namespace

// Points from the start into the beam: from (0, 0, 0) to (3, 4, 0) it is (0.6, 0.8, 0).
// GetBeamDirEnd points from the end back into it, (-0.6, -0.8, 0).
CVector CKsarSmartData::GetBeamDirStt() const
{
  CVector vStt;
  CVector vEnd;
  if (!GetBeamPosStt(vStt) || !GetBeamPosEnd(vEnd))
    return CVector();
  return UnitOrZero(vEnd - vStt);
}

CVector CKsarSmartData::GetBeamDirEnd() const
{
  CVector vStt;
  CVector vEnd;
  if (!GetBeamPosStt(vStt) || !GetBeamPosEnd(vEnd))
    return CVector();
  return UnitOrZero(vStt - vEnd);
}

void CKsarSmartData::GetListConnectedData(CPtrList& list) const
{
  // Cleared before the entity test, so the caller gets an empty list, not old entries, when there
  // is no entity.
  list.RemoveAll();
  const CVxEntityObj* pEtt = GetEtt();
  if (!pEtt)
    return;
  CPtrList listEtt;
  pEtt->GetListConnectedObj(listEtt);
  for (POSITION pos = listEtt.GetHeadPosition(); pos;)
  {
    const auto* pConnected = static_cast<const CVxEntityObj*>(listEtt.GetNext(pos));
    // Connected entities without a member behind them are dropped. The list receives pointers to
    // existing members, not copies, in the order the entity reports them.
    auto* pData = pConnected ? dynamic_cast<CKsarSmartData*>(pConnected->GetSyncData()) : nullptr;
    if (pData)
      list.AddTail(pData);
  }
}
