// The stand of a cross-section: stream.
#include "Section/KsarDanmyunStand.h"

#include "Member/ArchiveIo.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

namespace
{
constexpr LONG kDanmyunStandVersion = 6;
} // namespace

LONG CKsarDanmyunStand::GetStep() const
{
  const CKsarSppStep* pStep = m_pTempObj ? m_pTempObj->GetDataSppStepKey(m_strStepKey) : nullptr;
  return pStep ? pStep->GetStep() : -1;
}

void CKsarDanmyunStand::Serialize(CArchive& ar)
{
  int nVersion = kDanmyunStandVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kDanmyunStandVersion, "CKsarDanmyunStand");
  CKsarDanmyunStand loaded;
  CKsarDanmyunStand& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nLayer, t.m_nType, t.m_strKey, t.m_strStepKey, t.m_ptPos.x, t.m_ptPos.y, t.m_strRtWall1, t.m_strRtWall2);
  IoAll(ar, t.m_nDir, t.m_dWidth);
  for (CVector* v : {&t.m_vPosStt, &t.m_vPosEnd, &t.m_vPosAng})
    IoAll(ar, v->x, v->y, v->z);
  IoAll(ar, t.m_dAngle, t.m_ptPointStt.x, t.m_ptPointStt.y, t.m_ptPointEnd.x, t.m_ptPointEnd.y, t.m_bCorner);
  for (CStringArray& arr : t.m_arrText)
    arr.Serialize(ar);
  if (nVersion > 0)
    Io(ar, t.m_dLength);
  if (nVersion > 1)
    IoAll(ar, t.m_dValue1, t.m_dValue2, t.m_dCtc);
  if (nVersion > 2)
    Io(ar, t.m_bBothSide);
  if (nVersion > 3)
    Io(ar, t.m_nValue);
  if (nVersion > 4)
    Io(ar, t.m_dAddLength);
  if (nVersion > 5)
    Io(ar, t.m_dDist);
  if (ar.IsLoading())
    TakeStored(loaded);
}

void CKsarDanmyunStand::TakeStored(const CKsarDanmyunStand& loaded)
{
  m_nLayer = loaded.m_nLayer;
  for (int i = 0; i < kTextLists; ++i)
    m_arrText[i].Copy(loaded.m_arrText[i]);
  m_dLength = loaded.m_dLength;
  m_dValue1 = loaded.m_dValue1;
  m_dValue2 = loaded.m_dValue2;
  m_dCtc = loaded.m_dCtc;
  m_nValue = loaded.m_nValue;
  m_dAddLength = loaded.m_dAddLength;
  m_strKey = loaded.m_strKey;
  m_strStepKey = loaded.m_strStepKey;
  m_strRtWall1 = loaded.m_strRtWall1;
  m_strRtWall2 = loaded.m_strRtWall2;
  m_nType = loaded.m_nType;
  m_nDir = loaded.m_nDir;
  m_dWidth = loaded.m_dWidth;
  m_ptPos = loaded.m_ptPos;
  m_vPosStt = loaded.m_vPosStt;
  m_vPosEnd = loaded.m_vPosEnd;
  m_dAngle = loaded.m_dAngle;
  m_vPosAng = loaded.m_vPosAng;
  m_dDist = loaded.m_dDist;
  m_ptPointStt = loaded.m_ptPointStt;
  m_ptPointEnd = loaded.m_ptPointEnd;
  m_bCorner = loaded.m_bCorner;
  m_bBothSide = loaded.m_bBothSide;
}
