// The driver's catalogue and table look-ups: tendons of an anchor type, the soil layer of a level,
// bar areas and sizes, and the allowable-stress increase of temporary works.
#include "Driver/KsarCalcStd.h"

#include "BasicConcInfo.h"

#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatWire.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include <iterator>
#include <numbers>

namespace
{
constexpr LONG kStrandCountOffset = 2; // the strand-count list starts at two strands

// Diameters (mm) of the tendon kinds 1-17 of the anchor catalogue.
// clang-format off
constexpr double kTendonDiameter[] = {5, 7, 8, 9, 2.9, 2.9, 9.3, 10.8, 12.4, 15.2, 9.5, 11.1, 12.7, 15.2, 17.8, 19.3, 21.8};
// Bar sizes of the rows of the project's rebar table, from row 1 on (row 0 is D10).
constexpr int kRebarRowSize[] = {13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
// clang-format on

double TendonDiameterCm(const CKsarDBDefault* pCatalogue, LONG nAnchor)
{
  const CKsarDBAnchor* pAnchor = pCatalogue ? pCatalogue->GetAnchor(nAnchor) : nullptr;
  if (!pAnchor || !pAnchor->m_pWire)
    return 0;
  const LONG nKind = pAnchor->m_pWire->m_nID;
  if (nKind < 1 || nKind > static_cast<LONG>(std::size(kTendonDiameter)))
    return 0;
  return kTendonDiameter[nKind - 1] * kCmPerMm;
}
} // namespace

double CKsarCalcStd::GetAnchorD(LONG nAnchor) const
{
  return TendonDiameterCm(GetDBDefault(), nAnchor);
}

double CKsarCalcStd::GetAnchorU(LONG nAnchor) const
{
  return TendonDiameterCm(GetDBDefault(), nAnchor) * std::numbers::pi;
}

LONG CKsarCalcStd::GetAnchorWireSu(LONG nAnchor) const
{
  const CKsarDBDefault* pCatalogue = GetDBDefault();
  const CKsarDBAnchor* pAnchor = pCatalogue ? pCatalogue->GetAnchor(nAnchor) : nullptr;
  return pAnchor ? pAnchor->m_nStrandIdx + kStrandCountOffset : 0;
}

LONG CKsarCalcStd::GetSoilNumber(const CString& strLevelKey, double dOffset) const
{
  const CAnalysisTarget& side = m_side;
  if (!side.pSide)
    return -1;
  const CKsarSoilElasticAnalySis* pInput = side.pInput;
  const CKsarSppStep* pLevel = side.pSite->GetDataSppStepKey(strLevelKey);
  if (!pInput || !pLevel)
    return -1;
  const LONG nLayers = static_cast<LONG>(pInput->GetSizeSoilLayer());
  // Layer bottoms are depths below the ground level at the side.
  const double dLevel = pLevel->GetElevation() - dOffset;
  const double dGround = side.pSide->m_dGroundLevel * kMPerMm;
  // A level at or above the ground lies in the top layer, not below every layer.
  if (nLayers > 0 && dLevel >= dGround)
    return 0;
  double dTopDepth = 0;
  for (LONG i = 0; i < nLayers; ++i)
  {
    const double dBottomDepth = pInput->m_arrDepth[i];
    if (dGround - dBottomDepth <= dLevel && dLevel < dGround - dTopDepth)
      return i;
    dTopDepth = dBottomDepth;
  }
  return nLayers - 1;
}

double CKsarCalcStd::GetAreaRebar(double dDiameter) const
{
  const CBasicConcInfo* pTable = m_pDataStd ? m_pDataStd->m_pBasicConcInfo.get() : nullptr;
  if (!pTable || pTable->GetRebarSize() == 0)
    return 0;
  INT_PTR nRow = 0;
  for (INT_PTR i = 0; i < static_cast<INT_PTR>(std::size(kRebarRowSize)); ++i)
    if (dDiameter == kRebarRowSize[i])
      nRow = i + 1;
  if (nRow >= pTable->GetRebarSize())
    return 0;
  // The project's table holds mm²; every check computes with cm².
  return pTable->GetRebarRow(nRow).m_dArea * kCm2PerMm2;
}

double CKsarCalcStd::GetRebarJewon(double dDiameter, LONG bDiameterNotArea) const
{
  // The standard deformed bars, as the concrete basics author them.
  static const CBasicConcInfo kStandardBars(1);
  CString strName;
  strName.Format("D%g", dDiameter);
  for (INT_PTR i = 0; i < kStandardBars.GetRebarSize(); ++i)
  {
    const CBasicConcInfo::CRebarRow& row = kStandardBars.GetRebarRow(i);
    if (row.m_strName == strName)
      return bDiameterNotArea ? row.m_dDia : row.m_dArea;
  }
  return 0;
}

double CKsarCalcStd::GetCoffAllowStressIncrese(LONG bApply, LONG nKind) const
{
  if (!bApply || !m_pDataStd)
    return 1.0;
  if (m_pDataStd->m_nStressIncreaseMode != 0)
    return m_pDataStd->m_dUserStressIncrease;
  const LONG nStandard = m_pDataStd->m_nDesignStandard;
  const bool bRoad = nStandard == 0 || nStandard == 1;
  const bool bRailway = nStandard == 2 || nStandard == 3;
  const bool bKnownKind = (nKind >= 0 && nKind <= 5);
  if ((!bRoad && !bRailway) || !bKnownKind)
  {
    // A zero coefficient would make every allowable 0; the plain value is kept and noted.
    CString strNote;
    strNote.Format("허용응력 할증계수: 설계기준 %d, 종류 %d 에 대한 값이 없어 1.0 을 적용합니다.", nStandard,
                   nKind);
    Note(strNote);
    return 1.0;
  }
  if (bRoad)
    return 1.5;
  if (nKind == 1)
    return 1.25;
  return nKind == 5 ? 1.24 : 1.3;
}
