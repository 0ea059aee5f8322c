// The deck figures of the calculation workbook.
#include "DeckFigureList.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Arrays/NumberArrays.h"

namespace ksar::test
{

namespace
{

using Std = CKsarDBDrawStd;

CDoubleArray Values(std::initializer_list<double> values)
{
  CDoubleArray out;
  for (const double v : values)
    out.Add(v);
  return out;
}

void MidPileLive(Std& s, CSkedra& d, LONG nMode)
{
  s.m_pDrawGen->DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000, 4000}), Values({10, 20, 30, 40}), 9000,
                                            nMode);
}

} // namespace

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

CSkedra DrawDeckFigure(CKsarDBDrawStd& std, const CEntryFigure& figure)
{
  CSkedra dom;
  dom.SetScaleDim(kDeckFigureScale);
  std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
  figure.draw(std, dom);
  return dom;
}

} // namespace ksar::test
