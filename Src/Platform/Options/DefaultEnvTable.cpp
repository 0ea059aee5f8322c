// The default drawing environments: what each code draws decides its layer name, colour, line type,
// weight and text style.
#include "DefaultEnvTable.h"

namespace
{

// Line types of the canvas's numbered table.
constexpr int kContinuous = 0;
constexpr int kCentre = 3;
constexpr int kPhantom = 4;
constexpr int kHidden = 5;

struct EnvSeed
{
  const char* pszName; // after "KS-NN-"; never contains "KS-" so no name ends with another
  int nColour;
  int nLineType;
  double dWeight;
  double dTextHeight;
  double dWidthFactor;
};

// clang-format off
constexpr EnvSeed kSeeds[kPelmoDefaultEnvCount] = {
  {"GROUND",         3, kContinuous, 0.25, 2.5, 1.0 },  // 0 ground lines
  {"SHEET-TITLE",    7, kContinuous, 0.35, 7.0, 1.0 },  // 1 sheet title
  {"TITLE-BUBBLE",   2, kContinuous, 0.25, 5.0, 1.0 },  // 2 title bubble, scale text, cover texts
  {"DETAIL-LABEL",   2, kContinuous, 0.25, 3.5, 1.0 },  // 3 detail and note labels
  {"MEMBER",         4, kContinuous, 0.35, 2.5, 1.0 },  // 4 member outlines
  {"BEHIND",         8, kHidden,     0.18, 2.5, 1.0 },  // 5 lines behind a surface
  {"WALL-DEVELOP",  30, kContinuous, 0.25, 2.5, 1.0 },  // 6 developed walls
  {"STRATUM",       32, kContinuous, 0.18, 2.5, 1.0 },  // 7 strata
  {"ROCK-LINE",     34, kContinuous, 0.25, 2.5, 1.0 },  // 8 rock lines
  {"DRAIN",        140, kContinuous, 0.18, 2.5, 1.0 },  // 9 drains
  {"SIDE-PILE",      6, kContinuous, 0.25, 2.5, 1.0 },  // 10 side piles, plates, bolts, bars, section marks
  {"WATER",        150, kContinuous, 0.18, 2.5, 1.0 },  // 11 water
  {"CUT-OFF",        1, kPhantom,    0.18, 2.5, 1.0 },  // 12 cut-off line
  {"INSTRUMENT",   200, kContinuous, 0.25, 2.5, 1.0 },  // 13 instruments
  {"BRACKET",       42, kContinuous, 0.25, 2.5, 1.0 },  // 14 brackets
  {"UTILITY",      210, kContinuous, 0.25, 2.5, 1.0 },  // 15 utilities
  {"WALL-HPILE",    11, kContinuous, 0.30, 2.5, 1.0 },  // 16-22 the wall kinds
  {"WALL-TIMBER",   12, kContinuous, 0.30, 2.5, 1.0 },
  {"WALL-CONCRETE", 13, kContinuous, 0.30, 2.5, 1.0 },
  {"WALL-CIP",      14, kContinuous, 0.30, 2.5, 1.0 },
  {"WALL-SHEET",    15, kContinuous, 0.30, 2.5, 1.0 },
  {"WALL-SCW",      16, kContinuous, 0.30, 2.5, 1.0 },
  {"WALL-SLURRY",   17, kContinuous, 0.30, 2.5, 1.0 },
  {"GROUTING",      51, kContinuous, 0.18, 2.5, 1.0 },  // 23 grouting
  {"GROUND-SURFACE",52, kContinuous, 0.25, 2.5, 1.0 },  // 24 ground surface
  {"PLATE",         61, kContinuous, 0.25, 2.5, 1.0 },  // 25 plates
  {"LINING-BOARD",  62, kContinuous, 0.25, 2.5, 1.0 },  // 26 lining boards
  {"DECK-AREA",     63, kContinuous, 0.25, 2.5, 1.0 },  // 27 user deck areas
  {"GIRDER",        71, kContinuous, 0.30, 2.5, 1.0 },  // 28 girders
  {"GIRDER-BRACING",72, kContinuous, 0.25, 2.5, 1.0 },  // 29 girder bracing
  {"BEARING-BEAM",  73, kContinuous, 0.30, 2.5, 1.0 },  // 30 bearing beams
  {"MIDDLE-PILE",   81, kContinuous, 0.30, 2.5, 1.0 },  // 31 middle piles
  {"BURIED",        82, kContinuous, 0.25, 2.5, 1.0 },  // 32 buried utilities
  {"MEMBER-AUX",    83, kContinuous, 0.25, 2.5, 1.0 },  // 33
  {"LOWER-BRACING", 91, kContinuous, 0.25, 2.5, 1.0 },  // 34 lower bracing and stiffeners
  {"WALE",          92, kContinuous, 0.30, 2.5, 1.0 },  // 35 wales
  {"CENTER",         1, kCentre,     0.13, 2.5, 1.0 },  // 36 centre lines and marks
  {"STRUT",        101, kContinuous, 0.30, 2.5, 1.0 },  // 37 strut bodies
  {"ANCHOR",       102, kContinuous, 0.25, 2.5, 1.0 },  // 38 anchors
  {"NOTE-TABLE",   103, kContinuous, 0.18, 2.5, 1.0 },  // 39 note tables
  {"DIMENSION",      3, kContinuous, 0.18, 2.5, 1.0 },  // 40 dimensions, leaders and labels
  {"ROCK-BOLT",    111, kContinuous, 0.25, 2.5, 1.0 },  // 41 rock bolt
  {"TIE-CABLE",    112, kContinuous, 0.25, 2.5, 1.0 },  // 42 tie cable
  {"NOTE",           7, kContinuous, 0.25, 3.0, 1.0 },  // 43 free texts and notes
  {"SOIL-NAIL",    113, kContinuous, 0.25, 2.5, 1.0 },  // 44 soil nail
  {"BORDER",         7, kContinuous, 0.50, 2.5, 1.0 },  // 45 page canvas and border
  {"RAKER",        121, kContinuous, 0.25, 2.5, 1.0 },  // 46 rakers
  {"STIFFENER-H",  122, kContinuous, 0.25, 2.5, 1.0 },  // 47 stiffeners
  {"STIFFENER-V",  123, kContinuous, 0.25, 2.5, 1.0 },  // 48
  {"JACK-BOX",     131, kContinuous, 0.25, 2.5, 1.0 },  // 49 jack box
  {"BOLT-CENTER",    1, kCentre,     0.13, 2.5, 1.0 },  // 50 bolt centre lines
  {"GROUND-AUX",   132, kContinuous, 0.18, 2.5, 1.0 },  // 51
  {"DRILL-TABLE",    7, kContinuous, 0.18, 2.5, 1.0 },  // 52 drilling-table cells
  {"TABLE-FRAME",    4, kContinuous, 0.35, 2.5, 1.0 },  // 53 table outlines
  {"TABLE-AUX",      8, kContinuous, 0.18, 2.5, 1.0 },  // 54
  {"TABLE-TEXT",     7, kContinuous, 0.25, 3.0, 0.85},  // 55 table texts and titles
  {"BREAK-MARK",     8, kContinuous, 0.18, 2.5, 1.0 },  // 56 break marks
  {"PLATE-VIEW",   141, kContinuous, 0.25, 2.5, 1.0 },  // 57 plates in view
  {"MAIN-LINE",      4, kContinuous, 0.35, 2.5, 1.0 },  // 58 main lines
  {"HIDDEN",         8, kHidden,     0.18, 2.5, 1.0 },  // 59 hidden lines
  {"PIPE-SHADE",     9, kContinuous, 0.13, 2.5, 1.0 },  // 60 pipe shading
  {"BROKEN-INNER",   8, kPhantom,    0.18, 2.5, 1.0 },  // 61 inner lines of a broken-out view
  {"DIMENSION-OUT",  5, kContinuous, 0.18, 2.5, 1.0 },  // 62 separated environment-40 objects
};
// clang-format on

CPelmoEnvTable BuildDefaultTable()
{
  CPelmoEnvTable table;
  table.reserve(kPelmoDefaultEnvCount);
  for (int code = 0; code < kPelmoDefaultEnvCount; ++code)
  {
    const EnvSeed& seed = kSeeds[code];
    CPelmoEnvDef def;
    def.strLayer.Format("KS-%02d-%s", code, seed.pszName);
    def.nColour = seed.nColour;
    def.nLineType = seed.nLineType;
    def.nDashedLineType = kHidden;
    def.dLineWeight = seed.dWeight;
    def.text.dHeight = seed.dTextHeight;
    def.text.dWidthFactor = seed.dWidthFactor;
    def.dBlockScale = 1.0;
    table.push_back(def);
  }
  return table;
}

} // namespace

const CPelmoEnvTable& GetDefaultEnvTable()
{
  static const CPelmoEnvTable table = BuildDefaultTable();
  return table;
}

CString GetDefaultEnvLayerName(int code)
{
  if (code >= 0 && code < kPelmoDefaultEnvCount)
    return GetDefaultEnvTable()[static_cast<std::size_t>(code)].strLayer;
  CString name;
  name.Format("KS-%02d-ENV", code);
  return name;
}
