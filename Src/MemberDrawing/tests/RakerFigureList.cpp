// The raker figures of the review image, the golden dumps and the DXF sheet.
#include "RakerFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"

#include <cmath>

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// Both values index the default catalogue's list of raker piles and are passed as nBase. They are
// not values of m_nBlockType: record 1 is chamfered only because RakerDrawStd changes it.
constexpr LONG kRectangular = 0;
constexpr LONG kChamfered = 1;

// The side view as a cross section draws it (section labels), or with the options given.
void Side(Std& s, CSkedra& d, LONG nBase, int bSide, int bDetail, int bSimple, int bSectionLabel)
{
  // The zero that ends the call is the drop. With no drop given, the reach of 4000 decides where
  // the foot lies.
  s.m_pDrawDBData->DrawRaker(&d, 0, nBase, RakerWaleId(s), {0, 0}, 4000, 0, bSide, 0, 1, bDetail, 1.0, 0, 0,
                             bSimple, bSectionLabel, 0);
}

// nStep counts from 0, so the figure named step1 passes 0 and step4 passes 3.
void Sequence(Std& s, CSkedra& d, LONG nStep, double dScale)
{
  // The last flag follows the scale: 0 at exactly 1.0 and 1 at any other, such as the sheet's 0.4.
  // The exact comparison holds because callers pass the literal 1.0.
  s.m_pDrawDBData->DrawSangseRakerSigong(&d, 0, kRectangular, RakerWaleId(s), nStep, dScale,
                                         dScale == 1.0 ? 0 : 1);
}

} // namespace

// The three statics are initialised in order on the first call: the project, the change to its
// foundation, then the entry object built on the project's root. Statics are destroyed in reverse,
// so the project outlives the object that was given its address.
CKsarDBDrawStd& RakerDrawStd()
{
  static CTinyProject project(1);
  static const bool bMade = []
  {
    CKsarDBRakerPile& pile = *project.Catalogue().m_pDBDefault->GetRakerPile(kChamfered);
    pile.m_nBlockType = 1;
    // Block sizes are stored in metres and drawn in millimetres: 0.5 by 0.3 cuts 500 across and
    // 300 down from the block's top corner.
    pile.m_dChamferWidth = 0.5;
    pile.m_dChamferHeight = 0.3;
    return true;
  }();
  (void)bMade;
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  return std;
}

LONG RakerWaleId(CKsarDBDrawStd& std)
{
  return std.DetailSectionByName(0, "H-300x300x10x15").m_nID;
}

const std::vector<CEntryFigure>& RakerFigures()
{
  // Building the list draws nothing. Each lambda captures nothing and draws only when called, on
  // the entry object and canvas handed to it.
  static const std::vector<CEntryFigure> figures = {
      {"DrawHwataRaker-defaults",
       [](Std& s, CSkedra& d)
       {
         // 315° in radians gives the direction (0.707, -0.707), down and to the right, away from
         // the wale face at x = 300.
         const double a = 315.0 * 0.017453292519943295;
         // DrawHwataRaker writes the brace's end points here; the figure needs only the drawing
         // and drops them.
         CDPoint O1, O2;
         s.m_pDrawDBData->DrawHwataRaker(&d, 0, {std::cos(a), std::sin(a)}, {300, 150}, {300, -150}, O1, O2,
                                         0, 1.0);
       }},
      {"DrawRaker-section", [](Std& s, CSkedra& d) { Side(s, d, kRectangular, 0, 0, 0, 1); }},
      {"DrawRaker-simplified", [](Std& s, CSkedra& d) { Side(s, d, kRectangular, 0, 0, 1, 1); }},
      {"DrawRaker-chamfered-detail", [](Std& s, CSkedra& d) { Side(s, d, kChamfered, 0, 1, 0, 0); }},
      {"DrawRaker-left-detail", [](Std& s, CSkedra& d) { Side(s, d, kRectangular, 1, 1, 0, 0); }},
      {"DrawRakerPlan-single",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawRakerPlan(&d, 0, {0, 0}, {5000, 0}, 0);
       }},
      {"DrawRakerPlan-double",
       [](Std& s, CSkedra& d) {
         // Raker record 1 is the double type, drawn as a beam on either side of the axis.
         s.m_pDrawDBData->DrawRakerPlan(&d, 1, {0, 0}, {5000, 0}, 0);
       }},
      {"DrawRakerPlan-simple-jack",
       [](Std& s, CSkedra& d) {
         s.m_pDrawDBData->DrawRakerPlan(&d, 0, {0, 0}, {5000, 0}, 1);
       }},
      {"DrawRakerBlockJewonDo-type1-sizes",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawRakerBlockJewonDo(&d, 0, kRectangular, 0); }},
      {"DrawRakerBlockJewonDo-type1-loads",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawRakerBlockJewonDo(&d, 0, kRectangular, 1); }},
      {"DrawRakerBlockJewonDo-type2-sizes",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawRakerBlockJewonDo(&d, 0, kChamfered, 0); }},
      {"DrawRakerBlockJewonDo-type2-loads",
       [](Std& s, CSkedra& d) { s.m_pDrawDBData->DrawRakerBlockJewonDo(&d, 0, kChamfered, 1); }},
      {"DrawSangseRakerSigong-step1", [](Std& s, CSkedra& d) { Sequence(s, d, 0, 1.0); }},
      {"DrawSangseRakerSigong-step2", [](Std& s, CSkedra& d) { Sequence(s, d, 1, 1.0); }},
      {"DrawSangseRakerSigong-step3", [](Std& s, CSkedra& d) { Sequence(s, d, 2, 1.0); }},
      {"DrawSangseRakerSigong-step4", [](Std& s, CSkedra& d) { Sequence(s, d, 3, 1.0); }},
      {"DrawSangseRakerSigong-step1-sheet", [](Std& s, CSkedra& d) { Sequence(s, d, 0, 0.4); }},
      {"DrawSangseRakerSigong-step2-sheet", [](Std& s, CSkedra& d) { Sequence(s, d, 1, 0.4); }},
      {"DrawSangseRakerSigong-step3-sheet", [](Std& s, CSkedra& d) { Sequence(s, d, 2, 0.4); }},
      {"DrawSangseRakerSigong-step4-sheet", [](Std& s, CSkedra& d) { Sequence(s, d, 3, 0.4); }},
  };
  return figures;
}

} // namespace ksar::test
