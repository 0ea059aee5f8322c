// The numbered line-type table of the canvas.
#include "Model/LineTypes.h"

#include "String.h"

#include <cmath>

namespace
{

const CSkedraLineType kTypes[kSkedraLineTypeCount] = {
    {"CONTINUOUS", "Solid line", {}},
    {"DASHED", "Dashed __ __ __", {0.5, -0.25}},
    {"DOT", "Dotted . . . .", {0.0, -0.25}},
    {"CENTER", "Center ____ _ ____ _", {1.25, -0.25, 0.25, -0.25}},
    {"PHANTOM", "Phantom ____ _ _ ____", {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
    {"HIDDEN", "Hidden _ _ _ _", {0.25, -0.125}},
    {"DASHDOT", "Dash dot __ . __ .", {0.5, -0.25, 0.0, -0.25}},
    {"DIVIDE", "Divide __ . . __", {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
    {"BORDER", "Border __ __ . __", {0.5, -0.25, 0.5, -0.25, 0.0, -0.25}},
};

} // namespace

const CSkedraLineType& GetSkedraLineType(int index)
{
  if (index < 0 || index >= kSkedraLineTypeCount)
    return kTypes[0];
  return kTypes[index];
}

int FindSkedraLineType(const char* name)
{
  const CString key(name);
  for (int i = 0; i < kSkedraLineTypeCount; ++i)
    if (key.CompareNoCase(kTypes[i].pszName) == 0)
      return i;
  return -1;
}

double GetSkedraLineTypeLength(const CSkedraLineType& type)
{
  double length = 0.0;
  for (double d : type.dashes)
    length += std::fabs(d);
  return length;
}
