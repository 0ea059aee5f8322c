// Every record of the construction-stage model and of the analysis summary stored and loaded into a
// fresh object with each field away from its initial value: the reloaded record stores the same
// bytes and holds what was set.
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/DavorData.h"
#include "Construction/KsarAnaysisConstruction.h"

#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Sets record fields to known values, passes each record through ReloadedCopy and compares the
// result with the same literals. FillStand and ExpectStand are a pair shared by three tests, for a
// stand on its own, inside a step and inside the model, so a field added to one belongs in the
// other too. Lists get two entries and the checks look at the second, which is read correctly only
// if the first one consumed exactly its own bytes.
void FillStand(CConstructionStand& s)
{
  s.m_nType = 2;
  s.m_nIndexMember = 3;
  s.m_dDepth = 1.5;
  s.m_dArea = 0.01;
  s.m_dLength = 12.0;
  s.m_dSpacing = 1.8;
  s.m_dStressInit = 20.0;
  s.m_dLossRate = 5.0;
  s.m_dDisplacement = 2.5;
  s.m_dAngle = 30.0;
  s.m_nFromSection = 1;
  s.m_strType = "Anchor";
  // Korean text puts characters outside ASCII through the string storage.
  s.m_strKeySource = "어스앵커-1";
  s.m_nNumberSource = 4;
  s.m_nUse = 1;
}

// Compares doubles exactly on purpose: both sides come from the same literal, and a binary store
// and load must not change a bit, even for 0.01, which has no exact binary form.
void ExpectStand(const CConstructionStand& s)
{
  EXPECT_EQ(s.m_nType, 2);
  EXPECT_EQ(s.m_nIndexMember, 3);
  EXPECT_EQ(s.m_dDepth, 1.5);
  EXPECT_EQ(s.m_dArea, 0.01);
  EXPECT_EQ(s.m_dLength, 12.0);
  EXPECT_EQ(s.m_dSpacing, 1.8);
  EXPECT_EQ(s.m_dStressInit, 20.0);
  EXPECT_EQ(s.m_dLossRate, 5.0);
  EXPECT_EQ(s.m_dDisplacement, 2.5);
  EXPECT_EQ(s.m_dAngle, 30.0);
  EXPECT_EQ(s.m_nFromSection, 1);
  EXPECT_EQ(s.m_strType, "Anchor");
  EXPECT_EQ(s.m_strKeySource, "어스앵커-1");
  EXPECT_EQ(s.m_nNumberSource, 4);
  EXPECT_EQ(s.m_nUse, 1);
}

