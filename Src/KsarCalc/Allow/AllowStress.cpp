// The allowable-stress rules of the general formulas (standards 0-3) and of the second family.
#include "Allow/AllowStress.h"

#include "Text/CommaText.h"

namespace
{
constexpr double kSIFactor = 0.1; // kgf/cm² -> N/mm² with gravity 10
// Also the highest standard that SetCalcStress accepts, as its range check compares against it.
constexpr LONG kRailwayDirect = 3;
constexpr LONG kRailwayGeneral = 2;
} // namespace

// The result is worked out here, so stress, range and formula can be read straight after
// construction. The family picks the rule set, and the standard matters for family 0 alone.
CAllowStress::CAllowStress(LONG nStandard, LONG bNewSteel, double dRatio, LONG nKind, LONG bSI, LONG nFamily)
    : m_dRatio(dRatio), m_nKind(nKind), m_nStandard(nStandard), m_bNewSteel(bNewSteel), m_bSI(bSI),
      m_nFamily(nFamily)
{
  if (nFamily == 0)
    SetCalcStress();
  else if (nFamily == 1)
    SetCalcStressOBeam();
}

// Set and SetOutOfRange leave m_dIncrease alone, so both rule methods call this first. A kind
// without an increase therefore ends with 0 there, not 1.
void CAllowStress::Reset()
{
  m_dAllowStress = 0;
  m_dIncrease = 0;
  m_strRange.Empty();
  m_strFormula.Empty();
}

// The stress comes in kgf/cm² whatever the unit system and is scaled here: 2100 becomes 210 in SI.
// The formula is plain text and isn't converted, so the caller passes both wordings with matching
// numbers.
void CAllowStress::Set(double dKgfCm2, const char* szRange, const char* szFormulaKgf, const char* szFormulaSI)
{
  m_dAllowStress = m_bSI ? dKgfCm2 * kSIFactor : dKgfCm2;
  m_strRange = szRange;
  m_strFormula = m_bSI ? szFormulaSI : szFormulaKgf;
}

// Keeps the slender curve from rising above the end of the straight line before it. With standards
// 0-2 the line ends at 2100 - 13 × 73 = 1151; at ℓ/r = 94 the curve gives about 1158.6, so 1151 is
// used and the text shows the min(). At 95 it gives about 1144.7 and stands by itself.
void CAllowStress::SetSlender(double dKgfCm2, double dAtLimit, const char* szRange, const char* szFormulaKgf,
                              const char* szFormulaSI)
{
  CString strKgf, strSI;
  if (dKgfCm2 <= dAtLimit)
  {
    strKgf.Format("%s ", szFormulaKgf);
    strSI.Format("%s ", szFormulaSI);
    Set(dKgfCm2, szRange, strKgf, strSI);
    return;
  }
  // dAtLimit is in kgf/cm², so the SI text needs it scaled here, while Set scales the stress
  // itself.
  strKgf.Format("min( %s, %s ) ", szFormulaKgf, GetStringPlainNumber(dAtLimit).str());
  strSI.Format("min( %s, %s ) ", szFormulaSI, GetStringPlainNumber(dAtLimit * kSIFactor).str());
  Set(dAtLimit, szRange, strKgf, strSI);
}

void CAllowStress::SetOutOfRange()
{
  m_dAllowStress = 0;
  m_strRange = "허용범위 초과";
  m_strFormula = "산출근거 없음";
}

