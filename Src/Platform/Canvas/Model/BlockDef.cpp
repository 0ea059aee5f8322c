// Attribute values of block inserts and their texts.
#include "Model/BlockDef.h"

// Picks an attribute's value for one insert and builds the text that shows it. The first matching
// tag wins, even when its value is empty; the default serves only when no tag matches.
CString GetAttributeValue(const CSkedraAttributeDef& def, const std::vector<CSkAttribute>& values)
{
  for (const CSkAttribute& v : values)
    if (v.strTag.CompareNoCase(def.strTag) == 0)
      return v.strValue;
  return def.strDefault;
}

CSkText MakeAttributeText(const CSkedraAttributeDef& def, const CString& value)
{
  CSkText t;
  t.p = def.p;
  t.strText = value;
  t.dHeight = def.dHeight;
  t.dWidthFactor = def.dWidthFactor;
  t.dAngle = def.dAngle;
  t.nAlignH = def.nAlignH;
  t.nAlignV = def.nAlignV;
  t.strFont = def.strFont;
  return t;
}
