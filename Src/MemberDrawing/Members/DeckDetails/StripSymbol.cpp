/*
 * Splits a band into cells and draws them in turn plain and hatched along its direction.
 * StripCellsA only calculates the opening piece and cell count for rule A; DrawStrip takes these,
 * or counts the cells itself for rule B, and moves a point forward cell by cell. Plain cells leave
 * the long edges open, so a caller that wants a closed band draws the outline itself.
 */
#include "Members/DeckDetails/StripSymbol.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"

#include <algorithm>
#include <cmath>

namespace KsarDraw
{

namespace
{

// Bounds the drawing loop when the cell is tiny compared with the band.
constexpr int kMaxCells = 1000;

void Cell(const CKsarDBDrawStd* pStd, CSkedra& c, const CDPoint& a, const CDPoint& dir, const CDPoint& normal,
          double len, double t, bool bHatched)
{
  const CDPoint b = a + len * dir;
  SelectEnv(pStd, &c, bHatched ? 10 : 4);
  c.LineTo(a, a + t * normal);
  c.LineTo(b, b + t * normal);
  if (bHatched)
    for (const double f : {0.25, 0.5, 0.75, 1.0})
      c.LineTo(a + f * t * normal, b + f * t * normal);
}

} // namespace

SStripCells StripCellsA(double dLength, double c)
{
  SStripCells r;
  if (!IsUsableDivisor(c) || !std::isfinite(dLength) || dLength <= 0.0)
    return r;
  r.nCells = CountOf(dLength / c, kMaxCells);
  const double rest = dLength - r.nCells * c;
  // With cells of 75, a length of 210 gives two cells and an opening of 60; 225 leaves no rest, so
  // it gives an opening of 37.5 and two cells.
  if (NearlyEqual(rest, 0.0) || rest < 0.0)
  {
    r.dOpening = c / 2.0;
    r.nCells = std::max(0, r.nCells - 1);
  }
  else
    r.dOpening = rest;
  return r;
}

void DrawStrip(const CKsarDBDrawStd* pStd, CSkedra& c, const CDPoint& start, const CDPoint& dir,
               const CDPoint& normal, double dLength, double dThick, double dCell, bool bRuleA,
               bool bFirstHatched)
{
  if (!IsUsableDivisor(dCell) || !std::isfinite(dLength) || dLength <= 0.0)
    return;
  CDPoint at = start;
  bool bHatched = bFirstHatched;
  int nCells = 0;
  if (bRuleA)
  {
    const SStripCells cells = StripCellsA(dLength, dCell);
    Cell(pStd, c, at, dir, normal, cells.dOpening, dThick, false);
    at = at + cells.dOpening * dir;
    nCells = cells.nCells;
    bHatched = true;
  }
  else
    nCells = CountOf(dLength / dCell, kMaxCells);
  for (int i = 0; i < nCells; ++i, bHatched = !bHatched)
  {
    Cell(pStd, c, at, dir, normal, dCell, dThick, bHatched);
    at = at + dCell * dir;
  }
  const double rest = dLength - nCells * dCell;
  if (!bRuleA && bHatched && rest > 0.0 && !NearlyEqual(rest, 0.0))
    Cell(pStd, c, at, dir, normal, rest, dThick, true);
  SelectEnv(pStd, &c, 4);
}

} // namespace KsarDraw
