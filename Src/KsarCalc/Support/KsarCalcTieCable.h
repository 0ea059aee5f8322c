// CKsarCalcTieCable: the check of every tie-cable level of a design section: per level the
// prestress losses, the jacking force and the elongation, and for the most loaded level the
// allowable tension against the design force.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CXLFormatText;

// What one level of the check reads from the section, the catalogue and the analysis.
struct CTieCableLevel
{
  double dDepth = 0;   // below the wall top, m
  double dSpacing = 0; // m
  double dLength = 0;  // the whole cable, m (the free length is half of it)
  double dForce = 0;   // design axial force of one cable
  double dArea = 0;    // one cable: cm², m² in SI
  CString strType;     // cable type text
  CString strName;     // the tie-rod type's name
  CString strMissing;  // why the level's data could not be read; empty when they were
};

class CKsarCalcTieCable : public CObject
{
public:
  CKsarCalcTieCable() = default;
  CKsarCalcTieCable(const CKsarCalcTieCable&) = delete;
  CKsarCalcTieCable& operator=(const CKsarCalcTieCable&) = delete;
  ~CKsarCalcTieCable() override = default;

  // Every listed level gets one entry in every result list, in list order; a level that cannot be
  // read is "not checked" (values 0 and its reason in m_arrReason).
  void CalculateAll();
  // The results from given levels under the project's units and service condition.
  void Calculate(const CKsarDataStd& root, const CTieCableLevel* pLevels, LONG nLevels);
  void ResetResults();
  // Area of one cable of tie-rod type nIndex: m² with bUnit in an SI project, else cm²; 0 without it.
  double GetWireArea(LONG nIndex, int bUnit) const;
  LONG GetLevelSize() const { return static_cast<LONG>(m_arrForce.GetSize()); }
  // The length (mm) the draw-in loss is computed with: 2 (F + S) rounded up, at least 4000.
  static double GetLossLength(double dFree, double dSpare);

  // 0.95 Pa at least Tmax ("≤ ∴O.K" / "＞ ∴N.G" as the line reads the design force first).
  static const CCalcJudge& TensionJudge();
  BOOL IsChecked(LONG i) const;
  BOOL IsTieOk() const;
  // The tension rule for the design force of level i; FALSE for a level not checked.
  BOOL IsTensionOk(LONG i) const;
  // The same rule for the jacking force of level i (Jf ≤ 0.95 Pa); FALSE for a level not checked
  // or without an allowable tension.
  BOOL IsJackForceOk(LONG i) const;
  // The allowable tension the forces are checked against: 0.95 Pa.
  double GetUsableTension() const;

  // ---- the chapter -------------------------------------------------------------------------------
  void WriteCalcJewonTie(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowTie(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcJackingForce(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcJackingForce_Prestree(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcJackingForce_Elongation(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nStand = 0;
  CDoubleArray m_arrDepth;
  CDoubleArray m_arrCtc;
  CDoubleArray m_arrForce;
  CStringArray m_arrType;
  CDoubleArray m_arrFreeLength;
  CDoubleArray m_arrSpareLength;
  CDoubleArray m_arrArea;
  CDoubleArray m_arrPp;
  CDoubleArray m_arrPpr;
  CDoubleArray m_arrJackForce;
  CDoubleArray m_arrElongation;
  CDoubleArray m_arrFps;
  double m_dTmax = 0;
  double m_dPa = 0;
  double m_dPa1 = 0;
  double m_dPa2 = 0;
  LONG m_nMaxIndex = -1;
  CStringArray m_arrStepKey;
  CStringArray m_arrCableKey;
  CStringArray m_arrSoilInfoKey;
  CDoubleArray m_arrStand;
  CStringArray m_arrRodName; // per level: the tie-rod type's name
  CStringArray m_arrReason;  // per level: empty when checked
  CString m_strReason;      // why the allowable tension could not be found; empty when it was

private:
  const CKsarDataStd* m_pRoot = nullptr;
};
