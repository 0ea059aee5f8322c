// CKsarCalcBoiling: the boiling (piping) check of the excavation bottom of one analysed section
// side at its final stage: Terzaghi's prism in front of the wall toe against the excess pore
// pressure, and the hydraulic gradient against the critical one; and their chapter.
#pragma once

#include "Object.h"
#include "Types.h"

class CKsarCalcStd;
class CXLFormatText;

class CKsarCalcBoiling : public CObject
{
public:
  CKsarCalcBoiling() = default;
  explicit CKsarCalcBoiling(CKsarCalcStd* pCalcStd) : m_pCalcStd(pCalcStd) {}
  ~CKsarCalcBoiling() override = default;

  // From the owner's side: ground water of the input, the sandy layer of the geological column at
  // the side holding the excavation bottom, the water levels and the wall's toe (its tip). Without
  // a site, side, input or result manager the check has no result.
  void CalculateAll();
  void ResetResults();
  // The quantities of the check from the levels (m) of the ground water behind the wall and on the
  // excavation side, the toe level, the embedment e (m) and γsub of the sandy layer (tonf/m³); a
  // zero D or L leaves no safety factors (the check cannot be made).
  void CalculateFrom(double dWaterLevel, double dWaterIn, double dToe, double dEmbed, double dGammaSub);
  // The required safety factor of the project: with or without the head loss behind the wall.
  double GetRequiredSafety(BOOL bHeadLoss) const;

  BOOL HasResult() const { return m_bResult; }
  // Whether the check was made (water, sand, a depth to check).
  BOOL IsChecked() const { return m_bResult && m_bWater && m_bSand && !m_bNoDepth; }
  double GetSafetyTerzaghi() const { return m_dSafetyW; } // W / U
  double GetSafetyGradient() const { return m_dSafetyI; } // Ic / I
  // Each passes when its factor is at least the required one; a check not made passes when no
  // check is needed (no water or no sand) and fails when it could not be made.
  BOOL IsPassTerzaghi() const;
  BOOL IsPassGradient() const;

  // Sections a.b and a.(b+1) from column c + 1; the reasons in one line where no check is needed.
  void WriteCalcBoiling(CXLFormatText* pText, LONG a, LONG b, LONG c) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned
  double m_dW = 0;                    // submerged weight of the prism, γsub D² / 2, tonf/m
  double m_dGammaSub = 0;             // tonf/m³
  double m_dDepthIn = 0;              // D, m
  double m_dHw = 0;                   // difference of the water levels, m
  double m_dHa = 0;                   // mean excess head at the toe, 0.5 hw, m
  double m_dHaRatio = 0;              // ha / D
  double m_dU = 0;                    // excess pore pressure on the prism, ha D / 2, tonf/m
  double m_dGradient = 0;             // I = hw / L
  double m_dGradientCrit = 0;         // Ic = γsub / γw
  BOOL m_bSand = FALSE;
  BOOL m_bWater = FALSE;
  double m_dWaterLevel = 0; // behind the wall, m
  double m_dSeepLength = 0; // L, m

private:
  BOOL IsPass(double dSafety) const;
  // The S.F line of a ratio and its verdict line against the required factor.
  void WriteSafetyLines(CXLFormatText& text, const char* szRatio, double dTop, double dBottom,
                        double dSafety) const;

  BOOL m_bResult = FALSE;
  BOOL m_bNoDepth = FALSE; // D or L is zero
  BOOL m_bNoHead = FALSE;  // the water levels are equal
  double m_dWaterIn = 0;   // m
  double m_dRequired = 0;
  double m_dSafetyW = 0;
  double m_dSafetyI = 0;
};
