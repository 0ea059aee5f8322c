// The anchorage size table of the tie cables.
#include "Members/TieCables/TieAnchorage.h"

#include <array>

namespace KsarDraw
{

namespace
{

// Finds a cable type's anchorage and nut lengths by a linear search of a fixed table.
struct SAnchorageRow
{
  const char* pszName;
  STieAnchorage size;
};

constexpr std::array<SAnchorageRow, 10> kAnchorages = {{
    {"F50T", {200.0, 45.0}},
    {"F70T", {210.0, 45.0}},
    {"F100T", {260.0, 60.0}},
    {"F130T", {270.0, 60.0}},
    {"F170T", {280.0, 63.0}},
    {"F200T", {290.0, 66.0}},
    {"F230T", {300.0, 69.0}},
    {"F310T", {300.0, 80.0}},
    {"F360T", {300.0, 92.0}},
    {"F500T", {300.0, 112.0}},
}};

} // namespace

STieAnchorage GetTieAnchorage(const CString& typeName)
{
  // Names in the table are unique, so the first match is the only one.
  for (const SAnchorageRow& row : kAnchorages)
    if (typeName == row.pszName)
      return row.size;
  // Zero sizes make TieLoopPitch compute 0 − 0 − 5, which is negative, so it returns 0.
  return {};
}

} // namespace KsarDraw
