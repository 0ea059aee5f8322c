// CKsarOptBMData: the quantity take-off options of a site: included items with their lengths,
// diameters and rates, the chosen methods, report switches, machinery set-up rates and the
// grouting soil table, with the option pages' default lists.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"
#include "Units/PercentUnits.h"

class CArchive;

class CKsarOptBMData : public CObject
{
public:
  static constexpr int kSoilRows = 5;
  static constexpr int kSoilCols = 3;

  // Every field at its default (SetDataInit).
  CKsarOptBMData();
  ~CKsarOptBMData() override;
  CKsarOptBMData(const CKsarOptBMData&) = default;
  CKsarOptBMData& operator=(const CKsarOptBMData&) = default;

  // 11 largest H-beam length class
  // 10 strut splice switch and length
  //  9 backfill of bored holes, backfill extent
  //  8 H-pile pulling
  //  7 grouting width and soil table
  //  6 middle-pile casing switch and diameter
  //  5 report figure switches and font scales
  //  4 middle-pile boring method
  //  3 machinery and plant set-up rates
  //  2 earthwork quantity basis
  //  1 side-pile casing switch and diameter, line-digging depth
  //  0 switches, methods, lengths, earthwork, grouting and cap-beam settings
  // Loading reads into a copy and takes it over only when the whole record was read; blocks an older
  // record lacks keep this object's values.
  void Serialize(CArchive& ar) override;

  // The six families of defaults.
  void SetDataInit();
  void SetDataInitGen();
  void SetDataInitTemp();
  void SetDataInitTogong();
  void SetDataInitETC();
  void SetDataInitCIP();
  void SetDataInitGrouting();

  // The option pages' lists (the array is emptied first).
  static void GetDataDefaultTypeSheetPile(CStringArray& arr);
  static void GetDataDefaultTypeMaxLenHBeam(CStringArray& arr);
  static void GetDataDefaultGroutingSGR1(CStringArray& arr);
  static void GetDataDefaultGroutingLW1(CStringArray& arr);
  static void GetDataDefaultGroutingSGR2(CStringArray& arr);
  static void GetDataDefaultGroutingLW2(CStringArray& arr);

  // Texts of the chosen entries; empty for an index outside its list.
  CString GetTypeSheetPile() const;
  CString GetTypeMaxLenHBeam(LONG nIndex) const;
  CString GetGroutingSGR1() const;
  CString GetGroutingSGR2() const;
  CString GetGroutingLW1() const;
  CString GetGroutingLW2() const;
  // Length class (0..4) of an H-beam length in m (a length exceeds a bound by more than 0.00001);
  // -1 beyond 18 m or above the largest class chosen.
  LONG GetTypeMaxLenHBeam(double dLength) const;
  // Largest length (m) of the chosen class.
  double GetMaxLenHBeam() const;
  // Bar diameters (mm) of the cap beam; 0 for an unknown choice.
  double GetDiaCapMainRebar() const;
  double GetDiaCapTieRebar() const;
  CString GetTypeReinforcedLagging() const;
  CString GetTypeShotcrete() const;
  // The row (porosity %, suspension filling %, solution filling %) of soil group 0..3 and N value;
  // null for another group.
  const double* GetGroutingSoilData(LONG nGroup, LONG nN) const;
  // Font scales as factors (stored in percent).
  double GetScaleFontTemp() const { return m_dFontScaleTemp * kSharePerPercent; }
  double GetScaleFontLinning() const { return m_dFontScaleBokgong * kSharePerPercent; }
  double GetScaleFontEarthwork() const { return m_dFontScaleTogong * kSharePerPercent; }

  // clang-format off
  BOOL m_bHPileJointLen = 1, m_bPileDrivingLen = 1, m_bWaleJoint = 1, m_bWireMesh = 1, m_bShotcreteWet = 1;
  BOOL m_bDeckNonSkid = 1, m_bGuidePilePerMeter = 1, m_bGuideBeamPerMeter = 1, m_bSheetPileMethod = 1;
  BOOL m_bSheetPileJointLen = 1, m_bCasingDiaSidePile = 1, m_bCasingDiaMidPile = 1, m_bCasingWeatheredRock = 1;
  BOOL m_bRakerFormwork = 1, m_bOutFigTemp = 1, m_bOutFigBokgong = 1, m_bOutFigTogong = 1, m_bHPilePulling = 1;
  LONG m_nTypeSheetPile = 0;
  CString m_strRakerFormwork;
  double m_dCasingDiaSidePile = 0, m_dCasingDiaMidPile = 0;   // mm
  double m_dCasingWeatheredRockLen = 0, m_dHPileJointLen = 0; // m
  double m_dPileDrivingLen = 0, m_dGuideBeamPerMeter = 0, m_dGuidePilePerMeter = 0; // m
  double m_dSheetPileJointLen = 0, m_dWaleJointLen = 0;      // m
  LONG m_nTypeMidPileBoring = 0;
  double m_dFontScaleTemp = 0, m_dFontScaleBokgong = 0, m_dFontScaleTogong = 0; // percent
  BOOL m_bBackfillBoreHole = 1;
  LONG m_nTypeBackfillSidePile = 0;
  BOOL m_bStrutJoint = 1;
  double m_dStrutJointLen = 0; // m
  LONG m_nTypeMaxLenHBeam = 0;
  BOOL m_bLineDigging = 1, m_bSideDitch = 0, m_bSurfaceLeveling = 0;
  double m_dSideDitchSpacing = 0, m_dSurfaceLevelingDepth = 0; // cm
  double m_dLineDiggingDepth = 0;                              // m
  LONG m_nTypeTogongCalc = 0, m_nEtcOption1 = 0;
  BOOL m_bGroutingSGR = 0, m_bGroutingLW = 0;
  LONG m_nEtcOption2 = 0;
  double m_dCapBeamWidth = 0, m_dCapBeamHeight = 0; // m
  LONG m_nTypeCapMainRebar = 0, m_nTypeCapTieRebar = 0;
  LONG m_nTypeGroutingSGR1 = 0, m_nTypeGroutingSGR2 = 0, m_nTypeGroutingLW1 = 0, m_nTypeGroutingLW2 = 0;
  LONG m_nMonthInstrument = 0;
  double m_dMachineCIP = 0, m_dPlantCIP = 0, m_dMachineSCW = 0;              // m of construction per set-up
  double m_dPlantSCW = 0, m_dMachineSGR = 0, m_dPlantSGR = 0;                 // m of construction per set-up
  double m_dMachineLW = 0, m_dPlantLW = 0, m_dMachineEtc = 0, m_dPlantEtc = 0; // m of construction per set-up
  double m_dGroutingWidth = 0;                      // the effective injection width: no unit shown
  double m_dGroutingSoil[kSoilRows][kSoilCols] = {}; // percent: porosity n, fill α (suspension, solution)
  // clang-format on

private:
  void SerializeBlocks(CArchive& ar, LONG nVersion);
};
