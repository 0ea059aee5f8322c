// CAllowStress: one base allowable stress of structural steel for temporary works (value, range
// text and formula text) by stress kind, design standard and unit system. The steel correction
// factor is not in the value: the calling check applies it once.
#pragma once

#include "String.h"
#include "Types.h"

class CAllowStress
{
public:
  // Stress kinds.
  static constexpr LONG kAxialTension = 0;
  static constexpr LONG kAxialCompression = 1; // by the slenderness ratio ℓ/r
  static constexpr LONG kBendingTension = 2;
  static constexpr LONG kBendingCompression = 3; // by the flange ratio ℓ/B
  static constexpr LONG kShear = 4;              // second family: local buckling by R/t
  static constexpr LONG kBearing = 5;
  static constexpr LONG kIncreasedAxial = 6;
  static constexpr LONG kIncreasedShear = 7;

  // Design standards: 0 road bridge, 1 subway, 2 railway general, 3 railway directly supporting
  // railway loads. Family 0 is the general formulas, 1 the second family (steel pipes; the
  // standard is not used); any other family leaves the value 0 and the texts empty.
  CAllowStress(LONG nStandard, LONG bNewSteel, double dRatio, LONG nKind, LONG bSI, LONG nFamily);
  CAllowStress(const CAllowStress&) = default;
  CAllowStress& operator=(const CAllowStress&) = default;
  virtual ~CAllowStress() = default;

  // Recompute the value, the texts and the increase factor from the stored arguments. A ratio
  // outside every range of its kind gives 0 with "허용범위 초과" and "산출근거 없음"; a standard
  // or kind without rules gives 0 and empty texts. Ranges are strict below, inclusive above.
  void SetCalcStress();
  void SetCalcStressOBeam();

  double m_dAllowStress = 0; // kgf/cm², or N/mm² with m_bSI
  CString m_strRange;        // the slenderness range that applied; empty for kinds without one
  CString m_strFormula;      // the formula or constant that gives the value
  double m_dRatio = 0;       // ℓ/r, ℓ/B or R/t by kind
  LONG m_nKind = 0;
  LONG m_nStandard = 0;
  LONG m_bNewSteel = 0; // kept for the caller; the value does not depend on it
  LONG m_bSI = 0;
  double m_dIncrease = 0; // the increase factor contained in the value of kinds 6 and 7, else 0
  LONG m_nFamily = 0;

private:
  void Reset();
  // Sets the value (given in kgf/cm², a tenth in SI) and both texts.
  void Set(double dKgfCm2, const char* szRange, const char* szFormulaKgf, const char* szFormulaSI);
  // The slender range of a compression rule: the buckling curve's value, capped by the linear
  // rule's value at the range's lower bound (the curve starts a little above it: 1172.7 against
  // 1151 kgf/cm² at ℓ/r 93, 547.3 against 534.8 at 130), so that the allowable never rises with
  // slenderness. Where the cap governs the formula text says so.
  void SetSlender(double dKgfCm2, double dAtLimit, const char* szRange, const char* szFormulaKgf,
                  const char* szFormulaSI);
  void SetOutOfRange();
};
