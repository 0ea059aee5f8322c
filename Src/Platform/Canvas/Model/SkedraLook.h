// The look of canvas entities: the attributes a drawing environment selects (layer, colour, line
// type, weight, text and dimension styles), the layer definitions and the attribute snapshot every
// entity keeps of the look that was current when it was drawn.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>

// Colour codes: -1 by layer, 0 by block (outside a block the same as by layer), 1-255 the CAD
// colour index.
inline constexpr int kSkedraColourByLayer = -1;
inline constexpr int kSkedraColourByBlock = 0;
// Line type and weight -1: taken from the layer.
inline constexpr int kSkedraLineTypeByLayer = -1;
inline constexpr double kSkedraWeightByLayer = -1.0;

// How a dimension line ends.
enum class ESkedraTerminator : std::int32_t
{
  FilledArrow = 0,
  Tick = 1,
  Dot = 2,
  OpenArrow = 3,
};

struct CSkedraTextStyle
{
  CString strFontKey = "gothic"; // "gothic", "myeongjo" or "technical"
  double dHeight = 2.5;          // nominal paper height, mm
  double dWidthFactor = 1.0;

  bool operator==(const CSkedraTextStyle&) const = default;
};

// Sizes are paper mm; they are multiplied by the dimension scale of the canvas that draws.
struct CSkedraDimStyle
{
  ESkedraTerminator eTerminator = ESkedraTerminator::FilledArrow;
  double dTerminatorSize = 2.5;
  double dTextGap = 1.0;   // between a dimension line or a leader shelf and its text
  double dOvershoot = 2.0; // extension line beyond the dimension line
  double dRowPitch = 8.0;  // distance between dimension rows

  bool operator==(const CSkedraDimStyle&) const = default;
};

// The current look of a canvas. The option layer fills it from an environment; the canvas knows
// nothing else of environments.
struct CSkedraLook
{
  int nEnvCode = -1;
  CString strLayer = "0";
  int nColour = kSkedraColourByLayer;
  int nLineType = kSkedraLineTypeByLayer;    // index of the numbered line-type table
  double dLineWeight = kSkedraWeightByLayer; // paper mm
  CSkedraTextStyle text;
  CSkedraDimStyle dim;

  bool operator==(const CSkedraLook&) const = default;
};

// One entry of a canvas layer table.
struct CSkedraLayerDef
{
  CString strName;
  int nColour = 7;          // 1-255
  int nLineType = 0;        // numbered line type
  double dLineWeight = 0.0; // paper mm; 0 a hairline

  bool operator==(const CSkedraLayerDef&) const = default;
};

// The attributes every entity carries: a snapshot of the look when it was drawn, with the colour
// override applied, and the effective line-type scale (pattern units to drawing units).
struct CSkedraAttr
{
  int nEnvCode = -1;
  CString strLayer = "0";
  int nColour = kSkedraColourByLayer;
  int nLineType = kSkedraLineTypeByLayer;
  double dLineWeight = kSkedraWeightByLayer;
  double dLTScale = 10.0;

  bool operator==(const CSkedraAttr&) const = default;
};
