// The grouting zone cut into pieces by the strata: the stratum boundary lines on the zone's plane
// and the polygon routines that chain them, keep them inside a piece and split a piece in two.
#include "Earthwork/KsarGrouting.h"

#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarStratum.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Layer/MeshLayer.h"
#include "Space/LinesAndSegments.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Cuts the grouting outline into pieces along the stratum boundaries. For each stratum, the clash
// of its cells with a piece gives loose edges, which are chained into lines, trimmed to the
// piece's edges and used to split it in two. The pieces left by one stratum are the input for the
// next. A piece already bounded by a line is refused by the splitter, and this lets the repeated
// passes come to an end.
constexpr double kEqualPoint = 1e-5;
constexpr double kInsideTol = 1e-4;
constexpr double kOnEdgeLine = 1e-9;
constexpr double kClashTol = 1e-9;
constexpr double kSamePoint = 1e-10;
constexpr std::size_t kMaxPieces = 4096;

bool Equal(const CVector& a, const CVector& b)
{
  return (a - b).GetLength() <= kEqualPoint;
}

// Keeps the first of equal points and the order of the rest. A closed line therefore loses its
// repeated last point.
void RemoveSamePoints(CVectorArray& arr)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    for (INT_PTR k = arr.GetSize() - 1; k > i; --k)
      if ((arr[k] - arr[i]).GetLength() < kSamePoint)
        arr.RemoveAt(k);
}

BOOL InOrOnPolygon(const CVectorArray& polygon, const CVector& p)
{
  CVector projected;
  return polygon.IsInPolygon(p, projected, polygon.GetPolygonNormal(), FALSE, kInsideTol);
}

CVector UnitOf(const CVector& v)
{
  const double len = v.GetLength();
  return len > 0.0 ? v / len : v;
}
} // namespace

// Four points give four edges when closed, the last one returning to the first point, and three
// when open.
void CKsarGrouting::ConvertFrVecArrToEdgeArr(std::vector<Edge>& out, const CVectorArray& points, BOOL bClosed)
{
  out.clear();
  const INT_PTR n = points.GetSize();
  const INT_PTR nEdges = bClosed ? n : n - 1;
  for (INT_PTR i = 0; i < nEdges; ++i)
    out.push_back(Edge{points.GetAt(i), points.GetAt((i + 1) % n)});
}

// Only the midpoint is tested, so a segment counts as inside even if its ends reach past the
// polygon.
BOOL CKsarGrouting::IsSegmentInsideOfPolygon(const CVectorArray& polygon, const CVector& a, const CVector& b)
{
  if (polygon.GetSize() == 0)
    return FALSE;
  return InOrOnPolygon(polygon, (a + b) * 0.5);
}

// Puts e next to the first edge that shares an end with it, flipped where needed so both run the
// same way: adding C-B to a chain holding A-B stores B-C after it. An edge that touches nothing
// goes to the back.
void CKsarGrouting::AddEdgeAtConnected(std::list<Edge>& chain, Edge e)
{
  for (auto it = chain.begin(); it != chain.end(); ++it)
  {
    if (Equal(e.stt, it->stt))
    {
      std::swap(e.stt, e.end);
      chain.insert(it, e);
      return;
    }
    if (Equal(e.end, it->stt))
    {
      chain.insert(it, e);
      return;
    }
    if (Equal(e.stt, it->end))
    {
      chain.insert(std::next(it), e);
      return;
    }
    if (Equal(e.end, it->end))
    {
      std::swap(e.stt, e.end);
      chain.insert(std::next(it), e);
      return;
    }
  }
  chain.push_back(e);
}

