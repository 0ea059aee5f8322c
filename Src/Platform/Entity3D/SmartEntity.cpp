// The smart entity: its member link, references, connections and beam geometry.
#include "SmartEntity.h"

#include "Arrays/VectorArray.h"
#include "VxEttManage.h"
#include "VxRenderData.h"

#include "Archive.h"

namespace
{
constexpr LONG kSmartEntityVersion = 1;
} // namespace

CSmartEntity::CSmartEntity() = default;

CSmartEntity::CSmartEntity(const CVector& vStt, const CVector& vEnd) : m_bBeam(TRUE), m_vStt(vStt), m_vEnd(vEnd) {}

CSmartEntity::~CSmartEntity() = default;

void CSmartEntity::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  const auto* src = dynamic_cast<const CSmartEntity*>(&other);
  if (!src || src == this)
    return;
  // The member link and the connections belong to the source; a copy gets its own later.
  m_bBeam = src->m_bBeam;
  m_strKeyRefFirst = src->m_strKeyRefFirst;
  m_strKeyRefSecond = src->m_strKeyRefSecond;
  m_strKeySppStep = src->m_strKeySppStep;
  m_dBetaAngle = src->m_dBetaAngle;
  m_nCardinalPoint = src->m_nCardinalPoint;
  m_dCutbackStt = src->m_dCutbackStt;
  m_dCutbackEnd = src->m_dCutbackEnd;
  m_xyAngleHorzStt = src->m_xyAngleHorzStt;
  m_xyAngleHorzEnd = src->m_xyAngleHorzEnd;
  m_xyAngleVertStt = src->m_xyAngleVertStt;
  m_xyAngleVertEnd = src->m_xyAngleVertEnd;
  m_vStt = src->m_vStt;
  m_vEnd = src->m_vEnd;
}

void CSmartEntity::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kSmartEntityVersion << m_strKeyRefFirst << m_strKeyRefSecond << m_dCutbackStt << m_dCutbackEnd
       << m_xyAngleHorzStt << m_xyAngleHorzEnd << m_xyAngleVertStt << m_xyAngleVertEnd;
    ar << static_cast<LONG>(m_arrKeyConnected.GetSize());
    for (INT_PTR i = 0; i < m_arrKeyConnected.GetSize(); ++i)
      ar << m_arrKeyConnected[i];
  }
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kSmartEntityVersion, "CSmartEntity");
    ar >> m_strKeyRefFirst >> m_strKeyRefSecond >> m_dCutbackStt >> m_dCutbackEnd >> m_xyAngleHorzStt >>
        m_xyAngleHorzEnd >> m_xyAngleVertStt >> m_xyAngleVertEnd;
    m_arrKeyConnected.RemoveAll();
    // Each key takes at least its length byte.
    const LONG nConnected = nVersion >= 1 ? ar.ReadObjectCount(1) : 0;
    for (LONG i = 0; i < nConnected; ++i)
    {
      CString strKey;
      ar >> strKey;
      m_arrKeyConnected.Add(strKey);
    }
  }
  CVxEntityObj::Serialize(ar);
}

void CSmartEntity::GetListConnectedObj(CPtrList& list) const
{
  const CVxEttManage* pManage = GetVxManage();
  for (INT_PTR i = 0; pManage && i < m_arrKeyConnected.GetSize(); ++i)
    if (CVxEntityObj* pEtt = pManage->GetEtt(m_arrKeyConnected[i]))
      list.AddTail(pEtt);
}

void CSmartEntity::AddConnectedObj(CVxEntityObj* pEtt)
{
  if (!pEtt || pEtt == this)
    return;
  const CString strKey = pEtt->GetKey();
  for (INT_PTR i = 0; i < m_arrKeyConnected.GetSize(); ++i)
    if (m_arrKeyConnected[i] == strKey)
      return;
  m_arrKeyConnected.Add(strKey);
}

void CSmartEntity::RemoveConnectedObj(const CVxEntityObj* pEtt)
{
  if (!pEtt)
    return;
  const CString strKey = pEtt->GetKey();
  for (INT_PTR i = m_arrKeyConnected.GetUpperBound(); i >= 0; --i)
    if (m_arrKeyConnected[i] == strKey)
      m_arrKeyConnected.RemoveAt(i);
}

void CSmartEntity::SetEttKeyRef(const CString& strFirst, const CString& strSecond)
{
  m_strKeyRefFirst = strFirst;
  m_strKeyRefSecond = strSecond;
}

void CSmartEntity::SetCutbackLength(double dStt, double dEnd)
{
  m_dCutbackStt = dStt;
  m_dCutbackEnd = dEnd;
}

void CSmartEntity::SetCutbackAngleHorz(const CDPoint& xyStt, const CDPoint& xyEnd)
{
  m_xyAngleHorzStt = xyStt;
  m_xyAngleHorzEnd = xyEnd;
}

void CSmartEntity::SetCutbackAngleVert(const CDPoint& xyStt, const CDPoint& xyEnd)
{
  m_xyAngleVertStt = xyStt;
  m_xyAngleVertEnd = xyEnd;
}

void CSmartEntity::SetPosition(const CVector& vStt, const CVector& vEnd)
{
  m_vStt = vStt;
  m_vEnd = vEnd;
  Invalidate();
}

void CSmartEntity::Move(const CVector& v)
{
  m_vStt = m_vStt + v;
  m_vEnd = m_vEnd + v;
  Invalidate();
}

void CSmartEntity::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  if (m_bBeam)
  {
    data.AddLine(m_vStt, m_vEnd);
    return;
  }
  CVectorArray outline;
  if (GetOutlinePoints(outline))
    data.AddStrip(outline, TRUE);
}
