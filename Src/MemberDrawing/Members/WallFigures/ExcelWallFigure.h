// What the branches of the retaining-wall figure share: the canvases, the wall entry and the figure's
// quantities, and the CIP row drawn from them.
#pragma once

#include "Members/WallFigures/WallFigureCanvases.h"

#include "String.h"

class CKsarDBRetainingWall;
class CKsarDrawDBData;

namespace KsarDraw
{

struct SExcelWall
{
  const CKsarDBRetainingWall* pWall = nullptr;
  double s = 1.0;  // the scale
  double SD = 1.0; // the caller's dimension scale
  double K = 1.0;  // bar symbol factor: 0.5 with the report switch
  bool bReport = false;
  double D0 = 0.0;    // drawn length between the two H-piles
  CString strSpacing; // the spacing text
};

// The CIP row of the figure: touching bored piles, the H-pile in the first and the m-th, cages in the
// others, the spacing and diameter dimensions and the section leader.
void DrawCipRow(CKsarDrawDBData& figures, CWallFigureCanvases& c, const SExcelWall& f);

} // namespace KsarDraw
