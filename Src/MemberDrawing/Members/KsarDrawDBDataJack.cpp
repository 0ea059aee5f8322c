// CKsarDrawDBData: the jack assembly at a strut end, from the end plate to the far plates.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"

#include "Arrays/DPointArray.h"
#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"

#include <utility>

using namespace KsarDraw;

namespace
{

// The lines of the assembly along the axis D, with U across it from the P1 side to the P2 side.
class CJackLines
{
public:
  CJackLines(CSkedra& c, const CDPoint& d, const CDPoint& u) : m_c(c), m_d(d), m_u(u) {}

  enum : int
  {
    kBase = 1,
    kSides = 2,
    kFar = 4
  };

  // The block from x1, x2 of length h along D with the lines the flags ask for.
  void Block(const CDPoint& x1, const CDPoint& x2, double h, int lines)
  {
    const CDPoint y1 = x1 + m_d * h;
    const CDPoint y2 = x2 + m_d * h;
    if (lines & kBase)
      m_c.LineTo(x1, x2, -1);
    if (lines & kSides)
    {
      m_c.LineTo(x1, y1, -1);
      m_c.LineTo(x2, y2, -1);
    }
    if (lines & kFar)
      m_c.LineTo(y1, y2, -1);
  }
  // A piece of width w and length h centred on the running point, which moves to its far line.
  void Piece(CDPoint& c, double w, double h, int lines)
  {
    Block(c - m_u * (w / 2.0), c + m_u * (w / 2.0), h, lines);
    c = c + m_d * h;
  }
  // A screw 10·s wide and k long from c along sign·D, with its 20 thread lines.
  void Screw(const CDPoint& c, double s, double k, double sign)
  {
    const CDPoint h1 = c - m_u * (5.0 * s);
    const CDPoint h2 = c + m_u * (5.0 * s);
    const CDPoint along = m_d * (sign * k);
    m_c.LineTo(h1, h1 + along, -1);
    m_c.LineTo(h2, h2 + along, -1);
    m_c.LineTo(h1 + along, h2 + along, -1);
    for (int i = 1; i <= 20; ++i)
    {
      const CDPoint a = h1 + m_u * (0.5 * s * i);
      m_c.LineTo(a, a + along, -1);
    }
  }

private:
  CSkedra& m_c;
  CDPoint m_d;
  CDPoint m_u;
};

// The jack's capacity in tonf by type (1 preload, other screw) and class 0-2; 0 for another class.
double JackCapacity(LONG nType, LONG nClass)
{
  static const double preload[] = {100.0, 150.0, 200.0};
  static const double screw[] = {50.0, 100.0, 150.0};
  if (nClass < 0 || nClass > 2)
    return 0.0;
  return nType == 1 ? preload[nClass] : screw[nClass];
}

} // namespace

