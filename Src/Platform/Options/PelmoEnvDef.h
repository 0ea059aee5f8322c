// CPelmoEnvDef: one drawing environment (the look a code selects: layer, colour, line types, weight,
// text and dimension styles, block scale factor) and the rules that keep an environment table sound.
#pragma once

#include "Model/SkedraLook.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CArchive;

struct CPelmoEnvDef
{
  CString strLayer;            // non-empty; no two names of a table where one ends with the other
  int nColour = 7;             // CAD colour index 1-255 of the layer
  int nLineType = 0;           // numbered canvas line type
  int nDashedLineType = 5;     // the line type of the dashed variant (sub-code 5)
  double dLineWeight = 0.25;   // paper mm
  CSkedraTextStyle text;       // height in paper mm
  CSkedraDimStyle dim;         // paper mm
  double dBlockScale = 1.0;    // factor on symbol-block inserts

  // The canvas look of the environment for code; dashed selects the dashed line type. The colour is
  // "by layer"; the text height is multiplied by textScale.
  CSkedraLook ToLook(int code, bool dashed, double textScale) const;
  // The layer definition the environment registers on a canvas.
  CSkedraLayerDef ToLayerDef() const;
  // True when every value is in range (colour 1-255, line types of the table, finite non-negative
  // weight, finite positive text height, width factor, terminator size and block scale, finite
  // non-negative gaps). The layer name is checked by the table rules.
  bool HasValidValues() const;

  // The stream of one entry (the option stream writes N of them).
  void Store(CArchive& ar) const;
  void Load(CArchive& ar);

  bool operator==(const CPelmoEnvDef&) const = default;
};

using CPelmoEnvTable = std::vector<CPelmoEnvDef>;

// Largest environment count a table may have.
inline constexpr LONG kPelmoMaxEnvCount = 1024;
// Count of the default table (codes 0-62).
inline constexpr LONG kPelmoDefaultEnvCount = 63;

// True when a and b conflict as layer names: equal, or one ends with the other (ASCII case folded).
bool EnvLayerNamesConflict(const CString& a, const CString& b);
// The index of the first entry other than index whose layer name conflicts with name, or -1.
int FindEnvLayerConflict(const CPelmoEnvTable& table, const CString& name, int index);
// True when every name is non-empty and no two conflict, and every entry has valid values.
bool IsValidEnvTable(const CPelmoEnvTable& table);
