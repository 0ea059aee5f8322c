// CKsarCalcEarthWall: the concrete earth wall check of one wall bit: a one-metre strip of the
// reinforced panel between two H-piles under the largest earth pressure of the bit, checked by
// working stresses for its main rebar and its concrete and rebar stresses, its distribution rebar
// reported; and the three chapter writers.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CKsarDBEarthWall;
class CXLFormatText;

class CKsarCalcEarthWall : public CObject
{
public:
  CKsarCalcEarthWall() = default;
  ~CKsarCalcEarthWall() override = default;

  // From the owner's side and bit m_strBitKey. Without a site, side, wall, record or result
  // manager the check has no result.
  void CalculateAll();
  void ResetResults();
  // The check from the pressure W (pressure unit), the pile spacing L (m), the pile's depth H,
  // flange width B and web t1 (mm) and the panel record, in the project's unit system; the bar
  // areas come from the owner's rebar table. A spacing of 0 or H ≤ t1 is refused.
  void CalculateFrom(double dLoad, double dCtc, double dBeamH, double dBeamB, double dBeamT1,
                     const CKsarDBEarthWall& panel, BOOL bSI);

  BOOL HasResult() const { return m_bResult; }
  // A record that cannot be checked or results that are not finite.
  BOOL IsRefused() const { return m_bRefused; }
  // As,req < As; fc < fca; fs < fsa. A check without result or refused fails.
  BOOL IsPassRebar() const;
  BOOL IsPassConc() const;
  BOOL IsPassSteel() const;
  // The distribution rebar at least its minimum (the chapter reports it without a verdict line).
  BOOL IsPassDistRebar() const;

  void WriteCalcDesignL(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcConc(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcRebar(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned; set by the dispatcher
  LONG m_nSideValue = 0;
  LONG m_nBitOrder = 0;
  double m_dSpan = 0; // ℓ, m
  double m_dLoad = 0; // W, pressure unit
  double m_dfca = 0;  // stress unit
  double m_dfsa = 0;
  double m_dN = 0;
  double m_dK = 0;
  double m_dJ = 0;
  double m_dMmax = 0;  // moment unit per metre
  double m_dSmax = 0;  // force unit per metre
  double m_dAsReq = 0; // cm² per metre (m² in SI)
  double m_dAsMin = 0;
  double m_dfc = 0;
  double m_dfs = 0;
  double m_dAs = 0;
  double m_dAsDist = 0;
  CString m_strBitKey;

private:
  // The reason of a check without numbers; TRUE when one was written.
  BOOL WriteNoCheck(CXLFormatText& text) const;

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE;
  BOOL m_bBadRecord = FALSE; // refused for its record, not for its numbers
  BOOL m_bSI = FALSE;
  double m_dCtc = 0, m_dBeamB = 0, m_dDepth = 0; // L (m), B (mm), d (m)
  double m_dFck = 0, m_dFy = 0;                  // kgf/cm², as stored
  double m_dMainDia = 0, m_dMainCtc = 0, m_dDistDia = 0, m_dDistCtc = 0;
};
