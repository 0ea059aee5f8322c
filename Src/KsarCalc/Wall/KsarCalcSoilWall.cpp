// The wall-bit dispatcher.
#include "Wall/KsarCalcSoilWall.h"

#include "Driver/KsarCalcStd.h"
#include "Wall/KsarCalcSCW.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSlurryWall.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

CKsarCalcSoilWall::CKsarCalcSoilWall()
    : m_pCalcSheetPile(std::make_unique<CKsarCalcSheetPile>()), m_pCalcSCW(std::make_unique<CKsarCalcSCW>()),
      m_pCalcSlurryWall(std::make_unique<CKsarCalcSlurryWall>())
{
}

CKsarCalcSoilWall::~CKsarCalcSoilWall() = default;

void CKsarCalcSoilWall::ResetResults()
{
  m_nWallType = -1;
  m_pCalcSheetPile->ResetResults();
  m_pCalcSCW->ResetResults();
  m_pCalcSlurryWall->ResetResults();
}

void CKsarCalcSoilWall::CalculateAll()
{
  ResetResults();
  m_pCalcSlurryWall->m_pCalcStd = m_pCalcStd;
  m_pCalcSlurryWall->m_strBitKey = m_strBitKey;
  m_pCalcSlurryWall->m_nSideValue = m_nSideValue;
  m_pCalcSlurryWall->m_nBitOrder = m_nBitOrder;
  m_pCalcSCW->m_pCalcStd = m_pCalcStd;
  m_pCalcSCW->m_strBitKey = m_strBitKey;
  m_pCalcSCW->m_nSideValue = m_nSideValue;
  m_pCalcSCW->m_nBitOrder = m_nBitOrder;
  m_pCalcSheetPile->m_pCalcStd = m_pCalcStd;
  m_pCalcSheetPile->m_strBitKey = m_strBitKey;
  m_pCalcSheetPile->m_nSideValue = m_nSideValue;
  m_pCalcSheetPile->m_nBitOrder = m_nBitOrder;

  const CKsarDataStd* pRoot = m_pCalcStd ? m_pCalcStd->m_pDataStd : nullptr;
  const CKsarObj* pSite = pRoot ? pRoot->GetTempObj(m_nSite) : nullptr;
  const CKsarAnalysisSoilInfo* pSide = pSite ? pSite->GetAnalysisSoilInfoByAna(m_nSection) : nullptr;
  const CKsarRetainingWall* pWall = pSide ? pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
  const CKsarDBRetainingWall* pRecord = pWall ? pWall->GetDBDataBit(m_strBitKey) : nullptr;
  if (!pRecord)
    return;
  m_nWallType = pRecord->m_nWallKind;
  switch (m_nWallType)
  {
  case kSlurryWall:
    m_pCalcSlurryWall->CalculateAll();
    break;
  case kSCW:
    m_pCalcSCW->CalculateAll();
    break;
  case kSheetPile:
    m_pCalcSheetPile->CalculateAll();
    break;
  default:
    break; // shotcrete has no check
  }
}
