// CKsarCalcSidePile: the check of the H-piles (side piles) of a soldier-pile wall on one analysed
// side: the vertical load of one pile (own weight, wales, struts, vertical components of the
// inclined supports), the wall's largest moment, shear and displacement, and the bending,
// compression, shear, combined and displacement checks; with the writers of its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Sections/DBMatBeam.h"

#include <vector>

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CXLFormatText;

// What the check reads of the model and the analysis.
struct CSidePileInput
{
  // One inclined support: a force along the member, its angle below the horizontal and spacing.
  struct CInclined
  {
    LONG nKind = 0;    // 2 earth anchor, 3 raker, 4 soil nail (the stand types)
    double dForce = 0; // force of one member along its axis
    double dAngle = 0; // degrees
    double dCtc = 0;   // member spacing, m
  };
  CDBMatBeam section;        // the pile's H-section (mm, cm², kgf/m, cm⁴, cm, cm³)
  double dCtc = 0;           // pile spacing, m
  double dLength = 0;        // pile length, m
  std::vector<double> arrWaleWeight;               // per wale: weight per m (force unit / m)
  std::vector<std::pair<double, double>> arrStrut; // per strut: (weight per m, length share m)
  std::vector<CInclined> arrInclined;
  double dMomentPerM = 0;  // wall's largest moment per metre (moment unit / m)
  double dShearPerM = 0;   // wall's largest shear per metre (force unit / m)
  double dLb = 0;          // unbraced length, m
  double dDisplace = 0;    // wall's largest displacement, mm
  double dDepthFinal = 0;  // final excavation depth, mm
  CString strMissing;      // why the data could not be read; empty when they were
};

class CKsarCalcSidePile : public CObject
{
public:
  CKsarCalcSidePile() = default;
  CKsarCalcSidePile(const CKsarCalcSidePile&) = delete;
  CKsarCalcSidePile& operator=(const CKsarCalcSidePile&) = delete;
  ~CKsarCalcSidePile() override;

  // Reads the side's pile, its section, loads and the analysis through the owner, then computes.
  // Missing data leave the pile not checked with its reason, never the previous run's numbers.
  void CalculateAll();
  // The results from given inputs; a pile that cannot be checked keeps zeros and its reason.
  void Calculate(const CKsarDataStd& root, const CSidePileInput& in);
  void ResetResults();

  // ---- the judges ------------------------------------------------------------------------------
  // A stress passes when its allowable is strictly greater ("≥ ∴O.K" / "＜ ∴N.G" as written).
  static const CCalcJudge& StressJudge();
  // The combined ratio below 1.0 and the displacement below its allowable.
  static const CCalcJudge& LimitJudge();
  BOOL IsChecked() const { return m_bResult && m_strReason.IsEmpty(); }
  BOOL IsBendingOk() const;
  BOOL IsCompressionOk() const;
  BOOL IsShearOk() const;
  BOOL IsCombinedOk() const;
  BOOL IsDisplaceOk() const;
  BOOL IsSidePileOk() const { return IsBendingOk() && IsCompressionOk() && IsShearOk() && IsCombinedOk(); }
  double GetAw() const { return m_dAw; } // web area, cm²
  const CString& GetSectionName() const { return m_section.m_strName; }
  double GetSlenderness() const { return m_dLr; }  // L/r
  double GetFlangeRatio() const { return m_dLB; }  // L/B

  // ---- the chapter ---------------------------------------------------------------------------
  void WriteCalcJewonSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckStressSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckDisSidePile(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nSection = 0;
  LONG m_nStructure = 0; // site index
  LONG m_nSideFlag = 0;
  LONG m_nSectionId = 0;
  double m_dWeightPile = 0;
  double m_dLengthPile = 0;
  double m_dWeightWale = 0;
  double m_dWeightStrut = 0;
  double m_dVerticalSupport = 0;
  double m_dPmax = 0;
  double m_dMmax = 0; // per pile
  double m_dSmax = 0; // per pile
  double m_dfb = 0, m_dfc = 0, m_dTau = 0;
  double m_dfba = 0, m_dfca = 0, m_dfcax = 0, m_dTaua = 0;
  double m_dCombined = 0;
  double m_dDisplace = 0;      // mm
  double m_dDisplaceAllow = 0; // mm
  double m_dLengthUnbraced = 0; // m
  std::vector<double> m_arrStrutWeight; // per strut counted, force / m
  std::vector<double> m_arrStrutLength; // its length share, m
  LONG m_bAnchor = 0, m_bSoilNail = 0, m_bRaker = 0;
  std::vector<double> m_arrWale; // per wale record: its weight per m
  double m_dCtc = 0;
  CString m_strSidePileKey;
  CString m_strSoilInfoGUID;
  CString m_strReason; // empty when checked, else why not
  int m_bResult = 0;   // 1 once a run has read its data

private:
  const CKsarDataStd* m_pRoot = nullptr;
  CDBMatBeam m_section;
  double m_dUnitWeight = 0; // w, force / m
  double m_dAw = 0;
  double m_dLr = 0;
  double m_dLB = 0;
  double m_dC = 0;
  CString m_strRangeB, m_strFormulaB; // of fba
  CString m_strRangeC, m_strFormulaC; // of fca
  CString m_strFormulaT;              // of τa
  LONG m_nDisplaceMode = 0;
};
