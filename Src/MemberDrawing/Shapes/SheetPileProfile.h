// The left half of a U sheet pile's profile as a fixed template scaled by the pile's width W and
// height h: interlock lip and claw, flange, bends, inclined web and pan. x = 0 is the pile's axis of
// symmetry, y = 0 the height of the interlock's axis point (−W/2, 0); the right half is its mirror
// image in x = 0. The drawn height follows the template's proportions, not h exactly.
#pragma once

class CSkedraBase;

namespace KsarDraw
{

struct CSheetPileHalf
{
  double dPanTopY = 0.0;    // the pan's upper face
  double dPanBottomY = 0.0; // the pan's lower face
};

// Draws the 16 elements of the half profile in their order (lines and arcs) on the canvas.
CSheetPileHalf DrawSheetPileHalfProfile(CSkedraBase& dom, double W, double h);

} // namespace KsarDraw
