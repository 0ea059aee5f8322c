// The root's unit texts and the conversions between the base (gravitational) system and the
// displayed system, always with gravity 10.
#include "Root/KsarDataStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Units/CentimetreUnits.h"
#include "Units/UnitText.h"

namespace
{
// The slot's value is its index in the table of gravitational texts, so the order of the enum and
// the table must match.
CString SlotText(UnitSlot slot)
{
  return CString(kUnitSlotCgs[static_cast<int>(slot)]);
}
} // namespace

// Rebuilds all displayed unit texts for the current system. It has to run again after each change
// of the unit type, because the texts are stored while the conversions ask IsSI at every call.
void CKsarDataStd::SetStringUnitType()
{
  // The catalogue root keeps its own copy of the unit type, which is brought into line here.
  if (m_pDBDataStd)
    m_pDBDataStd->m_nUnitType = m_nUnitType;
  const BOOL bSI = IsSI();
  // The general fill comes first, because the special slots below overwrite what it puts there.
  for (int i = 0; i < kUnitSlots; ++i)
    m_strUnit[i] = GetUnitStringSI(CString(kUnitSlotCgs[i]), bSI, 0);
  // Slots whose SI text is not the shared conversion's first choice.
  m_strUnit[static_cast<int>(UnitSlot::Kg_Cm2Soil)] = bSI ? "kN/m²" : "kgf/cm²";
  // In SI this length is shown in metres, which is the change GetValueUnitCmToM makes to the
  // numbers.
  m_strUnit[static_cast<int>(UnitSlot::CmLength)] = bSI ? "m" : "cm";
  // The shared conversion knows no SI counterpart of kgf/mm²; N/mm² is its direct one.
  m_strUnit[static_cast<int>(UnitSlot::Kg_MM2)] = bSI ? "N/mm²" : "kgf/mm²";
}

CString CKsarDataStd::GetStringUnitType(const CString& strUnit, LONG nOption) const
{
  return GetUnitStringSI(strUnit, IsSI(), static_cast<int>(nOption));
}

// In the gravitational system the value comes back unchanged whatever the two texts say, so a
// target unit has an effect only in SI.
double CKsarDataStd::GetValueUnitType(double x, const CString& strFrom, const CString& strTo) const
{
  return IsSI() ? GetValueUnitChange(x, strFrom, strTo, kUnitGravity) : x;
}

namespace
{
// x from the slot's gravitational unit to the slot's current text.
double SlotValue(const CKsarDataStd& root, double x, UnitSlot slot)
{
  // Source and target both come from the same slot, so number and displayed text stay in step.
  return root.GetValueUnitType(x, SlotText(slot), root.GetUnitText(slot));
}
} // namespace

// clang-format off
double CKsarDataStd::GetValueUnitKg(double x) const     { return SlotValue(*this, x, UnitSlot::Kg); }
double CKsarDataStd::GetValueUnitTon(double x) const    { return SlotValue(*this, x, UnitSlot::Ton); }
double CKsarDataStd::GetValueUnitKgM(double x) const    { return SlotValue(*this, x, UnitSlot::KgM); }
double CKsarDataStd::GetValueUnitTonM(double x) const   { return SlotValue(*this, x, UnitSlot::TonM); }
double CKsarDataStd::GetValueUnitTonM2(double x) const  { return SlotValue(*this, x, UnitSlot::TonM); }
double CKsarDataStd::GetValueUnitKg_Cm3(double x) const { return SlotValue(*this, x, UnitSlot::Kg_Cm3); }
double CKsarDataStd::GetValueUnitKg_M(double x) const   { return SlotValue(*this, x, UnitSlot::Kg_M); }
double CKsarDataStd::GetValueUnitKg_M2(double x) const  { return SlotValue(*this, x, UnitSlot::Kg_M2); }
double CKsarDataStd::GetValueUnitKg_M3(double x) const  { return SlotValue(*this, x, UnitSlot::Kg_M3); }
double CKsarDataStd::GetValueUnitTon_M(double x) const  { return SlotValue(*this, x, UnitSlot::Ton_M); }
double CKsarDataStd::GetValueUnitTon_M2(double x) const { return SlotValue(*this, x, UnitSlot::Ton_M2); }
double CKsarDataStd::GetValueUnitTon_M3(double x) const { return SlotValue(*this, x, UnitSlot::Ton_M3); }
double CKsarDataStd::GetValueUnitCm2(double x) const    { return SlotValue(*this, x, UnitSlot::Cm2); }
double CKsarDataStd::GetValueUnitCm3(double x) const    { return SlotValue(*this, x, UnitSlot::Cm3); }
double CKsarDataStd::GetValueUnitCm4(double x) const    { return SlotValue(*this, x, UnitSlot::Cm4); }
// clang-format on

