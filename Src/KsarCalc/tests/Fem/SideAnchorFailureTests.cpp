// An anchor's failure-plane length on the analysed side: the failure zone of the input's layers
// behind the analysed wall, in the wall-top datum, met from the anchor's depth.
#include "Fem/SideMembers.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct CLayer
{
  double dDepth; // bottom below the ground at the side, m
  double dPhi;   // degrees
};

// A side whose wall top is 0.5 m above the ground.
CKsarAnalysisSoilInfo Side()
{
  CKsarAnalysisSoilInfo side;
  side.m_ptWallTop = CDPoint(0.0, 20500.0);
  side.m_dGroundLevel = 20000.0;
  return side;
}

// Its input: 7.0 m dug below the ground and 2.5 m embedded, so the wall runs 0.5 + 7.0 + 2.5 = 10 m
// from its top to its tip.
CKsarSoilElasticAnalySis Input(const std::vector<CLayer>& layers)
{
  CKsarSoilElasticAnalySis input;
  input.m_dDepthFinal = 7000.0;
  input.m_dEmbedLength = 2500.0;
  for (const CLayer& layer : layers)
  {
    input.m_arrSoilName.Add("사질토");
    input.m_arrLayerChange.Add("");
    for (CDoubleArray* p : {&input.m_arrN, &input.m_arrGammaT, &input.m_arrGammaSub, &input.m_arrCohesion,
                            &input.m_arrKs, &input.m_arrFriction})
      p->Add(0.0);
    input.m_arrDepth.Add(layer.dDepth);
    input.m_arrPhi.Add(layer.dPhi);
  }
  return input;
}

} // namespace

// By hand, in metres below the wall top (layer bottoms 0.5 deeper than below the ground):
// - one layer of φ 30° reaching below the tip: the zone rises from the tip (0, −10) at 60° to the
//   top, (5.7735, 0); the anchor from 2 m down at 30° meets it where −2 − x tan 30° = −10 + x tan 60°,
//   x = 8 / 2.3094 = 3.4641, length x / cos 30° = 4.000 m;
// - φ 30° to 4 m, φ 10° to 20 m: from the tip at 50° to (5.0346, −4), then at 60° to the top; the
//   anchor meets the first piece at x = 8 / (tan 50° + tan 30°) = 4.5221, length 5.222 m;
// - an anchor below the tip meets no piece: 0.
TEST(SideAnchorFailure, TheZoneOfTheSidesLayersFromTheAnchorsDepth)
{
  struct Case
  {
    const char* name;
    std::vector<CLayer> layers;
    double dDepth;
    double dLength; // mm
  };
  const Case cases[] = {
      {"one layer", {{19.5, 30.0}}, 2.0, 4000.0},
      {"two layers", {{3.5, 30.0}, {19.5, 10.0}}, 2.0, 5222.0},
      {"anchor below the tip", {{19.5, 30.0}}, 11.0, 0.0},
      {"no layers: the zone is the tip alone", {}, 2.0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(GetSideAnchorFailureLength(Side(), Input(c.layers), c.dDepth, 30.0), c.dLength);
  }
}
