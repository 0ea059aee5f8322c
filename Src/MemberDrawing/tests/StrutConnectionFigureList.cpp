// The strut connection figures of the review image, the golden dumps and the DXF sheet.
#include "StrutConnectionFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Strut/KsarDBStrut.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// The default "single(Jack있음)" type: H-300x305x15x15 with a jack.
constexpr LONG kStrut = 2;
// The default "double(Jack있음)" type: two struts in plan.
constexpr LONG kDoubleStrut = 3;

// The single-wale connection of strut type kStrut in the view and form given; bWale passes the
// H-300x300x10x15 wale section as the cross section does.
void Single(Std& s, CSkedra& d, LONG nView, double dScale, int bCompact, int bShort, int bInset,
            bool bWale = false)
{
  // The section is fetched on each call and lives in this frame, so the pointer handed on below
  // holds only while the figure draws. The looked-up section reaches the figure only when bWale is
  // set; otherwise a null pointer goes in its place.
  CDBMatBeam wale = s.DetailSectionByName(0, "H-300x300x10x15");
  CDPoint centre;
  s.m_pDrawDBData->DrawSangseJackConnectSingleWale(&d, kStrut, nView, centre, dScale, bCompact, bShort,
                                                   bInset, bWale ? &wale : nullptr);
}

// The same figure with the strut type turned into a pipe strut (318.5 × 6.9) or without a jack while it
// draws.
void Altered(Std& s, CSkedra& d, bool bPipe, LONG nView, int bInset)
{
  // This is the strut in the catalogue shared by every figure of the list, not a copy. Whatever is
  // changed here would show in the next figure drawn, so the four values are read first and
  // written back after the draw.
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(kStrut);
  const LONG pipe = strut.m_bPipe, capacity = strut.m_nJackCapacityIndex;
  const double dia = strut.m_pPipe->m_dDia, thick = strut.m_pPipe->m_dThick;
  if (bPipe)
  {
    strut.m_bPipe = 1;
    strut.m_pPipe->m_dDia = 318.5;
    strut.m_pPipe->m_dThick = 6.9;
  }
  else
    strut.m_nJackCapacityIndex = 3;
  // An altered figure is always the short form at scale 1, and it gets the wale section only with
  // the inset. "pipe-inset", for example, becomes view 0, compact 0, short 1, inset 1 with a wale,
  // while "no-jack-plan" becomes view 1 without one.
  Single(s, d, nView, 1.0, 0, 1, bInset, bInset != 0);
  // All four values go back whichever branch ran, so the branches need not track what they
  // touched.
  strut.m_bPipe = pipe;
  strut.m_nJackCapacityIndex = capacity;
  strut.m_pPipe->m_dDia = dia;
  strut.m_pPipe->m_dThick = thick;
}

// Both brackets get the same measures and differ only in material, so the rebar and angle figures
// can be compared directly.
void SetUpBracket(CKsarDBBogeoli& b, LONG nMaterial)
{
  b.m_dWidth = 400.0;
  b.m_dHeight = 350.0;
  b.m_dDiagPos = 100.0;
  b.m_nMaterial = nMaterial;
  b.m_sMemberSection = "H-300x300x10x15";
}

} // namespace

CKsarDBDrawStd& StrutConnectionDrawStd()
{
  // The entry object is built on the project's root, so the project has to be constructed first.
  // As function statics they are also destroyed in reverse order, the entry object before the
  // project.
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  // The lambda runs once, on the first call, and can use the two statics above without capturing
  // them. Later calls return the same prepared object, so a change made through it stays for later
  // callers.
  static const bool bReady = []
  {
    CKsarDBDefault& catalogue = *project.Catalogue().m_pDBDefault;
    // A catalogue that already holds two or more brackets is left at its size; the next free index
    // is passed for each one added.
    while (catalogue.GetBogeoliSize() < 2)
      catalogue.AddTempBogeoli(catalogue.GetBogeoliSize());
    SetUpBracket(*catalogue.GetBogeoli(0), 0);
    SetUpBracket(*catalogue.GetBogeoli(1), 1);
    // The double type's pieces: a 255 wide second section, the two struts 60 apart.
    CKsarDBStrut& strut = *catalogue.GetStrut(kDoubleStrut);
    *strut.m_pBeamSub = std.DetailSectionByName(0, "H-250x255x14x14");
    // A width of zero or less means the lookup by name gave no usable section. The measures in the
    // name are then written by hand, so the figure has its 255 wide piece either way.
    if (strut.m_pBeamSub->m_dB <= 0.0)
    {
      strut.m_pBeamSub->m_dH = 250.0;
      strut.m_pBeamSub->m_dB = 255.0;
      strut.m_pBeamSub->m_dT1 = 14.0;
      strut.m_pBeamSub->m_dT2 = 14.0;
    }
    strut.m_dStrutSpace = 60.0;
    return true;
  }();
  (void)bReady;
  return std;
}

