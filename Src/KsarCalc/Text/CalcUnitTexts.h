// CCalcUnitTexts: the project's unit texts that a check writer prints, fetched once per writer.
#pragma once

#include "String.h"

class CKsarDataStd;

struct CCalcUnitTexts
{
  // The texts in the project's units: the gravitational names in a gravitational project.
  explicit CCalcUnitTexts(const CKsarDataStd& root);

  CString m_strForce;      // "tonf"
  CString m_strMoment;     // "tonf.m"
  CString m_strStress;     // "kgf/cm²"
  CString m_strLineLoad;   // "tonf/m"
  CString m_strPressure;   // "tonf/m²"
  CString m_strUnitWeight; // "tonf/m³"
  CString m_strWeightM;    // "kgf/m"
  CString m_strStressMM2;  // "kgf/mm²" (the root's own slot: the unit table has no SI text for it)
  CString m_strKgf;        // "kgf"
};
