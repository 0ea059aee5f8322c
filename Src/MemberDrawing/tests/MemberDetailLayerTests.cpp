// The rock-bolt, corner-brace connection, girder angle and bracket connection details draw their
// members on their own layers: nothing of them stays on the main-line layer, and each member's lines
// are counted on its layer from the figure's geometry.
#include "DeckDetailFigureList.h"
#include "DeckFigureList.h"
#include "NailBoltFigureList.h"
#include "SpliceFigureList.h"

#include "Entry/MemberLayers.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

using K = ESkedraKind;
using SLayerKind = std::pair<LONG, ESkedraKind>;
constexpr LONG kEnvMainLine = 58;

// The figure's entities counted by environment and kind.
std::map<SLayerKind, int> EntitiesPerLayer(CKsarDBDrawStd& std, const std::vector<CEntryFigure>& figures,
                                           const char* szName)
{
  for (const CEntryFigure& figure : figures)
    if (CString(figure.pszName) == szName)
    {
      std::map<SLayerKind, int> counts;
      const CSkedra dom = DrawEntryFigure(std, figure);
      for (const CSkedraEntity& e : dom.GetEntities())
        ++counts[{e.attr.nEnvCode, e.GetKind()}];
      return counts;
    }
  throw std::runtime_error(szName);
}

int Count(const std::map<SLayerKind, int>& counts, LONG nEnv, ESkedraKind kind)
{
  const auto it = counts.find({nEnv, kind});
  return it == counts.end() ? 0 : it->second;
}

// The figure keeps nothing on the main line, the front view's hidden marks (texts of height 0) included.
void ExpectNothingOnTheMainLine(const std::map<SLayerKind, int>& counts)
{
  for (const auto& [key, n] : counts)
    if (key.first == kEnvMainLine)
      ADD_FAILURE() << "kind " << static_cast<int>(key.second) << ": " << n << " on the main line";
}

// A deck section figure's entities counted by environment and kind.
std::map<SLayerKind, int> SectionFigureEntitiesPerLayer(const char* szName)
{
  for (const CEntryFigure& figure : DeckSectionFigures())
    if (CString(figure.pszName) == szName)
    {
      std::map<SLayerKind, int> counts;
      const CSkedra dom = DrawDeckSectionFigure(DeckSectionDrawStd(), figure);
      for (const CSkedraEntity& e : dom.GetEntities())
        ++counts[{e.attr.nEnvCode, e.GetKind()}];
      return counts;
    }
  throw std::runtime_error(szName);
}

} // namespace

// The rock bolt on the H-300x300x10x15 wall pile, bolt φ25, plate 300 x 700: front, section, plan.
// Front: the pile's two flange edges; the plate's four sides; each of the two nuts a circle and a
// hexagon of six lines = 12 bar lines, 2 circles. Section: the pile's faces and flange inner lines
// (2 + 2), the plate's four sides and its hatch; the bar's thread of 50 pitches, a start line and half
// circle and two lines and two half circles a pitch = 1 + 2 x 50 = 101 lines and 101 arcs. Plan: the
// pile's H outline as one path from the top face's middle (13 lines, the top face in two halves, and
// 4 fillet arcs), the plate's four sides; two bars of 30 pitches, 2 x (1 + 2 x 30) = 122 lines and
// 122 arcs, and the two nuts' rectangles, 2 x 4 lines: 130 bar lines.
TEST(MemberDetailLayers, TheRockBoltDrawsPileBearingPlateAndBarsOnTheirLayers)
{
  const struct
  {
    const char* szFigure;
    int nPileLines, nPileArcs, nPlateLines, nPlateHatches, nBarLines, nBarArcs, nBarCircles;
  } cases[] = {
      {"DrawSangseRockBolt-front", 2, 0, 4, 0, 12, 0, 2},
      {"DrawSangseRockBolt-section", 4, 0, 4, 1, 101, 101, 0},
      {"DrawSangseRockBolt-plan", 13, 4, 4, 0, 130, 122, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts =
        EntitiesPerLayer(NailBoltDrawStd(), NailBoltFigures(), c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, kEnvWallHPile, K::Line), c.nPileLines);
    EXPECT_EQ(Count(counts, kEnvWallHPile, K::Arc), c.nPileArcs);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Line), c.nPlateLines);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Hatch), c.nPlateHatches);
    EXPECT_EQ(Count(counts, kEnvRockBolt, K::Line), c.nBarLines);
    EXPECT_EQ(Count(counts, kEnvRockBolt, K::Arc), c.nBarArcs);
    EXPECT_EQ(Count(counts, kEnvRockBolt, K::Circle), c.nBarCircles);
  }
}

