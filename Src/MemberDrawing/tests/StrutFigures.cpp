// The strut figures in plan.
#include "StrutFigures.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"

#include <cmath>

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// A jack of strut type 0 of the jack type given, from the end face (0, ±150) along +x.
void DrawTypedJack(Std& s, CSkedra& d, LONG nJackType, LONG nClass)
{
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(0);
  strut.m_nJackType = nJackType;
  strut.m_nJackCapacityIndex = nClass;
  CDPoint far1, far2;
  CDPointArray bolts;
  s.m_pDrawDBData->DrawJack(&d, 0, {0, -150}, {0, 150}, {1, 0}, 300, 0, far1, far2, bolts, 20, 15, 1.0, 0.0,
                            1, 1);
}

// The corner brace of strut type 0 on the wale y = 0 from the origin along the direction at the angle.
void DrawBrace(Std& s, CSkedra& d, double dAngle, int bDouble)
{
  const double a = dAngle * 0.017453292519943295;
  CDPointArray brace, wale;
  s.m_pDrawDBData->DrawHwata_R(&d, 0, {std::cos(a), std::sin(a)}, {0, 0}, {-1000, 0}, {1000, 0}, brace, wale,
                               bDouble, 100.0, 0, 0, 1.0);
}

// The jack end of strut type 0 from the square face (−150, 0)–(150, 0) up along +y.
void DrawJackEnd(Std& s, CSkedra& d, int bBrace, int bSimplified)
{
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(0);
  strut.m_dJackPosition = 0.6;
  strut.m_nJackType = 1;
  strut.m_nJackCapacityIndex = 1;
  CDPoint out1, out2;
  s.m_pDrawDBData->DrawStrutJackPlan(&d, 0, 0, {0, 0}, {-150, 0}, {150, 0}, {0, 1}, 90.0, 1, bBrace, 0, out1,
                                     out2, 0, bSimplified, 1.0, 1);
}

// The corner-brace detail of strut type 0 as the detail sheets draw it, with its chains.
void DrawBraceDetail(Std& s, CSkedra& d, int bDouble)
{
  const double H = s.GetDBDefault()->GetStrut(0)->GetBeam(0)->m_dH;
  const double a = 135.0 * 0.017453292519943295;
  CDPoint farPlus, farMinus;
  CDPointArray points;
  s.m_pDrawDBData->DrawHwata(&d, 0, {1, 0}, {std::cos(a), std::sin(a)}, {3 * H, 0}, {0, 0}, {6 * H, 0},
                             farPlus, farMinus, points, bDouble, 100.0, 0, 0, 1, -1);
  s.m_pDrawDBData->DrawHwata_Dim(&d, 1, 0, 0, {std::cos(a), std::sin(a)}, farMinus, farPlus, points);
}

} // namespace

CKsarDBDrawStd& StrutDrawStd()
{
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  return std;
}

const std::vector<CEntryFigure>& StrutFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawJack-preload", [](Std& s, CSkedra& d) { DrawTypedJack(s, d, 1, 2); }},
      {"DrawJack-screw", [](Std& s, CSkedra& d) { DrawTypedJack(s, d, 0, 0); }},
      {"DrawHwata_R-square", [](Std& s, CSkedra& d) { DrawBrace(s, d, 90.0, 0); }},
      {"DrawHwata_R-skewed-60", [](Std& s, CSkedra& d) { DrawBrace(s, d, 60.0, 0); }},
      {"DrawHwata-detail-chains", [](Std& s, CSkedra& d) { DrawBraceDetail(s, d, 0); }},
      {"DrawHwata-detail-double", [](Std& s, CSkedra& d) { DrawBraceDetail(s, d, 1); }},
      {"DrawStrutJackPlan-square", [](Std& s, CSkedra& d) { DrawJackEnd(s, d, 0, 0); }},
      {"DrawStrutJackPlan-braced-simplified", [](Std& s, CSkedra& d) { DrawJackEnd(s, d, 1, 1); }},
      {"DrawHwata_R-double", [](Std& s, CSkedra& d) { DrawBrace(s, d, 90.0, 1); }},
  };
  return figures;
}

} // namespace ksar::test
