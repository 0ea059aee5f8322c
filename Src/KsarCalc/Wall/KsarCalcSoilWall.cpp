// The wall-bit dispatcher.
#include "Wall/KsarCalcSoilWall.h"

#include "Driver/KsarCalcStd.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSCW.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcToryoPan.h"
#include "Wall/WallBitRange.h"

#include "Records/Wall/KsarDBRetainingWall.h"

// All six checks exist from construction on, whatever the wall type, so the other methods use the
// pointers without null tests.
CKsarCalcSoilWall::CKsarCalcSoilWall()
    : m_pCalcToryoPan(std::make_unique<CKsarCalcToryoPan>()),
      m_pCalcEarthWall(std::make_unique<CKsarCalcEarthWall>()), m_pCalcCIP(std::make_unique<CKsarCalcCIP>()),
      m_pCalcSheetPile(std::make_unique<CKsarCalcSheetPile>()), m_pCalcSCW(std::make_unique<CKsarCalcSCW>()),
      m_pCalcSlurryWall(std::make_unique<CKsarCalcSlurryWall>())
{
}

// Defined here, where the check classes are complete, because unique_ptr needs the full type to
// delete its object.
CKsarCalcSoilWall::~CKsarCalcSoilWall() = default;

void CKsarCalcSoilWall::ResetResults()
{
  // -1 matches no wall type, so IsPassStress returns FALSE until a record has been found.
  m_nWallType = -1;
  m_pCalcToryoPan->ResetResults();
  m_pCalcEarthWall->ResetResults();
  m_pCalcCIP->ResetResults();
  m_pCalcSheetPile->ResetResults();
  m_pCalcSCW->ResetResults();
  m_pCalcSlurryWall->ResetResults();
}

void CKsarCalcSoilWall::CalculateAll()
{
  // Clearing every check first keeps results of an earlier wall type from surviving when the bit's
  // type changes.
  ResetResults();
  // A generic lambda, since the checks are separate classes that merely have these four members in
  // common.
  const auto fill = [this](auto& check)
  {
    check.m_pCalcStd = m_pCalcStd;
    check.m_strBitKey = m_strBitKey;
    check.m_nSideValue = m_nSideValue;
    check.m_nBitOrder = m_nBitOrder;
  };
  // The inputs go into all six checks, including those that will not run, and must be there before
  // the switch because each CalculateAll reads its own copies.
  fill(*m_pCalcToryoPan);
  fill(*m_pCalcEarthWall);
  fill(*m_pCalcCIP);
  fill(*m_pCalcSlurryWall);
  fill(*m_pCalcSCW);
  fill(*m_pCalcSheetPile);

  // The bit's record at the driver's side (whose indices are the ones copied into m_nSite and
  // m_nSection).
  const CKsarDBRetainingWall* pRecord = FindWallBitLinks(m_pCalcStd, m_strBitKey).pRecord;
  if (!pRecord)
    return;
  // Stored before the switch, so a type without a check, such as shotcrete, is still reported by
  // GetWallType.
  m_nWallType = pRecord->m_nWallKind;
  switch (m_nWallType)
  {
  case kTimberLagging:
    m_pCalcToryoPan->CalculateAll();
    break;
  case kEarthWall:
    m_pCalcEarthWall->CalculateAll();
    break;
  case kCIP:
    m_pCalcCIP->CalculateAll();
    break;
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

BOOL CKsarCalcSoilWall::IsPassStress() const
{
  switch (m_nWallType)
  {
  case kTimberLagging:
    // The overloads without a row index judge the governing values, not the rows of the stage
    // table.
    return m_pCalcToryoPan->IsPassThick() && m_pCalcToryoPan->IsPassBend() && m_pCalcToryoPan->IsPassShear();
  case kEarthWall:
    return m_pCalcEarthWall->IsPassRebar() && m_pCalcEarthWall->IsPassConc() &&
           m_pCalcEarthWall->IsPassSteel();
  case kCIP:
    return m_pCalcCIP->IsPassRebar() && m_pCalcCIP->IsPassConc() && m_pCalcCIP->IsPassSteel();
  case kSheetPile:
    return m_pCalcSheetPile->IsPassBending() && m_pCalcSheetPile->IsPassShear();
  // Slurry walls and SCW also end here, so FALSE does not by itself mean a failed check. The
  // slurry wall's moment result comes from its own IsOkMoment.
  default:
    return FALSE;
  }
}
