// Sheet-pile records by box type.
#include "TakeOff/SheetPileTakeOff.h"

#include "TakeOff/TakeOffRecord.h"

#include "Site/TempJewon.h"

#include "Sections/DBMatSheetPile.h"

#include "Arrays.h"

namespace
{

constexpr LONG kSheetPileSectionType = 5;

std::unique_ptr<CTempJewon> SheetPileRecord(const CDBMatSheetPile& section, double dLength, bool bFloor,
                                            LONG nGroupIndex, const CString& strWallKey, double dRate)
{
  // Only the wall key is passed, so the record's key list has one entry.
  auto pRec = NewTakeOffRecord(TakeOffKind::SheetPile, nGroupIndex, strWallKey);
  pRec->m_nSectionType = kSheetPileSectionType;
  pRec->m_dJewonH = section.m_dH;
  pRec->m_dJewonB = section.m_dB;
  pRec->m_dJewonT1 = section.m_dT;
  // A sheet pile has one thickness, kept in T1. T2 still counts in sorting and in the same-piece
  // test, so it is given a definite 0.
  pRec->m_dJewonT2 = 0.0;
  pRec->m_dLength = dLength;
  pRec->m_dCount = 1;
  pRec->m_dUnitWeight = TakeOffUnitWeight(section.m_dWeightPile, bFloor);
  SetTakeOffWeights(*pRec, dRate);
  return pRec;
}

} // namespace

BOOL IsSheetPileSecondAt(LONG nBoxType, INT_PTR i)
{
  switch (nBoxType)
  {
  case 0:
    return FALSE;
  case 1:
    return TRUE;
  case 2:
    return i % 2 == 1 ? TRUE : FALSE;
  default:
    // Positions 0 to 5 answer no, no, yes, yes, no, no, so stations alternate in pairs.
    return i % 4 == 2 || i % 4 == 3 ? TRUE : FALSE;
  }
}

void AddSheetPileRecords(CObArray& list, const double* pLengths, INT_PTR nStations, LONG nBoxType,
                         const CDBMatSheetPile& first, const CDBMatSheetPile& second, LONG nGroupIndex,
                         const CString& strWallKey, double dRate)
{
  for (INT_PTR i = 0; i < nStations; ++i)
  {
    const double dLength = pLengths[i];
    // Null means the length was 0, so the second section is skipped as well. The position i still
    // advances, so later stations keep their place in the box pattern.
    if (!AppendTakeOff(list, SheetPileRecord(first, dLength, true, nGroupIndex, strWallKey, dRate)))
      continue;
    // The unit weight stays unrounded here: 76.15 kg/m gives 0.0761 t/m for the first section but
    // 0.07615 for the second.
    if (IsSheetPileSecondAt(nBoxType, i))
      AppendTakeOff(list, SheetPileRecord(second, dLength, false, nGroupIndex, strWallKey, dRate));
  }
}
