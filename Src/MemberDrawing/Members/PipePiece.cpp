// The steel-pipe length of a strut in plan.
#include "Members/PipePiece.h"

#include "Entry/DrawFrame.h"
#include "Members/KsarDrawDBData.h"

#include "Skedra/Skedra.h"

namespace KsarDraw
{

// Strokes a pipe length straight onto the caller's canvas, working from its four corner points:
// edges first, then the collar at each end, then the lengthwise lines. The edges are drawn before
// any environment is selected here, so the caller must already have nEnv current.
void DrawPipePiece(CKsarDrawDBData& draw, CSkedra& c, LONG nEnv, const SPipePiece& pipe, bool bEndLines,
                   bool bJoins, bool bBolts)
{
  c.LineTo(pipe.s1, pipe.f1, -1);
  c.LineTo(pipe.s2, pipe.f2, -1);
  if (bEndLines)
  {
    c.LineTo(pipe.s1, pipe.s2, -1);
    c.LineTo(pipe.f1, pipe.f2, -1);
  }
  // The start collar moves along d and the far one against it, so both lie inside the pipe; d must
  // be a unit vector for the shift to equal tw.
  const CDPoint collars[2][2] = {{pipe.s1 + pipe.d * pipe.tw, pipe.s2 + pipe.d * pipe.tw},
                                 {pipe.f1 - pipe.d * pipe.tw, pipe.f2 - pipe.d * pipe.tw}};
  const CDPoint ends[2][2] = {{pipe.s1, pipe.s2}, {pipe.f1, pipe.f2}};
  for (int i = 0; i < 2; ++i)
  {
    c.LineTo(collars[i][0], collars[i][1], -1);
    if (bJoins)
    {
      c.LineTo(ends[i][0], collars[i][0], -1);
      c.LineTo(ends[i][1], collars[i][1], -1);
    }
    if (bBolts)
    {
      const CDPoint u = UnitOrRaw(collars[i][0], collars[i][1]);
      for (const double k : {1.8, 0.3})
        draw.DrawBolt(&c, collars[i][0] + u * (k * pipe.r), 0, collars[i][0], collars[i][1], CDPoint(1, 0),
                      pipe.tw, 0.0, pipe.f);
      // Reselected so the next collar and the shading do not depend on what DrawBolt leaves
      // current.
      SelectEnv(draw.m_pDBDrawStd, &c, nEnv);
    }
  }
  // Parallel to the first edge, across the pipe as its start end runs.
  const CDPoint u = UnitOrRaw(pipe.s1, pipe.s2);
  // The factors pair up about the centre line at r: with r = 250 the lines lie 25, 75, 150 and
  // 475, 425, 350 from the first edge.
  for (const double k : {0.1, 0.3, 0.6, 1.9, 1.7, 1.4})
    c.LineTo(pipe.s1 + u * (k * pipe.r), pipe.f1 + u * (k * pipe.r), -1);
  SelectEnv(draw.m_pDBDrawStd, &c, 36);
  c.LineTo(pipe.s1 + u * pipe.r, pipe.f1 + u * pipe.r, -1);
  SelectEnv(draw.m_pDBDrawStd, &c, nEnv);
}

} // namespace KsarDraw
