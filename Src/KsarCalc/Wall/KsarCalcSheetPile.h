// CKsarCalcSheetPile: the check of one steel sheet-pile wall bit: the largest moment and shear
// per metre over the bit's depth, the bending stress on the reduced section modulus and the shear
// stress on the web area against the corrected allowables, and the four chapters.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CDBMatSheetPile;
class CKsarCalcStd;
class CXLFormatText;

class CKsarCalcSheetPile : public CObject
{
public:
  CKsarCalcSheetPile() = default;
  ~CKsarCalcSheetPile() override = default;

  // From the owner's side and bit m_strBitKey. Without a site, side, wall, record or result
  // manager the check has no result. A section wider than 1000 mm per pile or without a section
  // modulus is refused: no stresses, failing verdicts, the chapters say why.
  void CalculateAll();
  void ResetResults();
  BOOL HasResult() const { return m_bResult; }
  BOOL IsRefused() const { return m_bRefused; }
  // fb < fba' and τ < τa'; a check without result or refused fails.
  BOOL IsPassBending() const;
  BOOL IsPassShear() const;
  // The depth range of the last run (m below the wall top).
  double GetFrom() const { return m_dFrom; }
  double GetTo() const { return m_dTo; }

  void WriteCalcJewonSheet(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadSheet(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowSheet(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckAllowSheet(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned; set by the dispatcher
  LONG m_nSideValue = 0;
  LONG m_nBitOrder = 0;
  double m_dMmax = 0; // moment unit per metre
  double m_dSmax = 0; // force unit per metre
  double m_dfba = 0;
  double m_dTaua = 0;
  double m_dfbaCorrected = 0;
  double m_dTauaCorrected = 0;
  double m_dfb = 0;
  double m_dTau = 0;
  double m_dAw = 0; // cm² (m² in SI) per metre
  CString m_strBitKey;

private:
  // The section of the bit's record; null without one.
  const CDBMatSheetPile* FindSection() const;
  // Writes the reason of a check without stresses; TRUE when one was written.
  BOOL WriteNoCheck(CXLFormatText& text) const;

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE;
  BOOL m_bSI = FALSE;
  double m_dCorrection = 0;
  double m_dZxReduced = 0; // cm³
  double m_dFrom = 0, m_dTo = 0;
};