void CAllowStress::SetCalcStress()
{
  Reset();
  const double r = m_dRatio;
  // Must precede the switches: their default branches stand for kIncreasedShear and would give an
  // unknown kind that stress. A rejected input keeps the zero and empty texts of Reset.
  if (m_nStandard < 0 || m_nStandard > kRailwayDirect || m_nKind < 0 || m_nKind > kIncreasedShear)
    return;

  if (m_nStandard == kRailwayDirect)
  {
    // Railway directly supporting railway loads: kinds 1 and 3 share one rule, by ℓ/r and ℓ/B.
    const bool bFlange = m_nKind == kBendingCompression;
    // Each branch returns, so standard 3 never reaches the rules further down.
    switch (m_nKind)
    {
    case kAxialTension:
    case kBendingTension:
      Set(1850, "", "1850", "185");
      return;
    case kAxialCompression:
    case kBendingCompression:
      // A ratio of zero or less has no rule. Between the limits the stress falls linearly: r = 50
      // gives 1750 - 9.8 × 44 = 1318.8, or 131.88 in SI.
      if (r <= 0)
        SetOutOfRange();
      else if (r <= 6)
        Set(1750, bFlange ? "0 ＜ ℓ/B ≤ 6" : "0 ＜ ℓ/r ≤ 6", "1750", "175");
      else if (r <= 130)
        Set(1750 - 9.8 * (r - 6), bFlange ? "6 ＜ ℓ/B ≤ 130" : "6 ＜ ℓ/r ≤ 130",
            bFlange ? "1750 - 9.8 × (ℓ/B - 6 ) " : "1750 - 9.8 × (ℓ/r - 6 ) ",
            bFlange ? "175 - 0.98 × (ℓ/B - 6 ) " : "175 - 0.98 × (ℓ/r - 6 ) ");
      else
        SetSlender(9250000 / (r * r), 1750 - 9.8 * (130 - 6), bFlange ? "130 ＜ ℓ/B " : "130 ＜ ℓ/r ",
                   bFlange ? "9,250,000 / (ℓ/B)²" : "9,250,000 / (ℓ/r)²",
                   bFlange ? "925,000 / (ℓ/B)²" : "925,000 / (ℓ/r)²");
      return;
    case kShear:
      Set(1050, "", "1050", "105");
      return;
    case kBearing:
      Set(2600, "", "2600", "260");
      return;
    // The stress already contains the factor, 1800 × 1.3 = 2340; m_dIncrease only reports it, and
    // multiplying again would count it twice.
    case kIncreasedAxial:
      Set(2340, "", "1800×1.3", "180×1.3");
      m_dIncrease = 1.3;
      return;
    default: // kIncreasedShear
      Set(1300, "", "1000×1.3", "100×1.3");
      m_dIncrease = 1.3;
      return;
    }
  }

  // Road bridge, subway and railway general.
  const bool bRailway = m_nStandard == kRailwayGeneral;
  switch (m_nKind)
  {
  // Standard 0 gets the stress with an empty formula, so empty text doesn't mean that no stress
  // was set.
  case kAxialTension:
    Set(2100, "", m_nStandard == 0 ? "" : "2100", m_nStandard == 0 ? "" : "210");
    return;
  case kAxialCompression:
    if (r <= 0)
      SetOutOfRange();
    else if (r <= 20)
      Set(2100, "0 ＜ ℓ/r ≤ 20", "2100", "210");
    else if (r <= 93)
      Set(2100 - 13 * (r - 20), "20 ＜ ℓ/r ≤ 93",
          bRailway ? "2100 - 13 × (ℓ/r - 20 ) " : "2100 - 13.0 × (ℓ/r - 20 ) ", "210 - 1.3 × (ℓ/r - 20 ) ");
    else
      SetSlender(18000000 / (6700 + r * r), 2100 - 13 * (93 - 20), "93 ＜ ℓ/r ",
                 "18,000,000 / (6,700 ＋(ℓ/r)²)", "1,800,000 / (6,700 ＋(ℓ/r)²)");
    return;
  case kBendingTension:
    Set(2100, "", "2100", "210");
    return;
  // Unlike axial compression, this has an upper end: at 30 the stress is 2100 - 36 × 25.5 = 1182,
  // beyond it the result is out of range.
  case kBendingCompression:
    if (r <= 0 || r > 30)
      SetOutOfRange();
    else if (r <= 4.5)
      Set(2100, bRailway ? "0 ＜ ℓ/B ≤ 4.5" : "ℓ/B ≤ 4.5", "2100", "210");
    else
      Set(2100 - 36 * (r - 4.5), "4.5 ＜ ℓ/B ≤ 30",
          bRailway ? "2100 - 36 × (ℓ/B - 4.5 ) " : "2100 - 36.0 × (ℓ/B - 4.5 ) ",
          "210 - 3.6 × (ℓ/B - 4.5 ) ");
    return;
  case kShear:
    Set(1200, "", "1200", "120");
    return;
  case kBearing:
    Set(3150, "", "3150", "315");
    return;
  case kIncreasedAxial:
    Set(2700, "", "1800×1.5", "180×1.5");
    m_dIncrease = 1.5;
    return;
  default: // kIncreasedShear
    Set(1500, "", "1000×1.5", "100×1.5");
    m_dIncrease = 1.5;
    return;
  }
}

// Doesn't look at the standard.
void CAllowStress::SetCalcStressOBeam()
{
  Reset();
  const double r = m_dRatio;
  switch (m_nKind)
  {
  case kAxialTension:
    Set(3900, "", "", "");
    return;
  // No cap is needed past 67: the line ends at 3900 - 33 × 49 = 2283 and the curve starts lower,
  // at about 2253.
  case kAxialCompression:
    if (r <= 0)
      SetOutOfRange();
    else if (r <= 18)
      Set(3900, "0 ＜ ℓ/r ≤ 18", "3900", "390");
    else if (r <= 67)
      Set(3900 - 33 * (r - 18), "18 ＜ ℓ/r ≤ 67", "3900 - 33.0 × (ℓ/r - 18 ) ", "390 - 3.3 × (ℓ/r - 18 ) ");
    else
      Set(18000000 / (3500 + r * r), "67 ＜ ℓ/r ", "18,000,000 / (3,500 ＋(ℓ/r)²)",
          "1,800,000 / (3,500 ＋(ℓ/r)²)");
    return;
  case kBendingTension:
    Set(3900, "", "3900", "390");
    return;
  case kBendingCompression:
    if (r <= 0 || r > 25)
      SetOutOfRange();
    else if (r <= 5)
      Set(3900, "ℓ/B ≤ 5.0", "3900", "390");
    else
      Set(3900 - 99 * (r - 4.5), "5.0 ＜ ℓ/B ≤ 25", "3900 - 99.0 × (ℓ/B - 4.5 ) ",
          "390 - 9.9 × (ℓ/B - 4.5 ) ");
    return;
  // The ratio must be R/t for this kind, not a slenderness. The two branches nearly meet at 70,
  // with 980.6 and about 981.4; R/t = 100 gives 750 - 90 = 660.
  case kShear: // local buckling of the pipe wall by R/t
    if (r <= 0 || r > 200)
      SetOutOfRange();
    else if (r <= 70)
      Set(1500 - 0.106 * r * r, "0 ＜ R/t ≤ 70", "1500 - 0.106 × (R/t)² ", "150 - 0.0106 ×(R/t)² ");
    else
      Set(75000 / r - 90, "70 ＜ R/t ≤ 200", "75000 / (R/t) - 90.0 ", "7500 / (R/t) - 9.0 ");
    return;
  case kBearing:
    Set(5850, "", "5850", "585");
    return;
  case kIncreasedAxial:
    Set(2700, "", "1800×1.5", "180×1.5");
    m_dIncrease = 1.5;
    return;
  case kIncreasedShear:
    Set(1500, "", "1000×1.5", "100×1.5");
    m_dIncrease = 1.5;
    return;
  // An unknown kind keeps the cleared state: zero stress and no text.
  default:
    return;
  }
}
