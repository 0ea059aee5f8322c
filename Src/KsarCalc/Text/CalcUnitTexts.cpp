// The unit texts of a writer from the data root's unit-text table.
#include "Text/CalcUnitTexts.h"

#include "Root/KsarDataStd.h"
#include "Root/UnitSlot.h"

CCalcUnitTexts::CCalcUnitTexts(const CKsarDataStd& root)
    : m_strForce(root.GetStringUnitType("tonf")), m_strMoment(root.GetStringUnitType("tonf.m")),
      m_strStress(root.GetStringUnitType("kgf/cm²")), m_strLineLoad(root.GetStringUnitType("tonf/m")),
      m_strPressure(root.GetStringUnitType("tonf/m²")), m_strUnitWeight(root.GetStringUnitType("tonf/m³")),
      m_strWeightM(root.GetStringUnitType("kgf/m")), m_strStressMM2(root.GetUnitText(UnitSlot::Kg_MM2)),
      m_strKgf(root.GetStringUnitType("kgf"))
{
}
