// The soil layers of an analysed side from the geological column at its face point.
#include "Section/SideSoilLayers.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "SoilNameTable.h"

#include <cmath>
#include <memory>

namespace
{
constexpr double kGammaTDefault = 2.0;   // tonf/m³, for a layer without a unit weight
constexpr double kGammaSubDefault = 1.1; // tonf/m³, for a layer without a submerged unit weight

// Depths are stored in m and φ in degrees, each from a typed number: a millimetre or a thousandth
// of a degree is a change.
constexpr double kSameValue = 1e-6;

double ColumnValue(const CDoubleArray& arr, INT_PTR i)
{
  return i < arr.GetSize() ? arr[i] : 0.0;
}

BOOL SameList(const CDoubleArray& a, const CDoubleArray& b)
{
  if (a.GetSize() != b.GetSize())
    return FALSE;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (std::fabs(a[i] - b[i]) > kSameValue)
      return FALSE;
  return TRUE;
}
} // namespace

BOOL SetSoilLayersFromGround(const CKsarObj& site, const CKsarAnalysisSoilInfo& side,
                             CKsarSoilElasticAnalySis& input)
{
  const CKsarDataStd* pRoot = site.GetDataStd();
  if (!pRoot)
    return FALSE;
  // The geological column at the side, topped at its ground level.
  CVector vPos = side.m_vPos;
  vPos.z = side.m_dGroundLevel * kMPerMm;
  const std::unique_ptr<CKsarGeologicColSec> pColumn = pRoot->GetGeoColSecInfo(vPos, 1, vPos.z);
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  if (!pBoring || pBoring->GetBoringSize() == 0)
    return FALSE;
  for (CDoubleArray* pList :
       {&input.m_arrN, &input.m_arrDepth, &input.m_arrGammaT, &input.m_arrGammaSub, &input.m_arrCohesion,
        &input.m_arrPhi, &input.m_arrKs, &input.m_arrFriction, &input.m_arrBond, &input.m_arrBearing})
    pList->RemoveAll();
  input.m_arrSoilName.RemoveAll();
  input.m_arrLayerChange.RemoveAll();
  for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
  {
    const CBoringData* pLayer = pBoring->GetBoringByIndex(i);
    if (!pLayer)
      continue;
    const double dGammaT = BoringSoilValue(*pLayer, EBoringSoilValue::GammaT);
    const double dGammaSub = ColumnValue(pColumn->m_dArrGammaSub, i);
    const double dFriction = ColumnValue(pColumn->m_dArrFrictionResist, i);
    input.m_arrSoilName.Add(GetSoilNameOfCode(pLayer->m_nSoilCode));
    input.m_arrN.Add(pLayer->m_nNValue);
    input.m_arrDepth.Add(pLayer->m_dDepth);
    input.m_arrGammaT.Add(dGammaT != 0.0 ? dGammaT : kGammaTDefault);
    input.m_arrGammaSub.Add(dGammaSub != 0.0 ? dGammaSub : kGammaSubDefault);
    input.m_arrCohesion.Add(BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion));
    // A layer without φ takes the site's estimate from N (none for the entered-φ method).
    input.m_arrPhi.Add(pLayer->m_dFrictionAngle != 0.0
                           ? pLayer->m_dFrictionAngle
                           : CKsarObj::GetGroundPhiAngle(pLayer->m_nNValue, site.m_nEstimateFormula));
    input.m_arrKs.Add(BoringSoilValue(*pLayer, EBoringSoilValue::Ks));
    input.m_arrFriction.Add(dFriction != 0.0 ? dFriction : pRoot->GetSoilData(pLayer, 0));
    input.m_arrLayerChange.Add(CString());
    input.m_arrBond.Add(ColumnValue(pColumn->m_dArrBondStress, i));
    input.m_arrBearing.Add(ColumnValue(pColumn->m_dArrBearing, i));
  }
  return TRUE;
}

BOOL IsSoilLayerTableBehindGround(const CKsarObj& site, const CKsarAnalysisSoilInfo& side,
                                  const CKsarSoilElasticAnalySis& input)
{
  CKsarSoilElasticAnalySis ground;
  if (!SetSoilLayersFromGround(site, side, ground))
    return FALSE;
  if (ground.m_arrSoilName.GetSize() != input.m_arrSoilName.GetSize())
    return TRUE;
  for (INT_PTR i = 0; i < ground.m_arrSoilName.GetSize(); ++i)
    if (ground.m_arrSoilName[i] != input.m_arrSoilName[i])
      return TRUE;
  return !SameList(ground.m_arrN, input.m_arrN) || !SameList(ground.m_arrPhi, input.m_arrPhi) ||
         !SameList(ground.m_arrDepth, input.m_arrDepth);
}
