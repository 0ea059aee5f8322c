// CKsarCalcBokgongMid: the check of one deck middle pile: the dead loads of the pile, its bearing
// beams and piece brackets, the largest live-load reaction of the girders that meet at the pile
// under moving trucks, the girder reactions along the bearing beam, the pile load by the lever
// rule, and the pile checked for compression, bending from unbalanced reactions, the combined
// stress with the Euler stress and the bearing capacity of the ground.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"

#include <memory>
#include <vector>

class CDBMatBeam;
class CKsarCalcJuHyeung;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarLinning;
class CKsarLMidPile;
class CKsarObj;
class CXLFormatText;

class CKsarCalcBokgongMid : public CObject
{
public:
  CKsarCalcBokgongMid();
  CKsarCalcBokgongMid(const CKsarCalcBokgongMid&) = delete;
  CKsarCalcBokgongMid& operator=(const CKsarCalcBokgongMid&) = delete;
  ~CKsarCalcBokgongMid() override;

  // Runs the check. A missing section, deck record, deck, named girder, pile or bearing beam ends
  // it silently with zero results. A value that makes a formula undefined (girder spacing, pile
  // spacing, distribution factor n, L1, L2 − Y, flange width, area, Zx, radii of gyration not
  // positive, 1 − fcEcc/fea not positive, no girder values, a non-finite input) gives "NG" with
  // the reason in m_strReason. Writes into the model: the pile's verdict text, buckling lengths
  // computed for lengths of 0, and the pile's section into a piece bracket without section.
  void CalculateAll();
  // The moving-load reaction search for one truck direction (0 along the girders) and, across
  // the girders, one lane case (0, 1, 2: two, three, four loaded lanes); stores the reactions and
  // terms of the governing step. Returns the last wheel's position at that step, 0 when no step
  // was evaluated. The third argument is not used.
  double CalcReaction(LONG nDirection, LONG nLaneCase, LONG nUnused);

  // ---- inputs ----------------------------------------------------------------------------------
  CKsarCalcStd* m_pCalcStd = nullptr; // owning driver; not owned
  LONG m_nSection = 0;
  LONG m_nSide = 0; // not read
  LONG m_nTempObj = 0;
  double m_dSpanLeft = 0;  // L1 (m)
  double m_dSpanRight = 0; // L2 (m)
  CString m_strMidPile;
  CString m_strLinning;
  CString m_strBearing;
  LONG m_nRegularLinning = 0;
  LONG m_nMidPile = 0; // not read