double CKsarDataStd::GetValueUnitKg_MM2(double x) const
{
  // kgf/mm² to N/mm² is one power of the gravity.
  return IsSI() ? x * kUnitGravity : x;
}

// Passing the base unit as target means "whatever is displayed now", and any other text is taken
// literally. Without this swap, kgf/cm² would be converted to itself and SI values would keep
// their gravitational size.
double CKsarDataStd::GetValueUnitKg_Cm2(double x, const CString& strTo) const
{
  const CString strTarget = strTo == "kgf/cm²" ? GetUnitText(UnitSlot::Kg_Cm2) : strTo;
  return GetValueUnitType(x, "kgf/cm²", strTarget);
}

// Here "mm" plays the part of that marker: it is replaced by the displayed text of the Cm slot,
// and other targets are used as given.
double CKsarDataStd::GetValueUnitCm(double x, const CString& strTo) const
{
  const CString strTarget = strTo == "mm" ? GetUnitText(UnitSlot::Cm) : strTo;
  return GetValueUnitType(x, "cm", strTarget);
}

// Goes with the slot that shows m in SI and cm otherwise: 250 cm becomes 2.5 in SI and stays 250
// in the gravitational system.
double CKsarDataStd::GetValueUnitCmToM(double x) const
{
  return IsSI() ? x * kMPerCm : x;
}

// clang-format off
double CKsarDataStd::GetValueUnitSetKg(double x) const      { return x / GetValueUnitKg(1.0); }
// The setters take a displayed value back to the base unit by dividing by what 1 converts to. This
// works because the conversions are plain factors without an offset. In the gravitational system
// the factor is 1.
double CKsarDataStd::GetValueUnitSetTon(double x) const     { return x / GetValueUnitTon(1.0); }
double CKsarDataStd::GetValueUnitSetKgM(double x) const     { return x / GetValueUnitKgM(1.0); }
double CKsarDataStd::GetValueUnitSetTonM(double x) const    { return x / GetValueUnitTonM(1.0); }
double CKsarDataStd::GetValueUnitSetTonM2(double x) const   { return x / GetValueUnitTonM2(1.0); }
// The base unit is passed as the marker for the displayed unit, so this undoes the getter called
// with the same text.
double CKsarDataStd::GetValueUnitSetKg_Cm2(double x) const  { return x / GetValueUnitKg_Cm2(1.0, "kgf/cm²"); }
double CKsarDataStd::GetValueUnitSetKg_Cm3(double x) const  { return x / GetValueUnitKg_Cm3(1.0); }
double CKsarDataStd::GetValueUnitSetKg_M(double x) const    { return x / GetValueUnitKg_M(1.0); }
double CKsarDataStd::GetValueUnitSetKg_M2(double x) const   { return x / GetValueUnitKg_M2(1.0); }
double CKsarDataStd::GetValueUnitSetKg_M3(double x) const   { return x / GetValueUnitKg_M3(1.0); }
double CKsarDataStd::GetValueUnitSetTon_M(double x) const   { return x / GetValueUnitTon_M(1.0); }
double CKsarDataStd::GetValueUnitSetTon_M2(double x) const  { return x / GetValueUnitTon_M2(1.0); }
double CKsarDataStd::GetValueUnitSetTon_M3(double x) const  { return x / GetValueUnitTon_M3(1.0); }
// In SI the factor is the gravity of 10, so 240 N/mm² goes back to 24 kgf/mm².
double CKsarDataStd::GetValueUnitSetKg_MM2(double x) const  { return x / GetValueUnitKg_MM2(1.0); }
// Undoes only the getter called with "mm", since a different target there would have a different
// factor.
double CKsarDataStd::GetValueUnitSetCm(double x) const      { return x / GetValueUnitCm(1.0, "mm"); }
double CKsarDataStd::GetValueUnitSetCm2(double x) const     { return x / GetValueUnitCm2(1.0); }
double CKsarDataStd::GetValueUnitSetCm3(double x) const     { return x / GetValueUnitCm3(1.0); }
double CKsarDataStd::GetValueUnitSetCm4(double x) const     { return x / GetValueUnitCm4(1.0); }
// clang-format on
