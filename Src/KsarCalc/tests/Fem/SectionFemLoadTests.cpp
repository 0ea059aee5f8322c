// The loads of the first stage: the railway models by their own track width, the road surcharge
// and the building load, as (x, q) points of the LOAD card.
#include "Fem/SectionFemTestSupport.h"

#include "CalcTolerance.h"

#include "Model/TDM_Manager.h"
#include "Section/KsarSoilElasticAnalySis.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

using Points = std::vector<std::pair<double, double>>;

// The railway load polyline of model nModel (1 or 2) with c, b, q1, q2 (no slope: x0 = 0).
Points Railway(int nModel, double c, double b, double q1, double q2)
{
  if (nModel == 1)
  {
    if (b < 2.0)
      return {{0, q1 + q2}, {b, q1 + q2}, {b, q1}, {2 * b + c, q1}};
    return {{0, q1 + q2}, {2 * b + c, q1 + q2}};
  }
  if (b < 2.0)
    return {{0, q1 + q2}, {2 * b + c, q1 + q2}};
  if (b <= 4.0)
    return {{0, q1 + 1.1 * q2}, {2 * b + c, q1 + 1.1 * q2}};
  return {{0, q1}, {b - c, q1}, {b - c, q1 + q2}, {b + c, q1 + q2}, {b + c, q1}, {2 * b, q1}};
}

TEST(SectionFemLoads, RailwayModelsStepByTheirOwnTrackWidth)
{
  const double c = 0.8, q1 = 1.5, q2 = 3.5;
  for (int nModel : {1, 2})
  {
    for (double b : {1.5, 2.0, 4.0, 5.0})
    {
      CString trace;
      trace.Format("model %d, b = %.1f", nModel, b);
      SCOPED_TRACE(trace.GetString());
      CCalcSection fx;
      CSectionFemRun run(fx, 1);
      CKsarSoilElasticAnalySis& in = fx.Input();
      in.m_nLoadSel[0] = nModel;
      const int first = nModel == 1 ? 1 : 6;
      const int other = nModel == 1 ? 6 : 1;
      in.m_dLoad[first] = c;
      in.m_dLoad[first + 1] = b;
      in.m_dLoad[first + 2] = q1;
      in.m_dLoad[first + 3] = q2;
      // The other model's width on the other side of 2.0: reading it would change the shape.
      in.m_dLoad[other + 1] = b < 2.0 ? 5.0 : 1.5;
      ASSERT_TRUE(run.Fem().BuildInputModel(0));
      const CStepData_DAVOR& stage = *run.Model().m_arrStepDAVOR[0];
      ASSERT_TRUE(stage.IsFlag(DavorCard::Load1));
      EXPECT_FALSE(stage.IsFlag(DavorCard::Surcharge));
      // SI: the loads are kN/m², ten times the stored tonf/m².
      const Points expected = Railway(nModel, c, b, 10.0 * q1, 10.0 * q2);
      ASSERT_EQ(stage.m_arrLoadPos1.GetSize(), static_cast<INT_PTR>(expected.size()));
      for (std::size_t i = 0; i < expected.size(); ++i)
      {
        EXPECT_CALC_EQ(stage.m_arrLoadPos1[static_cast<INT_PTR>(i)], expected[i].first);
        EXPECT_CALC_EQ(stage.m_arrLoadValue1[static_cast<INT_PTR>(i)], expected[i].second);
      }
    }
  }
}

TEST(SectionFemLoads, RoadSurchargeWithABuildingLoad)
{
  CCalcSection fx;
  CSectionFemRun run(fx, 1);
  CKsarSoilElasticAnalySis& in = fx.Input();
  in.m_nLoadSel[0] = 0;
  in.m_nLoadSel[1] = 1;
  in.m_dLoad[0] = 1.2;
  const double building[] = {2.0, 1.5, 3.0, 10.5, 8.0}; // first value, x1, q1, x2, q2
  for (int i = 0; i < 5; ++i)
    in.m_dLoad[10 + i] = building[i];
  ASSERT_TRUE(run.Fem().BuildInputModel(0));
  const CStepData_DAVOR& stage = *run.Model().m_arrStepDAVOR[0];
  EXPECT_CALC_EQ(stage.m_dSurcharge1, 12.0);
  EXPECT_EQ(stage.m_dLoad1, 2.0) << "the building load's first value as stored";
  ASSERT_EQ(stage.m_arrLoadPos1.GetSize(), 2);
  EXPECT_EQ(stage.m_arrLoadPos1[0], 1.5);
  EXPECT_CALC_EQ(stage.m_arrLoadValue1[0], 30.0);
  EXPECT_EQ(stage.m_arrLoadPos1[1], 10.5);
  EXPECT_CALC_EQ(stage.m_arrLoadValue1[1], 80.0);
}

} // namespace
