// CKsarDBDrawStd: the U-bolt solids: rods to a pillar with their connecting angle, and the rods or
// angles that tie a member to a connecting beam.
#include "Entry/KsarDBDrawStd.h"

#include "Entry/BoltRules.h"
#include "Solids/SolidGeometry.h"

#include "Records/Connection/KsarDBPieceBracket.h"

#include "Arrays/VectorArray.h"
#include "VxEttBeam.h"
#include "VxManage.h"
#include "Units/LengthUnits.h"

using namespace KsarDraw;

namespace
{
// The member kinds of a U-bolt's host: bit 12 a member above its connecting part, bit 8 below.
constexpr DWORD kHostAbove = 0x1000;
constexpr DWORD kHostBelow = 0x100;
// Record kinds: rods only, or connecting angles.
constexpr LONG kUBoltRods = 0;
constexpr LONG kUBoltAngles = 1;
constexpr COLORREF kUBoltSteel = RGB(192, 192, 192);
// The connecting angle is drawn in from the outer rods by this share of their distance.
constexpr double kAngleDrawIn = 0.1;
constexpr double kConnectShare = 0.2;

CVector Up(double d)
{
  return CVector(0, 0, d);
}

void ClearUserData(CVxEntityObj* pEtt)
{
  if (pEtt)
    pEtt->SetUserData(-1, -1);
}
} // namespace

int CKsarDBDrawStd::MakeUBoltPillarBeam(CKsarDBUBolt* pUBolt, DWORD nKind, CVectorArray& arrFirst,
                                        CVectorArray& arrSecond, CString strName)
{
  const INT_PTR n = arrFirst.GetSize();
  if (!m_pManage || !pUBolt || !pUBolt->m_pBolt || !pUBolt->m_pAngle || n == 0 || n != arrSecond.GetSize())
    return 0;
  const double dRod = EffectiveBoltDiameter(pUBolt->m_pBolt.get());
  for (INT_PTR i = 0; i < n; ++i)
    ClearUserData(m_pManage->AddCircleBeamBySolid(-1, -1, arrFirst.GetAt(i) * kMmPerM,
                                                  arrSecond.GetAt(i) * kMmPerM, dRod, strName));
  if (n < 2)
    return 1;
  const CVector vFirst = arrFirst.GetAt(0) * kMmPerM, vLast = arrFirst.GetAt(n - 1) * kMmPerM;
  const CVector vIn = (vLast - vFirst) * kAngleDrawIn;
  const double dHalf = pUBolt->m_pAngle->m_dH / 2;
  if (nKind & kHostAbove)
    MakeBeam(pUBolt->m_pAngle.get(), vFirst + vIn + Up(dHalf), vLast - vIn + Up(dHalf), CVector(0, 1, 0),
             kUBoltSteel, 1.0, strName, -1, -1, -1, -1, 0);
  else if (nKind & kHostBelow)
    MakeBeam(pUBolt->m_pAngle.get(), vLast - vIn - Up(dHalf), vFirst + vIn - Up(dHalf), CVector(0, -1, 0),
             kUBoltSteel, 1.0, strName, -1, -1, -1, -1, 0);
  return 1;
}

int CKsarDBDrawStd::MakeUBoltConnectBeam(CKsarDBUBolt* pUBolt, DWORD nKind, CVector* pFirst, CVector* pSecond,
                                         CString strName)
{
  if (!m_pManage || !pUBolt || nKind == 0 || !pFirst || !pSecond || !pUBolt->m_pBolt || !pUBolt->m_pAngle)
    return 0;
  const LONG nType = pUBolt->m_nUBoltType;
  if (nType != kUBoltRods && nType != kUBoltAngles)
    return 0;
  const double dRod = EffectiveBoltDiameter(pUBolt->m_pBolt.get());
  const double dHalf = (nType == kUBoltRods ? dRod : pUBolt->m_pAngle->m_dH) / 2;
  const CVector vOffset = Up(nKind & kHostAbove ? -dHalf : dHalf);
  for (int i = 0; i < 2; ++i)
  {
    const CVector a = pFirst[i] + vOffset, b = pSecond[i] + vOffset;
    if (nType == kUBoltRods)
    {
      ClearUserData(m_pManage->AddCircleBeamBySolid(-1, -1, a, b, dRod, strName));
      continue;
    }
    // A short angle across the middle of the pair.
    const CVector vMid = (a + b) * 0.5, vHalf = (b - a) * (kConnectShare / 2);
    MakeBeam(pUBolt->m_pAngle.get(), vMid - vHalf, vMid + vHalf, CVector(0, 1, 0), kUBoltSteel, 1.0, strName,
             -1, -1, -1, -1, 0);
  }
  return 1;
}
