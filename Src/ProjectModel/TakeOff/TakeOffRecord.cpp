// The shared steps of the take-off builders.
#include "TakeOff/TakeOffRecord.h"

#include "Member/KsarSmartData.h"
#include "Site/TempJewon.h"

#include "Sections/DBMatBeam.h"
#include "Text/Rounding.h"
#include "Units/MassUnits.h"
#include "Units/PercentUnits.h"
#include "Values/Vector.h"

#include "Arrays.h"

std::unique_ptr<CTempJewon> NewTakeOffRecord(TakeOffKind eKind, LONG nGroupIndex, const CString& strKey1,
                                             const CString& strKey2)
{
  auto p = std::make_unique<CTempJewon>();
  p->m_nClassBig = KindCode(eKind);
  p->m_nGroupIndex = nGroupIndex;
  // Skipped keys leave no gap, so a key's position in the list depends on how many keys before it
  // were filled.
  for (const CString* pKey : {&strKey1, &strKey2})
    if (!pKey->IsEmpty())
      p->m_arrKey.Add(*pKey);
  return p;
}

void SetTakeOffSection(CTempJewon& rec, const CDBMatBeam& section)
{
  rec.m_nSectionType = section.m_nType;
  rec.m_dJewonH = section.m_dH;
  rec.m_dJewonB = section.m_dB;
  rec.m_dJewonT1 = section.m_dT1;
  rec.m_dJewonT2 = section.m_dT2;
}

double TakeOffUnitWeight(double dKgPerM, bool bFloor)
{
  const double dTonPerM = dKgPerM * kTonPerKg;
  // Rounding down never overstates the weight: 93.75 kg/m is 0.09375 t/m and becomes 0.0937.
  return bFloor ? RoundDown(dTonPerM, 4) : dTonPerM;
}

double TakeOffLength(double dLength)
{
  // Anything from 0 up to just under 0.0005 m becomes exactly 0, which AppendTakeOff then drops.
  return RoundHalfUp(dLength, 3);
}

void SetTakeOffWeights(CTempJewon& rec, double dRatePercent)
{
  // Unit weight, count and length must be set before this call. With 0.0937 t/m, 2 pieces of 10 m
  // and a rate of 5, the weight is 1.874 and the total 1.874 x 1.05 = 1.9677.
  rec.m_dWeight = rec.m_dUnitWeight * rec.m_dCount * rec.m_dLength;
  rec.m_dExtraFactor = 1.0 + dRatePercent * kSharePerPercent;
  rec.m_dWeightTotal = rec.m_dWeight * rec.m_dExtraFactor;
}

CTempJewon* AppendTakeOff(CObArray& list, std::unique_ptr<CTempJewon> pRec)
{
  if (!pRec || pRec->m_dLength == 0.0)
    return nullptr;
  // The array holds bare pointers, so whoever empties the list must delete the records, and the
  // returned pointer is good only until then.
  CTempJewon* p = pRec.release();
  list.Add(p);
  return p;
}