BOOL CKsarGrouting::GetPtrArraySplit(std::vector<CVectorArray>& out, const CVectorArray& polygon,
                                     const std::vector<Edge>& clashEdges)
{
  out.clear();
  if (clashEdges.empty())
    return FALSE;
  std::list<Edge> first;
  for (const Edge& e : clashEdges)
    AddEdgeAtConnected(first, e);
  // One pass can strand an edge that arrived before its link. Edges 5-6, 3-4, 4-5 first become
  // 4-5, 5-6, 3-4; feeding that order in again gives 3-4, 4-5, 5-6.
  std::list<Edge> chain;
  for (const Edge& e : first)
    AddEdgeAtConnected(chain, e);

  CVectorArray line;
  for (auto it = chain.begin(); it != chain.end(); ++it)
  {
    const auto next = std::next(it);
    const bool bLast = next == chain.end();
    const bool bConnected = bLast || Equal(next->stt, it->end);
    const bool bInside = IsSegmentInsideOfPolygon(polygon, it->stt, it->end) != FALSE;
    if (bInside)
    {
      line.Add(it->stt);
      line.Add(it->end);
    }
    // A line ends at an outside edge, at a gap or at the end of the chain. Outside edges can push
    // an empty line, which GetBoundarysBySplit later turns down for having fewer than two points.
    if (!bInside || !bConnected || bLast)
    {
      // Each edge adds both its ends, so shared points are in the line twice until this call.
      RemoveSamePoints(line);
      out.push_back(line);
      line.RemoveAll();
    }
  }
  return TRUE;
}

// True when every line point is already a polygon corner, as it is for both halves after a split.
// This is what keeps a piece from being split by the same line again.
BOOL CKsarGrouting::IsDuplicateNodes(const CVectorArray& polygon, const CVectorArray& line)
{
  for (INT_PTR i = 0; i < line.GetSize(); ++i)
  {
    bool bFound = false;
    for (INT_PTR k = 0; k < polygon.GetSize() && !bFound; ++k)
      bFound = Equal(line[i], polygon[k]);
    if (!bFound)
      return FALSE;
  }
  return TRUE;
}

BOOL CKsarGrouting::IsInsideNode(const CVectorArray& polygon, const CVectorArray& line)
{
  for (INT_PTR i = 0; i < line.GetSize(); ++i)
    if (InOrOnPolygon(polygon, line[i]))
      return TRUE;
  return FALSE;
}

// For the square (0,0), (4,0), (4,4), (0,4) and the line (0,2) to (4,2), out1 is (0,0), (4,0),
// (4,2), (0,2) and out2 is (4,4), (0,4), (0,2), (4,2). The outputs must not be the polygon itself,
// which is still read after they are cleared. On FALSE they are left untouched.
BOOL CKsarGrouting::GetBoundaryTwoBySplit(CVectorArray& out1, CVectorArray& out2, const CVectorArray& polygon,
                                          const CVectorArray& line)
{
  const INT_PTR n = polygon.GetSize();
  if (n < 3 || line.GetSize() < 2 || IsDuplicateNodes(polygon, line) || !IsInsideNode(polygon, line))
    return FALSE;
  const CVector p0 = line.GetAt(0);
  const CVector p1 = line.GetAt(line.GetUpperBound());
  INT_PTR iFirst = -1;
  INT_PTR iLast = -1;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& a = polygon[i];
    const CVector& b = polygon[(i + 1) % n];
    // There is no break, so a line end on a corner, which touches two edges, takes the one with
    // the higher index.
    if (GetXyzDistPointToSeg(p0, a, b) <= kInsideTol)
      iFirst = i;
    if (GetXyzDistPointToSeg(p1, a, b) <= kInsideTol)
      iLast = i;
  }
  if (iFirst < 0 || iLast < 0)
    return FALSE;
  const INT_PTR iStt = std::min(iFirst, iLast);
  const INT_PTR iEnd = std::max(iFirst, iLast);
  // out1 leaves the polygon after point iStt and comes back before point iEnd + 1, so it runs the
  // line from its end on edge iStt to its end on edge iEnd; with both ends on one edge, from the end
  // nearer that edge's start. L is kept so that it ends on edge iStt (out1 takes it reversed).
  const CVector& vStt = polygon[iStt];
  const bool bFirstOnStt = iFirst != iLast ? iFirst == iStt : (p0 - vStt).GetLength() < (p1 - vStt).GetLength();
  CVectorArray l(line);
  if (bFirstOnStt)
    l.Reverse();

  out1.RemoveAll();
  for (INT_PTR i = 0; i <= iStt; ++i)
    out1.Add(polygon[i]);
  for (INT_PTR i = l.GetSize(); i-- > 0;)
    out1.Add(l[i]);
  for (INT_PTR i = iEnd + 1; i < n; ++i)
    out1.Add(polygon[i]);

  out2.RemoveAll();
  // With both ends on one edge this adds nothing, and out2 is the line alone, closed along that
  // edge.
  for (INT_PTR i = iStt + 1; i <= iEnd; ++i)
    out2.Add(polygon[i]);
  out2 += l;
  return TRUE;
}

