// CKsarCalcBokgong: the deck-plate check of one deck of a design section: a catalogue plate as a
// simple beam between its bearing centres under its own weight and the largest wheel load, its
// bending and shear stresses and its deflection against the allowable values.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CKsarCalcStd;
class CKsarDBBokgong;
class CKsarDataStd;
class CKsarLinning;
class CXLFormatText;

class CKsarCalcBokgong : public CObject
{
public:
  CKsarCalcBokgong() = default;
  CKsarCalcBokgong(const CKsarCalcBokgong&) = delete;
  CKsarCalcBokgong& operator=(const CKsarCalcBokgong&) = delete;
  ~CKsarCalcBokgong() override = default;

  // Computes every result from the deck and its catalogue plate. A missing site, section, deck data
  // or plate record leaves every field as it was. A value that makes a formula undefined (span,
  // area, Ix, Zx or E not positive, no wheel load, a non-finite input) sets the verdict "NG" with the reason
  // in m_strReason and leaves the results as they were (results that overflow are set to 0). The verdict only
  // moves from "OK" to "NG".
  void CalculateAll();
  // The deck's total weight (tonf): the one entered, else vehicle load + additional load, as the
  // design page sets it. A deck whose page was never built has no total of its own.
  static double DeckTotalWeight(const CKsarLinning& deck);

  CKsarCalcStd* m_pCalcStd = nullptr; // owning driver; not owned
  LONG m_nSection = 0;
  LONG m_nSide = 0; // not read
  LONG m_nTempObj = 0;
  double m_dWeight = 0; // W, one plate (force unit)
  double m_dIx = 0;     // mm⁴
  double m_dArea = 0;   // mm²
  double m_dZx = 0;     // mm³
  double m_dWd = 0;     // W / L per metre
  double m_dTotalWeight = 0; // total weight the wheel load was taken from (force unit)
  double m_dP1 = 0;     // largest wheel load without impact
  double m_dPmax = 0;   // with the plate's impact 0.4
  double m_dMmax = 0;
  double m_dSmax = 0;
  double m_dFb = 0;
  double m_dTau = 0;
  double m_dFba = 0;
  double m_dTaua = 0;
  double m_dDeltaMax = 0;   // mm
  double m_dDeltaAllow = 0; // mm, or the member angle 1/300
  double m_dDeltaAngle = 0; // δmax / L under the member-angle criterion
  CString m_strResult = "OK";
  CString m_strLinning; // the deck's key
  CString m_strReason;  // why the check could not be computed; empty otherwise

  // The deflection parts (mm) of the last computed run: uniform load and wheel load.
  double m_dDelta1 = 0;
  double m_dDelta2 = 0;

  // Chapter writers (Deck/Report): a, b, c number the heading "a.b.c", d is the column before the
  // text. They read the last run's results and write nothing without the deck or its plate.
  void WriteCalcJewonBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressCheckBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcDeltaCheckBokgong(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // The verdicts the two check writers put on the sheet, in their order: bending, shear and the
  // deck's deflection criterion; none without the plate record.
  std::vector<CString> GetVerdicts() const;

private:
  void Fail(const char* szReason);
  // The plate record of the deck through the owning driver's site and section; null when missing.
  const CKsarDBBokgong* FindPlate() const;
};
