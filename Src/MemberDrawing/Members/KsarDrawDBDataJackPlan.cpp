// CKsarDrawDBData: the jack end of a strut in plan: the jack-end plate, the jack offset piece (rolled or
// pipe) and the jack, full or as a simplified box.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/PipePiece.h"
#include "Members/StrutParts.h"

#include "Records/Strut/KsarDBStrut.h"

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// Tolerance of the tests that the strut meets the wale square, degrees.
constexpr double kSquareTol = 0.00001;

bool IsSquare(double dAngle)
{
  return std::fabs(dAngle - 90.0) <= kSquareTol;
}

// Where the line through p along d meets the line through q square to d; p + a·d when they do not meet.
CDPoint SquareEnd(const CDPoint& p, const CDPoint& d, const CDPoint& q, double a)
{
  CDPoint out = p + d * a;
  GetXyMatchLineAndLine(p, d, q, d.GetRotateCCW90(), &out);
  return out;
}

} // namespace

void CKsarDrawDBData::DrawStrutJackPlan(CSkedra* pDom, LONG nStrut, LONG nJackEnd, CDPoint jackPoint,
                                        CDPoint A, CDPoint B, CDPoint d, double dAngle, int /*bStart*/,
                                        int bBrace, int bSkewed, CDPoint& out1, CDPoint& out2,
                                        int /*bDetail*/, int bSimplified, double f, int bDisplayZero)
{
  SStrutParts parts;
  if (!StrutPartsOf(m_pDBDrawStd, nStrut, parts))
    return;
  const CKsarDBStrut& strut = *parts.pStrut;
  const double t1 = parts.t1;
  const double t2 = parts.t2;
  const double tp = parts.tp;
  const double W = f * parts.B;
  const bool bJack = strut.IsCreateJack() != FALSE;
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, 49);

  const CDPoint u = UnitOrRaw(A, B);
  CDPoint M = A + u * ((B - A).GetLength() / 2.0);
  const double g = (M - jackPoint).GetLength();
  double a = f * strut.m_dJackPosition * kMmPerM;
  CDPoint a2 = A, b2 = B;
  if (a > 0 && a > g)
  {
    a -= g;
    const CDPoint step = d * (f * tp);
    if (!bBrace && !bSkewed)
    {
      if (IsSquare(dAngle))
      {
        const double e = dAngle > 80.0 && dAngle <= 90.0 ? 0.0 : 60.0;
        const CDPoint a1 = A - u * e;
        const CDPoint b1 = B + u * e;
        c.LineTo(a1, b1, -1);
        c.LineTo(a1, a1 + step, -1);
        c.LineTo(b1, b1 + step, -1);
        c.LineTo(a1 + step, b1 + step, -1);
        A = A + step;
        B = B + step;
        M = M + step;
        a -= f * tp;
      }
    }
    else
    {
      c.LineTo(A + step, B + step, -1);
      if (bBrace)
        c.LineTo(A + step * 2.0, B + step * 2.0, -1);
    }

    // The plate's bolts: at a skewed end on the plate's front face.
    if (bDisplayZero && !bBrace && (bSkewed || IsSquare(dAngle)))
    {
      const CDPoint front = bSkewed ? step : CDPoint();
      const double q = (B - A).GetLength() / 4.0;
      for (const double side : {-1.0, 1.0})
        DrawBolt(&c, M + u * (side * q) + front, 1, A + step, B + step, d, tp, t2, f);
      SelectEnv(m_pDBDrawStd, &c, 49);
    }

    // The offset piece from the face to the line square to d at distance a.
    const CDPoint mid = A + UnitOrRaw(A, B) * ((A - B).GetLength() / 2.0);
    const CDPoint farMid = mid + d * a;
    if (!strut.m_bPipe)
    {
      a2 = SquareEnd(A, d, farMid, a);
      b2 = SquareEnd(B, d, farMid, a);
      c.LineTo(A, a2, -1);
      c.LineTo(B, b2, -1);
      if (bJack)
        c.LineTo(a2, b2, -1);
      for (const double side : {-1.0, 1.0})
      {
        const CDPoint w = M + u * (side * f * t1 / 2.0);
        c.LineTo(w, w + d * a, -1);
      }
      c.LineTo(a2 - step, b2 - step, -1);
    }
    else
    {
      const double r = f * strut.m_pPipe->m_dDia / 2.0;
      const double tw = f * strut.m_pPipe->m_dThick;
      const CDPoint e1 = A - u * (r - W / 2.0);
      const CDPoint e2 = B + u * (r - W / 2.0);
      const CDPoint e1f = SquareEnd(e1, d, farMid, a);
      const CDPoint e2f = SquareEnd(e2, d, farMid, a);
      DrawPipePiece(*this, c, 49, {e1, e2, e1f, e2f, d, r, tw, f}, true, false, bDisplayZero != 0);
      a2 = SquareEnd(A, d, farMid, a);
      b2 = SquareEnd(B, d, farMid, a);
    }
  }

  out1 = a2;
  out2 = b2;
  if (bJack)
  {
    if (!bSimplified)
    {
      CDPointArray bolts;
      DrawJack(&c, nStrut, a2, b2, d, W, nJackEnd, out1, out2, bolts, bBrace ? tp : 0.0, t2, f, 0.0, 0, 1);
    }
    else
    {
      SelectEnv(m_pDBDrawStd, &c, 49);
      const double l = f * strut.m_dJackLength * kMmPerM;
      const CDPoint a3 = a2 + d * l;
      const CDPoint b3 = b2 + d * l;
      c.LineTo(a2, a3, -1);
      c.LineTo(b2, b3, -1);
      c.LineTo(a2, b3, -1);
      c.LineTo(b2, a3, -1);
      c.LineTo(b2, a2, -1);
      c.LineTo(a3, b3, -1);
      out1 = a3;
      out2 = b3;
    }
  }
  Merge(pDom, c);
}