// The corner-brace connection of the first corner-brace type (wale H-300x300x10x15, stiffener 12).
// Front: the wale's four long lines (faces and flange inner faces); on the plate layer the brace's
// end plate on the wale face and its plate on the far edge, four sides each, and the strut stub's end
// plate's far face and two ends = 8 + 3 = 11 lines (the stub's sides join the brace's plan on the strut
// layer, not counted here); the hidden marks of the brace's corners "a" and "b" on the strut layer,
// that of the wale's stiffener "Plate" on the plate layer. The bolt plan, the section and the side view clear
// the brace's plan first. Bolt plan: the wale flange's two edges; the brace foot's two ends; the stiffeners'
// faces, 2 per beam's centre line on the foot (one beam, or two for the double strut). Section at the foot:
// the brace's H section of one beam (or two side by side): outline 4, flange inner and web lines 4 x 1 (4 x
// 2) pieces between outer sides and webs, web faces 2 x 2 (4 x 2) = 16 (24) strut lines. Side view: the
// wale's four faces; on the strut layer the section's two flange inner lines and its two hatches, the
// brace's 2 x 3 flange lines and hatch, the four web stubs beside the plates and the strut stub's
// 2 x 3 flange lines = 2 + 6 + 4 + 6 = 18 lines and 3 hatches, with the section's H outline (13 lines,
// 4 fillet arcs) = 31 lines; on the plate layer the end plate's three sides and the two plates' four
// sides each = 3 + 8 = 11.
TEST(MemberDetailLayers, TheCornerBraceConnectionDrawsWaleStrutAndPlatesOnTheirLayers)
{
  const struct
  {
    const char* szFigure;
    int nWaleLines, nStrutLines, nStrutHatches, nPlateLines; // strut lines -1: not counted
    int nStrutTexts, nPlateTexts;
  } cases[] = {
      {"DrawSangseHwataConnect-front", 4, -1, 0, 11, 2, 1},
      {"DrawSangseHwataConnect-front-double", 4, -1, 0, 11, 2, 1},
      {"DrawSangseHwataConnect-bolt-plan", 2, 2, 0, 2, 0, 0},
      {"DrawSangseHwataConnect-bolt-plan-double", 2, 2, 0, 4, 0, 0},
      {"DrawSangseHwataConnect-section", 0, 16, 0, 0, 0, 0},
      {"DrawSangseHwataConnect-section-double", 0, 24, 0, 0, 0, 0},
      {"DrawSangseHwataConnect-side", 4, 31, 3, 11, 0, 0},
      {"DrawSangseHwataConnect-side-double", 4, 31, 3, 11, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts = EntitiesPerLayer(SpliceDrawStd(), SpliceFigures(), c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, kEnvWale, K::Line), c.nWaleLines);
    if (c.nStrutLines >= 0)
    {
      EXPECT_EQ(Count(counts, kEnvStrut, K::Line), c.nStrutLines);
    }
    EXPECT_EQ(Count(counts, kEnvStrut, K::Hatch), c.nStrutHatches);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Line), c.nPlateLines);
    EXPECT_EQ(Count(counts, kEnvStrut, K::Text), c.nStrutTexts);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Text), c.nPlateTexts);
  }
}

// The deck's main girder H-588x300x12x20 with its two retaining angles L-75x75x9: the girder's H outline as
// one path from the top face's middle (13 lines, 4 fillet arcs) and each angle's web face, leg end, two ends
// and leg thickness line (2 x 5 = 10) on the girder's layer. The strut piece of the bracket connection: its
// two flange edges on the strut layer (the double strut's second piece two more, the middle edge drawn for
// each piece), its webs hidden.
TEST(MemberDetailLayers, TheGirderAnglesAndTheBracketsStrutPieceAreOnTheirMembersLayers)
{
  const struct
  {
    const char* szFigure;
    LONG nEnv;
    int nLines, nArcs;
  } cases[] = {
      {"DrawSangseJuhyeungAngle-catalogue", kEnvGirder, 23, 4},
      {"DrawSangseJuhyeungAngle-deck", kEnvGirder, 23, 4},
      {"DrawSangseBracketConnect-single", kEnvStrut, 2, 0},
      {"DrawSangseBracketConnect-double", kEnvStrut, 4, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts =
        EntitiesPerLayer(DeckDetailDrawStd(), DeckDetailFigures(), c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, c.nEnv, K::Line), c.nLines);
    EXPECT_EQ(Count(counts, c.nEnv, K::Arc), c.nArcs);
  }
}

