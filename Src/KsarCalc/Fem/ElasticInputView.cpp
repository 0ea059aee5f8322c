// The analysis input read by meaning (the table is in the header).
#include "Fem/ElasticInputView.h"

#include "Section/KsarSoilElasticAnalySis.h"
#include "Units/LengthUnits.h"

#include <algorithm>

// Translates the numbered slots of the stored input record into named quantities. Getters read
// through the reference taken at construction and cache nothing, so a later edit of the record
// shows in the next call, and the record must outlive the view. Switches and the values they
// govern are read separately: a value getter does not look at its switch, so the caller tests that
// first.
LONG CElasticInputView::GetLoadType() const
{
  return m_input.m_nLoadSel[0];
}

double CElasticInputView::GetRoadSurcharge() const
{
  return m_input.m_dLoad[0];
}

CElasticInputView::CRailway CElasticInputView::GetRailway(int nModel) const
{
  // Model 2 reads slots 6 to 9; any other number falls back to model 1, slots 1 to 4.
  const int first = nModel == 2 ? 6 : 1;
  return {m_input.m_dLoad[first], m_input.m_dLoad[first + 1], m_input.m_dLoad[first + 2],
          m_input.m_dLoad[first + 3]};
}

BOOL CElasticInputView::IsBuildingLoad() const
{
  return m_input.m_nLoadSel[1] != 0;
}

CElasticInputView::CBuildingLoad CElasticInputView::GetBuildingLoad() const
{
  const double* d = m_input.m_dLoad;
  return {d[10], d[11], d[12], d[13], d[14]};
}

BOOL CElasticInputView::IsSlope() const
{
  return m_input.m_nLoadSel[2] != 0;
}

double CElasticInputView::GetSlope(int i) const
{
  return m_input.m_dLoad[15 + (i == 1 ? 1 : 0)];
}

INT_PTR CElasticInputView::GetEarthPressureCount() const
{
  // A negative stored count becomes 0. A count of 5 with lists of 4 depths and 3 pressures gives
  // 3, so an index below the result is valid in both lists.
  const INT_PTR n = std::max<INT_PTR>(0, m_input.m_nCountExtraLoad);
  return std::min({n, m_input.m_arrExtraLoadPos.GetSize(), m_input.m_arrExtraLoadValue.GetSize()});
}

double CElasticInputView::GetEarthPressureDepth(INT_PTR i) const
{
  return m_input.m_arrExtraLoadPos[i];
}

double CElasticInputView::GetEarthPressure(INT_PTR i) const
{
  return m_input.m_arrExtraLoadValue[i];
}

BOOL CElasticInputView::IsUserWaterPressure() const
{
  return m_input.m_nLoadSel[3] != 0;
}

double CElasticInputView::GetWaterPressureDepth(int i) const
{
  // Clamping keeps the read inside slots 18 to 20: index 5 reads slot 20.
  return m_input.m_dLoad[18 + std::clamp(i, 0, 2)];
}

double CElasticInputView::GetWaterPressure(int i) const
{
  return m_input.m_dLoad[21 + std::clamp(i, 0, 2)];
}

BOOL CElasticInputView::IsWaterLowering() const
{
  return m_input.m_nWaterDown != 0;
}

double CElasticInputView::GetWaterLoweringMargin() const
{
  return m_input.m_dWaterDown;
}

BOOL CElasticInputView::IsExcavationLength() const
{
  return m_input.m_nDepthRound != 0;
}

double CElasticInputView::GetExcavationLength() const
{
  return m_input.m_dDepthRound * kMPerMm; // stored in mm
}

BOOL CElasticInputView::IsHeadLoss() const
{
  return m_input.m_nValue39 != 0;
}
