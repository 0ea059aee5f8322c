// The render data of an entity: its primitives, with non-finite points left out and counted.
#include "VxRenderData.h"

#include "Arrays/VectorArray.h"

#include <algorithm>
#include <cmath>

// Collects what an entity draws in four containers. The Add methods test each point with
// IsFiniteVector on the way in and count what they leave out in the shared m_nNonFinite. Clear,
// IsEmpty, Translate and GetExtent each go through the same four containers, so a new kind of
// primitive has to be added to all of them.
BOOL IsFiniteVector(const CVector& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void CVxRenderData::Clear()
{
  m_triangles.clear();
  m_strips.clear();
  m_lines.clear();
  m_points.clear();
  m_nNonFinite = 0;
}

BOOL CVxRenderData::IsEmpty() const
{
  return m_triangles.empty() && m_strips.empty() && m_lines.empty() && m_points.empty();
}

void CVxRenderData::AddTriangle(const CVector& a, const CVector& b, const CVector& c)
{
  if (!IsFiniteVector(a) || !IsFiniteVector(b) || !IsFiniteVector(c))
  {
    ++m_nNonFinite;
    return;
  }
  const CVector n = (b - a).Cross(c - a);
  const double length = n.GetLength();
  // Written as a negation so that a NaN length fails too; the finite test catches a cross product
  // that overflowed.
  if (!(length > 0.0) || !std::isfinite(length))
    return;
  m_triangles.push_back({a, b, c, n / length});
}

void CVxRenderData::AddLine(const CVector& a, const CVector& b)
{
  if (!IsFiniteVector(a) || !IsFiniteVector(b))
  {
    ++m_nNonFinite;
    return;
  }
  m_lines.push_back({a, b});
}

void CVxRenderData::AddStrip(const CVectorArray& pts, BOOL bClosed)
{
  std::vector<CVector> piece;
  // Ends the current piece. The points A, B, NaN, C, D, E give the strips AB and CDE and one
  // count; clearing also keeps a lone point from leading the next piece.
  auto flush = [this, &piece]()
  {
    if (piece.size() >= 2)
      m_strips.push_back(piece);
    piece.clear();
  };
  const INT_PTR n = pts.GetSize();
  BOOL bAllFinite = TRUE;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector p = pts.GetAt(i);
    if (!IsFiniteVector(p))
    {
      ++m_nNonFinite;
      // After a break piece.front() may no longer be the outline's first point, so closing is
      // given up.
      bAllFinite = FALSE;
      flush();
      continue;
    }
    piece.push_back(p);
  }
  // A closed outline goes back to its first point only when nothing broke it.
  if (bClosed && bAllFinite && piece.size() >= 3)
    piece.push_back(piece.front());
  // Stores the last piece, which no bad point has ended.
  flush();
}

void CVxRenderData::AddPoint(const CVector& p)
{
  if (!IsFiniteVector(p))
  {
    ++m_nNonFinite;
    return;
  }
  m_points.push_back(p);
}

void CVxRenderData::Translate(const CVector& v)
{
  for (CVxRenderTriangle& t : m_triangles)
  {
    t.a = t.a + v;
    t.b = t.b + v;
    t.c = t.c + v;
  }
  for (std::vector<CVector>& s : m_strips)
    for (CVector& p : s)
      p = p + v;
  for (CVxRenderLine& l : m_lines)
  {
    l.a = l.a + v;
    l.b = l.b + v;
  }
  for (CVector& p : m_points)
    p = p + v;
}

BOOL CVxRenderData::GetExtent(CVector& vMin, CVector& vMax) const
{
  BOOL bAny = FALSE;
  auto take = [&](const CVector& p)
  {
    // The first point sets both corners, so no artificial starting box is needed; without points
    // vMin and vMax stay as the caller left them.
    if (!bAny)
    {
      vMin = vMax = p;
      bAny = TRUE;
      return;
    }
    vMin = CVector(std::min(vMin.x, p.x), std::min(vMin.y, p.y), std::min(vMin.z, p.z));
    vMax = CVector(std::max(vMax.x, p.x), std::max(vMax.y, p.y), std::max(vMax.z, p.z));
  };
  for (const CVxRenderTriangle& t : m_triangles)
  {
    take(t.a);
    take(t.b);
    take(t.c);
  }
  for (const std::vector<CVector>& s : m_strips)
    for (const CVector& p : s)
      take(p);
  for (const CVxRenderLine& l : m_lines)
  {
    take(l.a);
    take(l.b);
  }
  for (const CVector& p : m_points)
    take(p);
  return bAny;
}
