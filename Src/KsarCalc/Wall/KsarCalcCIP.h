// CKsarCalcCIP: the cast-in-place pile wall check of one wall bit: the round pile as the square of
// equal area, its required main rebar, its shear with the shear reinforcement, and its concrete and
// rebar stresses by working stresses, each with its verdict; and the five chapter writers.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CKsarDBCIP;
class CXLFormatText;

class CKsarCalcCIP : public CObject
{
public:
  CKsarCalcCIP() = default;
  ~CKsarCalcCIP() override = default;

  // From the owner's side and bit m_strBitKey: the largest moment and shear per metre over the
  // bit's depth (embedded part included) times the pile diameter. Without a site, side, wall,
  // record or result manager the check has no result.
  void CalculateAll();
  void ResetResults();
  // The check from the moment and shear of one pile (moment and force units), the pile diameter
  // D (m) and the CIP record, in the project's unit system; the allowable ratios come from the
  // data root, the bar areas from the owner's rebar table. A layout type outside 0-2, a diameter
  // not larger than the cover or a shear-bar spacing of 0 is refused.
  void CalculateFrom(double dMoment, double dShear, double dDiameter, const CKsarDBCIP& cip, BOOL bSI);

  BOOL HasResult() const { return m_bResult; }
  // A record that cannot be checked or results that are not finite.
  BOOL IsRefused() const { return m_bRefused; }
  // As,req < As; τa > τ; Av > Av,req; fc < fca; fs < fsa. A check without result or refused fails.
  BOOL IsPassRebar() const;
  BOOL IsPassShear() const;
  BOOL IsPassShearRebar() const;
  BOOL IsPassConc() const;
  BOOL IsPassSteel() const;
  // τ > τca: the concrete alone does not carry the shear.
  BOOL IsShearRebarNeeded() const;

  void WriteCalcJewonCIP(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadCIP(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressCIP(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcRebarCheckCIP(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressCheckCIP(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned; set by the dispatcher
  LONG m_nSideValue = 0;
  LONG m_nBitOrder = 0;
  double m_dMmax = 0; // moment unit, one pile
  double m_dSmax = 0; // force unit, one pile
  double m_dfca = 0;  // stress unit
  double m_dTauca = 0;
  double m_dfsa = 0;
  double m_dWidth = 0; // B, mm
  double m_dDepth = 0; // d, mm
  double m_dK0 = 0;
  double m_dJ0 = 0;
  double m_dAsReq = 0; // mm²
  double m_dAs = 0;    // mm², tension side
  double m_dTau = 0;
  double m_dAv = 0;    // mm², two legs
  double m_dAvReq = 0; // mm²
  double m_dTausa = 0;
  double m_dTaua = 0;
  double m_dK = 0;
  double m_dJ = 0;
  double m_dfc = 0;
  double m_dfs = 0;
  CString m_strBitKey;
  // The composite section per metre of wall the analysis model was given (GetAreaOrMomentCIP):
  // area (m²/m), second moment (m⁴/m), its modulus (kgf/cm², as stored), the modular ratio and
  // the record's conversion (0 to steel, 1 to concrete); all 0 without a record.
  double m_dCompositeA = 0, m_dCompositeI = 0, m_dCompositeE = 0, m_dCompositeRatio = 0;
  LONG m_nCompositeConvert = 0;

private:
  // The reason of a check without numbers; TRUE when one was written.
  BOOL WriteNoCheck(CXLFormatText& text) const;

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE;
  BOOL m_bBadRecord = FALSE; // refused for its record, not for its numbers
  BOOL m_bSI = FALSE;
  double m_dDiameter = 0;       // D, m
  double m_dFck = 0, m_dFy = 0; // kgf/cm², as stored
  double m_dN = 0, m_dRho = 0;
  double m_dCover = 0, m_dMainDia = 0, m_dTieDia = 0, m_dTieCtc = 0;
  LONG m_nBars = 0; // main bars of the pile
};
