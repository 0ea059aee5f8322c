// The figures of the drawing entry, the shapes and the beam views.
#include "EntryFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"
#include "Shapes/KsarDrawMaterial.h"
#include "ShapeFixture.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

CKsarDrawMaterial& M(Std& s)
{
  return *s.m_pDrawMaterial;
}

} // namespace

const std::vector<CEntryFigure>& EntryFigures()
{
  // The list is built on the first call and lives until the program ends, so callers may keep the
  // reference. The names also select the golden dumps: renaming an entry here needs its dump
  // renamed too, and two entries must not share a name.
  static const std::vector<CEntryFigure> figures = {
      {"DrawHBeam_Plane-skewed-cut",
       [](Std& s, CSkedra& d)
       {
         // Each figure makes its own section record and passes its address, so a change made to
         // the record while drawing cannot reach the next figure.
         CDBMatBeam b = HBeam200();
         // The last two vectors lie at +45° and -45° to the beam axis, so the two ends are not
         // given the same direction.
         M(s).DrawHBeam_Plane(&d, &b, {0, 0}, {1000, 0}, 0, {1, 1}, {1, -1}, 1, 0, 0);
       }},
      {"DrawHBeam_Plane-turned-parallel-cut",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam200();
         // The axis (600, 800) is a 3-4-5 triangle: its length is exactly 1000 and its direction
         // (0.6, 0.8), which keeps the turned coordinates short. The vector (1, 2) is passed
         // without being scaled to unit length.
         M(s).DrawHBeam_Plane(&d, &b, {0, 0}, {600, 800}, 0, {1, 0}, {1, 2}, 1, 1, 0);
       }},
      {"DrawHBeam_Plane-canvas-view-1",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         // Another axis with a whole length, 5-12-13: (1200, 500) is 1300 long.
         M(s).DrawHBeam_Plane(&d, &b, {0, 0}, {1200, 500}, 1, {0, 1}, {1, 1}, 1, 0, 0);
       }},
      {"DrawBearingBeam_Plane-square-cut",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         M(s).DrawBearingBeam_Plane(&d, &b, {0, 0}, {1000, 0}, {1, 0}, {-1, 0});
       }},
      {"DrawBeam_Plane-channel",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = Channel150();
         M(s).DrawBeam_Plane(&d, &b, {0, 0}, {1000, 0}, 0);
       }},
      {"DrawCBeam_Plane-view-1",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = Channel150();
         M(s).DrawCBeam_Plane(&d, &b, {0, 0}, {1000, 0}, 1, 1, 0);
       }},
      {"DrawLBeam_Plane-kind-1",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = Angle75();
         M(s).DrawLBeam_Plane(&d, &b, {0, 0}, {800, 0}, 1, 1);
       }},
      {"DrawHBeam_Vert-view-0",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         // The member runs downwards from the origin, to y = -1000. The next figure lays the same
         // section along +x, so the two together cover both axis directions.
         M(s).DrawHBeam_Vert(&d, &b, {0, 0}, {0, -1000}, 0, 1, 0);
       }},
      {"DrawHBeam_Vert-view-1-style",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         M(s).DrawHBeam_Vert(&d, &b, {0, 0}, {1000, 0}, 1, 1, 1);
       }},
      {"DrawSheetHBeam_Vert-view-0",
       [](Std& s, CSkedra& d)
       {
         CDBMatSheetPile p = SheetPile400();
         M(s).DrawSheetHBeam_Vert(&d, &p, {0, 0}, {0, -1000}, 0);
       }},
      {"DrawSheetHBeam_Vert-view-1",
       [](Std& s, CSkedra& d)
       {
         CDBMatSheetPile p = SheetPile400();
         // Same pile and axis as the figure before, with only the view argument changed, so a
         // difference between the two dumps comes from the view.
         M(s).DrawSheetHBeam_Vert(&d, &p, {0, 0}, {0, -1000}, 1);
       }},
      {"DrawOBeam_Vert-view-0",
       [](Std& s, CSkedra& d)
       {
         CDBMatOBeam p = Pipe508();
         M(s).DrawOBeam_Vert(&d, &p, {0, 0}, {0, -1000}, 0);
       }},
      {"DrawOBeam_Vert-view-1",
       [](Std& s, CSkedra& d)
       {
         CDBMatOBeam p = Pipe508();
         M(s).DrawOBeam_Vert(&d, &p, {0, 0}, {0, -1000}, 1);
       }},
      {"DrawHBeam_Section-web-along-x",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         M(s).DrawHBeam_Section(&d, &b, {0, 0}, {1, 0});
       }},
      {"DrawCBeam_Section-flanges-left",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = Channel150();
         // The direction (-1, 0) is opposite to the (1, 0) of the H section above, which turns the
         // open side of the channel round.
         M(s).DrawCBeam_Section(&d, &b, {0, 0}, {-1, 0});
       }},
      {"DrawLBeam_HStiffnerFront-mirrored",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = Angle75();
         M(s).DrawLBeam_HStiffnerFront(&d, &b, {0, 0}, {0, 0}, 1);
       }},
      {"DrawLBeam_VStiffnerFront-turned",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = Angle75();
         // (0.6, 0.8) is already a unit vector, so the turned corners are not scaled whether or
         // not the routine normalises it.
         M(s).DrawLBeam_VStiffnerFront(&d, &b, {0, 0}, {0.6, 0.8});
       }},
      {"DrawPlate_Section",
       [](Std& s, CSkedra& d)
       {
         CDBMatPlate p = Plate240();
         M(s).DrawPlate_Section(&d, &p, {0, 0});
       }},
      {"DrawPlate_Side",
       [](Std& s, CSkedra& d)
       {
         CDBMatPlate p = Plate240();
         M(s).DrawPlate_Side(&d, &p, {0, 0});
       }},
      {"DrawBeam-front-label",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         // The side to draw is chosen by a number: the three DrawBeam figures use 1 for the front,
         // 256 for the left and 4096 for the right.
         s.m_pDrawGen->DrawBeam(&d, &b, {100, 100}, {700, 900}, {0, 1}, 1, 1, "H-300x300x10x15");
       }},
      {"DrawBeam-left-label",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         // Both points are the origin here, and the offset (0, -500) is the only non-zero position
         // given. The Korean label takes non-ASCII text through the drawing as well.
         s.m_pDrawGen->DrawBeam(&d, &b, {0, 0}, {0, 0}, {0, -500}, 256, 1, "중간말뚝");
       }},
      {"DrawBeam-right",
       [](Std& s, CSkedra& d)
       {
         CDBMatBeam b = HBeam300();
         s.m_pDrawGen->DrawBeam(&d, &b, {0, 0}, {0, 0}, {1, 0}, 4096, 0, "");
       }},
      {"GiSiArrowExtend-two-texts",
       [](Std& s, CSkedra& d)
       {
         CDBMatPlate p = Plate240();
         M(s).DrawPlate_Section(&d, &p, {0, 0});
         // DrawEntryFigure has already set environment 4, in which the plate is drawn. Switching
         // to 40 has to come after the plate and before the arrow, or the plate would be drawn
         // under 40 too.
         s.m_pPelmoOptionStd->SetEnvType(&d, 40, 0, -1);
         // Lengths that must keep their size on paper are multiplied by the dimension scale: 7 *
         // 10 = 70 drawing units at the figure scale.
         s.m_pDrawDBData->GiSiArrowExtend(&d, 100, 120, 7 * d.GetScaleDim(), "BRACKET",
                                          "브라켓 PL-240x200x19", 1, 0);
       }},
      {"DrawCircleByTangent-hatched",
       [](Std& s, CSkedra& d)
       {
         // The plain circle comes first and stays on the canvas, so the dump shows it together
         // with the one built from the tangents. The centre is passed because the call takes it;
         // the figure does not read it.
         d.Circle(0, 0, 200);
         CDPoint centre;
         s.DrawCircleByTangent(&d, {0, 0}, {1, 0}, {0, -1}, 200, 200, centre, 1);
       }},
  };
  return figures;
}

CSkedra DrawEntryFigure(CKsarDBDrawStd& std, const CEntryFigure& figure)
{
  CSkedra dom;
  // Scale and environment are set before the figure runs, because figures read the scale while
  // drawing and may replace the environment. The canvas is new on each call, so no entity of an
  // earlier figure can appear, but the entry object is shared between calls.
  dom.SetScaleDim(kFigureScale);
  std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
  figure.draw(std, dom);
  return dom;
}

} // namespace ksar::test
