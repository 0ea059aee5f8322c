// CKsarCalcRockBolt: the check of every rock-bolt level of a design section: the required lengths
// from grout friction (L1) and from the loose rock block (L2) against the applied length, and the
// bolt resistance of the most loaded level, with the writers of its chapter.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CXLFormatText;

// What one level of the check reads from the section, the catalogue and the analysis.
struct CRockBoltLevel
{
  double dForce = 0;        // design axial force T (project force unit)
  double dBarArea = 0;      // area of one bar, cm² (a bolt is two bars)
  double dBarDia = 0;       // bar diameter, mm
  LONG nGrade = 0;          // 0 SD30, otherwise SD40
  double dEffectiveDia = 0; // D, mm
  double dLength = 0;       // applied length, m
  double dFriction = 0;     // skin friction of the level's layer, tonf/m² (0: 125 is used)
  BOOL bLayer = TRUE;       // the level lies in a soil layer
  double dUnitWeight = 0;   // loose rock, tonf/m³
  double dAngle = 0;        // degrees
  double dSpacing = 0;      // horizontal, m
  double dVerSpacing = 0;   // vertical, m (0: A×B is the horizontal spacing)
  double dEl = 0;           // elevation of the level, m
  CString strMissing;       // why the level's data could not be read; empty when they were
};

class CKsarCalcRockBolt : public CObject
{
public:
  CKsarCalcRockBolt() = default;
  CKsarCalcRockBolt(const CKsarCalcRockBolt&) = delete;
  CKsarCalcRockBolt& operator=(const CKsarCalcRockBolt&) = delete;
  ~CKsarCalcRockBolt() override = default;

  // Every listed level gets one entry in every result list, in list order; a level that cannot be
  // computed is "not checked" (values 0, its reason in m_arrReason, failing verdicts).
  void CalculateAll();
  // The type counts of the listed levels (catalogue index, number of levels).
  void GetLayerRockDBIndex();
  // The results from given levels (the lists are refilled; the key lists are not read).
  void Calculate(const CKsarDataStd& root, double dSafety, const CRockBoltLevel* pLevels, LONG nLevels);
  void ResetResults();
  LONG GetLevelSize() const { return static_cast<LONG>(m_arrL1.GetSize()); }

  // ---- the judges ------------------------------------------------------------------------------
  // Length: the applied length at least Lmax ("O.K" / "N.G").
  static const CCalcJudge& LengthJudge();
  // Resistance: R at least Tmax ("≥ ∴O.K" / "＜ ∴N.G").
  static const CCalcJudge& ForceJudge();
  BOOL IsChecked(LONG i) const;
  double GetLmax(LONG i) const;
  BOOL IsLengthOk(LONG i) const;
  BOOL IsForceOk() const;
  BOOL IsRockBoltOk() const; // every level's length and the resistance

  // ---- the chapter -------------------------------------------------------------------------------
  void WriteCalcJewonRock(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcLengthRock(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcCheckLengthRock(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  // One line per level not checked: "RB-n : 검토 불가 - <reason>".
  void WriteCalcNotCheckedRock(CXLFormatText* pText) const;
  void WriteCalcCheckStressRock(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nStand = 0;
  CDPointArray m_arrTypeCount;
  double m_dTmax = 0;
  CDoubleArray m_arrAxialForce;
  CDoubleArray m_arrL1;
  CDoubleArray m_arrL2;
  CDoubleArray m_arrTau;
  CDoubleArray m_arrArea;
  CDoubleArray m_arrFy;
  CDoubleArray m_arrAs;
  CDoubleArray m_arrGamma;
  CDoubleArray m_arrDia;
  CDoubleArray m_arrCtc;
  CDoubleArray m_arrEl;
  CDoubleArray m_arrLength;
  CDoubleArray m_arrAngle;
  double m_dAllowForce = 0;
  CStringArray m_arrName;
  double m_dAs = 0;
  double m_dFy = 0;
  CStringArray m_arrStepKey;
  CStringArray m_arrBoltKey;
  CStringArray m_arrSoilInfoGuid;
  CDoubleArray m_arrStandIndex;
  // Per level: empty when checked, else why not.
  CStringArray m_arrReason;
  CStringArray m_arrGradeName; // "SD30" / "SD40"
  double m_dSafety = 0;        // Fs of the last run
  int m_bResult = 0;           // 1 once a run has its governing level

private:
  const CKsarDataStd* m_pRoot = nullptr;
};
