// CKsarCalcAnchor: the check of every earth-anchor level of a design section: per level the
// allowable tension of the tendon, the free length against the failure plane, the prestress losses,
// the jacking force, the elongation, the required strands and the required bond length, with the
// writers of its chapter. The output drawings read one jacking force per listed level.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"

#include <vector>

class CCalcJudge;
class CKsarCalcStd;
class CKsarDataStd;
class CXLFormatText;

// The constant extra length of every anchor (mm); the anchor's stored value is never changed.
inline constexpr double kAnchorExtraLength = 1000.0;

// What one level of the check reads from the section, the catalogue and the analysis.
struct CAnchorLevel
{
  LONG nIdxDB = 0;        // catalogue type
  double dForce = 0;      // design axial force P (project force unit)
  double dDepth = 0;      // below the wall top, m
  double dSpacing = 0;    // horizontal, m
  double dAngle = 0;      // inclination θ, degrees
  LONG nWireSu = 0;       // strands n
  double dArea = 0;       // one strand: cm², m² in SI
  double dAreaCm2 = 0;    // one strand, cm² in both unit systems
  double dPerimeter = 0;  // tendon perimeter U, cm
  double dFpy = 0;        // kgf/cm² as stored
  double dFpu = 0;        // kgf/cm² as stored
  double dLenFree = 0;    // Lf, mm
  double dLenBond = 0;    // Lb, mm
  double dFreeDesign = 0; // Ld of the stand, m
  double dFailDist = 0;   // failure-plane distance, mm
  double dSafeDist = 0;   // safety distance, mm
  CString strWire;        // strand designation
  CString strWire2;       // its second designation text
  // The layers at the failure-plane depth and at the bond depth (GetBondDepth); -1: none.
  LONG nFailLayer = -1;
  LONG nBondLayer = -1;
  CString strMissing; // why the level's data could not be read; empty when they were
};

// The soil layers of the section's elastic input that the check reads.
struct CAnchorLayer
{
  CString strName;
  double dN = 0;
  double dDepth = 0;    // m
  double dPhi = 0;      // degrees
  double dFriction = 0; // skin friction τ, tonf/m² as stored
  double dBond = 0;     // allowable bond stress τa, tonf/m² as stored
};

class CKsarCalcAnchor
{
public:
  CKsarCalcAnchor() = default;
  CKsarCalcAnchor(const CKsarCalcAnchor&) = delete;
  CKsarCalcAnchor& operator=(const CKsarCalcAnchor&) = delete;
  virtual ~CKsarCalcAnchor() = default;

  // Every listed level gets one entry in every result list, in list order; a level that cannot be
  // computed is "not checked" (values 0, its reason in m_arrReason, failing verdicts). Nothing is
  // written into the model.
  void CalculateAll();
  // The type counts of the listed levels (catalogue index, number of levels), in order of first
  // appearance.
  void GetLayerAnchorDBIndex();
  // The results from given levels and the section's layers (the key lists are not read).
  void Calculate(const CKsarDataStd& root, const CAnchorLevel* pLevels, LONG nLevels,
                 const std::vector<CAnchorLayer>& arrLayer);
  // The depth of the bond zone's layer look-up: (Lb + Lf) cos θ sin θ, m.
  static double GetBondDepth(const CAnchorLevel& level);
  void ResetResults();
  LONG GetLevelSize() const { return static_cast<LONG>(m_arrJackForce.GetSize()); }
  // Area of one strand of catalogue type nDBIndex: m² with bUnit in an SI project, else cm²; 0
  // without the type.
  double GetAnchorWireArea(LONG nDBIndex, int bUnit) const;

  // ---- per level i of the last run (0 for a level not checked or out of range) -----------------
  double GetAnchorfps(LONG i) const;        // Δfps, stress unit
  double GetAnchorPp(LONG i) const;         // ΔPp, force unit
  double GetAnchorPpr(LONG i) const;        // ΔPpr, force unit
  double GetAnchorJackForce(LONG i) const;  // Jf = |P| + ΔPp + ΔPpr, force unit
  double GetAnchorElogation(LONG i) const;  // ε, cm (m in SI)
  double GetAnchorWireSuCalc(LONG i) const; // N = Jf / per-strand allowable
  // Friction, bond and governing (the larger; L2 on equal) resistance lengths at a depth (m), mm.
  double GetAnchorFrictionLength(LONG i, double dDepth) const;
  double GetAnchorAdhesiveLength(LONG i, double dDepth) const;
  double GetAnchorSettleLength(LONG i, double dDepth) const;
  // The length L (mm) the slip loss of level i is computed with: RoundUp(Lf), at least 4000.
  double GetSlipLength(LONG i) const;
  // Fs of the friction length by the project's choice; 0 for an unknown choice.
  double GetSafetyFactor() const;

