// CKsarCalcStd: the design-calculation driver of one analysed section side: it holds every check
// object of the side, runs the checks in their fixed order, and answers the member forces, wall
// results, look-ups and verdicts that the checks, drawings and reports read.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Driver/AnalysisTarget.h"

#include <memory>

class CKsarAnalysisSoilInfo;
class CKsarCalcDanmyeon;
class CKsarCalcBoiling;
class CKsarCalcHeaving;
class CKsarCalcBokgong;
class CKsarCalcJuHyeung;
class CKsarCalcSettle;
class CConcBasic;
class CKsarCalcSidePile;
class CKsarCalcSummary;
class CKsarDanmyun;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarDBDefault;
class CKsarDoc;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarRetainingWall;
class CKsarSectionFem;
class CKsarSoilElasticAnalySis;
class CPelmoOptionStd;
class CTDM_Manager;

// One wale load collected by the support dispatcher for the side-pile check.
struct CKsarCalcWaleLoad
{
  double m_dOrdinal = 0; // ordinal of the support among the supports bearing on a wale
  double m_dWeight = 0;  // wale weight per metre (tonf/m, kN/m in SI)
};

class CKsarCalcStd
{
public:
  // Where the driver points: the data root, the site and the analysed side with its side flag.
  struct CPointing
  {
    CKsarDataStd* pDataStd = nullptr;
    CKsarObj* pTempObj = nullptr;
    LONG nSection = -1;
    LONG nSide = 1;
    LONG nSite = 0;
    LONG nSideValue = 0;
  };

  // The bridge is created with its owner set; pointers null, section -1, side 1, the rest 0.
  CKsarCalcStd();
  // The same objects, pointed at analysis nSection of the site pTempObj of the data root, with the
  // side flag nSide as given; catalogue null.
  CKsarCalcStd(CKsarDataStd* pDataStd, CKsarObj* pTempObj, CPelmoOptionStd* pOptionStd, LONG nSection,
               int nSide);
  CKsarCalcStd(const CKsarCalcStd&) = delete;
  CKsarCalcStd& operator=(const CKsarCalcStd&) = delete;
  virtual ~CKsarCalcStd();

  // Points the driver at analysis nAnalysis of site nSite of its data root (of pDataStd, which it
  // then keeps): the site, section and side fields, the side flag of the side's input (1 without
  // one), and the side's records, found once for the checks, the bridge and the writers. FALSE
  // when a record is missing; GetSideMissing then names it. The records stay valid until the
  // project changes: every command points the driver again before it runs.
  BOOL PointAt(LONG nSite, LONG nAnalysis);
  BOOL PointAt(CKsarDataStd* pDataStd, LONG nSite, LONG nAnalysis);
  // Finds the records of the side pointed at again (a run or a model build starts so, the project may
  // have changed since the driver was pointed); FALSE when one is missing.
  BOOL RefreshSide();
  // The records of the side pointed at (its model the one of m_bConstruction); null where missing.
  const CAnalysisTarget& GetSide() const { return m_side; }
  // Why a record of the side is missing, in the user's words; empty when all were found.
  const CString& GetSideMissing() const { return m_strSideMissing; }
  // Where the driver points, for a caller that borrows it and puts it back with Restore.
  const CPointing& GetPointing() const { return m_pointing; }
  void Restore(const CPointing& pointing);

  // Runs the checks of section side m_nSection; with bDeckOnly only the deck and strut middle-pile
  // checks, which need no wall results (the deck design page runs them before any analysis). A
  // run that finds no design section or side record, or (all checks) no elastic-analysis input or
  // result manager, resets every check first, so none keeps another section's numbers.
  void CalculateAll(int bDeckOnly);

  // ---- member forces (stand index in the cross-section; largest absolute force over all stages,
  // tonf or kN; ×10 when EXCAV results are read in an SI project; 0 without a result) ----------
  double GetStrutAxialForce(LONG nStand) const;
  double GetTieCableAxialForce(LONG nStand) const;
  double GetAnchorAxialForce(LONG nStand) const;
  double GetRakerAxialForce(LONG nStand) const;
  double GetSoilNailAxialForce(LONG nStand) const;
  double GetRockAxialForce(LONG nStand) const;