// The girder cross-bracing (deck plate 1990 x 750 x 200, angles L-75x75x9, the variant L-75x75x12): the
// deck plate's four sides and its two cut neighbours' two edges each (4 + 2 + 2 = 8) on the deck plate
// layer; the two angles' four sides each (8) on the girder bracing's layer; on the plate layer the
// filler plate's four sides, its bolt (a circle and a hexagon of six lines), the web stiffeners and the
// four mirrored gusset quarters with their hatches. Variant 0: two stiffeners of four sides and a
// hatch, quarters of six lines and five hatches: 4 + 6 + 8 + 4 x 6 = 42 lines, 2 + 4 x 5 = 22 hatches.
// Variant 1: the stiffener is a mirrored quarter too (4 x 4 lines, 4 hatches) and each gusset quarter
// has two lines more, at the stiffener's end: 4 + 6 + 16 + 4 x 8 = 58 lines, 4 + 4 x 5 = 24 hatches.
TEST(MemberDetailLayers, TheGirderBracingDrawsDeckPlateAnglesAndPlatesOnTheirLayers)
{
  const struct
  {
    const char* szFigure;
    int nPlateLines, nPlateHatches;
  } cases[] = {
      {"DrawSangseJuhyungBracing-catalogue", 42, 22},
      {"DrawSangseJuhyungBracing-deck", 42, 22},
      {"DrawSangseJuhyungBracing-catalogue-variant", 58, 24},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts =
        EntitiesPerLayer(DeckDetailDrawStd(), DeckDetailFigures(), c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, kEnvDeckPlate, K::Line), 8);
    EXPECT_EQ(Count(counts, kEnvGirderBracing, K::Line), 8);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Line), c.nPlateLines);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Hatch), c.nPlateHatches);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Circle), 1);
  }
}

// The bearing beam details, inner side (two bearing beams on the pile's two faces) and outer side
// (one, the far girder on a supporting angle). Side view: each bearing beam's H outline (13 lines, 4
// arcs) with its two hatched flange pockets (4 lines and a hatch each) on the bearing beam's layer, its
// piece bracket's 12 lines on the bracket layer; the pile's two faces on the middle pile's layer; the
// girder's two faces and its retaining angle's two leg lines on the girder's layer, the girder's
// stiffener (2) on the plate layer, the deck plate's top and joint (2) on the deck plate layer. Front
// view: two girders, each its H outline and two hatched pockets: 2 x (13 + 8) = 42 lines, 8 arcs, 4
// hatches; two piles of 2 + 3 lines; the bearing beam's two faces and its webs, 2 at each pile of the
// inner side, 2 at the first of the outer side; the outer side's supporting angle's edge and two bolt
// fronts (a circle and six lines each) on the girder bracing's layer.
TEST(MemberDetailLayers, TheBearingBeamDetailsDrawEachMemberOnItsLayer)
{
  const struct
  {
    const char* szFigure;
    int nBeamLines, nBeamArcs, nBeamHatches, nBracketLines, nPileLines, nGirderLines, nGirderArcs,
        nGirderHatches, nPlateLines, nDeckLines, nBracingLines, nBracingCircles;
  } cases[] = {
      {"DrawSangseBearingBeamSide-deck-inner", 42, 8, 4, 24, 2, 4, 0, 0, 2, 2, 0, 0},
      {"DrawSangseBearingBeamSide-deck-outer", 21, 4, 2, 12, 2, 4, 0, 0, 2, 2, 0, 0},
      {"DrawSangseBearingBeamFront-deck-inner", 6, 0, 0, 0, 10, 42, 8, 4, 0, 0, 0, 0},
      {"DrawSangseBearingBeamFront-deck-outer", 4, 0, 0, 0, 10, 42, 8, 4, 0, 0, 13, 2},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts =
        EntitiesPerLayer(DeckDetailDrawStd(), DeckDetailFigures(), c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, kEnvBearingBeam, K::Line), c.nBeamLines);
    EXPECT_EQ(Count(counts, kEnvBearingBeam, K::Arc), c.nBeamArcs);
    EXPECT_EQ(Count(counts, kEnvBearingBeam, K::Hatch), c.nBeamHatches);
    EXPECT_EQ(Count(counts, kEnvBracket, K::Line), c.nBracketLines);
    EXPECT_EQ(Count(counts, kEnvMiddlePile, K::Line), c.nPileLines);
    EXPECT_EQ(Count(counts, kEnvGirder, K::Line), c.nGirderLines);
    EXPECT_EQ(Count(counts, kEnvGirder, K::Arc), c.nGirderArcs);
    EXPECT_EQ(Count(counts, kEnvGirder, K::Hatch), c.nGirderHatches);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Line), c.nPlateLines);
    EXPECT_EQ(Count(counts, kEnvDeckPlate, K::Line), c.nDeckLines);
    EXPECT_EQ(Count(counts, kEnvGirderBracing, K::Line), c.nBracingLines);
    EXPECT_EQ(Count(counts, kEnvGirderBracing, K::Circle), c.nBracingCircles);
  }
}

