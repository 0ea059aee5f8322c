// The splice views and corner-brace connections of the review image, the golden dumps and the DXF sheet.
#include "SpliceFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;
using View = void (CKsarDrawDBData::*)(CSkedra*, LONG, LONG, double, int);

// One view of splice type nType at nIndex; the sheets' scale 3 keeps the sheet's dimension scale.
CEntryFigure Figure(const char* pszName, View view, LONG nType, LONG nIndex, double s)
{
  // The lambda copies the view pointer, type, index and scale, so the figure stays usable after
  // this function returns. get() is needed because a smart pointer has no ->* operator. Scale 1.0
  // passes 0 as the last argument and any other scale passes 1; the exact comparison works because
  // the table uses literals.
  return {pszName, [=](Std& std, CSkedra& d) { (std.m_pDrawDBData.get()->*view)(&d, nType, nIndex, s, s == 1.0 ? 0 : 1); }};
}

// These views share one signature, so a single member pointer type serves them all and Figure
// needs no branch for each view.
constexpr View kSide = &CKsarDrawDBData::DrawSangseJointBeamSide;
constexpr View kFront = &CKsarDrawDBData::DrawSangseJointBeamFront;
constexpr View kSection = &CKsarDrawDBData::DrawSangseJointSection;
constexpr View kView3D = &CKsarDrawDBData::DrawSangseJoint3D;

// Corner-brace connection figure nType of the first corner-brace type, single or double strut.
CEntryFigure Connect(const char* pszName, LONG nType, int bDouble)
{
  // The argument order differs from the splice views: the brace type index 0 comes first, then the
  // double flag, then the figure number. That is why this routine cannot go through the View
  // pointer.
  return {pszName, [=](Std& std, CSkedra& d)
          { std.m_pDrawDBData->DrawSangseHwataConnect(&d, 0, bDouble, nType, 1.0, 0); }};
}

} // namespace

// Builds the project and its entry on the first call and returns the same entry each time, so a
// change made through it is seen by later callers. The project is declared first and is therefore
// destroyed last, after the entry that points to it.
CKsarDBDrawStd& SpliceDrawStd()
{
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  return std;
}

const std::vector<CEntryFigure>& SpliceFigures()
{
  // Type 0 with index 0 is the pile, type 0 with index 1 the wale, and type 1 with index 0 the
  // bolted splice. Entries ending in "-sheet" repeat a view at scale 3, which also switches the
  // last argument to 1. The table routines at the end take other arguments and so have their own
  // lambdas.
  static const std::vector<CEntryFigure> figures = {
      Figure("DrawSangseJointBeamSide-pile", kSide, 0, 0, 1.0),
      Figure("DrawSangseJointBeamFront-pile", kFront, 0, 0, 1.0),
      Figure("DrawSangseJointSection-pile", kSection, 0, 0, 1.0),
      Figure("DrawSangseJointBeamSide-wale", kSide, 0, 1, 1.0),
      Figure("DrawSangseJointBeamFront-wale", kFront, 0, 1, 1.0),
      Figure("DrawSangseJointSection-wale", kSection, 0, 1, 1.0),
      Figure("DrawSangseJointBeamSide-bolted", kSide, 1, 0, 1.0),
      Figure("DrawSangseJointBeamFront-bolted", kFront, 1, 0, 1.0),
      Figure("DrawSangseJointBeamSide-pile-sheet", kSide, 0, 0, 3.0),
      Figure("DrawSangseJointBeamFront-pile-sheet", kFront, 0, 0, 3.0),
      Figure("DrawSangseJointSection-pile-sheet", kSection, 0, 0, 3.0),
      Figure("DrawSangseJointBeamSide-wale-sheet", kSide, 0, 1, 3.0),
      Figure("DrawSangseJointBeamFront-wale-sheet", kFront, 0, 1, 3.0),
      Figure("DrawSangseJointSection-wale-sheet", kSection, 0, 1, 3.0),
      Figure("DrawSangseJointBeamSide-bolted-sheet", kSide, 1, 0, 3.0),
      Figure("DrawSangseJointBeamFront-bolted-sheet", kFront, 1, 0, 3.0),
      Figure("DrawSangseJoint3D-pile", kView3D, 0, 0, 1.0),
      Figure("DrawSangseJoint3D-wale", kView3D, 0, 1, 1.0),
      Figure("DrawSangseJoint3D-bolted", kView3D, 1, 0, 1.0),
      Figure("DrawSangseJoint3D-bolted-sheet", kView3D, 1, 0, 3.0),
      Connect("DrawSangseHwataConnect-front", 0, 0),
      Connect("DrawSangseHwataConnect-brace", 1, 0),
      Connect("DrawSangseHwataConnect-bolt-plan", 2, 0),
      Connect("DrawSangseHwataConnect-section", 3, 0),
      Connect("DrawSangseHwataConnect-side", 4, 0),
      Connect("DrawSangseHwataConnect-front-double", 0, 1),
      Connect("DrawSangseHwataConnect-brace-double", 1, 1),
      Connect("DrawSangseHwataConnect-bolt-plan-double", 2, 1),
      Connect("DrawSangseHwataConnect-section-double", 3, 1),
      Connect("DrawSangseHwataConnect-side-double", 4, 1),
      {"DrawBMTableHwata_Input",
       [](Std& std, CSkedra& d) { std.m_pDrawDBData->DrawBMTableHwata_Input(&d, 0, 0); }},
      {"DrawBMTableMidPile_Input",
       [](Std& std, CSkedra& d) { std.m_pDrawDBData->DrawBMTableMidPile_Input(&d, 0); }},
      {"DrawBMTableRaker_Input",
       [](Std& std, CSkedra& d) { std.m_pDrawDBData->DrawBMTableRaker_Input(&d, 0, 0); }},
  };
  // The list is built once and lives until the program ends, so callers may keep the reference,
  // but they cannot change the entries through it.
  return figures;
}

} // namespace ksar::test
