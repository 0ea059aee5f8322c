// Extraction of the surfaces of a drawing: 3DFACE corners, polyface and polygon mesh faces and closed
// polylines.
#include "DxfFaces.h"
#include "DxfPolylines.h"

namespace
{

// Turns each surface-bearing entity of a read drawing into one CDxfFaceSet. GetDxfFaces picks an
// extractor by entity type and, for a POLYLINE, by its flags; the extractor fills the vertices
// first and then passes lists of indexes into them to AddPolygon. AddPolygon alone decides whether
// a polygon is kept, so an extractor may pass repeated corners, and a set that ends without
// polygons is dropped. Corners are compared exactly, with no tolerance.
BOOL Same(const CDxfPoint& a, const CDxfPoint& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Adds the polygon after dropping consecutive repeats (and a last corner equal to the first); polygons
// with fewer than 3 corners left are dropped.
void AddPolygon(CDxfFaceSet& set, std::vector<int> idx)
{
  std::vector<int> clean;
  for (int i : idx)
    if (clean.empty() || !Same(set.vertices[static_cast<std::size_t>(clean.back())],
                               set.vertices[static_cast<std::size_t>(i)]))
      clean.push_back(i);
  // A ring that returns to its start, such as A B C A, becomes A B C; polygons are closed
  // implicitly.
  while (clean.size() > 1 && Same(set.vertices[static_cast<std::size_t>(clean.back())],
                                  set.vertices[static_cast<std::size_t>(clean.front())]))
    clean.pop_back();
  if (clean.size() >= 3)
    set.polygons.push_back(std::move(clean));
}

CDxfFaceSet Begin(const CDxfEntity& e)
{
  CDxfFaceSet set;
  set.strType = e.m_strType;
  set.strLayer = e.GetLayer();
  set.nLine = e.m_nLine;
  return set;
}

void From3DFace(const CDxfEntity& e, CDxfFaceSet& set)
{
  // Without code 13 the third corner stands in for the fourth, and AddPolygon then reduces the
  // face to a triangle.
  set.vertices = {e.GetPoint(10), e.GetPoint(11), e.GetPoint(12),
                  e.Find(13) ? e.GetPoint(13) : e.GetPoint(12)};
  AddPolygon(set, {0, 1, 2, 3});
}

void FromPolyface(const CDxfEntity& e, CDxfFaceSet& set)
{
  // Face records wait here until every position is known, since their indexes are checked against
  // the total count.
  std::vector<const CDxfEntity*> faces;
  for (const CDxfEntity& v : e.m_vertices)
  {
    const int flags = v.GetInt(70);
    // Bit 64 is tested first because a position record carries 192 (128 + 64), while a face record
    // has 128 without 64.
    if (flags & 64)
      set.vertices.push_back(v.GetPoint(10));
    else if (flags & 128)
      faces.push_back(&v);
  }
  const int n = static_cast<int>(set.vertices.size());
  for (const CDxfEntity* f : faces)
  {
    std::vector<int> idx;
    BOOL ok = TRUE;
    for (int code = 71; code <= 74; ++code)
    {
      const CDxfGroup* g = f->Find(code);
      if (!g)
        continue;
      // A negative index marks an invisible edge; 0 leaves the corner unused.
      LONGLONG k = f->GetInt(code);
      k = k < 0 ? -k : k;
      if (k == 0)
        continue;
      if (k > n)
      {
        // One bad index drops the whole face; skipping just that corner would change its shape.
        ok = FALSE;
        break;
      }
      idx.push_back(static_cast<int>(k - 1));
    }
    if (ok)
      AddPolygon(set, idx);
  }
}

void FromPolygonMesh(const CDxfEntity& e, CDxfFaceSet& set)
{
  const int flags = e.GetInt(70);
  const LONGLONG m = e.GetInt(71), n = e.GetInt(72);
  // Requiring exactly m * n vertices keeps every index that at() gives inside the list.
  if (m < 2 || n < 2 || m * n != static_cast<LONGLONG>(e.m_vertices.size()))
    return;
  for (const CDxfEntity& v : e.m_vertices)
    set.vertices.push_back(v.GetPoint(10));
  const BOOL closedM = flags & 1, closedN = flags & 32;
  const int rows = static_cast<int>(closedM ? m : m - 1), cols = static_cast<int>(closedN ? n : n - 1);
  // Vertices are stored row by row; the remainders wrap a closed direction back to 0. With n = 3,
  // at(1, 2) is 5.
  auto at = [&](LONGLONG i, LONGLONG j) { return static_cast<int>((i % m) * n + (j % n)); };
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      AddPolygon(set, {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
}

// A closed polyline (LWPOLYLINE or plain POLYLINE) is one polygon of all its vertices.
void FromClosedPolyline(const CDxfEntity& e, CDxfFaceSet& set)
{
  if (!(e.GetInt(70) & 1))
    return;
  std::vector<int> idx;
  for (const CDxfPoint& p : GetPolylineVertices(e))
  {
    idx.push_back(static_cast<int>(set.vertices.size()));
    set.vertices.push_back(p);
  }
  AddPolygon(set, idx);
}

} // namespace

std::vector<CDxfFaceSet> GetDxfFaces(const CDxfDocument& doc)
{
  std::vector<CDxfFaceSet> out;
  for (const CDxfEntity& e : doc.m_entities)
  {
    CDxfFaceSet set = Begin(e);
    if (e.m_strType == "3DFACE")
      From3DFace(e, set);
    else if (e.m_strType == "POLYLINE")
    {
      const int flags = e.GetInt(70);
      if (flags & 64)
        FromPolyface(e, set);
      else if (flags & 16)
        FromPolygonMesh(e, set);
      else
        FromClosedPolyline(e, set);
    }
    else if (e.m_strType == "LWPOLYLINE")
      FromClosedPolyline(e, set);
    // Open polylines, refused meshes and other entity types all arrive here without polygons.
    if (!set.polygons.empty())
      out.push_back(std::move(set));
  }
  return out;
}
