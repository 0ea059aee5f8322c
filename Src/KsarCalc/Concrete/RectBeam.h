// CRectBeam: the flexural strength design of a rectangular reinforced-concrete section by the
// strength design method of the Korean concrete structural design code (the 1999/2003 editions):
// phi = 0.85 in flexure, the equivalent rectangular stress block 0.85 fck over beta1 c, the
// minimum tension rebar max(0.25 sqrt(fck) / fy, 1.4 / fy) b d, and where the strength area is
// below it, at least 4/3 of the strength area. The section is computed in N and mm.
#pragma once

#include "String.h"
#include "Types.h"

class CConcBasic;
class CXLFormatText;

class CRectBeam
{
public:
  // Checks the section at once; the section is read, not kept. nFlag is the caller's mode (1: a
  // wall strip; the only mode used).
  CRectBeam(const CConcBasic* pSection, int nFlag);
  CRectBeam(const CRectBeam&) = delete;
  CRectBeam& operator=(const CRectBeam&) = delete;
  ~CRectBeam() = default;

  // The area the strength needs, As,req (cm² per section width).
  double GetRebarAreaRequired() const { return m_dAsReq; }
  // The area that governs: As,req, or min(As,min, 4/3 As,req) under the minimum-rebar rule (cm²).
  double GetRebarAreaGoverning() const { return m_dAsGov; }
  double GetRebarAreaMinimum() const { return m_dAsMin; }
  // The area of the main bars (cm²).
  double GetRebarAreaUse() const { return m_dAsUse; }
  double GetMu() const { return m_dMu; }      // tonf·m
  double GetPiMn() const { return m_dPhiMn; } // tonf·m
  // φMn / Mu; 0 when Mu is 0 (nothing acts) or the section could not be checked.
  double GetSafeFactorMoment() const { return m_dSafety; }
  // Nonzero when φMn ≥ Mu; a section that could not be checked never passes.
  int IsOkMoment() const;
  // The moment verdict MakeOutputDesignExcelFile writes ("∴O.K" or "∴N.G").
  CString GetVerdict() const;
  // 1 when the required area is governed by the minimum-rebar rule, else 0.
  int GetCheckRebarRate() const { return m_bMinRule ? 1 : 0; }
  // FALSE when the section has no width, no effective depth, no strengths, or Rn exceeds what
  // the concrete can carry (the section is too thin): no result then.
  BOOL IsValid() const { return m_bValid; }

  // Writes the check's calculation text at the current row: the section data, d, Rn, ρ, the
  // required and used areas and the moment verdict. The numbers are the call's as passed.
  void MakeOutputDesignExcelFile(CXLFormatText* pText, LONG nColumn, int nOption1, int nOption2,
                                 int nOption3) const;

private:
  void Calculate(const CConcBasic& section);

  BOOL m_bValid = FALSE;
  BOOL m_bSI = FALSE;
  double m_dB = 0, m_dH = 0, m_dD = 0; // mm
  double m_dFck = 0, m_dFy = 0;        // N/mm²
  double m_dBeta1 = 0;
  double m_dRn = 0; // N/mm²
  double m_dRho = 0;
  double m_dAsReq = 0, m_dAsMin = 0, m_dAsGov = 0, m_dAsUse = 0; // cm²
  double m_dA = 0;                                               // depth of the stress block, mm
  double m_dMu = 0, m_dPhiMn = 0;                                // tonf·m
  double m_dSafety = 0;
  BOOL m_bMinRule = FALSE;
  double m_dDia = 0, m_dBarsPerM = 0;
};
