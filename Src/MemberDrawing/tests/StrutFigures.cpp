// The strut figures in plan.
#include "StrutFigures.h"

#include "Fixture/PointRows.h"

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

// The strut type's fields the plan figures change, put back when the figure is drawn.
class CStrutFields
{
public:
  explicit CStrutFields(CKsarDBStrut& strut)
      : m_strut(strut), m_bPipe(strut.m_bPipe), m_bBracket(strut.m_bBracket), m_bHwata(strut.m_bHwata),
        m_dSpace(strut.m_dStrutSpace), m_pipe(*strut.m_pPipe)
  {
  }
  ~CStrutFields()
  {
    m_strut.m_bPipe = m_bPipe;
    m_strut.m_bBracket = m_bBracket;
    m_strut.m_bHwata = m_bHwata;
    m_strut.m_dStrutSpace = m_dSpace;
    *m_strut.m_pPipe = m_pipe;
  }
  CStrutFields(const CStrutFields&) = delete;
  CStrutFields& operator=(const CStrutFields&) = delete;

private:
  CKsarDBStrut& m_strut;
  LONG m_bPipe, m_bBracket, m_bHwata;
  double m_dSpace;
  CDBMatOBeam m_pipe;
};

// The wales of a straight strut: y = 0 and y = 2500, from x = -2500 to 2500.
CDPointArray StraightWales()
{
  return PlanPoints({{-2500, 0}, {2500, 0}, {-2500, 2500}, {2500, 2500}});
}

// Strut type nStrut square across the straight wales (detail marks with bDetail), braced or not.
void DrawStraightStrut(Std& s, CSkedra& d, LONG nStrut, int bDetail, int bBrace)
{
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(nStrut);
  CStrutFields keep(strut);
  strut.m_bHwata = bBrace;
  strut.m_dStrutSpace = 200.0;
  if (bDetail)
    s.m_pDrawDBData->DrawPlan_Strut_Single(&d, StraightWales(), {0, 0}, 90.0, nStrut, 0, 0, 0, 0, 1.0, 1,
                                           {0, 2500}, 0, 0);
  else
    s.m_pDrawDBData->DrawPlan_Strut(&d, StraightWales(), {0, 0}, 90.0, nStrut, 0, 0, 0, 0, {0, 2500}, 0, 0);
}

// The double strut type 3 with its jacks and brackets, with detail marks.
void DrawDoubleStrut(Std& s, CSkedra& d, int bDetail)
{
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(3);
  CStrutFields keep(strut);
  strut.m_dStrutSpace = 200.0;
  s.m_pDrawDBData->DrawPlan_Strut_Double(&d, StraightWales(), {0, 0}, 90.0, 3, 0, 0, 0, 0, 1.0, bDetail,
                                         {0, 2500}, 0, 0);
}

// A corner strut of type 2 at 135° to the wale y = 0, reaching the wale x = 0.
void DrawCornerStrut(Std& s, CSkedra& d, int bDetail)
{
  const CDPointArray wales = PlanPoints({{0, 0}, {5000, 0}, {0, 0}, {0, 5000}});
  s.m_pDrawDBData->DrawPlan_Strut_Single(&d, wales, {2500, 0}, 135.0, 2, 0, 0, 0, 0, 1.0, bDetail, {0, 2500},
                                         0, 0);
}

// Strut type 2 as a steel pipe of 406.4 × 12.
void DrawPipeStrut(Std& s, CSkedra& d, int bDetail)
{
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(2);
  CStrutFields keep(strut);
  strut.m_bPipe = 1;
  strut.m_pPipe->m_dDia = 406.4;
  strut.m_pPipe->m_dThick = 12.0;
  strut.m_bHwata = 0;
  s.m_pDrawDBData->DrawPlan_Strut_Single(&d, StraightWales(), {0, 0}, 90.0, 2, 0, 0, 0, 0, 1.0, bDetail,
                                         {0, 2500}, 0, 0);
}

// The bracket pair of strut type 3 at a square end on the wale y = 0.
void DrawBracketPair(Std& s, CSkedra& d)
{
  CKsarDBStrut& strut = *s.GetDBDefault()->GetStrut(3);
  CStrutFields keep(strut);
  const double B = strut.GetBeam(0)->m_dB;
  s.m_pDrawDBData->DrawBracket(&d, 3, {0, 0}, {0, 1}, StraightWales(),
                               PlanPoints({{-B / 2, 0}, {B / 2, 0}, {-B / 2, 2500}, {B / 2, 2500}}), 0, 1, 2,
                               1.0);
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
      {"DrawBracket-pair", [](Std& s, CSkedra& d) { DrawBracketPair(s, d); }},
      {"DrawPlan_Strut-single", [](Std& s, CSkedra& d) { DrawStraightStrut(s, d, 2, 0, 1); }},
      {"DrawPlan_Strut_Single-detail", [](Std& s, CSkedra& d) { DrawStraightStrut(s, d, 2, 1, 1); }},
      {"DrawPlan_Strut_Single-plate-detail", [](Std& s, CSkedra& d) { DrawStraightStrut(s, d, 2, 1, 0); }},
      {"DrawPlan_Strut_Double-detail", [](Std& s, CSkedra& d) { DrawDoubleStrut(s, d, 1); }},
      {"DrawPlan_Strut_Double-plain", [](Std& s, CSkedra& d) { DrawDoubleStrut(s, d, 0); }},
      {"DrawPlan_Strut_Single-corner-detail", [](Std& s, CSkedra& d) { DrawCornerStrut(s, d, 1); }},
      {"DrawPlan_Strut_Single-corner", [](Std& s, CSkedra& d) { DrawCornerStrut(s, d, 0); }},
      {"DrawPlan_Strut_Single-pipe-detail", [](Std& s, CSkedra& d) { DrawPipeStrut(s, d, 1); }},
  };
  return figures;
}

} // namespace ksar::test
