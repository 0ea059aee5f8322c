// The face entity: triangles over vertices, their outline, the crossing of a line and the stream.
#include "VxEttFace.h"

#include "Archive.h"
#include "VxRenderData.h"
#include "Exceptions.h"

#include "Space/Planes.h"

namespace
{
// Keeps a surface as index triples over one vertex array and serves hit tests, drawing and
// streaming from these two lists. AddTriangle and loading accept indexes unchecked, so
// GetCrossPointWithLine and GetRenderData test them before touching a vertex. A hit test hands
// each usable triangle to GetVxCrossLineAndTriangle, which finds the point on the triangle's plane
// and then decides whether it lies inside.
constexpr LONG kFaceVersion = 0;
} // namespace

BOOL GetVxCrossLineAndTriangle(const CVector& pt, const CVector& dir, const CVector& a, const CVector& b,
                               const CVector& c, CVector& out)
{
  const CVector n = (b - a).Cross(c - a);
  const double area2 = n.GetLength();
  // The length of the cross product is twice the triangle's area. Zero means the corners coincide
  // or lie on one line, so there is no normal, and the division below must not be reached.
  if (area2 == 0.0)
    return FALSE;
  const CVector unit = n / area2;
  CVector x;
  if (!GetXyzMatchLineAndPlane(a, unit, pt, dir, x))
    return FALSE;
  // Barycentric weights as signed sub-areas along the normal; a small negative slack keeps the edges.
  const double slack = -1e-9 * area2;
  // Each weight is twice the area spanned by x and one side, negative when x lies beyond that
  // side. For corners (0,0,0), (4,0,0), (0,4,0), area2 is 16: the point (1,1,0) gives 8, 4 and 4
  // and is inside, while (3,3,0) gives wa = -8 and is rejected.
  const double wa = (b - x).Cross(c - x).Dot(unit);
  const double wb = (c - x).Cross(a - x).Dot(unit);
  const double wc = (a - x).Cross(b - x).Dot(unit);
  if (wa < slack || wb < slack || wc < slack)
    return FALSE;
  // Written only on a hit, so a miss leaves the caller's value alone.
  out = x;
  return TRUE;
}

CVxEttFace::CVxEttFace() = default;

CVxEttFace::~CVxEttFace() = default;

void CVxEttFace::SetTriangle(const CVector& a, const CVector& b, const CVector& c)
{
  Clear();
  m_arrVertex.Add(a);
  m_arrVertex.Add(b);
  m_arrVertex.Add(c);
  m_listTriangle.push_back({0, 1, 2});
}

void CVxEttFace::SetRectangle(const CVector& a, const CVector& b, const CVector& c, const CVector& d)
{
  Clear();
  m_arrVertex.Add(a);
  m_arrVertex.Add(b);
  m_arrVertex.Add(c);
  m_arrVertex.Add(d);
  m_listTriangle.push_back({0, 1, 2});
  m_listTriangle.push_back({0, 2, 3});
}

// Leaves m_nNote as it is, so a face refilled through SetTriangle or SetRectangle keeps its note
// number.
void CVxEttFace::Clear()
{
  m_arrVertex.RemoveAll();
  m_listTriangle.clear();
  Invalidate();
}

INT_PTR CVxEttFace::AddVertex(const CVector& v)
{
  Invalidate();
  return m_arrVertex.Add(v);
}

void CVxEttFace::AddTriangle(LONG n1, LONG n2, LONG n3)
{
  m_listTriangle.push_back({n1, n2, n3});
  Invalidate();
}

const CVxThreeNode& CVxEttFace::GetTriangle(INT_PTR i) const
{
  if (i < 0 || i >= GetTriangleCount())
    throw CInvalidArgException("CVxEttFace::GetTriangle: index out of range");
  return m_listTriangle[static_cast<std::size_t>(i)];
}

// Uses the vertices in the order they were added and ignores the triangles. The array is filled
// even when the result is FALSE.
BOOL CVxEttFace::GetOutlinePoints(CVectorArray& pts) const
{
  pts = m_arrVertex;
  return pts.GetSize() >= 3;
}

// Stops at the first hit in list order, which need not be the one nearest to pt.
BOOL CVxEttFace::GetCrossPointWithLine(const CVector& pt, const CVector& dir, CVector& out) const
{
  const INT_PTR n = m_arrVertex.GetSize();
  for (const CVxThreeNode& t : m_listTriangle)
  {
    if (t.n1 < 0 || t.n2 < 0 || t.n3 < 0 || t.n1 >= n || t.n2 >= n || t.n3 >= n)
      continue;
    if (GetVxCrossLineAndTriangle(pt, dir, m_arrVertex[t.n1], m_arrVertex[t.n2], m_arrVertex[t.n3], out))
      return TRUE;
  }
  return FALSE;
}

void CVxEttFace::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  // A source of another class passes on only the entity's part; the vertices, triangles and note
  // then stay.
  if (const auto* face = dynamic_cast<const CVxEttFace*>(&other); face && face != this)
  {
    m_arrVertex = face->m_arrVertex;
    m_listTriangle = face->m_listTriangle;
    m_nNote = face->m_nNote;
  }
}

void CVxEttFace::Move(const CVector& v)
{
  m_arrVertex.Translate(v);
  Invalidate();
}

void CVxEttFace::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kFaceVersion;
    m_arrVertex.Serialize(ar);
    ar << static_cast<LONG>(m_listTriangle.size());
    for (const CVxThreeNode& t : m_listTriangle)
      ar << t.n1 << t.n2 << t.n3;
    ar << m_nNote;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kFaceVersion, "CVxEttFace");
  // Everything is read into locals and moved into the members at the end, so an exception part way
  // through leaves the old geometry and note intact. The reads must follow the order of the
  // storing branch.
  CVectorArray vertices;
  vertices.Serialize(ar);
  const LONG count = ar.ReadObjectCount(12);
  std::vector<CVxThreeNode> triangles(static_cast<std::size_t>(count));
  for (CVxThreeNode& t : triangles)
    ar >> t.n1 >> t.n2 >> t.n3;
  LONG note = 0;
  ar >> note;
  m_arrVertex = std::move(vertices);
  m_listTriangle = std::move(triangles);
  m_nNote = note;
  Invalidate();
}

void CVxEttFace::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  const INT_PTR nVertex = m_arrVertex.GetSize();
  auto valid = [nVertex](LONG n) { return n >= 0 && n < nVertex; };
  // An upper bound, since triangles with bad indexes are left out below.
  data.m_triangles.reserve(m_listTriangle.size());
  for (const CVxThreeNode& t : m_listTriangle)
    if (valid(t.n1) && valid(t.n2) && valid(t.n3))
      data.AddTriangle(m_arrVertex.GetAt(t.n1), m_arrVertex.GetAt(t.n2), m_arrVertex.GetAt(t.n3));
}
