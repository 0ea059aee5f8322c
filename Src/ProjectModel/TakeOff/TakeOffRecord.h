// What every take-off builder does alike: a new record of a kind, its section sizes from a
// catalogue section, its unit weight, length and weights, and appending it to a take-off list.
#pragma once

#include "TakeOff/TakeOffKinds.h"

#include "Member/KsarSmartData.h"

#include "Maps.h"
#include "ObjectContainers.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CDBMatBeam;
class CObArray;
class CTempJewon;

// A record of the kind with the group index and the owner keys (outermost first; empty keys are
// skipped).
std::unique_ptr<CTempJewon> NewTakeOffRecord(TakeOffKind eKind, LONG nGroupIndex, const CString& strKey1,
                                             const CString& strKey2 = CString());
// Section type and height, width, web and flange thickness (mm) of the section.
void SetTakeOffSection(CTempJewon& rec, const CDBMatBeam& section);
// Catalogue weight (kg/m) in t/m, rounded down at 4 decimals when bFloor.
double TakeOffUnitWeight(double dKgPerM, bool bFloor);
// A piece length (m) rounded half up at 3 decimals.
double TakeOffLength(double dLength);
// m_dWeight = unit weight x count x length; allowance factor 1 + rate / 100; m_dWeightTotal.
void SetTakeOffWeights(CTempJewon& rec, double dRatePercent);
// Appends the record when its length is not 0 (the list owns it); otherwise it is dropped.
// Returns the appended record, or null.
CTempJewon* AppendTakeOff(CObArray& list, std::unique_ptr<CTempJewon> pRec);

// The member's buried length (m) for its record; a non-zero bReset first sets it to 0 in the member.
template <class T> double TakeOffBurying(T& member, int bReset)
{
  if (bReset)
    member.SetTakeOffValue(0.0);
  return member.GetTakeOffValue();
}

// Calls fn(key, member) for every member of the map that is a T, in map order, with the key it is
// filed under (the key the take-off record keeps and the write-back looks up).
template <class T, class Fn>
void ForEachTakeOffMember(const CMapStringToPtr& map, Fn&& fn)
{
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (T* pData = p->value ? ksar::core::MapValueAs<T, CKsarSmartData>(p->value) : nullptr)
      fn(p->key, *pData);
}
