// Default construction stages of a model: the catalogue texts, the steps floor by floor with
// their orders, the water and merged-wall records, and the kind conversion from section stands.
#include "Construction/ConstructionDefaults.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarDanmyunStand.h"

#include "String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

void AddFloor(CKsarAnaysisConstruction& m, double dTop, double dBottom, double dSlab, double dWall)
{
  CConstructionSlab* pSlab = m.AddSlab(-1);
  pSlab->m_dDepth = dBottom;
  pSlab->m_dThick = dSlab;
  CConstructionWall* pWall = m.AddWall(-1);
  pWall->m_dDepthTop = dTop;
  pWall->m_dDepthBottom = dBottom;
  pWall->m_dThick = dWall;
}

void AddStand(CKsarAnaysisConstruction& m, ConstructionStandKind kind, double dDepth, LONG nFromSection)
{
  CConstructionStand* p = m.AddStand(-1);
  p->m_nType = static_cast<LONG>(kind);
  p->m_dDepth = dDepth;
  p->m_nFromSection = nFromSection;
}

// One line per step: number, kind, then its orders as type/index/removal.
std::vector<std::string> Steps(const CKsarAnaysisConstruction& m)
{
  std::vector<std::string> out;
  for (LONG i = 0; i < m.GetStepSize(); ++i)
  {
    const CConstructionStep* p = m.GetStep(i);
    CString s;
    s.Format("%d k%d:", p->m_nStep, p->m_nStepType);
    for (LONG k = 0; k < p->GetOrderaSize(); ++k)
    {
      const CConstructionOrder* o = p->GetOrder(k);
      s.AppendFormat(" %d/%d%s", o->m_nType, o->m_nIndex, o->m_nRemove ? "r" : "i");
    }
    out.push_back(s.GetString());
  }
  return out;
}

TEST(ConstructionDefaults, KindConversionSwapsNailAndRockBolt)
{
  struct Case
  {
    const char* name;
    EDanmyunStandType from;
    LONG to;
  };
  const Case cases[] = {
      {"strut", EDanmyunStandType::Strut, 0},          {"tie cable", EDanmyunStandType::TieCable, 1},
      {"anchor", EDanmyunStandType::EarthAnchor, 2},   {"raker", EDanmyunStandType::Raker, 3},
      {"soil nail", EDanmyunStandType::SoilNail, 5},   {"rock bolt", EDanmyunStandType::RockBolt, 4},
      {"stiffener is no support", EDanmyunStandType::HStiffner, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetConstructionStandKind(static_cast<LONG>(c.from)), c.to);
  }
}

TEST(ConstructionDefaults, WithoutSupportsOnlyStructure)
{
  CKsarAnaysisConstruction m;
  AddFloor(m, 6.0, 8.0, 0.5, 0.4);
  AddFloor(m, 3.0, 6.0, 0.4, 0.4);
  MakeDefaultConstructionStepData(m);
  ASSERT_EQ(m.GetStepDataSize(), 4);
  EXPECT_EQ(m.GetStepData(0)->m_strName, "Slab 1 설치");
  EXPECT_EQ(m.GetStepData(1)->m_strName, "Slab 2 설치");
  EXPECT_EQ(m.GetStepData(2)->m_strName, "Wall 1 설치");
  EXPECT_EQ(m.GetStepData(3)->m_nType, 1);
  MakeDefaultConstructionSteps(m, 6);
  EXPECT_EQ(Steps(m), (std::vector<std::string>{"6 k0: 0/0i 1/0i", "7 k0: 1/1i 0/1i"}));
  EXPECT_EQ(m.GetStep(0)->GetOrder(0)->m_strName, "Slab 1 설치");
  EXPECT_EQ(m.GetStep(1)->GetOrder(0)->m_nNumber, 2);
}

