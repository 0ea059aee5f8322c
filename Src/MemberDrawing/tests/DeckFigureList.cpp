// The deck figures of the calculation workbook.
#include "DeckFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/TinyProject.h"

#include "Arrays/NumberArrays.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Support/StiffenerSection.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

// Adds the values one by one in the order given; an empty list yields an empty array.
CDoubleArray Values(std::initializer_list<double> values)
{
  CDoubleArray out;
  for (const double v : values)
    out.Add(v);
  return out;
}

// Both middle-pile live load figures share this input, so nMode is the one difference between
// them. The first list has three values, 4000 + 6000 + 4000 = 14000, and the second has four, one
// more than the first.
void MidPileLive(Std& s, CSkedra& d, LONG nMode)
{
  s.m_pDrawGen->DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000, 4000}), Values({10, 20, 30, 40}), 9000,
                                            nMode);
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference and its
// entries stay valid for callers. The lambdas capture nothing: each one draws with the entry
// object and canvas handed to it.
const std::vector<CEntryFigure>& DeckFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawJuhyeungLoad-along",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawJuhyeungLoad(&d, 12, 1.234, 0); }},
      {"DrawJuhyeungLoad-across",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawJuhyeungLoad(&d, 10, 1.234, 1); }},
      {"DrawJuhyeungLiveLoad-3000", [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawJuhyeungLiveLoad(&d, 3000); }},
      {"DrawBearingBeamLoad-1800-6",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawBearingBeamLoad(&d, 1800, 6, 2.5); }},
      {"DrawBearingBeamMaxAxialLoad-along-3000",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawBearingBeamMaxAxialLoad(&d, 3000, 0); }},
      {"DrawBearingBeamMaxAxialLoad-across-2000",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawBearingBeamMaxAxialLoad(&d, 2000, 1); }},
      {"DrawBokgongMidPile_LiveLoad-mode-0", [](Std& s, CSkedra& d) { MidPileLive(s, d, 0); }},
      {"DrawBokgongMidPile_LiveLoad-mode-1", [](Std& s, CSkedra& d) { MidPileLive(s, d, 1); }},
      {"DrawBokgongMidPile_MaxAxialLoad-mode-0",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawBokgongMidPile_MaxAxialLoad(&d, 2000, 3000, 0); }},
      {"DrawBokgongMidPile_MaxAxialLoad-mode-1",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawBokgongMidPile_MaxAxialLoad(&d, 2000, 3000, 1); }},
  };
  return figures;
}

namespace
{

// The canvas is new for each figure, so nothing drawn earlier can show up in it. The entry object
// must have its option and drawing helpers, which are used here without a test.
CSkedra DrawAtScale(CKsarDBDrawStd& std, const CEntryFigure& figure, double dScale)
{
  CSkedra dom;
  dom.SetScaleDim(dScale);
  // Scale and environment are both set before the figure draws, since a figure that reads them
  // while drawing would get nothing from values set afterwards.
  std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
  figure.draw(std, dom);
  return dom;
}

// The type is written into U-bolt 0 of the catalogue and stays there after the drawing. Each
// figure therefore sets its own type first, which keeps the result independent of the order the
// figures are drawn in. U-bolt 0 must already exist.
void DrawUBolt(Std& s, CSkedra& d, LONG nType)
{
  s.GetDBDefault()->GetUBolt(0)->m_nUBoltType = nType;
  s.m_pDrawGen->DrawDanmyunVStiff_UBolt(&d, CDPoint(0, 0), 0, 0, 0, 0);
}

} // namespace

CSkedra DrawDeckFigure(CKsarDBDrawStd& std, const CEntryFigure& figure)
{
  return DrawAtScale(std, figure, kDeckFigureScale);
}

