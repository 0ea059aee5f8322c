// Refilling the record's support-force lists from an analysis model's results.
#include "SupportForceMaxima.h"

#include "Fem/SupportOrdinal.h"
#include "Model/TDM_Manager.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Units/UnitText.h"

namespace
{

using ForceMax = double (CTDM_Manager::*)(LONG, BOOL*) const;

// The record's kinds in stored order with their stand types and force getters.
struct CForceKind
{
  LONG nStandType;
  ForceMax pGetter;
};

// clang-format off
constexpr CForceKind kKinds[CKsarSoilElasticAnalySis::kSupportKinds] = {
  {0, &CTDM_Manager::GetValueStrutForceMax},    // strut
  {2, &CTDM_Manager::GetValueAnchorForceMax},   // earth anchor
  {3, &CTDM_Manager::GetValueRakerForceMax},    // raker
  {5, &CTDM_Manager::GetValueRockForceMax},     // rock bolt
  {1, &CTDM_Manager::GetValueTieForceMax},      // tie cable
  {4, &CTDM_Manager::GetValueSoilNailForceMax}, // soil nail
};
// clang-format on

} // namespace

void StoreSupportForceMaxima(CKsarSoilElasticAnalySis& record, const CTDM_Manager& model,
                             const CDPointArray& arrDigging, const CKsarDanmyun& section, LONG nProgram)
{
  // Both conditions must hold; EXCAV results, and models whose m_nUnit is 0, pass through toTonf
  // unchanged.
  const BOOL bConvert = nProgram != 1 && model.m_nUnit != 0;
  const CString strFrom = bConvert ? GetUnitStringSI("tonf", TRUE, 0) : CString("tonf");
  auto toTonf = [&](double dValue)
  { return bConvert ? GetValueUnitChange(dValue, strFrom, "tonf", kUnitGravity) : dValue; };

  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
  {
    CDoubleArray& arrForce = record.m_arrSupportValue[k][0];
    arrForce.RemoveAll();
    const CForceKind& kind = kKinds[k];
    // The deck's strut is the model's strut 0. It is added here, ahead of the loop, and the loop
    // skips the deck's own point, so it is not stored twice.
    if (kind.nStandType == 0 && FindDeckStrutGirder(section, arrDigging))
      arrForce.Add(toTonf((model.*kind.pGetter)(0, nullptr)));
    for (INT_PTR i = 0; i < arrDigging.GetSize(); ++i)
    {
      // The deck's mark is a stand index of exactly -1, which a double holds without rounding, so
      // the plain comparison works.
      if (arrDigging[i].x == -1.0)
        continue;
      // Every kind walks the whole digging list, and a negative ordinal means the stand adds
      // nothing to this kind. The getter takes this ordinal and not i, because the model numbers
      // its supports separately within each kind.
      const LONG nOrdinal =
          GetModelSupportOrdinal(section, arrDigging, static_cast<LONG>(arrDigging[i].x), kind.nStandType);
      if (nOrdinal >= 0)
        arrForce.Add(toTonf((model.*kind.pGetter)(nOrdinal, nullptr)));
    }
  }
}