TEST(ConstructionDefaults, SupportsRemovedAndInstalledPerFloor)
{
  CKsarAnaysisConstruction m;
  AddFloor(m, 6.0, 8.0, 0.5, 0.4);
  AddFloor(m, 3.0, 6.0, 0.4, 0.4);
  AddStand(m, ConstructionStandKind::Strut, 2.0, 1);
  AddStand(m, ConstructionStandKind::Strut, 6.0, 1);   // at the shared floor boundary
  AddStand(m, ConstructionStandKind::Anchor, 7.0, 0);  // added for the construction stages
  AddStand(m, ConstructionStandKind::Raker, 7.5, 0);
  MakeDefaultConstructionStepData(m);
  MakeDefaultConstructionSteps(m, 6);
  EXPECT_EQ(Steps(m), (std::vector<std::string>{
                          "6 k0: 0/0i",           // S1 with the slab
                          "7 k1: 2/1r",           // removal of the excavation strut in [6, 8]
                          "8 k0: 1/0i",           // S2 with the wall
                          "9 k2: 2/3i 2/2i",      // construction supports installed, last first
                          "10 k1: 2/1r",          // floor 1: the boundary strut again
                          "11 k1: 2/3r 2/2r",     // construction supports of floor 0, raker included
                          "12 k0: 1/1i 0/1i",
                      }));
  EXPECT_EQ(m.GetStep(2)->m_nFlag1, 0);
  EXPECT_EQ(m.GetStep(2)->m_nFlag2, 1);
  // The removal of the first strut takes its catalogue text and number.
  EXPECT_EQ(m.GetStep(1)->GetOrder(0)->m_strName, "Strut 2 해체");
  EXPECT_EQ(m.GetStep(1)->GetOrder(0)->m_nValue, 1);
  EXPECT_EQ(m.GetStep(3)->GetOrder(1)->m_strName, "Anchor 1 설치");

  // Structure steps keep their wall flag (S2 clears only the slab flag): three water records.
  MakeDefaultConstructionWater(m);
  ASSERT_EQ(m.GetWaterSize(), 3);
  EXPECT_EQ(m.GetWater(0)->m_nStep, 6);
  EXPECT_EQ(m.GetWater(1)->m_nStep, 8);
  EXPECT_EQ(m.GetWater(1)->m_dLevelBack, 6.0);
  EXPECT_EQ(m.GetWater(2)->m_nStep, 12);
  EXPECT_EQ(m.GetWater(2)->m_dLevelExcav, 3.0);
  EXPECT_EQ(m.m_nWaterRiseAuto, 0);
  EXPECT_EQ(m.m_nWaterPressure, 0);
  MakeDefaultConstructionHapWall(m);
  ASSERT_EQ(m.GetHapWallSize(), 3);
  EXPECT_EQ(m.GetHapWall(2)->m_nStep, 12);
  EXPECT_EQ(m.m_dElasticBackFill, 1000.0);
}

TEST(ConstructionDefaults, OnlyARakerOfThePreviousRangeIsNotRemoved)
{
  CKsarAnaysisConstruction m;
  AddFloor(m, 6.0, 8.0, 0.5, 0.4);
  AddFloor(m, 3.0, 6.0, 0.4, 0.4);
  AddStand(m, ConstructionStandKind::Raker, 7.5, 0);
  MakeDefaultConstructionSteps(m, 0);
  EXPECT_EQ(Steps(m), (std::vector<std::string>{"0 k0: 0/0i 1/0i", "1 k2: 2/0i", "2 k0: 1/1i 0/1i"}));
  // Without catalogue the texts count within the family.
  EXPECT_EQ(m.GetStep(1)->GetOrder(0)->m_strName, "Strut 1 설치");
}

TEST(ConstructionDefaults, SlabOnlyFloorHasNoSupportSteps)
{
  CKsarAnaysisConstruction m;
  AddFloor(m, 6.0, 8.0, 0.5, 0.0);
  AddStand(m, ConstructionStandKind::Strut, 7.0, 1);
  MakeDefaultConstructionSteps(m, 3);
  EXPECT_EQ(Steps(m), (std::vector<std::string>{"3 k0: 0/0i"}));
  EXPECT_EQ(m.GetStep(0)->m_dValue1, 6.0);
}

} // namespace
