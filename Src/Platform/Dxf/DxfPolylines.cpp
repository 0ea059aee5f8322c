// Extraction of the polylines of a drawing.
#include "DxfPolylines.h"

#include "Numbers.h"

// Reads vertex lists out of polyline entities, whose two kinds store them differently: a
// LWPOLYLINE repeats codes 10 and 20 among its own groups, a POLYLINE has separate VERTEX records
// in m_vertices. GetDxfPolylines selects the entities and calls GetPolylineVertices for their
// points.
std::vector<CDxfPoint> GetPolylineVertices(const CDxfEntity& e)
{
  std::vector<CDxfPoint> out;
  if (e.m_strType == "LWPOLYLINE")
  {
    const double elevation = e.GetDouble(38);
    for (std::size_t i = 0; i < e.m_groups.size(); ++i)
    {
      if (e.m_groups[i].nCode != 10)
        continue;
      CDxfPoint p;
      p.x = _ttof(e.m_groups[i].strValue);
      // The y must directly follow its x, so that it cannot be taken from another vertex.
      if (i + 1 < e.m_groups.size() && e.m_groups[i + 1].nCode == 20)
        p.y = _ttof(e.m_groups[i + 1].strValue);
      p.z = elevation;
      out.push_back(p);
    }
  }
  else if (e.m_strType == "POLYLINE")
  {
    const BOOL b3d = e.GetInt(70) & 8;
    const double elevation = e.GetDouble(30);
    for (const CDxfEntity& v : e.m_vertices)
    {
      CDxfPoint p = v.GetPoint(10);
      // A 2-D vertex with its own code 30 keeps that z; the elevation only fills in where it is
      // absent.
      if (!b3d && !v.Find(30))
        p.z = elevation;
      out.push_back(p);
    }
  }
  return out;
}

std::vector<CDxfPolyline> GetDxfPolylines(const CDxfDocument& doc)
{
  std::vector<CDxfPolyline> out;
  for (const CDxfEntity& e : doc.m_entities)
  {
    if (e.m_strType != "LWPOLYLINE" && !(e.m_strType == "POLYLINE" && !(e.GetInt(70) & (16 | 64))))
      continue;
    CDxfPolyline line;
    line.strLayer = e.GetLayer();
    line.nLine = e.m_nLine;
    line.bClosed = (e.GetInt(70) & 1) ? TRUE : FALSE;
    line.vertices = GetPolylineVertices(e);
    if (line.vertices.size() >= 2)
      out.push_back(std::move(line));
  }
  return out;
}
