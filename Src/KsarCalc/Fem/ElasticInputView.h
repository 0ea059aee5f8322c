// CElasticInputView: the analysis input of a section side read by meaning. The stored record keeps
// numbered members (load values, load selectors, extra-load lists); this view names what each one
// holds, so the bridge and the checks never index the record themselves.
#pragma once

#include "Types.h"

#include "Arrays/NumberArrays.h"

class CKsarSoilElasticAnalySis;

// Where each quantity lives in CKsarSoilElasticAnalySis (values as stored: lengths m unless said,
// loads tonf/m²; "-" = the record has no member for it, the view gives the neutral value):
// clang-format off
//   quantity                                   member
//   load type (0 road, 1 railway model 1,      m_nLoadSel[0]
//     2 railway model 2)
//   road surcharge                             m_dLoad[0]
//   railway model 1 (roadbed) c, b, q1, q2     m_dLoad[1], m_dLoad[2], m_dLoad[3], m_dLoad[4]
//   railway model 2 (handbook) c, b, q1, q2    m_dLoad[6], m_dLoad[7], m_dLoad[8], m_dLoad[9]
//   building load switch                       m_nLoadSel[1]
//   building load first value, x1, q1, x2, q2  m_dLoad[10] .. m_dLoad[14]
//   slope switch                               m_nLoadSel[2] (the back-fill load row)
//   slope values 1, 2                          m_dLoad[15], m_dLoad[16]
//   user earth pressure: points, depths (m),   m_nCountExtraLoad, m_arrExtraLoadPos,
//     pressures                                m_arrExtraLoadValue
//   user water pressure switch                 m_nLoadSel[3]
//   user water pressure depths Y1-Y3 (m)       m_dLoad[18], m_dLoad[19], m_dLoad[20]
//   user water pressures P1-P3                 m_dLoad[21], m_dLoad[22], m_dLoad[23]
//   water lowering switch, margin (m)          m_nWaterDown, m_dWaterDown
//   heaving excavation-length switch, length   m_nDepthRound, m_dDepthRound (mm)
//   boiling head loss behind the wall          m_nValue39
//   boiling water offset                       -  (0)
// clang-format on
class CElasticInputView
{
public:
  // A load model of the railway rows: c, b, q1, q2 in their stored order.
  struct CRailway
  {
    double c = 0, b = 0, q1 = 0, q2 = 0;
  };
  struct CBuildingLoad
  {
    double dFirst = 0, x1 = 0, q1 = 0, x2 = 0, q2 = 0;
  };

  explicit CElasticInputView(const CKsarSoilElasticAnalySis& input) : m_input(input) {}

  // 0 road surcharge, 1 railway model 1, 2 railway model 2; other stored values read as given.
  LONG GetLoadType() const;
  double GetRoadSurcharge() const;
  // nModel 1 or 2.
  CRailway GetRailway(int nModel) const;
  BOOL IsBuildingLoad() const;
  CBuildingLoad GetBuildingLoad() const;
  BOOL IsSlope() const;
  double GetSlope(int i) const; // i 0 or 1
  // Points of the user earth pressure: the smaller of the stored count and both list lengths.
  INT_PTR GetEarthPressureCount() const;
  double GetEarthPressureDepth(INT_PTR i) const;
  double GetEarthPressure(INT_PTR i) const;
  BOOL IsUserWaterPressure() const;
  double GetWaterPressureDepth(int i) const; // i 0..2
  double GetWaterPressure(int i) const;      // i 0..2
  BOOL IsWaterLowering() const;
  double GetWaterLoweringMargin() const;
  BOOL IsExcavationLength() const;
  double GetExcavationLength() const; // m
  BOOL IsHeadLoss() const;

private:
  const CKsarSoilElasticAnalySis& m_input;
};