void CKsarDrawDBData::DrawJack(CSkedra* pDom, LONG nStrut, CDPoint p1, CDPoint p2, CDPoint D, double dWf,
                               LONG /*nUnused*/, CDPoint& far1, CDPoint& far2, CDPointArray& bolts, double tp,
                               double tf, double s, double dBoltFallback, int bLabel, int bBolt)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize())
    return;
  const CKsarDBStrut& strut = *pCatalogue->GetStrut(nStrut);
  bolts.RemoveAll();
  const CString strType = strut.m_nJackType == 1 ? "선행하중잭" : "스큐류잭";
  CString strCapacity;
  const double capacity = JackCapacity(strut.m_nJackType, strut.m_nJackCapacityIndex);
  if (const CKsarDataStd* pData = m_pDBDrawStd->m_pDataStd)
    strCapacity.Format("%0.f%s", pData->GetValueUnitTon(capacity),
                       pData->GetUnitText(UnitSlot::Ton).GetString());
  else
    strCapacity.Format("%0.ftonf", capacity);

  CSkedra a = MakeChild(m_pDBDrawStd, pDom, 49);
  CSkedra b = MakeChild(m_pDBDrawStd, pDom, 40);
  const double W = (p2 - p1).GetLength();
  const CDPoint U = UnitOrRaw(p1, p2);
  const double l = 500.0 * s * strut.m_dJackLength;
  const double J = l / 2.0;
  CJackLines lines(a, D, U);
  const int sidesFar = CJackLines::kSides | CJackLines::kFar;
  const int baseSides = CJackLines::kBase | CJackLines::kSides;
  const int all = baseSides | CJackLines::kFar;
  const double boltPly = tp > 0 ? tp : dBoltFallback;
  const auto Bolt = [&](const CDPoint& q, const CDPoint& dir)
  {
    bolts.Add(q);
    if (bBolt)
      DrawBolt(&a, q, 1, CDPoint(), CDPoint(), dir, boltPly, tf, s);
  };

  // End plate and flange plate against the strut end.
  if (tp > 0)
    lines.Block(p1, p2, s * tp, sidesFar);
  const CDPoint a1 = p1 + D * (s * tp);
  const CDPoint a2 = p2 + D * (s * tp);
  lines.Block(a1, a2, s * tf, sidesFar);
  const CDPoint b1 = a1 + D * (s * tf);
  const CDPoint b2 = a2 + D * (s * tf);
  const CDPoint c0 = b1 + U * (W / 2.0);

  // Near body and the tapers from the flange plate to it (none for a jack of no length).
  CDPoint c = c0;
  lines.Piece(c, 0.6 * W, J, sidesFar);
  const CDPoint e1 = c0 - U * (0.3 * W);
  const CDPoint e2 = c0 + U * (0.3 * W);
  const CDPoint across = D.GetRotateCCW90();
  for (const auto& [from, edge] : {std::pair{b1, e1}, std::pair{b2, e2}})
  {
    const CDPoint g = edge + D * (0.42 * l);
    CDPoint x;
    if (GetXyMatchSegAndLine(from, edge + D * J, g, across, &x))
    {
      a.LineTo(from, x, -1);
      a.LineTo(x, g, -1);
    }
  }

  // Near bolts and screw.
  Bolt(c0 - U * (dWf / 4.0), D);
  Bolt(c0 + U * (dWf / 4.0), D);
  SelectEnv(m_pDBDrawStd, &a, 49);
  lines.Screw(c0, s, 0.4 * l, 1.0);

  // Neck, collar and head with the pin hole and the leader.
  lines.Piece(c, W / 3.0, 0.1 * l, sidesFar);
  lines.Piece(c, 0.2 * W, 0.23 * l, sidesFar);
  const CDPoint hm = c + D * (0.075 * l);
  lines.Piece(c, W / 3.0, 0.15 * l, all);
  if (bLabel)
  {
    const double k = D.x > 0 ? 1.0 : -1.0;
    b.GiSiArrowExtend(hm.x, hm.y, b.Always(7.0), k * b.GetTextWidth(strType), k > 0 ? 1 : 3, strType,
                      strCapacity, 0);
    Merge(&a, b);
  }
  a.Circle(hm, 0.042 * W);

  // Side lugs beyond the head.
  const CDPoint t = c + D * (0.075 * l);
  for (const double side : {-1.0, 1.0})
  {
    const CDPoint tc = t + U * (side * W / 6.0);
    const CDPoint out = U * (side * 0.13 * W);
    const CDPoint lo = tc - D * (0.042 * W);
    const CDPoint hi = tc + D * (0.042 * W);
    a.LineTo(lo, lo + out, -1);
    a.LineTo(hi, hi + out, -1);
    const CDPoint mid = tc - D * (0.021 * W) + U * (side * 0.172 * W);
    if (side < 0)
      a.Arc(lo + out, mid, hi + out);
    else
      a.Arc(hi + out, mid, lo + out);
  }

  // The far half in reverse order, the far screw running back.
  lines.Piece(c, 0.2 * W, 0.23 * l, sidesFar);
  lines.Piece(c, W / 3.0, 0.1 * l, baseSides);
  lines.Piece(c, 0.6 * W, J, baseSides);
  const CDPoint r1 = c - U * (0.3 * W);
  const CDPoint r2 = c + U * (0.3 * W);
  lines.Screw(c, s, 0.4 * l, -1.0);
  for (const auto& [r, side] : {std::pair{r1, -1.0}, std::pair{r2, 1.0}})
  {
    const CDPoint strip = U * (side * 0.05 * W);
    const CDPoint back = D * (0.87 * J);
    a.LineTo(r, r + strip, -1);
    a.LineTo(r, r - back, -1);
    a.LineTo(r + strip, r + strip - back, -1);
    a.LineTo(r - back, r + strip - back, -1);
  }

  // Far flange with its bolts, then the far plates.
  lines.Block(r1 - U * (0.05 * W), r2 + U * (0.05 * W), s * tf, baseSides);
  c = c + D * (s * tf);
  Bolt(c - U * (dWf / 4.0), -D);
  Bolt(c + U * (dWf / 4.0), -D);
  lines.Block(c - U * (dWf / 2.0), c + U * (dWf / 2.0), s * tf, all);
  c = c + D * (s * tf);
  SelectEnv(m_pDBDrawStd, &a, 49);
  lines.Block(c - U * (dWf / 2.0), c + U * (dWf / 2.0), s * tp, all);
  far1 = c - U * (dWf / 2.0) + D * (s * tp);
  far2 = c + U * (dWf / 2.0) + D * (s * tp);
  Merge(pDom, a);
}