  // ---- results ---------------------------------------------------------------------------------
  double m_dCtc = 0;       // pile spacing along the bearing beam (m)
  double m_dGirderCtc = 0; // girder spacing s (m)
  double m_dWeight = 0;
  double m_dArea = 0, m_dIx = 0, m_dZx = 0; // mm², mm⁴, mm³
  double m_dRx = 0, m_dRy = 0;              // mm
  double m_dAw = 0;                         // mm²
  double m_dLength = 0;                     // pile length (m)
  CStringArray m_sArrLeft, m_sArrRight;     // along: terms of the reactions at the governing step
  CStringArray m_sArrLeftLane2, m_sArrLeftLane3, m_sArrLeftLane4;
  CStringArray m_sArrRightLane2, m_sArrRightLane3, m_sArrRightLane4;
  double m_dWPile = 0, m_dWBearing = 0, m_dUnitWBearing = 0, m_dWBracket = 0, m_dUnitWBracket = 0;
  double m_dPEtc = 0;
  double m_dPs = 0;              // dead loads of the pile
  double m_dSd1 = 0, m_dSd2 = 0; // dead-load reactions of the girders left and right at the pile
  double m_dImpactCalc = 0, m_dImpact = 0;
  double m_dPf = 0, m_dPr = 0;                                    // along: DB-24 wheel loads with impact
  double m_dPf24 = 0, m_dPf18 = 0, m_dPf135 = 0;                  // across: front wheel loads with impact
  double m_dPr24 = 0, m_dPr18 = 0, m_dPr135 = 0;                  // rear
  std::unique_ptr<CDBMatBeam> m_pMatBeam;                         // copy of the pile's section
  CDoubleArray m_arrFarLeftF, m_arrRbf, m_arrRcf, m_arrFarRightF; // across, per lane case, × 0.25
  CDoubleArray m_arrFarLeft, m_arrRbr, m_arrRcr, m_arrFarRight;   // across, per lane case
  double m_dRb24 = 0, m_dRc24 = 0; // along: reactions at the pile, left and right span
  double m_dRb18 = 0, m_dRc18 = 0;
  double m_dFarLeft = 0, m_dFarRight = 0;
  double m_dRbEcc = 0, m_dRcEcc = 0, m_dRbEcc18 = 0, m_dRcEcc18 = 0;
  double m_dRbEccR = 0, m_dRcEccR = 0, m_dRbEccF = 0, m_dRcEccF = 0;
  double m_dRbr = 0, m_dRbf = 0, m_dRcr = 0, m_dRcf = 0;
  LONG m_nLane = 0;
  double m_dBearingB = 0; // m
  double m_dPileH = 0;    // m
  CStringArray m_sArrDistribution; // along: "1" and the terms of the girder's adjacent-wheel factor
  double m_dWheelFactor = 1;       // along: that factor N, by which the girder's live shear is divided
  CObArray m_arrMaxReact; // CCalcMaxReactJuhyeung*, owned
  double m_dP1 = 0, m_dP2 = 0, m_dP1Ecc = 0, m_dP2Ecc = 0;
  CStringArray m_sArrP1Name, m_sArrP1EccName, m_sArrP2Name, m_sArrP2EccName;
  CStringArray m_sArrP1Value, m_sArrP1EccValue, m_sArrP2Value, m_sArrP2EccValue;
  double m_dPmax = 0, m_dPp = 0, m_dPm = 0;
  double m_dFc = 0, m_dFcEcc = 0, m_dFb = 0;  // fb from |Pm|
  double m_dFca = 0, m_dFcaY = 0, m_dFba = 0; // each with the steel factor
  double m_dFea = 0;
  double m_dLeadPos = 0;
  double m_dGap = 0; // Y (m)
  CDoubleArray m_arrLeadPos;
  double m_dLx = 0, m_dLy = 0; // buckling lengths (m)
  // Why those lengths: the strut levels that brace the pile, its free length, or the user's entry.
  CString m_strBuckling;
  double m_dQu = 0;
  double m_dQa = 0; // Qu / safety factor
  CDoubleArray m_arrQuValue;
  CDPointArray m_arrQuFriction;
  LONG m_nReportMode = 100000;
  // Ours: the values the verdict used.
  double m_dLoadFactor = 0;   // n
  double m_dFcaGovern = 0;    // the smaller of m_dFca and m_dFcaY
  double m_dCombined = 0;     // fcEcc / fca + fb / (fba (1 − fcEcc / fea))
  double m_dSafetyFactor = 0; // of the bearing capacity
  double m_dSteelFactor = 0;  // f
  double m_dGirderWd = 0;     // the dead load per metre of the girder check the reactions came from
  CString m_strResult = "OK";
  CString m_strReason; // why the check could not be computed; empty otherwise

  // Chapter writers (Deck/Report): a.b.c numbers the first heading, d is the report column. They
  // read the last run's results. Design data from the check's fields alone; the load chapter by the
  // section's truck direction (nothing without the deck or its regular deck record); the stresses
  // and the bearing capacity (nothing without the deck or the pile).
  void WriteCalcJewonBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoadBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcQuBokgongMid(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // The verdicts the stress and bearing writers put on the sheet: bending, compression, combined
  // stress, bearing capacity; none without the pile.
  std::vector<CString> GetVerdicts() const;

private:
  // The pile of the check's own section and deck; null when missing.
  const CKsarLMidPile* FindPile() const;
  // The load chapter for trucks along the girders (type 1) and across them (type 2).
  void LoadBokgongMidType1(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void LoadBokgongMidType2(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void Fail(const char* szReason);
  // The girder check of the pile's deck, the driver's spare run for it when the list has none;
  // null when neither has values.
  const CKsarCalcJuHyeung* FindGirderCheck() const;
  // Step 14: the pile reactions from the girder reactions by the lever rule.
  void LeverRule();
  // The pile's, the bearing beam's and the bracket's sections, lengths and self weights.
  void ReadMembers(const CKsarDataStd& root, CKsarObj* pSite, const CKsarLinning& deck,
                   const CDBMatBeam& bearing, const CKsarLMidPile& member);
  // Why the inputs cannot be checked (a value not a number, a span, spacing, factor or section value
  // not above 0); null when they can.
  const char* FindInputFault(const CKsarLMidPile& member) const;
  // The dead-load shears and the wheel reactions of the trucks along (0) or across the girders.
  void CalcLiveReactions(const CKsarDataStd& root, const CKsarObj& site, LONG nDirection,
                         const CKsarCalcJuHyeung& girder);
  // The reactions of the girders along the bearing beam, girder i at i·s from the pile.
  void MakeGirderReactions(LONG nDirection);
  // The axial loads and the compression and bending stresses of the pile.
  void CalcStresses(bool bSI, const CDBMatBeam& bearing);
  // The buckling lengths, the allowable stresses and the bearing capacity at the tip.
  void CalcAllowables(const CKsarDataStd& root, CKsarObj& site, CKsarLMidPile& member);
};
