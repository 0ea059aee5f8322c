// CKsarCalcRaker: the check of one raker of a design section as a steel beam-column: span from
// its projections, the largest axial force of its level with the temperature force, a bending
// moment from the assumed self-weight and working load, and the stresses against the allowable
// stresses of the steel, with the writers of its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarDBRaker;
class CXLFormatText;

// What the check reads from the section and the analysis.
struct CRakerInputs
{
  double dLengthHor = 0; // horizontal projection Lh, m
  double dLengthVer = 0; // vertical projection Lv, m
  double dForce = 0;     // Rmax (project force unit)
  double dSpacing = 0;   // m
};

class CKsarCalcRaker : public CObject
{
public:
  CKsarCalcRaker() = default;
  CKsarCalcRaker(const CKsarCalcRaker&) = delete;
  CKsarCalcRaker& operator=(const CKsarCalcRaker&) = delete;
  ~CKsarCalcRaker() override = default;

  // Computes every result from the owner's data for the raker of m_strStepKey / m_strRakerKey at
  // stand m_nStand. A missing level, member or type, a zero span or section value, or fc at or
  // above fea leaves the check "not checked" (m_strReason, failing verdicts); a raker without an
  // analysis force is in no stage and is not judged. Nothing is written into the model.
  void CalculateAll();
  // The results from the inputs, the raker type and the project's units and options.
  void Calculate(const CKsarDataStd& root, const CKsarDBRaker& record, const CRakerInputs& in);
  void ResetResults();

  // ---- the judges ------------------------------------------------------------------------------
  // Stresses: allowable strictly above the stress ("≥ ∴O.K" / "＜ ∴N.G").
  static const CCalcJudge& StressJudge();
  // Combined ratio at most 1 ("∴O.K" / "∴N.G").
  static const CCalcJudge& RatioJudge();
  BOOL IsChecked() const { return m_bChecked; }
  // No analysis force reaches the raker (it is installed in no stage): nothing to judge.
  BOOL IsInNoStage() const { return m_bInNoStage; }
  BOOL IsBendingOk() const;
  BOOL IsAxialOk() const;
  BOOL IsRatioOk() const;
  // The figure's verdict: bending, compression and the combined ratio; TRUE for a raker in no stage.
  BOOL IsRakerOk() const;
  // Members of the raker: 1 single, 2 double; 0 before a run.
  LONG GetMemberCount() const { return m_nMember; }

  // ---- the chapter (a, b, c heading numbers, d the start column) ---------------------------------
  void WriteCalcJewonRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcSectionLoadRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressExamineRaker(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner; not owned
  double m_dLengthHor = 0;
  double m_dLengthVer = 0;
  double m_dLength = 0;
  double m_dCtc = 0;
  double m_dRmax = 0;
  double m_dTemperature = 0;
  double m_dPmax = 0;
  double m_dMmax = 0; // of one member
  double m_dFb = 0;
  double m_dFc = 0;
  double m_dRatio = 0;
  double m_dFcCheck = 0;
  double m_dFbCheck = 0;
  double m_dFca = 0;
  double m_dFba = 0;
  double m_dFea = 0;
  CString m_strStepKey;
  CString m_strRakerKey;
  CString m_strSoilInfoKey;
  LONG m_nStand = 0;
  CString m_strReason; // why the raker was not checked; empty when it was

private:
  // The writer's "not checked" line; TRUE when written.
  BOOL WriteNotChecked(CXLFormatText& text, LONG d) const;

  const CKsarDataStd* m_pRoot = nullptr;
  const CKsarDBRaker* m_pRecord = nullptr;
  LONG m_nMember = 0;
  BOOL m_bChecked = FALSE;
  BOOL m_bInNoStage = FALSE;
  double m_dLambdaY = 0; // L / ry of one member
  double m_dLambdaB = 0; // L / B of one member
  double m_dLambdaX = 0; // L / rx of one member
};
