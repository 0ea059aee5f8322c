// A steel-pipe length of a strut in plan: its two edges, a collar at each end with its bolts, the
// shading lines and the centre line, shared by the jack's offset piece and the strut's member.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

class CKsarDrawDBData;
class CSkedra;

namespace KsarDraw
{

struct SPipePiece
{
  CDPoint s1, s2; // the edges at the start end (first, second)
  CDPoint f1, f2; // the edges at the far end
  CDPoint d;      // along the pipe, from the start end
  double r = 0;   // radius
  double tw = 0;  // collar (wall) thickness
  double f = 1;   // size factor of the bolts
};

// Draws in environment nEnv (the centre line in 36): the edges s1–f1 and s2–f2; with bEndLines the
// end lines s1–s2 and f1–f2; a collar line tw inside each end, with bJoins joined to the end's
// edge points, with bBolts two bolts through it at 1.8·r and 0.3·r from the first edge; the shading
// at 0.1, 0.3, 0.6, 1.9, 1.7 and 1.4·r from the first edge and the centre line at r.
void DrawPipePiece(CKsarDrawDBData& draw, CSkedra& c, LONG nEnv, const SPipePiece& pipe, bool bEndLines,
                   bool bJoins, bool bBolts);

} // namespace KsarDraw