  // ---- wall results --------------------------------------------------------------------------
  // Governing value of wall-result column nColumn (2 earth pressure, 3 displacement, 5 shear,
  // 6 moment) over the stages: the absolutely largest, a later equal one replacing the kept one,
  // EXCAV-SI scaled. With bLimited, column 2 follows the stage's excavation (nodes from dFrom down
  // to the smaller of dTo and the stage depth, or the stage depth for dTo 0); the other columns
  // cover the nodes from dFrom to dTo (m below the wall top; dTo 0: to the tip) in every stage,
  // embedded part included.
  double GetSoilWallMax(LONG nColumn, int bLimited, double dFrom, double dTo) const;
  // Largest (signed) over the stages of each stage's absolutely largest value of nColumn among the
  // rows from the top down to dDepth (m); a stage without such rows keeps the previous stage's
  // value. Not scaled.
  double GetSoilWallMaxAtDig(LONG nColumn, double dDepth) const;

  // ---- look-ups ------------------------------------------------------------------------------
  // Perimeter (cm) and diameter (cm) of one tendon of earth-anchor catalogue type nAnchor, by its
  // tendon kind 1-17; 0 for another kind or no type.
  double GetAnchorU(LONG nAnchor) const;
  double GetAnchorD(LONG nAnchor) const;
  // Number of tendons of the type (its strand-count index + 2); 0 without the type.
  LONG GetAnchorWireSu(LONG nAnchor) const;
  // Index of the soil layer of the side's elastic input that holds support level strLevelKey
  // lowered by dOffset (m); at or above the ground the top layer, below every layer the last
  // layer, -1 without layers or level.
  LONG GetSoilNumber(const CString& strLevelKey, double dOffset) const;
  // Nominal bar area in cm² from the project's rebar table by the bar size (13 → D13 ... 51 → D51;
  // any other size the first row).
  double GetAreaRebar(double dDiameter) const;
  // Nominal diameter (mm, bDiameterNotArea nonzero) or area (mm²) of bar D10 ... D51; 0 otherwise.
  double GetRebarJewon(double dDiameter, LONG bDiameterNotArea) const;
  // Allowable-stress increase for temporary works: 1.0 unless bApply; the user's coefficient when
  // the project defines one; else by design standard and kind. An unknown standard or kind gives
  // 1.0 and a diagnostic entry.
  double GetCoffAllowStressIncrese(LONG bApply, LONG nKind) const;
  // The governing wall-bit keys of the analysed wall, one per wall type in the order the types
  // first appear from the top: of the bits of one type the one with the largest moment over its
  // own depth range (a later bit on equal moments).
  void GetSortBitKeyArrayByOutput(CStringArray& arrKey) const;
  // The rebar text of a concrete section: its main bars and, when it has any, "+" and its second
  // bars ("D25@125+D13@200"); letter H with bHighStrength. Empty for no section.
  CString GetStringUseRebar(const CConcBasic* pSection, int bHighStrength) const;
  // Stand indices (in order of depth) of the section's rakers whose raker type has the block
  // setting nBlockSetting; the list is left as it is without a result manager.
  void GetSingleLayerRakerBlock(LONG nBlockSetting, CDoubleArray& arrStand) const;

  // ---- verdicts (nonzero = pass; the text receives the verdict where one is set) --------------
  // Largest wall displacement of stage nStep against the allowable of the project's option; 0 and
  // no text with the option "검토안함" or when the stage has no result.
  int IsDisSoilWall(CString& strText, LONG nStep) const;
  // The wall's check (nSidePile 0): the first governing bit's check of the top bit's wall type
  // judged by its chapters' rules, "토류판    O.K", "토류벽    N.G", "C.I.P    O.K",
  // "SheetPile    N.G" and the like; other wall types or no dispatcher: 0 and the text unchanged.
  // With nSidePile the side-pile check's stresses and combined ratio ("측면파일    O.K" / "N.G").
  // No result manager: 0 and the text unchanged.
  int IsStressSoilWall(CString& strText, LONG nSidePile) const;
  // The settlement check's verdict: kind 0 the angular distortion, 1 the settlement.
  int IsCheckSettle(CString& strText, LONG nKind) const;
  int IsSoilWallShear(CString& strText, LONG nValue) const;
  int IsSoilWallBending(CString& strText, LONG nValue) const;
  int IsShearSidePile(CString& strText, LONG nValue) const;
  // Every continuous-beam wale that was checked passes ("띠장    O.K"), else "띠장    N.G" and 0; 1
  // without wale checks; "띠장    검토 불가" and 0 when none of them could be checked.
  int IsStressWale(CString& strText) const;
  int IsMomentSidePile(CString& strText, LONG nValue1, LONG nValue2) const;

  // Position in m_arrCalcJuHyeung of the girder check of deck strDeckKey whose girder rests on the
  // two bearing beams (its girder design record's end points on the beams' plan lines, within
  // a metre; the nearest pair wins), -1 when none.
  LONG GetMainGirderIndexAtBearing(const CString& strDeckKey, const CString& strBearingLeft,
                                   const CString& strBearingRight) const;

