// CKsarCalcSettle: the ground settlement behind the wall of one analysed section side: the largest
// reported settlement and the largest angular distortion between neighbouring points of the
// analysis program's settlement profile, against the project's allowables, and their chapter.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CKsarCalcStd;
class CXLFormatText;

// One point of the settlement profile with what the check derives from it.
struct CKsarSettleRow
{
  double m_dDist = 0;       // distance from the wall, m
  double m_dSettle = 0;     // reported settlement, mm
  double m_dDifference = 0; // δ' = settlement of the previous point − this one, mm (0 at point 0)
  double m_dN = 0;          // N of the angular distortion 1/N; 0 at point 0 and for δ' = 0
};

class CKsarCalcSettle : public CObject
{
public:
  CKsarCalcSettle() = default;
  explicit CKsarCalcSettle(CKsarCalcStd* pCalcStd) : m_pCalcStd(pCalcStd) {}
  ~CKsarCalcSettle() override = default;

  // From the owner's section side: the profile of the analysis results, the largest |δ| and the
  // largest angular distortion |δ'| / (d_i − d_(i−1)). Without a section, results or points the
  // check has no result.
  void CalculateAll();
  // No result, no numbers.
  void ResetResults();
  BOOL HasResult() const { return m_bResult; }

  // The chapter body from column nCol: the analysis program's settlement lines, then (DAVOR
  // results) the table and the two verdicts. Without a result the no-result line.
  void WriteCalcSettle(CXLFormatText* pText, LONG a, LONG b, LONG nCol) const;

  // nKind 0 the angular distortion, 1 the settlement: nonzero when it passes; the text gets
  // "침하량 검토시 최대 각변위 O.K" and the like. Another kind, or no result: 0, text unchanged.
  int IsCheckSettle(CString& strText, LONG nKind) const;
  // Whether each quantity passes by the chapter's rule (acting < allowable); no result fails.
  BOOL IsPassAngular() const;
  BOOL IsPassSettlement() const;
  // The project's allowable angular distortion (a ratio) and settlement (mm).
  double GetAllowAngular() const;
  double GetAllowSettlement() const;

  const std::vector<CKsarSettleRow>& GetRows() const { return m_arrRow; }

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned
  double m_dMaxAngular = 0;           // largest angular distortion 1/N
  double m_dMaxSettlement = 0;        // largest |δ| of the profile, mm
  CString m_strAllowAngular;          // the allowable angular distortion as "N/1000"

private:
  BOOL m_bResult = FALSE;
  BOOL m_bTable = FALSE; // DAVOR results: the table and verdicts are written
  double m_dMinN = 0;    // the governing N
  std::vector<CKsarSettleRow> m_arrRow;
  CStringArray m_arrReportLine; // the analysis program's settlement lines
};