// The names are keys as well as titles: the layer tests look figures up by them, so renaming one
// breaks that lookup. The lambdas capture nothing and draw only from the entry object they are
// given.
const std::vector<CEntryFigure>& StrutConnectionFigures()
{
  // The numbers after the canvas are view, scale, compact, short and inset. View 0 is the section
  // and view 1 the plan; page figures use scale 2, and the report figure uses 0.7 with the compact
  // switch.
  static const std::vector<CEntryFigure> figures = {
      {"DrawSangseJackConnectSingleWale-section", [](Std& s, CSkedra& d) { Single(s, d, 0, 1.0, 0, 0, 0); }},
      {"DrawSangseJackConnectSingleWale-page-section",
       [](Std& s, CSkedra& d) { Single(s, d, 0, 2.0, 0, 1, 0); }},
      {"DrawSangseJackConnectSingleWale-page-plan",
       [](Std& s, CSkedra& d) { Single(s, d, 1, 2.0, 0, 0, 0); }},
      {"DrawSangseJackConnectSingleWale-report", [](Std& s, CSkedra& d) { Single(s, d, 0, 0.7, 1, 0, 0); }},
      {"DrawSangseJackConnectSingleWale-inset",
       [](Std& s, CSkedra& d) { Single(s, d, 0, 1.0, 0, 1, 1, true); }},
      {"DrawSangseJackConnectSingleWale-inset-full-span",
       [](Std& s, CSkedra& d) { Single(s, d, 0, 1.0, 0, 0, 1, true); }},
      {"DrawSangseJackConnectSingleWale-pipe-section", [](Std& s, CSkedra& d) { Altered(s, d, true, 0, 0); }},
      {"DrawSangseJackConnectSingleWale-pipe-inset", [](Std& s, CSkedra& d) { Altered(s, d, true, 0, 1); }},
      {"DrawSangseJackConnectSingleWale-no-jack-plan",
       [](Std& s, CSkedra& d) { Altered(s, d, false, 1, 0); }},
      {"DrawSangseJackConnectDoubleWale-page-section",
       [](Std& s, CSkedra& d)
       {
         // The call needs a point it can write to, but the list has no use for the result, so it
         // is dropped.
         CDPoint centre;
         s.m_pDrawDBData->DrawSangseJackConnectDoubleWale(&d, kDoubleStrut, 0, centre, 2.0, 0, 0, 0, nullptr);
       }},
      {"DrawSangseJackConnectDoubleWale-page-plan",
       [](Std& s, CSkedra& d)
       {
         CDPoint centre;
         s.m_pDrawDBData->DrawSangseJackConnectDoubleWale(&d, kDoubleStrut, 1, centre, 2.0, 0, 0, 0, nullptr);
       }},
      {"DrawSangseStrutMaking-piece",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseStrutMaking(&d, kStrut, 0, 0, 1.0, 1); }},
      {"DrawSangseStrutMaking-end",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangseStrutMaking(&d, kStrut, 0, 1, 1.0, 1); }},
      {"DrawSangsePropBeamReinforce_Plan",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangsePropBeamReinforce_Plan(&d, kStrut, 0, -1, 1.0); }},
      {"DrawSangsePropBeamReinforce_Plan-double",
       [](Std& s, CSkedra& d)
       { s.m_pDrawDBData->DrawSangsePropBeamReinforce_Plan(&d, kDoubleStrut, 0, -1, 1.0); }},
      {"DrawSangsePropBeamSection",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSangsePropBeamSection(&d, kStrut, 0, 1.0); }},
      {"DrawSanseBogeoli-rebar",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSanseBogeoli(&d, 0, 1.0, 0); }},
      {"DrawSanseBogeoli-angle",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawSanseBogeoli(&d, 1, 1.0, 0); }},
  };
  return figures;
}

} // namespace ksar::test
