// The eight child canvases of the pictorial wall figures: built together from the caller's canvas,
// given their environments in one order, and merged back in another.
#pragma once

#include "Skedra/Skedra.h"
#include "Types.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

struct CWallFigureCanvases
{
  CWallFigureCanvases(const CKsarDBDrawStd* pStd, CSkedra* pDom);

  // The environments in the order main, text, both piles, dimension, body, rebar, leader.
  void SelectEnvs(LONG nPileEnv, LONG nBodyEnv);
  // Both piles, body, dimension, leader and rebar into main, then main into the caller's canvas.
  void MergeInto(CSkedra* pDom);

  const CKsarDBDrawStd* pStd;
  CSkedra main, pile1, pile2, dim, body, leader, text, rebar;
};

} // namespace KsarDraw

class CKsarDBRetainingWall;

namespace KsarDraw
{

// The wall entry a figure draws (the first part of a mixed entry), or null.
const CKsarDBRetainingWall* FigureWall(const CKsarDBDrawStd* pStd, LONG nWall);

} // namespace KsarDraw