  // The construction-stage results are used when the project applies them and the side's
  // construction-stage model holds results (nSection: the analysed side).
  static LONG UseConstruction(const CKsarDataStd& root, const CKsarObj& site, LONG nSection);

  // ---- links for the checks --------------------------------------------------------------------
  // The catalogue: the driver's own link, else the data root's; null without either.
  CKsarDBDefault* GetDBDefault() const;
  // The result manager of the current side (construction-stage with m_bConstruction), or null.
  CTDM_Manager* GetResultManager() const;
  // Appends a wale load (the support dispatcher's list for the side-pile check).
  void AddWaleLoad(double dOrdinal, double dWeight);
  // What the driver noticed in its data (unknown codes and the like), oldest first.
  const CStringArray& GetDiagnostics() const { return m_arrDiagnostic; }

  CKsarDoc* m_pDoc = nullptr;                  // the owning document; not used by the calculation
  // The pointed fields are read here and written by PointAt and Restore only.
  CKsarDataStd* const& m_pDataStd = m_pointing.pDataStd; // project data root; not owned
  CKsarObj* const& m_pTempObj = m_pointing.pTempObj; // the site, read by the analysis-model bridge; not owned
  CKsarDBDataStd* m_pDBDataStd = nullptr;      // member catalogue root; not owned
  CPelmoOptionStd* m_pOptionStd = nullptr;     // not owned
  std::unique_ptr<CKsarCalcDanmyeon> m_pCalcDanmyeon; // the support dispatcher
  CObArray m_arrCalcSoilWall;                  // wall-bit dispatchers, owned
  CObArray m_arrCalcWale;                      // wales as continuous beams, owned
  CObArray m_arrCalcWaleSimple;                // wales as simple beams, owned
  std::unique_ptr<CKsarCalcSidePile> m_pCalcSidePile; // the side-pile check
  std::unique_ptr<CKsarCalcSummary> m_pCalcSummary;   // the check summary
  std::unique_ptr<CKsarCalcSettle> m_pCalcSettle; // the settlement check
  std::unique_ptr<CKsarCalcHeaving> m_pCalcHeaving; // the heaving check
  CObArray m_arrCalcBearingBeam;               // bearing-beam checks, owned
  CObArray m_arrCalcBokgongMid;                // deck middle-pile checks, owned
  CPelmoOptionStd* m_pDrawOptionStd = nullptr; // option of the writers' drawings; not owned
  std::unique_ptr<CKsarCalcBoiling> m_pCalcBoiling; // the boiling check
  CObArray m_arrCalcBokgong;                   // deck-plate checks, owned
  CObArray m_arrCalcJuHyeung;                  // main-girder checks, owned
  std::unique_ptr<CKsarCalcBokgong> m_pCalcBokgong;   // spare deck-plate check of the deck design page
  std::unique_ptr<CKsarCalcJuHyeung> m_pCalcJuHyeung; // spare girder check (a deck without flagged girders)
  CObArray m_arrCalcMidPile;                   // strut middle-pile checks, owned
  const LONG& m_nSection = m_pointing.nSection; // analysed side of the site
  const LONG& m_nSide = m_pointing.nSide;       // side flag of the elastic input; checks get its complement
  const LONG& m_nSite = m_pointing.nSite;
  const LONG& m_nSideValue = m_pointing.nSideValue; // the cross-section's stored value of the side
  LONG m_bConstruction = 0;                       // 1: construction-stage results; set by CalculateAll
  CPtrArray m_arrWaleLoad;                        // CKsarCalcWaleLoad*, owned
  std::unique_ptr<CKsarSectionFem> m_pSectionFem; // the analysis-model bridge

private:
  // Every check loses its results (no stale numbers after a run that ended early).
  void ResetResults();
  void ClearWaleLoad();
  void Note(const CString& strText) const;
  double ScaleExcavSI(const CTDM_Manager& result, double dValue) const;
  double GetSupportForce(LONG nStand, LONG nStandType) const;

  // The later steps of a run, in their order.
  void RunSupportChecks();
  void RunWallBitChecks(int bDeckOnly);
  void RunWaleChecks();
  void RunSidePileAndSettlement();
  void RunDeckChecks();
  void MakeSpareDeckChecks();
  void RunMidPileChecks();
  void RunGroundChecksAndSummary();

  mutable CStringArray m_arrDiagnostic;
  CPointing m_pointing;
  CAnalysisTarget m_side;
  CString m_strSideMissing;
};