// Values within one record differ where the types allow it, so two fields exchanged between
// storing and loading would show up as a wrong number.
TEST(ConstructionRoundTrip, StructureSupportAndWaterRecords)
{
  CConstructionSlab slab;
  slab.m_dDepth = 1.0;
  slab.m_dThick = 0.4;
  slab.m_dLength = 20.0;
  slab.m_dDisplacement = 3.0;
  slab.m_dLevel = 45.0;
  const auto rs = ReloadedCopy(slab);
  EXPECT_EQ(rs->m_dDepth, 1.0);
  EXPECT_EQ(rs->m_dThick, 0.4);
  EXPECT_EQ(rs->m_dLength, 20.0);
  EXPECT_EQ(rs->m_dDisplacement, 3.0);
  EXPECT_EQ(rs->m_dLevel, 45.0);

  CConstructionWall wall;
  wall.m_dDepthTop = 1.0;
  wall.m_dDepthBottom = 9.0;
  wall.m_dThick = 0.6;
  wall.m_dMomentPlastic = 40.0;
  wall.m_dLevelTop = 49.0;
  wall.m_dLevelBottom = 41.0;
  const auto rw = ReloadedCopy(wall);
  EXPECT_EQ(rw->m_dDepthTop, 1.0);
  EXPECT_EQ(rw->m_dDepthBottom, 9.0);
  EXPECT_EQ(rw->m_dThick, 0.6);
  EXPECT_EQ(rw->m_dMomentPlastic, 40.0);
  EXPECT_EQ(rw->m_dLevelTop, 49.0);
  EXPECT_EQ(rw->m_dLevelBottom, 41.0);

  CConstructionStand stand;
  FillStand(stand);
  ExpectStand(*ReloadedCopy(stand));

  CConstructionWater water;
  water.m_nStep = 3;
  water.m_dLevelBack = 47.0;
  water.m_dLevelExcav = 42.0;
  water.m_dUnitWeight = 1.0;
  // The three depths and three pressures run from 1 to 6, so a shift by one place inside this
  // group is caught.
  water.m_dY1 = 1.0;
  water.m_dY2 = 2.0;
  water.m_dY3 = 3.0;
  water.m_dP1 = 4.0;
  water.m_dP2 = 5.0;
  water.m_dP3 = 6.0;
  const auto rwa = ReloadedCopy(water);
  EXPECT_EQ(rwa->m_nStep, 3);
  EXPECT_EQ(rwa->m_dLevelBack, 47.0);
  EXPECT_EQ(rwa->m_dLevelExcav, 42.0);
  EXPECT_EQ(rwa->m_dUnitWeight, 1.0);
  EXPECT_EQ(rwa->m_dY1, 1.0);
  EXPECT_EQ(rwa->m_dY2, 2.0);
  EXPECT_EQ(rwa->m_dY3, 3.0);
  EXPECT_EQ(rwa->m_dP1, 4.0);
  EXPECT_EQ(rwa->m_dP2, 5.0);
  EXPECT_EQ(rwa->m_dP3, 6.0);

  CConstructionHapWall hap;
  hap.m_nStep = 2;
  hap.m_nHap = 0;
  hap.m_dWidth = 0.3;
  hap.m_dElastic = 1500.0;
  const auto rh = ReloadedCopy(hap);
  EXPECT_EQ(rh->m_nStep, 2);
  EXPECT_EQ(rh->m_nHap, 0);
  EXPECT_EQ(rh->m_dWidth, 0.3);
  EXPECT_EQ(rh->m_dElastic, 1500.0);
}

// Covers the catalogue entry first, then a step that owns two nested lists, orders and stands.
TEST(ConstructionRoundTrip, StepsOrdersAndActions)
{
  CConstructionStepData data;
  data.m_strName = "Strut 1 해체";
  data.m_nType = 2;
  data.m_nIndex = 1;
  data.m_nRemove = 1;
  data.m_nOrdinal = 3;
  const auto rd = ReloadedCopy(data);
  EXPECT_EQ(rd->m_strName, "Strut 1 해체");
  EXPECT_EQ(rd->m_nType, 2);
  EXPECT_EQ(rd->m_nIndex, 1);
  EXPECT_EQ(rd->m_nRemove, 1);
  EXPECT_EQ(rd->m_nOrdinal, 3);

  CConstructionStep step;
  step.m_nStep = 4;
  step.m_nStructure = 1;
  step.m_dValue1 = 45.5;
  step.m_dValue2 = 44.5;
  step.m_nStepType = 1;
  step.m_nFlag1 = 0;
  step.m_nFlag2 = 0;
  // Passing -1 appends. Both orders are alike except for m_nNumber, which is 1 for the first and 2
  // for the second.
  for (int i = 0; i < 2; ++i)
  {
    CConstructionOrder* o = step.AddOrder(-1);
    o->m_nNumber = i + 1;
    o->m_nValue = 7;
    o->m_nType = 2;
    o->m_nIndex = 5;
    o->m_nRemove = 1;
    o->m_strName = "Anchor 1 해체";
    o->m_nIndexCopy = 5;
    FillStand(*step.AddStand(-1));
  }
  const auto r = ReloadedCopy(step);
  EXPECT_EQ(r->m_nStep, 4);
  EXPECT_EQ(r->m_nStructure, 1);
  EXPECT_EQ(r->m_dValue1, 45.5);
  EXPECT_EQ(r->m_dValue2, 44.5);
  EXPECT_EQ(r->m_nStepType, 1);
  EXPECT_EQ(r->m_nFlag1, 0);
  EXPECT_EQ(r->m_nFlag2, 0);
  ASSERT_EQ(r->GetOrderaSize(), 2);
  // The number 2 proves that this is the second order and not the first one read twice.
  const CConstructionOrder& o = *r->GetOrder(1);
  EXPECT_EQ(o.m_nNumber, 2);
  EXPECT_EQ(o.m_nValue, 7);
  EXPECT_EQ(o.m_nType, 2);
  EXPECT_EQ(o.m_nIndex, 5);
  EXPECT_EQ(o.m_nRemove, 1);
  EXPECT_EQ(o.m_strName, "Anchor 1 해체");
  EXPECT_EQ(o.m_nIndexCopy, 5);
  ASSERT_EQ(r->GetStandSize(), 2);
  // The stands are stored in the same step as the orders, so this also fails if the order list
  // leaves the stream at a wrong position.
  ExpectStand(*r->GetStand(1));
}

