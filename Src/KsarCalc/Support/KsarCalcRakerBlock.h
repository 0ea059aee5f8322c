// CKsarCalcRakerBlock: the check of the concrete block on which the rakers of one block setting
// bear: the rakers' horizontal and vertical components, the block weight, the passive and active
// earth pressures on the block, and the safety factors against sliding, overturning and bearing,
// with the writers of its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CXLFormatText;

// The concrete unit weight of the block, kgf/m³ (reinforced concrete).
inline constexpr double kRakerBlockConcreteWeight = 2350.0;

// What the check reads from the section, the catalogue and the analysis.
struct CRakerBlockInputs
{
  LONG nBlockType = 0;       // 1: a block with a chamfered corner
  double dWidth = 0;         // B, m
  double dHeight = 0;        // H, m
  double dLength = 0;        // L, m
  double dChamferWidth = 0;  // b1, m
  double dChamferHeight = 0; // h1, m
  double dPileLength = 0;    // embedded H-pile Lf, m
  double dPileHeight = 0;    // the pile section's height, mm
  double dRakerHeight = 0;   // the raker section's height, mm
  double dRakerFlange = 0;   // the raker section's flange width, mm
  double dRakerSpacing = 0;  // the raker type's spacing value, m
  // The soil layer at the block, as stored (tonf/m³, tonf/m², degrees, tonf); bLayer FALSE: none.
  BOOL bLayer = FALSE;
  double dPhi = 0;
  double dGammaT = 0;
  double dCohesion = 0;
  double dQu = 0;
  // The collected rakers, in order of depth: force (project unit), angle (degrees), spacing (m),
  // and the level number shown with each.
  CDoubleArray arrForce;
  CDoubleArray arrAngle;
  CDoubleArray arrCtc;
  CDoubleArray arrLevel;
  CString strMissing; // why the block could not be read; empty when it was
};

class CKsarCalcRakerBlock : public CObject
{
public:
  CKsarCalcRakerBlock() = default;
  CKsarCalcRakerBlock(const CKsarCalcRakerBlock&) = delete;
  CKsarCalcRakerBlock& operator=(const CKsarCalcRakerBlock&) = delete;
  ~CKsarCalcRakerBlock() override = default;

  // Computes every result for the block of the raker m_strStepKey / m_strRakerKey. A missing
  // level, raker or type, no soil layer at the block, no collected raker (Ph = 0), or a zero
  // required factor leaves the block "not checked" (m_strReason, failing verdicts).
  void CalculateAll();
  // The results from the inputs and the project's units and required factors.
  void Calculate(const CKsarDataStd& root, const CRakerBlockInputs& in);
  void ResetResults();

  // ---- the judges ------------------------------------------------------------------------------
  // Sliding and overturning: the factor strictly above the required one ("≥ ∴O.K" / "＜ ∴N.G").
  static const CCalcJudge& FactorJudge();
  // Bearing: Pmax at most Qua ("≤ ∴O.K" / "＞ ∴N.G").
  static const CCalcJudge& BearingJudge();
  BOOL IsChecked() const { return m_bChecked; }
  BOOL IsSlidingOk() const;
  BOOL IsOverturningOk() const;
  BOOL IsBearingOk() const;
  BOOL IsRakerBlockOk() const;
  // Lever arms about the toe A, m: vertical (of Pv) and horizontal (of Ph).
  double GetArmVertical() const { return m_dArmV; }
  double GetArmHorizontal() const { return m_dArmH; }
  double GetZc() const { return m_dZc; }

  // ---- the chapter (a, b, c heading numbers, d the start column) ---------------------------------
  void WriteCalcJewonRakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcConditionSol_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcSafeFactor_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcRakerJewon_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcConW_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcPp_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcPa_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcPhmax_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcPvmax_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcPmax_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcHwaldong_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcJewondo_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcGigi_RakerPile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner; not owned
  double m_dWeight = 0;
  double m_dKp = 0;
  double m_dPp = 0;
  double m_dKa = 0;
  double m_dPa = 0; // over the block length, 0 when the tension crack reaches the block's base
  double m_dPv = 0;
  double m_dPh = 0;
  double m_dPmax = 0;
  double m_dPf = 0;
  double m_dFsSliding = 0;
  double m_dMr = 0;
  double m_dMo = 0;
  double m_dFsOverturning = 0;
  double m_dQua = 0;
  CDoubleArray m_arrForce;
  CDoubleArray m_arrAngle;
  CDoubleArray m_arrCtc;
  CDoubleArray m_arrPh;
  CDoubleArray m_arrPv;
  CString m_strStepKey;
  CString m_strRakerKey;
  CString m_strSoilInfoKey;
  LONG m_nStand = 0;
  CString m_strReason; // why the block was not checked; empty when it was
  // Why the bearing was not judged (no ultimate bearing capacity Qu); empty when it was.
  CString m_strBearingReason;

private:
  // The writer's "not checked" line; TRUE when written (nothing else to show).
  BOOL WriteNotRead(CXLFormatText& text, LONG d) const;
  // One component term per collected raker, two to a line, then the sum.
  void WriteComponents(CXLFormatText& text, BOOL bVertical) const;

  const CKsarDataStd* m_pRoot = nullptr;
  CRakerBlockInputs m_in;
  double m_dGammaC = 0;
  double m_dGammaT = 0;
  double m_dCohesion = 0;
  double m_dQu = 0;
  double m_dZc = 0;
  double m_dArmV = 0;
  double m_dArmH = 0;
  BOOL m_bChecked = FALSE;
};
