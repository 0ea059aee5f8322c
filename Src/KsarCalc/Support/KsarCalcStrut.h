// CKsarCalcStrut: the check of one strut type of a design section at its governing stand: the
// design axial force and moment, the buckling lengths, the stresses against their allowables
// (rolled single or double member, or steel pipe) and the knee-bracket check, with the writers of
// its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarDBStrut;
class CXLFormatText;

// What the check reads from the section and the analysis for its governing stand.
struct CStrutInputs
{
  double dForce = 0;    // analysis axial force R
  double dAngle = 0;    // plan angle between strut and wale, degrees (0: cannot be formed)
  double dLengthX = 0;  // strong-axis buckling length, m
  double dLengthY = 0;  // weak-axis buckling length, m
  double dSpacing = 0;  // m
  BOOL bMiddlePile = 0; // the section has middle piles (the weak-axis length is printed as Ly/1.5 × 1.5)
};

// One stress against its allowable: dRatio = dAllow / dValue (0 for a zero value).
struct StrutCheckResult
{
  double dValue = 0;
  double dAllow = 0;
  double dRatio = 0;
};

class CKsarCalcStrut : public CObject
{
public:
  CKsarCalcStrut() = default;
  CKsarCalcStrut(const CKsarCalcStrut&) = delete;
  CKsarCalcStrut& operator=(const CKsarCalcStrut&) = delete;
  ~CKsarCalcStrut() override = default;

  // Computes every result from the owner's current analysis results; a missing site, section,
  // stand, level, member, catalogue record or a section value that cannot be checked leaves the
  // results at 0, m_bChecked 0 and the reason in m_strReason.
  void CalculateAll();
  // The results from the given inputs, the catalogue type and the project's units and options.
  void Calculate(const CKsarDataStd& root, const CKsarDBStrut& record, const CStrutInputs& in);
  // Every result back to 0 (the driver's early end).
  void ResetResults();

  // ---- the judges: the chapter, the predicates and the summary rows read these ----------------
  // Stresses: allowable strictly greater than the stress ("≥ ∴O.K" / "＜ ∴N.G").
  static const CCalcJudge& StressJudge();
  // Combined values: at most their limit (1, or fcal for the pipe's local sum).
  static const CCalcJudge& CombinedJudge();
  BOOL IsBendingOk() const;
  BOOL IsAxialOk() const;
  BOOL IsCombinedOk() const; // rolled: U ≤ 1; pipe: the three combined values
  BOOL IsBracketOk() const;  // TRUE without a bracket
  BOOL IsOk() const;         // every verdict of the chapter
  // Whether the combined value U of a rolled strut is defined (fba > 0 and fea > fc).
  BOOL IsCombinedDefined() const { return m_bCombinedDefined; }
  BOOL IsPipe() const { return m_bPipe; }

  // ---- the chapter (a, b, c: heading numbers a.b.x at column c + 1, lines at c + 2) ------------
  // The buckling lengths under heading a.b.nItem (the items of the design data before it come first).
  void WriteCalcBuckling(CXLFormatText& text, LONG a, LONG b, LONG c, LONG nItem = 1) const;
  void WriteCalcSectionForce(CXLFormatText& text, LONG a, LONG b, LONG c) const;
  void WriteCalcStress(CXLFormatText& text, LONG a, LONG b, LONG c) const;
  void WriteCalcAllowStree(CXLFormatText& text, LONG a, LONG b, LONG c) const;
  void WriteCalcExamineStree(CXLFormatText& text, LONG a, LONG b, LONG c) const;
  void WriteCalcAllowStressCheck(CXLFormatText& text, LONG a, LONG b, LONG c) const;
  void WriteCalcBracket(CXLFormatText& text, LONG a, LONG b, LONG c) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner; not owned
  LONG m_nStand = 0;                  // governing stand (index in the section's stand list)
  double m_dBucklingLenY = 0;         // weak-axis buckling length, m
  double m_dBucklingLenX = 0;         // strong-axis buckling length, m
  double m_dMmax = 0;
  double m_dPmax = 0;
  double m_dFc = 0;
  double m_dFb = 0;
  double m_dFca = 0; // rolled: about the weak axis; pipe: fcag
  double m_dFba = 0;
  double m_dFea = 0;
  StrutCheckResult m_resBending;
  StrutCheckResult m_resAxial;
  StrutCheckResult m_resCombined; // (U, 1.0, 1 / U); U = 0 for a pipe
  double m_dAxialForce = 0;       // R / |sin θ|
  double m_dBracketW = 0;
  double m_dBracketP = 0;
  double m_dBracketFc = 0;
  double m_dBracketFca = 0;
  int m_bBracket = 0;
  double m_dAnglePlan = 0; // the plan angle used, degrees (90 when it cannot be formed)
  double m_dFcaPipe = 0;
  double m_dPipeLocalSum = 0;
  double m_dFcao = 0;
  double m_dFcal = 0;
  double m_dF1 = 0;
  double m_dF2 = 0;
  double m_dPhi = 0;
  double m_dRtRatio = 0;
  double m_dTau = 0;
  double m_dTaua = 0;
  double m_dShear = 0;
  double m_dPipeCombined = 0;
  double m_dPipeShearCombined = 0;
  CString m_strStepKey;
  CString m_strStrutKey;
  CString m_strWallKey;
  double m_dCtc = 0; // spacing, m (the stand's, else the layout's; never written back)
  CString m_strBucklingTextX;
  CString m_strBucklingTextY;

  // ---- what the run found ---------------------------------------------------------------------
  int m_bChecked = 0;         // 1 once every result could be computed
  int m_bAngleDefault = 0;    // 1 when the plan angle could not be formed and 90° was used
  int m_bCombinedDefined = 0; // see IsCombinedDefined
  int m_bPipe = 0;
  CString m_strReason; // why the strut was not checked
  int m_bMiddlePile = 0;

private:
  // The project and the catalogue type of the last run, read by the writers right after it.
  const CKsarDataStd* m_pRoot = nullptr;
  const CKsarDBStrut* m_pRecord = nullptr;
  // The reason line of a strut that was not checked; FALSE when the strut was checked.
  BOOL WriteNotChecked(CXLFormatText& text, LONG c) const;
  struct CFactors;
  void CalcRolled(const CFactors& f);
  void CalcPipe(const CFactors& f);
  void CalcBracket(const CFactors& f);
};
