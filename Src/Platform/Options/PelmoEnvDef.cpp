// CPelmoEnvDef: the look of one environment, its value checks and its stream, and the layer-name rules
// of a table.
#include "PelmoEnvDef.h"

#include "Archive.h"
#include "Model/LineTypes.h"

#include <cmath>

// An environment entry is turned into the look of an object and the definition of its layer, which
// share the layer name, so the look's "by layer" colour resolves to the one in the definition.
// Store and Load stream the entry. Load does not reject bad values, so IsValidEnvTable is what
// tells whether a loaded table is sound, joining the value checks of each entry with the name rule
// between entries.
CSkedraLook CPelmoEnvDef::ToLook(int code, bool dashed, double textScale) const
{
  CSkedraLook look;
  look.nEnvCode = code;
  look.strLayer = strLayer;
  look.nColour = kSkedraColourByLayer;
  look.nLineType = dashed ? nDashedLineType : nLineType;
  look.dLineWeight = dLineWeight;
  look.text = text;
  // This follows the copy of the whole text style, which would otherwise undo the scaling: 2.5 at
  // a scale of 100 becomes 250.
  look.text.dHeight = text.dHeight * textScale;
  look.dim = dim;
  return look;
}

CSkedraLayerDef CPelmoEnvDef::ToLayerDef() const
{
  CSkedraLayerDef layer;
  layer.strName = strLayer;
  layer.nColour = nColour;
  layer.nLineType = nLineType;
  layer.dLineWeight = dLineWeight;
  return layer;
}

namespace
{

bool IsPositive(double v)
{
  // Infinity is greater than zero, so the comparison alone would let it through.
  return std::isfinite(v) && v > 0.0;
}

bool IsNonNegative(double v)
{
  return std::isfinite(v) && v >= 0.0;
}

bool IsLineType(int n)
{
  return n >= 0 && n < kSkedraLineTypeCount;
}

} // namespace

bool CPelmoEnvDef::HasValidValues() const
{
  // The -1 that Load sets for an unknown terminator falls outside 0-3 and fails here.
  const int terminator = static_cast<int>(dim.eTerminator);
  return nColour >= 1 && nColour <= 255 && IsLineType(nLineType) && IsLineType(nDashedLineType) &&
         IsNonNegative(dLineWeight) && IsPositive(text.dHeight) && IsPositive(text.dWidthFactor) &&
         !text.strFontKey.IsEmpty() && terminator >= 0 && terminator <= 3 && IsPositive(dim.dTerminatorSize) &&
         IsNonNegative(dim.dTextGap) && IsNonNegative(dim.dOvershoot) && IsNonNegative(dim.dRowPitch) &&
         IsPositive(dBlockScale);
}

void CPelmoEnvDef::Store(CArchive& ar) const
{
  // Load reads the same fields in the same order and as LONG; changing one side alone shifts
  // everything after it.
  ar << strLayer << static_cast<LONG>(nColour) << static_cast<LONG>(nLineType)
     << static_cast<LONG>(nDashedLineType) << dLineWeight;
  ar << text.strFontKey << text.dHeight << text.dWidthFactor;
  ar << static_cast<LONG>(dim.eTerminator) << dim.dTerminatorSize << dim.dTextGap << dim.dOvershoot
     << dim.dRowPitch;
  ar << dBlockScale;
}

void CPelmoEnvDef::Load(CArchive& ar)
{
  LONG colour = 0;
  LONG lineType = 0;
  LONG dashed = 0;
  LONG terminator = 0;
  ar >> strLayer >> colour >> lineType >> dashed >> dLineWeight;
  ar >> text.strFontKey >> text.dHeight >> text.dWidthFactor;
  ar >> terminator >> dim.dTerminatorSize >> dim.dTextGap >> dim.dOvershoot >> dim.dRowPitch;
  ar >> dBlockScale;
  nColour = colour;
  nLineType = lineType;
  nDashedLineType = dashed;
  // An out-of-range terminator is kept out of the enum; HasValidValues rejects the entry.
  dim.eTerminator = terminator >= 0 && terminator <= 3 ? static_cast<ESkedraTerminator>(terminator)
                                                       : static_cast<ESkedraTerminator>(-1);
}

bool EnvLayerNamesConflict(const CString& a, const CString& b)
{
  const CString& longer = a.GetLength() >= b.GetLength() ? a : b;
  const CString& shorter = a.GetLength() >= b.GetLength() ? b : a;
  if (shorter.IsEmpty())
    return true;
  // Only the tail of the longer name is compared: "KS-04-MEMBER" and "member" conflict, since its
  // last six characters match without regard to case. For equal lengths this tests equality.
  return longer.Right(shorter.GetLength()).CompareNoCase(shorter.GetString()) == 0;
}

int FindEnvLayerConflict(const CPelmoEnvTable& table, const CString& name, int index)
{
  // Skipping index keeps an entry from conflicting with itself; an index of -1 checks the name
  // against the whole table.
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
    if (i != index && EnvLayerNamesConflict(table[static_cast<std::size_t>(i)].strLayer, name))
      return i;
  return -1;
}

bool IsValidEnvTable(const CPelmoEnvTable& table)
{
  for (int i = 0; i < static_cast<int>(table.size()); ++i)
  {
    const CPelmoEnvDef& def = table[static_cast<std::size_t>(i)];
    if (def.strLayer.IsEmpty() || !def.HasValidValues() || FindEnvLayerConflict(table, def.strLayer, i) >= 0)
      return false;
  }
  // An empty table also gets here and counts as valid.
  return true;
}
