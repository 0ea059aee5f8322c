// The deck figures of the calculation workbook, each drawn on its own canvas at the workbook's
// dimension scale: the load figures (golden dumps, review image and DXF sheet) and the section
// figures on a prepared catalogue (golden dumps and review image).
#pragma once

#include "EntryFigures.h"

class CDBMatBeam;
class CKsarDBDefault;

namespace ksar::test
{

// The dimension scale the workbook draws the load figures with, and the section figures.
inline constexpr double kDeckFigureScale = 100.0;
inline constexpr double kDeckSectionScale = 30.0;

const std::vector<CEntryFigure>& DeckFigures();
// A fresh canvas at the deck figure scale in the member environment (4), with the figure drawn on it.
CSkedra DrawDeckFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);

// The catalogue entries of the section figures: piece bracket 0 (L 400, top plate 14, four bolts
// F10T M22 at 90, keeping its own section H-250x250x9x14), bearing beam 0 (H-400x380x13x21, row
// kDeckSectionBearingRow of the test's section database) under main girder 0 (flange 23), U-bolt 0
// (M20 on L-75 × 6, type 0), strut 0 of depth 300 and middle-pile stiffener 0 of width 90; the column
// section H-400x380x13x21.
inline constexpr LONG kDeckSectionBearingRow = 3;
void PrepareDeckSectionCatalogue(CKsarDBDefault& catalogue);
const CDBMatBeam& DeckSectionColumn();
// The entry object on a tiny project with that catalogue and the test's section database (made once).
CKsarDBDrawStd& DeckSectionDrawStd();
const std::vector<CEntryFigure>& DeckSectionFigures();
// A fresh canvas at the section scale in the member environment (4), with the figure drawn on it.
CSkedra DrawDeckSectionFigure(CKsarDBDrawStd& std, const CEntryFigure& figure);

} // namespace ksar::test
