// The built-in symbol blocks, drawn into a scratch canvas each and defined about their base points.
#include "SymbolBlocks.h"

#include <cmath>
#include <functional>

namespace
{

// A scratch canvas at dimension scale 1 drawing "by block".
CSkedra MakeByBlockCanvas()
{
  CSkedra canvas;
  CSkedraLook look;
  look.strLayer = "0";
  look.nColour = kSkedraColourByBlock;
  canvas.SetLook(look);
  return canvas;
}

void DrawConcrete(CSkedra& c)
{
  // A small triangle over the base point with two aggregate dots: the usual concrete mark.
  c.MoveTo(-1.5, -0.866);
  c.LineTo(1.5, -0.866);
  c.LineTo(0.0, 1.732);
  c.LineTo(-1.5, -0.866);
  c.Circle(-2.5, -0.5, 0.3, 1);
  c.Circle(2.4, 0.6, 0.3, 1);
}

void DrawEarth(CSkedra& c)
{
  // The ground line with short strokes falling to the left below it.
  c.LineTo(-5.0, 0.0, 5.0, 0.0);
  for (int i = 0; i < 5; ++i)
  {
    const double x = -3.5 + 2.0 * i;
    c.LineTo(x, 0.0, x - 1.5, -1.5);
  }
}

void DrawBarSection(CSkedra& c)
{
  c.Circle(0.0, 0.0, 0.5, 1);
}

void DrawWaterLevel(CSkedra& c)
{
  // The inverted triangle stands on the water line with its apex on the point; two shorter lines
  // below mark the water.
  const double h = 2.5 * std::sqrt(3.0) / 2.0;
  c.LineTo(-3.0, 0.0, 3.0, 0.0);
  c.MoveTo(0.0, 0.0);
  c.LineTo(-1.25, h);
  c.LineTo(1.25, h);
  c.LineTo(0.0, 0.0);
  c.LineTo(-2.0, -0.6, 2.0, -0.6);
  c.LineTo(-1.0, -1.2, 1.0, -1.2);
}

void DrawDimTick(CSkedra& c)
{
  // A filled terminator of the canvas's default size 2.5 pointing along +x.
  c.Solid(CDPoint(0.0, 0.0), CDPoint(-2.5, 0.4167), CDPoint(-2.5, -0.4167), CDPoint(0.0, 0.0));
}

struct BuiltIn
{
  const char* pszName;
  void (*draw)(CSkedra&);
};

// clang-format off
const BuiltIn kBuiltIns[] = {
  {kBlockConcrete,   DrawConcrete},
  {kBlockEarth,      DrawEarth},
  {kBlockBarSection, DrawBarSection},
  {kBlockWaterLevel, DrawWaterLevel},
  {kBlockDimTick,    DrawDimTick},
};
// clang-format on

} // namespace

const std::vector<CString>& GetBuiltInSymbolNames()
{
  static const std::vector<CString> names = []
  {
    std::vector<CString> v;
    for (const BuiltIn& b : kBuiltIns)
      v.emplace_back(b.pszName);
    return v;
  }();
  return names;
}

CSkedra BuildBuiltInSymbolCanvas()
{
  CSkedra library;
  for (const BuiltIn& b : kBuiltIns)
  {
    CSkedra content = MakeByBlockCanvas();
    b.draw(content);
    library.AddBlockDef(b.pszName, content, CDPoint(0.0, 0.0));
  }
  return library;
}