// An entry 0 is added just where a list is empty, and the listed fields are then overwritten. A
// second call therefore gives the same values, and fields not named here keep what they had.
void PrepareDeckSectionCatalogue(CKsarDBDefault& catalogue)
{
  if (catalogue.GetPieceBracketSize() == 0)
    catalogue.AddTempPieceBracket(0);
  CKsarDBPieceBracket& bracket = *catalogue.GetPieceBracket(0);
  // Length, rows and spacing fix the bolt chain: four rows at 90 span 3 × 90 = 270, and the
  // remaining 130 splits into 65 at each end. With the plate of 14 the total depth is 414.
  bracket.m_dLength = 400;
  bracket.m_dEndPlateT = 14;
  bracket.m_nBoltRows = 4;
  bracket.m_dBoltSpace = 90;
  bracket.m_pBolt->m_dDia = 22;
  bracket.m_pBolt->m_strName = "F10T M22";
  // The bearing beam H-400x380x13x21 on the girder, its bracket of 250 keeping its own section.
  bracket.m_bPieceFlag = 1;
  bracket.m_pBeam->m_nType = 0;
  // On the column width of 380 a bracket of 250 leaves (380 − 250) / 2 = 65 on either side.
  bracket.m_pBeam->m_dB = 250;
  bracket.m_pBeam->m_strName = "H-250x250x9x14";
  if (catalogue.GetBearingSize() == 0)
    catalogue.AddTempBearing(0);
  CDBMatBeam& bearing = *catalogue.GetBearing(0)->m_pBeam;
  bearing.m_nType = 0;
  bearing.m_nID = kDeckSectionBearingRow;
  bearing.m_dH = 400;
  bearing.m_dB = 380;
  bearing.m_dT1 = 13;
  bearing.m_dT2 = 21;
  bearing.m_strName = "H-400x380x13x21";
  if (catalogue.GetJuhyeungSize() == 0)
    catalogue.AddTempJuhyeung(0);
  // The selected indices refer to the girder and the bracket ensured above, so they follow the
  // additions.
  catalogue.m_nSelJuhyeung = 0;
  catalogue.m_nSelPieceBracket = 0;
  catalogue.GetJuhyeung(0)->m_pBeam->m_dT2 = 23;
  if (catalogue.GetUBoltSize() == 0)
    catalogue.AddTempUBolt(0);
  CKsarDBUBolt& ubolt = *catalogue.GetUBolt(0);
  ubolt.m_pBolt->m_dDia = 20;
  // The leg of 75 and the thickness of 6 reappear in the U-bolt section test, for example as
  // 94.047 − 19.047 and 94.047 − 88.047.
  ubolt.m_pAngle->m_dB = 75;
  ubolt.m_pAngle->m_dT1 = 6;
  ubolt.m_nUBoltType = 0;
  if (catalogue.GetStrutSize() == 0)
    catalogue.AddTempStrut(0, 0);
  catalogue.GetStrut(0)->GetBeam(0)->m_dH = 300;
  catalogue.GetStrut(0)->GetBeam(0)->m_dB = 305;
  if (!catalogue.GetMidPileStiffner(0))
    catalogue.AddTempLMidPileStiffner(0);
  GetStiffenerSection(catalogue.GetMidPileStiffner(0), EStiffenerGroup::First)->m_dB = 90;
}

// Only the width and the name are filled in; the other fields keep their constructed values.
const CDBMatBeam& DeckSectionColumn()
{
  static const CDBMatBeam column = []
  {
    CDBMatBeam beam;
    beam.m_dB = 380;
    beam.m_strName = "H-400x380x13x21";
    return beam;
  }();
  return column;
}

CKsarDBDrawStd& DeckSectionDrawStd()
{
  // The project is declared before the entry object that receives its root's address; statics are
  // destroyed in reverse order, so the root outlives its user.
  static CTinyProject project(1);
  static CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  // The comma runs the preparation first, then opens the database and keeps that result. As a
  // static initialiser it runs once, so later calls return the same object with any changes the
  // figures made to its catalogue.
  static const bool bPrepared = (PrepareDeckSectionCatalogue(*std.GetDBDefault()),
                                 std.GetDBDefault()->m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  (void)bPrepared;
  return std;
}

// These figures read catalogue entries by index, so they need an entry object whose catalogue has
// been prepared. The right and mirrored brackets differ in a single argument, 0 or 1 after the
// point.
const std::vector<CEntryFigure>& DeckSectionFigures()
{
  static const std::vector<CEntryFigure> figures = {
      {"DrawPieceBracket-380x400",
       [](Std& s, CSkedra& d) { s.m_pDrawGen->DrawPieceBracket(&d, 0, &DeckSectionColumn()); }},
      {"DrawDanmyeonBokgongBearingBracket-right", [](Std& s, CSkedra& d)
       { s.m_pDrawGen->DrawDanmyeonBokgongBearingBracket(&d, 0, "0", -1, CDPoint(0, 0), 0, 1, -1, 1); }},
      {"DrawDanmyeonBokgongBearingBracket-mirrored", [](Std& s, CSkedra& d)
       { s.m_pDrawGen->DrawDanmyeonBokgongBearingBracket(&d, 0, "0", -1, CDPoint(0, 0), 1, 1, -1, 1); }},
      {"DrawDanmyunVStiff_UBolt-type-0", [](Std& s, CSkedra& d) { DrawUBolt(s, d, 0); }},
      {"DrawDanmyunVStiff_UBolt-type-1", [](Std& s, CSkedra& d) { DrawUBolt(s, d, 1); }},
  };
  return figures;
}

CSkedra DrawDeckSectionFigure(CKsarDBDrawStd& std, const CEntryFigure& figure)
{
  return DrawAtScale(std, figure, kDeckSectionScale);
}

} // namespace ksar::test
