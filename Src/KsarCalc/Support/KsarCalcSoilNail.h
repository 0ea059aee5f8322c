// CKsarCalcSoilNail: the check of one soil-nail type at the stand where it carries the largest
// force, by limit equilibrium: the bar's allowable tension and shear, the largest shear where the
// nail crosses the assumed failure line, the tension left by the Tresca criterion, and the nail
// length to the failure line and its anchorage; with the writers of its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Values/DPoint.h"

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CXLFormatText;

// What the check reads from the section, the catalogue and the analysis (lengths in m unless said).
struct CSoilNailInput
{
  double dForce = 0;    // axial force of one nail from the analysis (project force unit)
  LONG nGrade = 1;      // 0 SD300, otherwise SD400
  double dAs = 0;       // nominal bar area, mm²
  double dDs = 0;       // nominal bar diameter, mm
  double dAngle = 0;    // installation angle α below the horizontal, degrees
  double dCtc = 0;      // nail spacing
  double dKs = 0;       // subgrade reaction of the layer at the nail's end, tonf/m³
  double dPhi = 0;      // friction angle of that layer, degrees
  double dFriction = 0; // skin friction of that layer, tonf/m²
  CDPoint ptReference;  // where the failure line starts: (x of the wall, excavation level), m
  double dHeadZ = 0;    // elevation of the nail's head, m
  double dLength = 0;   // applied nail length
  CString strMissing;   // why the data could not be read; empty when they were
};

class CKsarCalcSoilNail : public CObject
{
public:
  CKsarCalcSoilNail() = default;
  CKsarCalcSoilNail(const CKsarCalcSoilNail&) = delete;
  CKsarCalcSoilNail& operator=(const CKsarCalcSoilNail&) = delete;
  ~CKsarCalcSoilNail() override = default;

  // Reads the governing stand's nail, its type and its layer, then computes.
  void CalculateAll();
  // The results from given inputs; a nail that cannot be checked keeps zeros and its reason.
  void Calculate(const CKsarDataStd& root, const CSoilNailInput& in);
  void ResetResults();
  // The nail length from its head to the assumed failure line; 0 without a meeting ahead of the head.
  double GetLengthGasang() const;

  // ---- the judges ------------------------------------------------------------------------------
  static const CCalcJudge& ShearJudge();  // Vmax < Vf
  static const CCalcJudge& LengthJudge(); // design force ≤ min(Rn, Tpmax); needed lengths ≤ L
  BOOL IsChecked() const { return m_bResult && m_strReason.IsEmpty(); }
  double GetDesignForce() const { return m_dAxialForce * m_dCtc; } // the force of one nail
  double GetResistance() const { return m_dRn < m_dTpmax ? m_dRn : m_dTpmax; }
  double GetAnchorageNeeded() const
  {
    return m_dLengthFriction > m_dLengthMin ? m_dLengthFriction : m_dLengthMin;
  }
  BOOL IsShearOk() const;
  BOOL IsForceOk() const;
  BOOL IsPlaneLengthOk() const;
  BOOL IsAnchorageOk() const;
  BOOL IsSoilNailOk() const;

  // ---- the chapter -------------------------------------------------------------------------------
  void WriteCalcJewonNail(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckAllowStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckLength(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  CString m_strStepKey;
  CString m_strNailKey;
  CString m_strSoilInfoGUID;
  LONG m_nStand = 0;
  double m_dAxialForce = 0; // T, force per metre of wall: the nail's force over its spacing
  double m_dAs = 0;
  double m_dDs = 0;
  double m_dD = 0;
  double m_dfy = 0;
  double m_dfa = 0;
  double m_dI = 0;
  double m_dY = 0;
  double m_dRn = 0;
  double m_dRc = 0;
  double m_dPy = 0;
  double m_dLo = 0;
  double m_dMmax = 0;
  double m_dZa = 0;
  double m_dVmax = 0;
  double m_dBeta = 0;
  double m_dVf = 0;
  double m_dTf = 0;
  double m_dLengthPlane = 0;
  double m_dLengthFriction = 0;
  double m_dEs = 0;
  double m_dKs = 0;
  double m_dVnail = 0;
  double m_dAngle = 0;
  double m_dPhi = 0;
  double m_dTpmax = 0;
  double m_dLengthMin = 0;
  double m_dSkinFriction = 0;
  double m_dVsoil = 0;
  double m_dLength = 0;
  double m_dCtc = 0;
  LONG m_nGrade = 1;
  CString m_strReason; // empty when checked, else why not
  int m_bResult = 0;   // 1 once a run has read its data

private:
  const CKsarDataStd* m_pRoot = nullptr;
  CDPoint m_ptReference; // start of the failure line, m
  double m_dHeadZ = 0;   // elevation of the nail's head, m
};
