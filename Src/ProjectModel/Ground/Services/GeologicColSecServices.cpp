// Services of the geological column: friction angles from N, nodes and the vertical test, station
// and offset against the alignments, layers by elevation or stratum type, and layer copies.
#include "Ground/KsarGeologicColSec.h"

#include "Root/KsarDataStd.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "SoilNameTable.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "VxEntityObj.h"

#include <cmath>

namespace
{
// Works on one soil column whose layers sit in m_pBoringDataEx, with four further quantities in
// parallel arrays under the same layer index. Layer depths are measured from the column top, so a
// bottom elevation is the top elevation minus the depth, and the searches run from the top layer
// down. GetValuePhi is the single source of calculated friction angles, for the whole column and
// for one edited layer alike. Station and offset are taken from the top node.
constexpr double kNodeTolerance = 0.0001; // m
constexpr double kPlanTolerance = 0.001;  // m
} // namespace

// Types 0 to 4 take the root of a multiple of N plus a constant, so N must not be negative there;
// type 5 is linear. N = 10 gives sqrt(120) + 15 = 25.95, so 26, for type 0, and 3 + 27 = 30 for
// type 5. An unknown type gives 0.
double CKsarGeologicColSec::GetValuePhi(double dN, LONG nType)
{
  double dRaw = 0.0;
  switch (nType)
  {
  case 0:
    dRaw = std::sqrt(12.0 * dN) + 15.0;
    break;
  case 1:
    dRaw = std::sqrt(12.0 * dN) + 20.0;
    break;
  case 2:
    dRaw = std::sqrt(12.0 * dN) + 25.0;
    break;
  case 3:
    dRaw = std::sqrt(15.0 * dN) + 15.0;
    break;
  case 4:
    dRaw = std::sqrt(20.0 * dN) + 15.0;
    break;
  case 5:
    dRaw = 0.3 * dN + 27.0;
    break;
  default:
    return 0.0;
  }
  return RoundHalfUp(dRaw, 0);
}

void CKsarGeologicColSec::SetCalcPhi(LONG nType)
{
  // User input has no formula, so the angles already in the layers stay. Only angles are written
  // below; m_nPhiFormula, which FollowNOfLayer reads, is not changed.
  if (nType == kPhiUserInput)
    return;
  for (LONG i = 0; i < m_nSizeBoring; ++i)
    if (CBoringData* pLayer = m_pBoringDataEx->GetBoringByIndex(i))
      pLayer->m_dFrictionAngle = GetValuePhi(static_cast<double>(pLayer->m_nNValue), nType);
}

// To be called after the layer has its new N, with the former N as nOldN. With type 5 and N going
// from 10 to 20, an angle of 30 becomes 33, while an angle of 31 stays.
void CKsarGeologicColSec::FollowNOfLayer(LONG nLayer, LONG nOldN)
{
  CBoringData* pLayer =
      nLayer >= 0 && nLayer < m_nSizeBoring ? m_pBoringDataEx->GetBoringByIndex(nLayer) : nullptr;
  if (!pLayer || m_nPhiFormula == kPhiUserInput)
    return;
  // An angle that differs from the formula's result for the former N was set some other way and
  // must survive. The exact comparison works because a calculated angle came from this same
  // function and input.
  if (pLayer->m_dFrictionAngle != GetValuePhi(static_cast<double>(nOldN), m_nPhiFormula))
    return;
  pLayer->m_dFrictionAngle = GetValuePhi(static_cast<double>(pLayer->m_nNValue), m_nPhiFormula);
}

// There is one node more than layers, hence the inclusive bound: three layers have nodes 0 to 3,
// node 0 being the top.
LONG CKsarGeologicColSec::GetNodeBoring(const CVector& vPos) const
{
  for (LONG i = 0; i <= m_nSizeBoring; ++i)
    if (CVxEntityObj::EQUAL_Vec(GetPosition(i), vPos, kNodeTolerance))
      return i;
  return -1;
}

BOOL CKsarGeologicColSec::InIncludePos(const CVector& vPos) const
{
  if (m_nSizeBoring <= 0)
    return FALSE;
  const CBoringData* pLast = m_pBoringDataEx->GetBoringByIndex(m_nSizeBoring - 1);
  if (!pLast)
    return FALSE;
  if (!CVxEntityObj::EQUAL_CDPoint(CDPoint(vPos.x, vPos.y), CDPoint(m_dX, m_dY), kPlanTolerance))
    return FALSE;
  const double dTop = m_pBoringDataEx->m_dELTop;
  // The last depth alone gives the column's bottom: top 10 and depth 25 accept heights from -15 to
  // 10, both ends included.
  const double dBottom = dTop - pLast->m_dDepth;
  return dBottom <= vPos.z && vPos.z <= dTop;
}