BOOL CKsarGrouting::GetBoundarysBySplit(std::vector<CVectorArray>& out, const CVectorArray& line,
                                        const std::vector<Edge>& polygonEdges)
{
  out.clear();
  if (line.GetSize() < 2)
    return FALSE;
  std::vector<CVectorArray> cuts;
  std::unique_ptr<CVectorArray> pOpen;
  for (INT_PTR i = 0; i < line.GetSize(); ++i)
  {
    const CVector& p = line[i];
    bool bOnEdge = false;
    for (const Edge& e : polygonEdges)
    {
      // The foot is taken on the endless line through the edge; GetBoundaryTwoBySplit later checks
      // the cut's ends against the edges themselves.
      const CVector foot = GetXyzPerpendicularFoot(p, e.stt, UnitOf(e.end - e.stt));
      if ((foot - p).GetLength() <= kOnEdgeLine)
      {
        bOnEdge = true;
        break;
      }
    }
    if (bOnEdge)
    {
      // A point on an edge closes the open cut and starts the next, so points a, b, c, d, e with
      // a, c and e on edges give the cuts a-b-c and c-d-e. Whatever lies before the first such
      // point or after the last is dropped.
      if (pOpen)
      {
        pOpen->Add(p);
        cuts.push_back(*pOpen);
        pOpen.reset();
      }
      if (i < line.GetUpperBound())
      {
        pOpen = std::make_unique<CVectorArray>();
        pOpen->Add(p);
      }
    }
    else if (pOpen)
      pOpen->Add(p);
  }

  CVectorArray polygon;
  for (const Edge& e : polygonEdges)
    polygon.Add(e.stt);
  out.push_back(polygon);
  for (const CVectorArray& cut : cuts)
  {
    for (std::size_t j = 0; j < out.size();)
    {
      CVectorArray a;
      CVectorArray b;
      if (GetBoundaryTwoBySplit(a, b, out[j], cut))
      {
        // j stays put because the next piece slides into its place. The two halves go to the back
        // and are tried with the same cut again, which IsDuplicateNodes then refuses.
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
        out.push_back(a);
        out.push_back(b);
      }
      else
        ++j;
    }
  }
  return out.size() > 1 ? TRUE : FALSE;
}

// Replaces parts in place. A part that a line does not split is carried over unchanged, so no area
// is lost between lines.
BOOL CKsarGrouting::SplitByLines(std::vector<CVectorArray>& parts, const std::vector<CVectorArray>& lines)
{
  bool bSplit = false;
  for (const CVectorArray& line : lines)
  {
    std::vector<CVectorArray> next;
    for (const CVectorArray& part : parts)
    {
      std::vector<Edge> edges;
      ConvertFrVecArrToEdgeArr(edges, part, TRUE);
      std::vector<CVectorArray> pieces;
      if (GetBoundarysBySplit(pieces, line, edges))
      {
        bSplit = true;
        next.insert(next.end(), pieces.begin(), pieces.end());
      }
      else
        next.push_back(part);
    }
    parts.swap(next);
  }
  return bSplit ? TRUE : FALSE;
}

