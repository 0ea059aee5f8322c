// CStepData_DAVOR: one stage card of the DAVOR deck (flags choosing the cards, their values) and
// its writer.
#pragma once

#include "Arrays/NumberArrays.h"
#include "File.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <cstdint>

// Bit numbers of CStepData_DAVOR::m_nFlag: each bit writes one card of the stage.
enum class DavorCard : std::int32_t
{
  Peck = 0,
  Peck1 = 1,
  Peck2 = 2,
  EarthPressure = 3,
  Slope = 4,
  ProfileChange = 5,
  Gwl = 6,
  WaterPressure = 7,
  Surcharge = 8,
  Load1 = 9,
  Load2 = 10,
  Pressure = 11,
  Excavation = 12,
  Arching = 13,
  Fill = 14,
  Construction = 15,
  Remove = 16,
  Slip = 17,
};

class CStepData_DAVOR : public CObject
{
public:
  static constexpr int SUPPORT_ENTRIES = 10; // construction and removal entries of one stage
  static constexpr int PECK_VALUES = 5;
  static constexpr int PECK_CARDS = 3; // PECK, PECK1, PECK2

  CStepData_DAVOR();
  ~CStepData_DAVOR() override;

  // Puts every field back to its default and empties the lists.
  void InitData();

  // Sets or clears the bit of one card.
  void SetFlag(DavorCard card, BOOL bOn);
  BOOL IsFlag(DavorCard card) const;

  // Writes the stage card. Only the first stage (bFirst set) carries the OUTPUT, BOTTOM and theory
  // lines.
  void WriteData(CStdioFile* pFile, int bFirst) const;
  // "free", "hinge" or "fix" for bottom condition 0, 1, 2; empty for other values.
  CString GetStringBottom() const;
  // The word of construction (removal) kind i: "STRUT", "ANCHOR", "SLAB", "WALL" for 0-3, empty
  // for other kinds or an index outside 0-9.
  CString GetStringConstruction(LONG i) const;
  CString GetStringRemove(LONG i) const;

  LONG m_nFlag; // bit set of DavorCard
  LONG m_nStep; // stage number, written as stored
  CString m_strTitle;
  LONG m_nOutput;
  LONG m_nBottom; // 0 free, 1 hinge, 2 fix
  LONG m_nTheory; // 0 RANKINE, other COULOMB
  double m_dTheory1, m_dTheory2, m_dTheory3;
  double m_dPeck[PECK_VALUES][PECK_CARDS]; // [value k - 1][card]
  CDoubleArray m_arrEarthDepth, m_arrEarthPressure;
  double m_dSlope1, m_dSlope2;
  LONG m_nProfileChange1, m_nProfileChange2, m_nProfileChange3;
  double m_dGWL1, m_dGWL2, m_dGWL3;
  CDoubleArray m_arrWaterDepth, m_arrWaterPressure;
  double m_dSurcharge1, m_dSurcharge2;
  double m_dLoad1, m_dLoad2; // magnitudes of the first and second LOAD
  CDoubleArray m_arrLoadPos1, m_arrLoadPos2;
  CDoubleArray m_arrLoadValue1, m_arrLoadValue2;
  CDoubleArray m_arrPressureDepth, m_arrPressure;
  double m_dMinActive;
  double m_dExcavation; // m
  double m_dArching1, m_dArching2;
  LONG m_nVoid;
  double m_dFill1;
  LONG m_nFill1;
  double m_dFill2;
  LONG m_nFill2;
  LONG m_nConstructKind[SUPPORT_ENTRIES];
  LONG m_nConstructNumber[SUPPORT_ENTRIES];
  LONG m_nRemoveKind[SUPPORT_ENTRIES];
  LONG m_nRemoveNumber[SUPPORT_ENTRIES];
  double m_dGap;
  double m_dEGap;
  LONG m_nIteration;
  double m_dIterationTol;
  BOOL m_bDepthCheck; // also tells the reader that the listing carries the depth check
  BOOL m_bGroundSettlement;
  double m_dSettlementWidth; // the excavation width B (m) the settlement card gives
  LONG m_nSlip;
  double m_dSlip;
};

// "%.2f,%.2f" of a[k], b[k] for k below the smaller size, joined by ","; empty when either is.
CString GetStringPairList(const CDoubleArray& a, const CDoubleArray& b);