// The piece bracket detail on the bracket layer: front view, the top plate's rectangle (one polyline)
// and the piece's two sides and bottom (3 lines); side view, the piece's chamfered top (3), sides (2),
// bottom, plate underside, the two flange faces and the rib's three sides (12 lines) and the top plate's
// plan, its rectangle and the two chamfer lines (1 polyline, 2 lines): 14 lines, 1 polyline.
TEST(MemberDetailLayers, ThePieceBracketDetailIsOnTheBracketLayer)
{
  const struct
  {
    const char* szFigure;
    int nLines, nPolylines;
  } cases[] = {
      {"DrawSangsePieceBracket-page-front", 3, 1},
      {"DrawSangsePieceBracket-sheet-front", 3, 1},
      {"DrawSangsePieceBracket-page-side", 14, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts =
        EntitiesPerLayer(DeckDetailDrawStd(), DeckDetailFigures(), c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, kEnvBracket, K::Line), c.nLines);
    EXPECT_EQ(Count(counts, kEnvBracket, K::Polyline), c.nPolylines);
  }
}

// The catalogue piece bracket 380 x 400 of the deck section figures: the top plate's two ends and two faces
// and the piece's two sides, its top and bottom (4 + 4 = 8 lines) on the bracket layer.
TEST(MemberDetailLayers, TheCataloguePieceBracketIsOnTheBracketLayer)
{
  const std::map<SLayerKind, int> counts = SectionFigureEntitiesPerLayer("DrawPieceBracket-380x400");
  ExpectNothingOnTheMainLine(counts);
  EXPECT_EQ(Count(counts, kEnvBracket, K::Line), 8);
}

// The U-bolts' seat angles are connection fittings, on the plate layer. Each angle seen end-on is its
// four edges and its leg line (5 lines): the section through the stiffener's U-bolts has the two seat
// angles (10 lines), the framed type a cross angle below and one above as well (20 lines). The U-bolt
// detail's section views draw their angle as a rectangle, on the same layer.
TEST(MemberDetailLayers, TheUBoltsSeatAnglesAreOnThePlateLayer)
{
  const struct
  {
    const char* szFigure;
    int nLines;
  } cases[] = {
      {"DrawDanmyunVStiff_UBolt-type-0", 10},
      {"DrawDanmyunVStiff_UBolt-type-1", 20},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szFigure);
    const std::map<SLayerKind, int> counts = SectionFigureEntitiesPerLayer(c.szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_EQ(Count(counts, kEnvPlate, K::Line), c.nLines);
  }
  for (const char* szFigure : {"DrawSangseUBolt-section", "DrawSangseUBolt-small-section"})
  {
    SCOPED_TRACE(szFigure);
    const std::map<SLayerKind, int> counts =
        EntitiesPerLayer(DeckDetailDrawStd(), DeckDetailFigures(), szFigure);
    ExpectNothingOnTheMainLine(counts);
    EXPECT_GE(Count(counts, kEnvPlate, K::Line), 4);
  }
}
