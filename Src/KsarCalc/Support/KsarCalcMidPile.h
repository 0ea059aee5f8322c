// CKsarCalcMidPile: the check of one strut middle pile: the vertical load of its own weight and of
// the struts it carries, the axial stress of its H-section against the allowables about both axes,
// the combined ratio and the bearing capacity at its tip; with the writers of its chapter.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CCalcJudge;
class CDBMatBeam;
class CKsarCalcStd;
class CKsarDataStd;
class CSkedra;
class CXLControl;
class CXLFormatText;

// What the check reads of the model (section values in the catalogue's cm units, lengths in m).
struct CMidPileInput
{
  const CDBMatBeam* pSection = nullptr; // the pile type's section; null when there is none
  double dLength = 0;        // difference of the end points' elevations, m
  LONG nStrutLevels = 0;     // strut levels the pile carries
  double dStrutShare = 0;    // length of strut one pile carries per level, m
  double dBucklingLength = 0; // largest distance between successive restraints, m
  double dQu = 0;            // ultimate bearing capacity at the tip (project force unit)
  double dTipN = 0;          // N value of the tip's layer
  double dTipArea = 0;       // closed tip area B × H, m²
  double dQdPerN = 0;        // tip resistance per unit N (project pressure unit)
  double dSkinFriction = 0;  // skin friction below the excavation bottom (project force unit)
  CString strMissing;        // why the data could not be read; empty when they were
};

class CKsarCalcMidPile : public CObject
{
public:
  CKsarCalcMidPile();
  CKsarCalcMidPile(const CKsarCalcMidPile&) = delete;
  CKsarCalcMidPile& operator=(const CKsarCalcMidPile&) = delete;
  ~CKsarCalcMidPile() override;

  // Reads the pile, its type, the struts it carries and the ground at its tip, then computes.
  void CalculateAll();
  // The results from given inputs; a pile that cannot be checked keeps zeros and its reason.
  void Calculate(const CKsarDataStd& root, const CMidPileInput& in);
  void ResetResults();

  // ---- the judges ------------------------------------------------------------------------------
  // Bending and compression: the allowable at least the stress ("≥ ∴O.K!" / "＜ ∴N.G!").
  static const CCalcJudge& StressJudge();
  // The combined ratio at most 1.0 and ΣPs at most Qa ("∴O.K" / "∴N.G").
  static const CCalcJudge& LimitJudge();
  BOOL IsChecked() const { return m_bResult && m_strReason.IsEmpty(); }
  BOOL IsBendingOk() const;
  BOOL IsCompressionOk() const;
  BOOL IsCombinedOk() const;
  BOOL IsBearingOk() const;
  BOOL IsMidPileOk() const { return IsBendingOk() && IsCompressionOk() && IsCombinedOk() && IsBearingOk(); }
  // U = fb / ((1 − fc'/fea) fba) + fc'/fcaStrong; unbounded with fba or fcaStrong 0.
  double GetCombined() const { return m_dCombined; }

  // ---- the chapter ---------------------------------------------------------------------------
  void WriteCalcJewonMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcQuMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // The catalogue figure of the pile's H section (its row in "HSteel") on the canvas, through a
  // drawing entry object of the member catalogue; nothing before a run or without a section.
  void DrawSectionFigure(CSkedra& canvas) const;
  // Copies a picture of the template workbook's sheet into the target at the cell's anchor; FALSE,
  // with a diagnostic of the target's sheet layer, when the template, sheet or picture is missing.
  BOOL InsertPic(CXLControl* pTarget, LONG nRow, LONG nCol, const CString& strSheet,
                 const CString& strPicture) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nSection = 0;
  LONG m_nSideValue = 0;
  LONG m_nSite = 0;
  double m_dUnitWeight = 0; // W (kgf/m; N/m in SI)
  double m_dArea = 0;       // mm²
  double m_dInertia = 0;    // mm⁴
  double m_dZx = 0;         // mm³
  double m_dRx = 0;         // mm
  double m_dRy = 0;         // mm
  double m_dPileLength = 0; // m
  double m_dPileWeight = 0;
  double m_dStrutWeight = 0;
  double m_dChannelWeight = 0;
  double m_dOtherLoad = 0;
  double m_dSumPs = 0;
  std::unique_ptr<CDBMatBeam> m_pSection;
  double m_dFc = 0;
  double m_dFcComb = 0;
  double m_dFb = 0;
  double m_dFcaStrong = 0;
  double m_dFcaWeak = 0;
  double m_dFba = 0;
  double m_dFea = 0;
  double m_dLenStrong = 0; // mm
  double m_dLenWeak = 0;   // mm
  CString m_strMemberKey;
  CString m_strStandKey;
  LONG m_nOrdinal = 0;
  double m_dQu = 0;
  double m_dQa = 0;
  // The terms of Qu = qd·N·Ap + skin friction, as the chapter prints them.
  double m_dTipN = 0;
  double m_dTipArea = 0;
  double m_dQdPerN = 0;
  double m_dSkinFriction = 0;
  CString m_strReason; // empty when checked, else why not
  int m_bResult = 0;   // 1 once a run has read its data

private:
  const CKsarDataStd* m_pRoot = nullptr;
  LONG m_nStrutLevels = 0;
  double m_dStrutShare = 0;
  double m_dStrutLineLoad = 0;
  double m_dC = 0;
  double m_dCombined = 0;
};
