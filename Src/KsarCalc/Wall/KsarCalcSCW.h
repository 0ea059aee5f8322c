// CKsarCalcSCW: the soil-cement column wall check of one wall bit: the soil-cement between two
// steel beams as an arch under the largest earth pressure of the bit, its axial and shear
// stresses (no allowables: the check gives stresses only), and the two formula writers.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CXLFormatText;

class CKsarCalcSCW : public CObject
{
public:
  CKsarCalcSCW() = default;
  ~CKsarCalcSCW() override = default;

  // From the owner's side and bit m_strBitKey. Without a site, side, wall, bit or result manager
  // the check has no result; a column diameter below 10 mm (no arch rise) is refused.
  void CalculateAll();
  void ResetResults();
  BOOL HasResult() const { return m_bResult; }
  BOOL IsRefused() const { return m_bRefused; }
  // The arch from Wmax (pressure unit), the column diameter D (m), the beam spacing L (m) and the
  // beam's height H and width B (mm), in the project's unit system.
  void CalculateFrom(double dWmax, double dDiameter, double dSpacing, double dBeamH, double dBeamB, BOOL bSI);

  void WriteCalcAxialLoadSCW(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcShearSCW(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned; set by the dispatcher
  LONG m_nSideValue = 0;
  LONG m_nBitOrder = 0;
  double m_dWmax = 0;           // pressure unit × 1.0 m
  double m_dArchRise = 0;       // f, mm
  double m_dPh = 0;             // force unit
  double m_dPv = 0;
  double m_dAxialForce = 0;     // N
  double m_dAreaAxial = 0;      // mm²
  double m_dAxialStress = 0;    // stress unit
  double m_dEffectiveWidth = 0; // Le, mm
  double m_dAreaShear = 0;      // mm²
  double m_dShearStress = 0;    // stress unit
  CString m_strBitKey;

private:
  // The reason of a check without numbers; TRUE when one was written.
  BOOL WriteNoCheck(CXLFormatText& text) const;

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE;
  BOOL m_bSI = FALSE;
  double m_dDiameter = 0, m_dSpacing = 0, m_dBeamH = 0, m_dBeamB = 0;
};