// Stores the model's switches together with its seven lists. The switches are set to a mix of 0
// and 1, so a load that skipped one would leave the initial value of a fresh model behind.
TEST(ConstructionRoundTrip, ModelSwitches)
{
  CKsarAnaysisConstruction m;
  m.m_nUse = 0;
  m.m_nPeckMethodExcav = 1;
  m.m_nPeckMethodDismantle = 1;
  m.m_nPeckExcav = 1;
  m.m_nPeckDismantle = 0;
  m.m_nWaterLevelRise = 0;
  m.m_nWaterPressure = 0;
  m.m_nWaterPerStep = 0;
  m.m_nWaterRiseAuto = 0;
  m.m_nGroundWater = 0;
  m.m_nHapWallMerged = 0;
  m.m_nHapWallNotMerged = 0;
  m.m_nHapWallWhole = 0;
  m.m_nFlag = 0;
  m.m_dWidthBackFill = 0.5;
  m.m_dElasticBackFill = 2000.0;
  // One distinctive field per entry is enough here, because the full field checks of these records
  // are in the tests above; the stand is filled completely since the helper is at hand.
  for (int i = 0; i < 2; ++i)
  {
    m.AddSlab(-1)->m_dThick = 0.4;
    m.AddWall(-1)->m_dThick = 0.5;
    FillStand(*m.AddStand(-1));
    m.AddStep(-1)->m_nStep = i + 1;
    m.AddWater(-1)->m_nStep = i + 1;
    m.AddHapWall(-1)->m_nStep = i + 1;
    m.AddStepData(-1)->m_strName = "Slab 1 설치";
  }
  const auto r = ReloadedCopy(m);
  EXPECT_EQ(r->m_nUse, 0);
  EXPECT_EQ(r->m_nPeckMethodExcav, 1);
  EXPECT_EQ(r->m_nPeckMethodDismantle, 1);
  EXPECT_EQ(r->m_nPeckExcav, 1);
  // The switch is stored, so it must not also appear in the list of fields declared as unstored;
  // the two statements would contradict each other.
  EXPECT_FALSE(IsUnstoredField("CKsarAnaysisConstruction", "m_nPeckExcav")) << "stored, not listed";
  EXPECT_EQ(r->m_nPeckDismantle, 0);
  EXPECT_EQ(r->m_nWaterLevelRise, 0);
  EXPECT_EQ(r->m_nWaterPressure, 0);
  EXPECT_EQ(r->m_nWaterPerStep, 0);
  EXPECT_EQ(r->m_nWaterRiseAuto, 0);
  EXPECT_EQ(r->m_nGroundWater, 0);
  EXPECT_EQ(r->m_nHapWallMerged, 0);
  EXPECT_EQ(r->m_nHapWallNotMerged, 0);
  EXPECT_EQ(r->m_nHapWallWhole, 0);
  EXPECT_EQ(r->m_nFlag, 0);
  EXPECT_EQ(r->m_dWidthBackFill, 0.5);
  EXPECT_EQ(r->m_dElasticBackFill, 2000.0);
  EXPECT_EQ(r->GetSlabSize(), 2);
  EXPECT_EQ(r->GetWallSize(), 2);
  ASSERT_EQ(r->GetStandSize(), 2);
  ExpectStand(*r->GetStand(1));
  ASSERT_EQ(r->GetStepSize(), 2);
  // Steps, water and back-fill records are numbered i + 1, so the entry at index 1 must carry 2.
  EXPECT_EQ(r->GetStep(1)->m_nStep, 2);
  ASSERT_EQ(r->GetWaterSize(), 2);
  EXPECT_EQ(r->GetWater(1)->m_nStep, 2);
  ASSERT_EQ(r->GetHapWallSize(), 2);
  EXPECT_EQ(r->GetHapWall(1)->m_nStep, 2);
  ASSERT_EQ(r->GetStepDataSize(), 2);
  EXPECT_EQ(r->GetStepData(1)->m_strName, "Slab 1 설치");
}

