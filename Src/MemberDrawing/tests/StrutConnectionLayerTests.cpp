// The strut connection sheet's members on their own layers: no figure of the sheet leaves a line,
// circle or hatch on the main-line layer, and the prop-beam reinforcement puts its two members on the
// wale layer and its end plate, stiffeners and bolt heads on the plate layer.
#include "StrutConnectionFigureList.h"

#include "Entry/MemberLayers.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <utility>

using namespace ksar::test;

namespace
{

using SLayerKind = std::pair<LONG, ESkedraKind>;

// The figure's entities counted by environment and kind.
std::map<SLayerKind, int> EntitiesPerLayer(const CEntryFigure& figure)
{
  std::map<SLayerKind, int> counts;
  const CSkedra dom = DrawEntryFigure(StrutConnectionDrawStd(), figure);
  for (const CSkedraEntity& e : dom.GetEntities())
    ++counts[{e.attr.nEnvCode, e.GetKind()}];
  return counts;
}

int Count(const std::map<SLayerKind, int>& counts, LONG nEnv, ESkedraKind kind)
{
  const auto it = counts.find({nEnv, kind});
  return it == counts.end() ? 0 : it->second;
}

const CEntryFigure& Figure(const char* szName)
{
  for (const CEntryFigure& figure : StrutConnectionFigures())
    if (CString(figure.pszName) == szName)
      return figure;
  throw std::runtime_error(szName);
}

} // namespace

TEST(StrutConnectionLayers, NoFigureOfTheSheetKeepsAnEntityOnTheMainLineLayer)
{
  for (const CEntryFigure& figure : StrutConnectionFigures())
  {
    SCOPED_TRACE(figure.pszName);
    for (const auto& [key, n] : EntitiesPerLayer(figure))
      EXPECT_NE(key.first, 58) << "kind " << static_cast<int>(key.second) << ": " << n;
  }
}

// The corner detail of the plan (single and double strut alike): member V's four faces along y and
// member W's end face, two faces and two flange inner faces = 4 + 5 = 9 wale lines; the end plate's
// four sides and the web stiffeners (two faces in each member and the line closing V's) = 4 + 5 = 9
// plate lines. Section C: the plate's two edges and two web lines, and the four bolt heads each a circle
// with its hexagon of six lines = 4 + 4 x 6 = 28 plate lines and 4 plate circles.
TEST(StrutConnectionLayers, ThePropBeamReinforcementDrawsItsMembersOnTheWaleAndPlateLayers)
{
  using KsarDraw::kEnvPlate;
  using KsarDraw::kEnvWale;
  const struct
  {
    const char* szFigure;
    int nWaleLines, nPlateLines, nPlateCircles;
  } cases[] = {
      {"DrawSangsePropBeamReinforce_Plan", 9, 9, 0},
      {"DrawSangsePropBeamReinforce_Plan-double", 9, 9, 0},
      {"DrawSangsePropBeamSection", 0, 28, 4},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts = EntitiesPerLayer(Figure(c.szFigure));
    EXPECT_EQ(Count(counts, kEnvWale, ESkedraKind::Line), c.nWaleLines);
    EXPECT_EQ(Count(counts, kEnvPlate, ESkedraKind::Line), c.nPlateLines);
    EXPECT_EQ(Count(counts, kEnvPlate, ESkedraKind::Circle), c.nPlateCircles);
  }
}
