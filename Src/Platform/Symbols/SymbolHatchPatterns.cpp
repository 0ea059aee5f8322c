// The symbol hatch patterns, built once in code.
#include "SymbolHatchPatterns.h"

namespace
{

CSkedraHatchLine MakeLine(double angle, double spacing, double shift = 0.0, std::vector<double> dashes = {},
                          double originX = 0.0, double originY = 0.0)
{
  CSkedraHatchLine line;
  line.dAngle = angle;
  line.dSpacing = spacing;
  line.dShift = shift;
  line.dashes = std::move(dashes);
  line.dOriginX = originX;
  line.dOriginY = originY;
  return line;
}

CSkedraHatchPattern MakePattern(const char* name, std::vector<CSkedraHatchLine> lines)
{
  CSkedraHatchPattern pattern;
  pattern.strName = name;
  pattern.lines = std::move(lines);
  return pattern;
}

CSkedraHatchPatternTable BuildTable()
{
  CSkedraHatchPatternTable table;
  // Spacings in paper mm: close enough to read as a cut face on a 1:5 detail, open enough that a
  // 1:100000 key plan is clamped by the canvas rather than filled black.
  table.Add(MakePattern(kHatchSteel, {MakeLine(45.0, 1.0)}));
  table.Add(MakePattern(kHatchConcrete, {MakeLine(45.0, 2.0), MakeLine(135.0, 2.0)}));
  table.Add(MakePattern(kHatchEarth, {MakeLine(0.0, 2.5, 1.25, {0.0, -2.5}),
                                      MakeLine(0.0, 2.5, 1.25, {0.8, -1.7}, 0.85, 1.25)}));
  table.Add(MakePattern(kHatchWeld, {MakeLine(45.0, 0.7), MakeLine(135.0, 0.7)}));
  return table;
}

} // namespace

const CSkedraHatchPatternTable& GetSymbolHatchPatterns()
{
  static const CSkedraHatchPatternTable table = BuildTable();
  return table;
}