BOOL CKsarGrouting::GetArrClashPointWithStratum(std::vector<Edge>& out, const CKsarStratum* pStratum,
                                                const CVectorArray& polygon) const
{
  out.clear();
  CKsarObj* pSite = GetTempObj();
  CKsarDataStd* pStd = pSite ? pSite->GetDataStd() : nullptr;
  if (!pStratum || !pStd)
    return FALSE;
  CStringArray keys;
  pStratum->GetCellKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarGroundInfoStratumCell* pCell = pStratum->GetCell(keys[i]);
    if (!pCell)
      continue;
    CVectorArray shape;
    pCell->GetVecArrShape(shape);
    CVectorArray clash;
    if (!CMeshLayer::GetClashArrayPolygonAndPolygon(clash, polygon, shape, kClashTol))
      continue;
    // Consecutive clash points form the edges; a single touching point gives none.
    for (INT_PTR k = 0; k + 1 < clash.GetSize(); ++k)
      out.push_back(Edge{clash.GetAt(k), clash.GetAt(k + 1)});
  }
  return out.empty() ? FALSE : TRUE;
}

// An empty result means that the stratum does not split the polygon, not that nothing is left; the
// caller must then keep the polygon as it is.
void CKsarGrouting::GetArrPieceByStratum(std::vector<CVectorArray>& out, const CVectorArray& polygon,
                                         const CKsarStratum* pStratum) const
{
  out.clear();
  std::vector<Edge> clash;
  if (!GetArrClashPointWithStratum(clash, pStratum, polygon))
    return;
  std::vector<CVectorArray> lines;
  if (!GetPtrArraySplit(lines, polygon, clash))
    return;
  // Each line splits the parts left by the lines before it, so the pieces never overlap.
  std::vector<CVectorArray> parts{polygon};
  if (SplitByLines(parts, lines))
    out.swap(parts);
}

BOOL CKsarGrouting::CalcGroutingPosByStratum()
{
  // The old pieces go first, so a repeated call does not add to them, and they are gone even if
  // the call then fails.
  DeletePieces();
  CKsarObj* pSite = GetTempObj();
  CKsarDataStd* pStd = pSite ? pSite->GetDataStd() : nullptr;
  if (!pStd)
    return FALSE;
  CVectorArray outline;
  GetBoundaryApplyAll(outline);
  std::vector<CVectorArray> work{outline};
  for (const CKsarStratum& stratum : SmartItems<const CKsarStratum>(pStd->m_mapStratum))
  {
    // A part whose edge is the stratum line is not split again, so the pass ends; the bound only
    // guards against a degenerate cell shape.
    for (std::size_t i = 0; i < work.size() && work.size() < kMaxPieces;)
    {
      std::vector<CVectorArray> parts;
      GetArrPieceByStratum(parts, work[i], &stratum);
      if (parts.empty())
      {
        ++i;
        continue;
      }
      // i is not advanced, since the next part moves into its place; the new parts at the back are
      // tried against the same stratum later in this loop.
      work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
      work.insert(work.end(), parts.begin(), parts.end());
    }
  }
  for (const CVectorArray& piece : work)
  {
    if (piece.GetSize() == 0)
      continue;
    auto pPiece = std::make_unique<CVectorArray>(piece);
    // The pointer is released only after the array has taken it, so a failing Add does not leak
    // the piece.
    m_arrPieceByStratum.Add(pPiece.get());
    pPiece.release();
  }
  // An outline that no stratum cuts is stored as one whole piece and still gives TRUE; an empty
  // outline gives FALSE.
  return m_arrPieceByStratum.GetSize() > 0 ? TRUE : FALSE;
}