// Fills the summary's wall record, two struts and two anchors with values that tell slot and
// record apart.
TEST(ConstructionRoundTrip, AnalysisSummary)
{
  CDavorDataSummary s;
  // Slot i holds 1 + i, so no slot is zero and no two are equal.
  for (int i = 0; i < CDavorDataReWall::kValues; ++i)
    s.m_pReWall->m_dValue[i] = 1.0 + i;
  for (int k = 0; k < 2; ++k)
  {
    auto* pStrut = new CDavorDataStrut;
    auto* pAnchor = new CDavorDataAnchor;
    // The first strut counts up from 0 and the second from 10, which separates the two records as
    // long as a strut has at most ten values.
    for (int i = 0; i < CDavorDataStrut::kValues; ++i)
      pStrut->m_dValue[i] = 10.0 * k + i;
    for (int i = 0; i < CDavorDataAnchor::kValues; ++i)
      pAnchor->m_dValue[i] = 20.0 * k + i;
    // Struts are numbered 1 and 2, anchors 3 and 4, so an entry that landed in the wrong array is
    // recognised by its number.
    pStrut->m_nNumber = k + 1;
    pAnchor->m_nNumber = k + 3;
    // The arrays receive the raw pointers and the test does not delete them afterwards.
    s.m_arrStrut.Add(pStrut);
    s.m_arrAnchor.Add(pAnchor);
  }
  const auto r = ReloadedCopy(s);
  for (int i = 0; i < CDavorDataReWall::kValues; ++i)
    EXPECT_EQ(r->m_pReWall->m_dValue[i], 1.0 + i);
  ASSERT_EQ(r->m_arrStrut.GetSize(), 2);
  ASSERT_EQ(r->m_arrAnchor.GetSize(), 2);
  // The array's elements are not typed as struts, hence the cast; it relies on this array holding
  // nothing but CDavorDataStrut.
  const auto* pStrut = static_cast<const CDavorDataStrut*>(r->m_arrStrut[1]);
  const auto* pAnchor = static_cast<const CDavorDataAnchor*>(r->m_arrAnchor[1]);
  // The last slot is the one that a wrong value count would lose. With seven values it holds 10 +
  // 7 - 1 = 16.
  EXPECT_EQ(pStrut->m_dValue[CDavorDataStrut::kValues - 1], 10.0 + CDavorDataStrut::kValues - 1);
  EXPECT_EQ(pStrut->m_nNumber, 2);
  EXPECT_EQ(pAnchor->m_dValue[CDavorDataAnchor::kValues - 1], 20.0 + CDavorDataAnchor::kValues - 1);
  EXPECT_EQ(pAnchor->m_nNumber, 4);
}

} // namespace
