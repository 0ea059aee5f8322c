// The strip symbol of the waterproofing in the middle-pile detail: a band divided along its length into
// cells that alternate plain and hatched.
#pragma once

#include "Skedra/Skedra.h"
#include "Values/DPoint.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// The cells of a band: an opening piece (0 for none) and then whole cells of length c.
struct SStripCells
{
  double dOpening = 0.0;
  int nCells = 0;
};

// The cells of rule A: as many whole cells as fit (cut with FloorTol, capped at 1000); the rest is the
// opening piece, or, when there is no rest, an opening of half a cell and one cell fewer. Nothing for an
// unusable length or cell length.
SStripCells StripCellsA(double dLength, double c);

// The band from the start point along the unit direction for the length, its first long edge through
// the start and the second dThick along the unit normal. Plain cells get their end ticks in
// environment 4; hatched cells their ticks and four lines at a quarter, half, three quarters and the
// whole thickness from the first edge in environment 10. Rule A (bRuleA) begins with the plain opening
// piece and then a hatched cell; rule B begins with the cell bFirstHatched says and draws a last
// partial cell only when its turn is hatched. The canvas is left in environment 4.
void DrawStrip(const CKsarDBDrawStd* pStd, CSkedra& c, const CDPoint& start, const CDPoint& dir,
               const CDPoint& normal, double dLength, double dThick, double dCell, bool bRuleA,
               bool bFirstHatched);

} // namespace KsarDraw
