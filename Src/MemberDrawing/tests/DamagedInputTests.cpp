// Damaged section values and points (not finite, negative, zero, coincident) never crash a figure:
// the canvas drops what is not finite and counts it, and degenerate geometry is drawn as it is.
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"
#include "Shapes/KsarDrawMaterial.h"
#include "ShapeFixture.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

TEST(DamagedInput, EveryFigureSurvivesDamagedValues)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Values
  {
    const char* name;
    double size;  // every section size
    CDPoint a, b; // the member's points
    CDPoint dir;  // cut and web directions
  };
  const Values damaged[] = {
      {"sizes not a number", nan, {0, 0}, {1000, 0}, {0, 1}},
      {"infinite sizes", inf, {0, 0}, {1000, 0}, {0, 1}},
      {"negative sizes", -200, {0, 0}, {1000, 0}, {0, 1}},
      {"zero sizes", 0, {0, 0}, {1000, 0}, {0, 1}},
      {"coincident points and zero directions", 200, {5, 5}, {5, 5}, {0, 0}},
      {"points not a number", 200, {nan, 0}, {1000, nan}, {nan, nan}},
      {"infinite points", 200, {0, inf}, {-inf, 0}, {inf, 1}},
  };
  CKsarDBDrawStd std;
  CKsarDrawMaterial& m = *std.m_pDrawMaterial;
  for (const Values& v : damaged)
  {
    SCOPED_TRACE(v.name);
    CDBMatBeam h = MakeBeam(0, v.size, v.size, v.size, v.size, v.size, "H-damaged");
    CDBMatBeam c = MakeBeam(4, v.size, v.size, v.size, v.size, v.size);
    CDBMatPlate plate;
    plate.m_dH = plate.m_dB = plate.m_dT = v.size;
    CDBMatSheetPile pile;
    pile.m_dH = pile.m_dB = v.size;
    CDBMatOBeam pipe;
    pipe.m_dDia = v.size;
    CSkedra dom;
    for (LONG view : {0, 1, 2})
    {
      m.DrawBeam_Plane(&dom, &h, v.a, v.b, view);
      m.DrawHBeam_Plane(&dom, &h, v.a, v.b, view, v.dir, v.dir, 1, 0, 0);
      m.DrawCBeam_Plane(&dom, &c, v.a, v.b, view, 0, 0);
      m.DrawHBeam_Vert(&dom, &h, v.a, v.b, view, 1, 0);
      m.DrawSheetHBeam_Vert(&dom, &pile, v.a, v.b, view);
      m.DrawOBeam_Vert(&dom, &pipe, v.a, v.b, view);
    }
    m.DrawLBeam_Plane(&dom, &c, v.a, v.b, 0, 0);
    m.DrawBearingBeam_Plane(&dom, &h, v.a, v.b, v.dir, v.dir);
    m.DrawHBeam_Section(&dom, &h, v.a, v.dir);
    m.DrawCBeam_Section(&dom, &c, v.a, v.dir);
    m.DrawLBeam_HStiffnerFront(&dom, &c, v.a, v.b, 1);
    m.DrawLBeam_VStiffnerFront(&dom, &c, v.a, v.dir);
    m.DrawPlate_Section(&dom, &plate, v.a);
    m.DrawPlate_Side(&dom, &plate, v.a);
    for (ULONG view : {1u, 256u, 4096u})
      EXPECT_EQ(std.m_pDrawGen->DrawBeam(&dom, &h, v.a, v.b, v.dir, view, 1, "중간말뚝"), TRUE);
    std.m_pDrawDBData->GiSiArrowExtend(&dom, v.a.x, v.a.y, v.size, "BRACKET", "", 5, 0);
    CDPoint centre(1, 2);
    std.DrawCircleByTangent(&dom, v.a, v.b, v.dir, v.size, v.size, centre, 1);
    // Whatever was drawn is finite; what was not finite was dropped and counted, never kept.
    const CDRect ext = dom.GetExtRect();
    EXPECT_TRUE(std::isfinite(ext.left) && std::isfinite(ext.right) && std::isfinite(ext.top) &&
                std::isfinite(ext.bottom));
  }
}