  // ---- the judges ------------------------------------------------------------------------------
  // Free length: the used free length above the analysis length ("∴O.K" / "∴N.G").
  static const CCalcJudge& FreeLengthJudge();
  // Bond: the required length below Lb ("＜ ∴O.K" / "≥ ∴N.G").
  static const CCalcJudge& BondJudge();
  // Tension: Pa at least Jf, and Ta at least P ("≤ ∴O.K!" / "＞ ∴N.G!" as Jf is read first).
  static const CCalcJudge& TensionJudge();
  // Strands: n above N ("＜ ∴O.K!" / "≥ ∴N.G!" as N is read first).
  static const CCalcJudge& StrandJudge();
  BOOL IsChecked(LONG i) const;
  BOOL IsFreeLengthOk(LONG i) const;
  BOOL IsBondOk(LONG i) const;
  BOOL IsTensionOk(LONG i) const; // Pa ≥ Jf and Ta ≥ P
  BOOL IsStrandOk(LONG i) const;
  // The figure's verdict of the first level of that anchor key: its free length, bond and tension;
  // TRUE when no level has the key.
  BOOL IsAnchorOk(const CString& strAnchorKey) const;
  // The inputs of checked level i of the last run; null for a level not checked.
  const CAnchorLevel* Level(LONG i) const;

  // ---- the chapter -------------------------------------------------------------------------------
  void WriteCalcJewonAnchor(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcAllowTension(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcGroundInfo(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcSetJewon(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcFreeLength(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcJackingForce(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcJackingForce_Prestree(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcJackingForce_Elongation(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcAnchorSettle(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcAnchorLengthSummary(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcAnchorSummary(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcAnchorAllowCheck(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;
  void WriteCalcAnchorWireSu(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG w) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner; not owned
  LONG m_nStand = 0;                  // the last listed level's stand; not read by the check
  CDoubleArray m_arrAllowTension;     // Ta = n × min(Pa1, Pa2)
  CDoubleArray m_arrDepth;            // m
  CDoubleArray m_arrCtc;              // m
  CDoubleArray m_arrAngle;            // degrees
  CDoubleArray m_arrAxialForce;       // P
  CDoubleArray m_arrWireSu;           // n
  CDoubleArray m_arrBoreDia;          // 10.0 cm
  CDoubleArray m_arrMinAxialForce;    // RoundUp(P)
  CDoubleArray m_arrFps;
  CDoubleArray m_arrPp;
  CDoubleArray m_arrPpr;
  CDoubleArray m_arrElongation;
  CDoubleArray m_arrJackForce; // Jf, one per listed level in list order (the drawings read it)
  CDoubleArray m_arrWireSuReq;
  CDoubleArray m_arrBondLength;      // required, m
  CDoubleArray m_arrFreeLenAnalysis; // m
  CDoubleArray m_arrFreeLenUsed;     // m
  CDoubleArray m_arrTensionFpu;      // Pa1 per strand
  CDoubleArray m_arrTensionFpy;      // Pa2 per strand
  CDoubleArray m_arrFailDepth;       // m
  CDoubleArray m_arrBondDepth;       // m
  CDoubleArray m_arrFreeLenDesign;   // Ld, m
  CDoubleArray m_arrFailDist;        // m
  CDoubleArray m_arrSafeDist;        // m
  CStringArray m_arrStepKey;
  CStringArray m_arrAnchorKey;
  CStringArray m_arrSoilInfoGuid;
  CDoubleArray m_arrStandIndex;
  CDPointArray m_arrTypeCount;
  CStringArray m_arrReason;     // per level: empty when checked, else why not
  CStringArray m_arrBondReason; // per level: why the bond length was not computed; empty when it was

private:
  void AddLevel(const CAnchorLevel& level);
  // The layer of level i at a depth (m): the driver's look-up when the level is listed, else the
  // bond layer the level was given.
  LONG LayerAt(LONG i, double dDepth) const;
  const CAnchorLayer* Layer(LONG j) const;
  // Per-strand allowable min(Pa1, Pa2) of level i; 0 outside the service conditions.
  double GetStrandAllowable(const CAnchorLevel& level) const;
  // The used free length of Ld: RoundUp(Le + Ld), at least 4.0 m.
  static double UsedFreeLength(double dFreeDesign);

  const CKsarDataStd* m_pRoot = nullptr;
  std::vector<CAnchorLevel> m_arrLevel; // the inputs of the last run, one per listed level
  std::vector<CAnchorLayer> m_arrLayer; // the section's layers
};
