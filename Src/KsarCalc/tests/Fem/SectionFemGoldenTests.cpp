// Decks of the example design section against their reviewed references (CP949 bytes), one case
// per way the section is varied.
#include "Fem/SectionFemTestSupport.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/StageDepthDefaults.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Fixture/WallDeckFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace
{

// Prestress (tonf) and loss rate (%) of the struts, one entry per strut.
void SetStrutPrestress(CCalcSection& fx)
{
  CKsarSoilElasticAnalySis& in = fx.Input();
  in.m_arrSupportValue[0][1].RemoveAll();
  in.m_arrLossRate[0].RemoveAll();
  for (double d : {5.0, 6.0, 7.0, 8.0})
  {
    in.m_arrSupportValue[0][1].Add(d);
    in.m_arrLossRate[0].Add(d - 4.0);
  }
}

// A CIP wall from the top down to 6 m over the H-piles with timber lagging.
void AddCipUpperWall(CCalcSection& fx)
{
  CKsarRetainingWall& wall = *fx.Example().pWall;
  CStringArray keys;
  wall.GetSortedBitKeyArray(keys);
  CKsarRetainingWallBit& lagging = *wall.GetBit(keys[0]);
  CVectorArray upper;
  upper.Add(CVector(0, 0, 6));
  upper.Add(CVector(10, 0, 6));
  lagging.SetBoundaryUpper(upper);
  AddSampleSegment(wall, 3, 10.0, 6.0);
}

struct GoldenCase
{
  const char* name;
  const char* file;
  LONG nUnit;
  int nMode;
  std::function<void(CCalcSection&)> change;
};

TEST(SectionFemGolden, DecksOfTheExampleSection)
{
  const GoldenCase cases[] = {
      {"gravitational", "section_davor_gravitational.dat", 0, 0, [](CCalcSection&) {}},
      {"SI with strut prestress", "section_davor_si.dat", 1, 0, SetStrutPrestress},
      {"CIP upper wall over H-piles", "section_davor_cip_upper.dat", 0, 0, AddCipUpperWall},
      {"the four anchor kinds", "section_davor_anchors.dat", 0, 0, UseAnchorKinds},
      {"railway model 2 at b = 5.0", "section_davor_railway.dat", 0, 0,
       [](CCalcSection& fx)
       {
         fx.Input().m_nLoadSel[0] = 2;
         fx.Input().m_dLoad[7] = 5.0;
       }},
      {"water 2 m below the wall top, lowered 0.5 m below each excavation", "section_davor_lowering.dat", 0,
       0,
       [](CCalcSection& fx)
       {
         fx.SetWaterAt(8.0);
         fx.Input().m_nWaterDown = 1;
         fx.Input().m_dWaterDown = 0.5;
       }},
      {"water below the wall's tip", "section_davor_water_below_tip.dat", 0, 0,
       [](CCalcSection& fx) { fx.SetWaterAt(-1.0); }},
      // The stages taken again for the lower ground, as the page's defaults give them: the depths
      // below the ground are 1 m less, the deck's below the wall top the same.
      {"wall top 1 m above the ground", "section_davor_top_above_ground.dat", 0, 0,
       [](CCalcSection& fx)
       {
         fx.Side().m_dGroundLevel = 9000.0;
         SetDefaultStageDepths(fx.Site(), fx.Danmyun(), 0, fx.Side(), fx.Input());
       }},
      {"construction stages with a 20 m slab at 7 m", "section_davor_construction.dat", 0, 1,
       [](CCalcSection& fx)
       {
         CConstructionSlab& slab = *fx.Site().GetConstructionByEla(fx.SideIndex())->GetSlab(0);
         slab.m_dDepth = 7.0;
         slab.m_dLength = 20.0;
       }},
      {"EXCAV", "section_excav.dat", 0, 0,
       [](CCalcSection& fx) { fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE)->SetSolver(1); }},
  };
  for (const GoldenCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CCalcSection fx;
    CSectionFemRun run(fx, c.nUnit);
    c.change(fx);
    ExpectDeckGolden(MakeDeck(run, c.nMode), c.file);
  }
}

} // namespace
