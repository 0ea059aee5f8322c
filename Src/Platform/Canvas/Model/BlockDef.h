// Block definitions of a canvas: an entity list about a base point, attribute definitions, and the
// external-reference path of a block that names another drawing.
#pragma once

#include "Model/Entity.h"

#include <vector>

// An attribute definition: the tag, the prompt, the default value and how the value is written.
struct CSkedraAttributeDef
{
  CString strTag;
  CString strPrompt;
  CString strDefault;
  CDPoint p;
  double dHeight = 2.5; // drawing units of the block
  double dWidthFactor = 1.0;
  double dAngle = 0.0;
  int nAlignH = 0;
  int nAlignV = 0;
  CString strFont = "gothic";
  CSkedraAttr attr;
  bool operator==(const CSkedraAttributeDef&) const = default;
};

struct CSkedraBlockDef
{
  CString strName;
  CDPoint base;
  std::vector<CSkedraEntity> entities;
  std::vector<CSkedraAttributeDef> attributes;
  CString strXrefPath; // non-empty: an external reference, not drawn by renderers

  bool IsXref() const { return !strXrefPath.IsEmpty(); }
  bool operator==(const CSkedraBlockDef&) const = default;
};

// The value an insert gives the attribute: its value of the tag (case-insensitive), else the default.
CString GetAttributeValue(const CSkedraAttributeDef& def, const std::vector<CSkAttribute>& values);
// The text of the attribute with the value, in block coordinates.
CSkText MakeAttributeText(const CSkedraAttributeDef& def, const CString& value);

// Deepest nesting of block inserts that the canvas, its renderers and its files follow.
inline constexpr int kSkedraMaxBlockDepth = 16;
