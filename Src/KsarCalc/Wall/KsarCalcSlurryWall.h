// CKsarCalcSlurryWall: the diaphragm-wall check of one wall bit: the wall from its top to its tip
// in equal depth ranges, the factored moment and shear of each range, one concrete section per
// range checked by CRectBeam, and the two chapters.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CConcBasic;
class CFactor;
class CKsarCalcStd;
class CXLFormatText;

class CKsarCalcSlurryWall : public CObject
{
public:
  CKsarCalcSlurryWall();
  CKsarCalcSlurryWall(const CKsarCalcSlurryWall&) = delete;
  CKsarCalcSlurryWall& operator=(const CKsarCalcSlurryWall&) = delete;
  ~CKsarCalcSlurryWall() override;

  // Rebuilds the ranges and sections from the owner's side and the bit m_strBitKey. Without a
  // site, side, wall, bit record or result manager the check has no result; a record without
  // thickness or bar spacing is refused (no ranges, the chapter says why, the verdicts fail).
  void CalculateAll();
  void ResetResults();
  BOOL HasResult() const { return m_bResult; }
  BOOL IsRefused() const { return m_bRefused; }
  // Whether every range's section carries its moment (φMn ≥ Mu); no result fails.
  BOOL IsOkMoment() const;
  // The verdicts WriteCalcRebarCheck writes: one moment verdict per range; none without ranges.
  std::vector<CString> GetVerdicts() const;

  // "a.b.c 사용재료 강도 및 허용응력" from column d + 1: fck, fy, thickness, height, load factor.
  void WriteCalcJewon(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // "a.b.c 단면력" with the table of the ranges, then "a.b.(c+1) 철근량 검토" with each range's
  // section check.
  void WriteCalcRebarCheck(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned; set by the dispatcher
  LONG m_nSideValue = 0;
  LONG m_nBitOrder = 0;
  double m_dFck = 0;                  // project stress unit
  double m_dFy = 0;                   // project stress unit
  double m_dThickness = 0;            // cm
  double m_dHeight = 0;               // the wall from its top to its tip, m
  CPtrArray m_arrMoment;              // CVector* (from, to m; Mu), owned
  CPtrArray m_arrShear;               // CVector* (from, to m; Vu), owned
  std::unique_ptr<CFactor> m_pFactor; // fy, fck of the record, kgf/cm²
  CObArray m_arrConc;                 // CConcBasic* per range, owned
  CString m_strBitKey;

private:
  void ClearLists();
  // Writes the reason of a check without numbers; TRUE when one was written.
  BOOL WriteNoCheck(CXLFormatText& text) const;

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE;
  double m_dLoadFactor = 0;
};
