// CKsarCalcWale: the check of the wale that carries one support (strut, earth anchor, raker or tie
// cable): the support's force turned perpendicular to the wale, spread over the span as a uniform
// load on a continuous or a simple beam, and the bending and shear stresses of the wale system
// against the allowables; with the writers of its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CCalcJudge;
class CDBMatBeam;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarSppStep;
class CXLFormatText;

// What the check reads of the support, the wale and its section (section values in cm units, the
// flange width and thicknesses in mm).
struct CWaleInput
{
  LONG nKind = 0;           // 0 strut, 1 earth anchor, 2 raker, 3 tie cable
  LONG nIndex = 0;          // the support's check in its kind's list
  LONG nLevel = 0;          // the number (index + 1) of the support level whose force it takes; 0 unknown
  double dForce = 0;        // force of one support member along its axis (project force unit)
  double dTemperature = 0;  // strut: temperature force added to the axial force
  double dAngle = 0;        // strut: plan angle to the wale; anchor, raker: inclination; degrees
  BOOL bPlanAngle = TRUE;   // strut: the force is divided by |sin| of the plan angle
  LONG nMembers = 1;        // members of the wale (2 for a doubled wale)
  BOOL bDoubleWale = FALSE; // anchor: the type bears on a double wale
  double dSpan = 0;         // m
  double dWeight = 0, dArea = 0, dIx = 0, dZx = 0, dRx = 0; // kgf/m, cm², cm⁴, cm³, cm
  double dH = 0, dB = 0, dT1 = 0, dT2 = 0;                  // mm
  CString strMissing; // why the data could not be read; empty when they were
};

class CKsarCalcWale : public CObject
{
public:
  CKsarCalcWale() = default;
  CKsarCalcWale(const CKsarCalcWale&) = delete;
  CKsarCalcWale& operator=(const CKsarCalcWale&) = delete;
  ~CKsarCalcWale() override = default;

  // Reads the support's force, its wale and the wale's section through the owner, then computes.
  // A support whose check, member or wale is missing leaves the wale not checked with its reason.
  void CalculateAll();
  // The results from given inputs; a wale that cannot be checked keeps zeros and its reason.
  void Calculate(const CKsarDataStd& root, const CWaleInput& in);
  void ResetResults();
  // Input from the section values of a catalogue beam.
  static void SetSection(CWaleInput& in, const CDBMatBeam& beam);

  // ---- the judges ------------------------------------------------------------------------------
  // Bending and shear: the allowable strictly above the acting stress ("＞ ∴O.K" / "≤ ∴N.G").
  static const CCalcJudge& StressJudge();
  BOOL IsChecked() const { return m_bResult && m_strReason.IsEmpty(); }
  BOOL IsBendingOk() const;
  BOOL IsShearOk() const;
  BOOL IsWaleOk() const { return IsBendingOk() && IsShearOk(); }
  // Members of the wale system that share the force: 2 for a doubled wale, under a tie cable, or
  // for an anchor type on a double wale; else 1.
  LONG GetSystemMembers() const { return m_nSystemMembers; }
  // The number (index + 1) of the support level whose force the check takes, which names the
  // support in the chapter and the summary; 0 when the level was not found.
  LONG GetLevelNumber() const { return m_in.nLevel; }

  // ---- the chapter (column d only) -------------------------------------------------------------
  void WriteCalcJewonWale(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadWale(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressWale(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressWale(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckStressWale(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nKind = 0;
  LONG m_nIndex = 0;
  LONG m_bDoubleWale = 0;
  double m_dForce = 0; // strut: axial plus temperature force; tie cable: axial force
  double m_dRmax = 0;  // perpendicular to the wale
  double m_dWmax = 0;
  double m_dMmax = 0;
  double m_dSmax = 0;
  double m_dFb = 0;
  double m_dTau = 0;
  double m_dFba = 0;
  double m_dTaua = 0;
  double m_dAnchorForce = 0;
  double m_dRakerForce = 0;
  double m_dAw = 0; // web area of one member, cm²
  double m_dSpan = 0;
  CString m_strAllowFormula;
  CString m_strAllowRange;
  double m_dAnglePlan = 0;
  double m_dAngleSection = 0;
  int m_bContinuous = 0;
  double m_dSpacing = 0;
  CString m_strWallKey;
  CString m_strStepKey;
  CString m_strSupportKey;
  CString m_strWaleKey;
  CString m_strReason;
  int m_bResult = 0;

private:
  // The support's force, angle and span by its kind; a reason in the input when they cannot be read.
  void ReadAnchor(const CKsarDataStd& root, const CKsarSppStep& step, CWaleInput& in) const;
  void ReadRaker(const CKsarSppStep& step, CWaleInput& in) const;
  void ReadTieCable(const CKsarSppStep& step, CWaleInput& in) const;

  const CKsarDataStd* m_pRoot = nullptr;
  CWaleInput m_in;
  LONG m_nSystemMembers = 1;
  double m_dLambda = 0;
  double m_dC = 0;
  double m_dTauBase = 0;
};
