// The catalogue section figures, the section outlines and the bolts.
#include "CatalogueFigures.h"

#include "Catalogue/DrawKsarDBGeneral.h"
#include "Entry/DetailSection.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Values/DRect.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// These two short names keep the table of figures readable. Both return a reference into the entry
// object, so it has to outlive the call.
CDrawKsarDBGeneral& G(Std& s)
{
  return *s.m_pDrawDBGeneral;
}

CKsarDrawDBData& D(Std& s)
{
  return *s.m_pDrawDBData;
}

// Two wale support brackets: 0 a bent bar of 13 mm, 1 a frame of 100 × 100 angles.
bool AddBrackets(CKsarDBDefault& catalogue)
{
  // The order of the two additions matters: the figures below address the brackets by index, the
  // bar as 0 and the frame of angles as 1.
  CKsarDBBogeoli* bar = catalogue.AddTempBogeoli(1);
  bar->m_nMaterial = 0;
  bar->m_dWidth = 300;
  bar->m_dHeight = 500;
  bar->m_dDiagPos = 100;
  bar->m_dRebarDia = 13;
  CKsarDBBogeoli* angles = catalogue.AddTempBogeoli(2);
  angles->m_nMaterial = 1;
  angles->m_dWidth = 400;
  angles->m_dHeight = 600;
  angles->m_dDiagPos = 150;
  *angles->m_pBeam = KsarDraw::DetailSectionByName(&catalogue, 1, "L-100x100x10");
  angles->m_sMemberSection = "H-300x300x10x15";
  // The constant result lets the call stand as the second operand of && in the initialiser of a
  // static.
  return true;
}

} // namespace

// Everything here is built on the first call and shared by later ones. The root is declared before
// the drawing object that points to it, so it is also destroyed after it.
CKsarDBDrawStd& CatalogueDrawStd()
{
  static CKsarDBDataStd root;
  static CKsarDBDrawStd std(nullptr, nullptr, &root, 0, 1, 0, 1);
  // Being static, this runs once, so repeated calls neither reopen the database nor add the
  // brackets again. The && keeps the order: the brackets are added only after a successful open.
  static const bool opened =
      root.m_pDBDefault->m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB) && AddBrackets(*root.m_pDBDefault);
  (void)opened;
  // Callers share this one mutable object, so a figure that changes a setting has to put it back.
  return std;
}

const std::vector<CEntryFigure>& CatalogueFigures()
{
  // The lambdas capture nothing and take the drawing object and canvas as arguments, so the list
  // can be built without opening the database.
  static const std::vector<CEntryFigure> figures = {
      {"DrawKsarDBGeneral-H-300x305",
       [](Std& s, CSkedra& d) { G(s).DrawDataBaseHSteel(&d, 0, 2, "", -1, 0); }},
      {"DrawKsarDBGeneral-I-300x150", [](Std& s, CSkedra& d) { G(s).DrawDataBaseISteel(&d, 1, "", -1); }},
      {"DrawKsarDBGeneral-L-100x100", [](Std& s, CSkedra& d) { G(s).DrawDataBaseLSteel(&d, 0, 1, "", -1); }},
      {"DrawKsarDBGeneral-L-125x75", [](Std& s, CSkedra& d) { G(s).DrawDataBaseLSteel(&d, 1, 1, "", -1); }},
      {"DrawKsarDBGeneral-C-300x90", [](Std& s, CSkedra& d) { G(s).DrawDataBaseCSteel(&d, 1, "", -1); }},
      {"DrawKsarDBGeneral-SheetPile-400x125", [](Std& s, CSkedra& d) { G(s).DrawSheetPile(&d, 1, "", -1); }},
      {"DrawKsarDBGeneral-Pipe-508", [](Std& s, CSkedra& d) { G(s).DrawDataBaseOSteel(&d, 1, 1.0, 0); }},
      {"DrawDataBaseHSteel-turned-30",
       [](Std& s, CSkedra& d) {
         D(s).DrawDataBaseHSteel(&d, 0, 1, {0, 0}, 30.0, 0, 1.0, 0, 0);
       }},
      {"DrawDataBaseCSteel",
       [](Std& s, CSkedra& d) {
         D(s).DrawDataBaseCSteel(&d, 1, {0, 0}, 0.0, 0, 1.0);
       }},
      {"DrawDataBaseISteel",
       [](Std& s, CSkedra& d) {
         D(s).DrawDataBaseISteel(&d, 1, {0, 0}, 0.0, 0, 1.0);
       }},
      {"DrawDataBaseLSteel-bolt",
       [](Std& s, CSkedra& d) {
         D(s).DrawDataBaseLSteel(&d, 0, 1, {0, 0}, 0.0, 0, 1.0, 1, 12.0);
       }},
      {"DrawBolt-full",
       [](Std& s, CSkedra& d) {
         D(s).DrawBolt(&d, {0, 0}, 0, {0, 0}, {100, 0}, {}, 12, 13, 1.0);
       }},
      {"DrawBolt-simple",
       [](Std& s, CSkedra& d)
       {
         // The call is the same as in the full bolt above, which leaves this flag as the only
         // difference between the two figures.
         s.m_bBoltDetail = 0;
         D(s).DrawBolt(&d, {0, 0}, 0, {0, 0}, {100, 0}, {}, 12, 13, 1.0);
         // Set back to 1 because the object is shared: otherwise the figures drawn after this one
         // would come out with the flag still at 0.
         s.m_bBoltDetail = 1;
       }},
      {"DrawBoltFront",
       [](Std& s, CSkedra& d) {
         D(s).DrawBoltFront(&d, {0, 0}, 22);
       }},
      {"DrawUBoltFront",
       [](Std& s, CSkedra& d) {
         D(s).DrawUBoltFront(&d, {0, 0}, 22);
       }},
      {"DrawBolt3D-view-1-turned",
       [](Std& s, CSkedra& d) {
         D(s).DrawBolt3D(&d, {0, 0}, 30, 1, 20.0, {0, 0}, {0, 0}, 1);
       }},
      {"DrawBogeoli-bar",
       [](Std& s, CSkedra& d) {
         // The second argument is the bracket's index from AddBrackets, here the bent bar.
         D(s).DrawBogeoli(&d, 0, {0, 0}, 0, 0.0, 1, 1.0, 1, 1);
       }},
      {"DrawBogeoli-angles-mirrored",
       [](Std& s, CSkedra& d) {
         // Index 1 is the frame of angles. The 1 after the point, against 0 for the bar, gives the
         // mirrored side.
         D(s).DrawBogeoli(&d, 1, {0, 0}, 1, 0.0, 1, 1.0, 1, 1);
       }},
      {"DrawNG",
       [](Std& s, CSkedra& d)
       {
         CDRect rect(0, 100, 60, 0);
         s.m_pDrawGen->DrawNG(&d, rect);
       }},
      {"DrawEmbossingRect-arcs",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawEmbossingRect(&d, 0, 120, 60, 0, kEmbossArcs, 6, 3); }},
  };
  return figures;
}

} // namespace ksar::test
