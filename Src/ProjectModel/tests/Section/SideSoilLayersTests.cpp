// A side's soil layers against the ground model they were taken from: an edit of the ground that
// changes what the side would take marks the side's layers behind it; the side's own entries and a
// side outside every column group do not.
#include "Section/SideSoilLayers.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/TinyProject.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace
{

// A side at (2, 2) inside the fixture's triangle of columns, its ground at the columns' top (50 m),
// with the layers the ground gives it.
struct CGroundSide
{
  CGroundSide()
  {
    keys = AddGroundModel(project.Root());
    side.m_vPos = CVector(2.0, 2.0, 0.0);
    side.m_dGroundLevel = 50000.0; // mm
    bTaken = SetSoilLayersFromGround(*project.Site(0), side, input);
  }
  BOOL Behind() { return IsSoilLayerTableBehindGround(*project.Site(0), side, input); }
  // The first layer of every column of the group (the side takes the nearest column's).
  void EachFirstLayer(const std::function<void(CBoringData&)>& edit)
  {
    for (const CString& strKey : keys.strColSec)
      edit(*project.Root().GetGeoColSec(strKey)->GetBoringDataEx()->GetBoringByIndex(0));
  }
  // The stratum cell's shape again from its columns, as the boring page's Apply rebuilds it.
  void ReshapeCell()
  {
    CVectorArray shape;
    project.Root().GetGeoColSecGroup(keys.strGroup)->GetDefaultShapeArray(shape, keys.strStratumCell);
    project.Root().GetStratumCell(keys.strStratumCell)->SetVecArrShape(shape);
  }

  CTinyProject project{1};
  CGroundModelKeys keys;
  CKsarAnalysisSoilInfo side;
  CKsarSoilElasticAnalySis input;
  BOOL bTaken = FALSE;
};

TEST(SideSoilLayersBehindGround, AnEditOfWhatTheGroundGivesMarksTheLayersBehind)
{
  struct Case
  {
    const char* name;
    std::function<void(CGroundSide&)> edit;
  };
  const Case cases[] = {
      {"N of the boring's layer",
       [](CGroundSide& t) { t.EachFirstLayer([](CBoringData& l) { l.m_nNValue += 7; }); }},
      {"the soil of the boring's layer",
       [](CGroundSide& t) { t.EachFirstLayer([](CBoringData& l) { l.m_nSoilCode += 1; }); }},
      {"φ entered in the boring",
       [](CGroundSide& t) { t.EachFirstLayer([](CBoringData& l) { l.m_dFrictionAngle = 41.0; }); }},
      {"the layer's bottom moved down 1 m",
       [](CGroundSide& t)
       {
         t.EachFirstLayer([](CBoringData& l) { l.m_dDepth += 1.0; });
         t.ReshapeCell();
       }},
      {"a weathered-rock layer added under it",
       [](CGroundSide& t) { AddWeatheredRockCell(t.project.Root(), t.keys); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CGroundSide fresh;
    ASSERT_TRUE(fresh.bTaken);
    ASSERT_EQ(fresh.input.m_arrSoilName.GetSize(), 1);
    ASSERT_FALSE(fresh.Behind()) << "just taken";
    c.edit(fresh);
    EXPECT_TRUE(fresh.Behind());
    // Taken again (단면 설정), the layers are the ground's once more.
    ASSERT_TRUE(SetSoilLayersFromGround(*fresh.project.Site(0), fresh.side, fresh.input));
    EXPECT_FALSE(fresh.Behind());
  }
}

TEST(SideSoilLayersBehindGround, TheSidesOwnEntriesAndASideOutsideTheGroundAreNotBehind)
{
  CGroundSide t;
  ASSERT_TRUE(t.bTaken);
  CKsarSoilElasticAnalySis& input = t.input;
  // The unit weights, the cohesion and the moduli are entered on the excavation page.
  input.m_arrGammaT[0] += 0.3;
  input.m_arrGammaSub[0] += 0.3;
  input.m_arrCohesion[0] += 1.0;
  input.m_arrKs[0] += 500.0;
  input.m_arrFriction[0] += 1.0;
  EXPECT_FALSE(t.Behind());
  // No column group encloses the side: nothing to compare with.
  t.side.m_vPos = CVector(50.0, 50.0, 0.0);
  EXPECT_FALSE(t.Behind());
}

} // namespace