void CKsarGeologicColSec::SetCalcStation()
{
  if (!m_pDataStd)
    return;
  // The alignments work in millimetres; station and offset are kept in metres like every position.
  const CVector vTop = GetPosition(0);
  const CDPoint pt(vTop.x * kMmPerM, vTop.y * kMmPerM);
  // The nearest line decides; its signed offset is kept.
  const CLineInfo* pBest = nullptr;
  double dBest = 0.0;
  for (INT_PTR a = 0; a < m_pDataStd->GetTalvaneSize(); ++a)
  {
    const CLineInfoApp* pApp = m_pDataStd->GetTalvane(a);
    if (!pApp)
      continue;
    for (LONG j = 0; j < pApp->GetLinesu(); ++j)
    {
      const CLineInfo* pLine = pApp->GetLine(j);
      if (!pLine)
        continue;
      const double dDist = pLine->GetDisMatchVerticalByXy(pt, 0.0, 0.0);
      // Distances are signed, so absolute values are compared: -2000 beats 3000 and is kept as -2
      // m. The pBest test admits the first line, which could not undercut the starting 0; on a tie
      // the earlier line stays.
      if (!pBest || std::fabs(dDist) < std::fabs(dBest))
      {
        pBest = pLine;
        dBest = dDist;
      }
    }
  }
  double dStation = 0.0;
  // When the nearest line gives no station, no other line is tried and both members keep their
  // former values.
  if (pBest && pBest->GetStationMatchVerticalByXy(pt, dStation, 0.0, 0.0))
  {
    m_pBoringDataEx->m_dStation = dStation / kMmPerM;
    m_dDistLine = dBest / kMmPerM;
  }
}

// Relies on depths growing with the index. With top 10 and depths 3 and 8, elevation 7 gives the
// first layer, 6.5 the second and 1.9 null; a boundary belongs to the layer above it.
CBoringData* CKsarGeologicColSec::GetBoringByElevation(double dEL) const
{
  const double dTop = m_pBoringDataEx->m_dELTop;
  const double dTopRounded = RoundHalfUp(dTop, 3);
  for (INT_PTR i = 0; i < m_pBoringDataEx->GetBoringSize(); ++i)
  {
    CBoringData* pLayer = m_pBoringDataEx->GetBoringByIndex(i);
    if (pLayer && RoundHalfUp(dTop - pLayer->m_dDepth, 3) <= dEL && dEL <= dTopRounded)
      return pLayer;
  }
  return nullptr;
}

CString CKsarGeologicColSec::GetBoringNameAtEL(double dEL) const
{
  const CBoringData* pLayer = GetBoringByElevation(dEL);
  return pLayer ? GetSoilNameOfCode(pLayer->m_nSoilCode) : CString();
}

// Data flows from this column's layer into pTarget's layer. The target keeps its own depth, type
// and soil code.
void CKsarGeologicColSec::SetBoringDataFrAnother(CKsarGeologicColSec* pTarget, LONG nTarget,
                                                 LONG nSource) const
{
  if (!pTarget)
    return;
  const CBoringData* pSource = m_pBoringDataEx->GetBoringByIndex(nSource);
  CBoringData* pDest = pTarget->m_pBoringDataEx->GetBoringByIndex(nTarget);
  if (!pSource || !pDest)
    return;
  pDest->m_nNValue = pSource->m_nNValue;
  pDest->m_dFrictionAngle = pSource->m_dFrictionAngle;
  for (EBoringSoilValue e : {EBoringSoilValue::GammaT, EBoringSoilValue::Cohesion, EBoringSoilValue::Ks,
                             EBoringSoilValue::Further})
    BoringSoilValue(*pDest, e) = BoringSoilValue(*pSource, e);
  const CDoubleArray* from[] = {&m_dArrGammaSub, &m_dArrFrictionResist, &m_dArrBondStress, &m_dArrBearing};
  CDoubleArray* to[] = {&pTarget->m_dArrGammaSub, &pTarget->m_dArrFrictionResist, &pTarget->m_dArrBondStress,
                        &pTarget->m_dArrBearing};
  // Arrays are paired by position alone, so both lists must keep one order. An array too short for
  // its index is passed over, not extended.
  for (int i = 0; i < 4; ++i)
    if (nSource >= 0 && nSource < from[i]->GetSize() && nTarget >= 0 && nTarget < to[i]->GetSize())
      to[i]->SetAt(nTarget, from[i]->GetAt(nSource));
}

LONG CKsarGeologicColSec::GetBoringIndexByType(LONG nTypeStratum) const
{
  for (INT_PTR i = 0; i < m_pBoringDataEx->GetBoringSize(); ++i)
  {
    const CBoringData* pLayer = m_pBoringDataEx->GetBoringByIndex(i);
    if (pLayer && pLayer->m_nType == nTypeStratum)
      return static_cast<LONG>(i);
  }
  return -1;
}

void CKsarGeologicColSec::RemoveBoring(LONG nIndex)
{
  if (nIndex < 0 || nIndex >= m_nSizeBoring)
    return;
  CObArray& layers = m_pBoringDataEx->m_arrBoring;
  if (nIndex < layers.GetSize())
  {
    // The object has to go while its pointer is still in the slot; after RemoveAt the index would
    // mean the next layer.
    delete static_cast<CBoringData*>(layers[nIndex]);
    layers.RemoveAt(nIndex);
  }
  for (CDoubleArray* pList : {&m_dArrGammaSub, &m_dArrFrictionResist, &m_dArrBondStress, &m_dArrBearing})
    if (nIndex < pList->GetSize())
      pList->RemoveAt(nIndex, 1);
  // The count is held apart from the list, and the node and height tests take their bounds from
  // it.
  --m_nSizeBoring;
}
