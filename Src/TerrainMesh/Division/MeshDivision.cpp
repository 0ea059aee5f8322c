// Division of a triangle mesh by wall lines: their end points and their crossings with cell edges
// become nodes, and the cells around them are split so that the lines run along cell edges.
#include "Layer/MeshLayer.h"

#include "Geometry/PointRepeats.h"

#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxGeoCurve.h"
#include "VxManage.h"
#include "VxProgressBar.h"

#include "Space/LinesAndSegments.h"
#include "Text/RoundPoint.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Exact comparison is enough here because GetDivideSeqnSeq rounds both points to 8 decimals first.
BOOL SameVector(const CVector& a, const CVector& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

// Works in two passes: the end points of the lines are put into the mesh first, then the crossings
// of the lines with cell edges. The crossings are computed after the first pass because it adds
// edges that the lines may cross as well. Progress runs from nPos to nPos + 2 in the first pass
// and on to nPos + 5 in the second.
void CMeshLayer::SetDivide(const CVxGeoCurveArray& curves, CVxProgressBar* pBar, const CString& strTitle,
                           int nPos)
{
  CVectorArray ends;
  for (INT_PTR i = 0; i < curves.GetSize(); ++i)
  {
    ends.Add(curves[i].GetPointStt());
    ends.Add(curves[i].GetPointEnd());
  }
  // Lines that join at a corner give the same end twice; the point is divided in once.
  RemoveRepeatedPoints(ends, 1e-10);
  const INT_PTR n = ends.GetSize();
  for (INT_PTR i = 1; i <= n; ++i)
  {
    // A null progress bar is allowed: the division runs without reporting.
    if (pBar)
    {
      CString text;
      text.Format("굴착벽면 생성 ...(%s(1) %ld/%ld)", strTitle, static_cast<LONG>(i), static_cast<LONG>(n));
      // Whole-number division moves the bar in steps: with four points the offsets are 0, 1, 1 and
      // 2. The loop does not run for n = 0, so there is no division by zero.
      pBar->SetPos(nPos + static_cast<LONG>(2 * i / n), text);
    }
    SetDivideOneNode(ends[i - 1], TRUE);
  }
  CVectorArray crossings;
  GetDivideSeqnSeq(crossings, curves);
  const INT_PTR m = crossings.GetSize();
  for (INT_PTR i = 1; i <= m; ++i)
  {
    if (pBar)
    {
      CString text;
      text.Format("굴착벽면 생성 ...(%s(2) %ld/%ld)", strTitle, static_cast<LONG>(i), static_cast<LONG>(m));
      pBar->SetPos(nPos + 2 + static_cast<LONG>(3 * i / m), text);
    }
    SetDivideOneNode(crossings[i - 1], TRUE);
  }
}

void CMeshLayer::GetDivideSeqnSeq(CVectorArray& arrPoints, const CVxGeoCurveArray& curves) const
{
  for (INT_PTR c = 0; c < curves.GetSize(); ++c)
  {
    // The rounded ends serve the shared-end test alone; the crossing itself is computed from the
    // unrounded points.
    const CVector p = RoundVector(curves[c].GetPointStt(), 8);
    const CVector q = RoundVector(curves[c].GetPointEnd(), 8);
    for (const CMapPtrToPtr::CPair* e = m_mapElement.PGetFirstAssoc(); e; e = m_mapElement.PGetNextAssoc(e))
    {
      const auto* pCell = static_cast<const CMeshRecElement*>(e->value);
      const LONG nodes[3] = {pCell->m_nNode1, pCell->m_nNode2, pCell->m_nNode3};
      for (int k = 0; k < 3; ++k)
      {
        const CVector* a = GetCoodinate(nodes[k]);
        // The remainder closes the triangle: edge 0 joins nodes 1 and 2, edge 1 nodes 2 and 3,
        // edge 2 nodes 3 and 1.
        const CVector* b = GetCoodinate(nodes[(k + 1) % 3]);
        if (!a || !b)
          continue;
        const CVector e1 = RoundVector(*a, 8), e2 = RoundVector(*b, 8);
        // A line and an edge that share an end meet there: that end is a node already.
        if (SameVector(p, e1) || SameVector(p, e2) || SameVector(q, e1) || SameVector(q, e2))
          continue;
        CVector x;
        if (GetCrossSegnSeg(curves[c].GetPointStt(), curves[c].GetPointEnd(), *a, *b, x, 1e-10))
          arrPoints.Add(x);
      }
    }
  }
  // An edge between two cells is visited once from each, so its crossing is found twice.
  RemoveRepeatedPoints(arrPoints, 1e-10);
}

void CMeshLayer::SetDivideOneNode(const CVector& pt, BOOL bRemove)
{
  // With the second point straight above the first, the two define a vertical line. A cell is thus
  // hit by its position in plan, and the new node takes the place where the line meets the cell,
  // whatever the z of pt.
  const CVector top = pt + CVector(0, 0, 1);
  std::vector<LONG> ids;
  // The ids are copied first because splitting adds cells to the map during the loop. The new
  // pieces are not visited in this call.
  for (const CMapPtrToPtr::CPair* e = m_mapElement.PGetFirstAssoc(); e; e = m_mapElement.PGetNextAssoc(e))
    ids.push_back(MeshId(e->key));
  std::vector<LONG> split;
  for (LONG id : ids)
  {
    CMeshRecElement* pCell = GetMeshRecElement(id);
    if (!pCell)
      continue;
    const CVector* corner[3] = {GetCoodinate(pCell->m_nNode1), GetCoodinate(pCell->m_nNode2),
                                GetCoodinate(pCell->m_nNode3)};
    if (!corner[0] || !corner[1] || !corner[2])
      continue;
    // The number of edges met decides the case: none may mean the interior, one is a point on that
    // edge, and two or more, as at a corner, need no split because a node is there already.
    int met = 0, edge = -1;
    CVector x;
    for (int k = 0; k < 3; ++k)
    {
      CVector meet;
      if (GetXyzMatchLineAndSeg(pt, top, *corner[k], *corner[(k + 1) % 3], meet, 1e-10))
      {
        if (met++ == 0)
        {
          x = meet;
          edge = k;
        }
      }
    }
    BOOL inside = FALSE;
    if (met == 0)
    {
      CVectorArray tri;
      for (const CVector* c : corner)
        tri.Add(*c);
      inside = tri.GetCrossPtWithLine(x, pt, top, FALSE, CVector(), FALSE, 1e-8);
    }
    // The entity in the manager comes first. A cell without one there, such as a piece of an
    // earlier split, falls back on the entity it carries itself.
    CVxEntityObj* pEtt = m_pVxManage ? m_pVxManage->GetEtt(pCell->GetGUID()) : nullptr;
    if (!pEtt)
      pEtt = pCell->GetEttAutoDelete();
    if (inside)
    {
      AddElementByCrossInPoint(pCell, x, pEtt);
      split.push_back(id);
    }
    else if (met == 1)
    {
      AddElementByCrossSeqPoint(pCell, edge, x, pEtt);
      split.push_back(id);
    }
    else if (pEtt && !pCell->GetEttAutoDelete())
    {
      // The cell keeps its key, so it still names its face in the manager.
      const CString key = pCell->GetGUID();
      pCell->SetEttAutoDelete(CreateSameEntity(pEtt));
      pCell->SetGUID(key);
    }
  }
  // Without removal the split cells stay in the mesh beside their pieces.
  if (!bRemove)
    return;
  for (LONG id : split)
  {
    void* p = nullptr;
    if (m_mapElement.Lookup(MeshKey(id), p))
    {
      // The map holds plain pointers, so taking the key out does not free the cell; it is deleted
      // separately.
      m_mapElement.RemoveKey(MeshKey(id));
      delete static_cast<CMeshRecElement*>(p);
    }
  }
}

// Joins the point to the corner opposite the met edge, which makes two cells. Cell (1, 2, 3) with
// new node 9 on edge 0 becomes (9, 3, 1) and (9, 2, 3). Both turn the same way round as the old
// cell, which keeps the side they face; any change to the cases must preserve this order.
void CMeshLayer::AddElementByCrossSeqPoint(CMeshRecElement* pCell, int nEdge, const CVector& pt,
                                           CVxEntityObj* pEtt)
{
  if (!pCell)
    return;
  const LONG n1 = pCell->m_nNode1, n2 = pCell->m_nNode2, n3 = pCell->m_nNode3;
  const LONG a = AddNode(pt);
  LONG first[3], second[3];
  switch (nEdge)
  {
  case 0:
    first[0] = a, first[1] = n3, first[2] = n1;
    second[0] = a, second[1] = n2, second[2] = n3;
    break;
  case 1:
    first[0] = a, first[1] = n1, first[2] = n2;
    second[0] = a, second[1] = n3, second[2] = n1;
    break;
  case 2:
    first[0] = a, first[1] = n1, first[2] = n2;
    second[0] = a, second[1] = n2, second[2] = n3;
    break;
  default:
    return;
  }
  for (const LONG* nodes : {first, second})
  {
    CMeshRecElement* pNew = NewCell(nodes[0], nodes[1], nodes[2]);
    // Each piece gets its own copy, so no two cells share an entity.
    if (pEtt)
      pNew->SetEttAutoDelete(CreateSameEntity(pEtt));
  }
}

void CMeshLayer::AddElementByCrossInPoint(CMeshRecElement* pCell, const CVector& pt, CVxEntityObj* pEtt)
{
  if (!pCell)
    return;
  const LONG n1 = pCell->m_nNode1, n2 = pCell->m_nNode2, n3 = pCell->m_nNode3;
  const LONG a = AddNode(pt);
  // A fan round the new node: cell (1, 2, 3) with node 9 becomes (9, 1, 2), (9, 2, 3) and (9, 3,
  // 1), all in the old turning direction.
  const LONG cells[3][3] = {{a, n1, n2}, {a, n2, n3}, {a, n3, n1}};
  for (const auto& nodes : cells)
  {
    CMeshRecElement* pNew = NewCell(nodes[0], nodes[1], nodes[2]);
    if (pEtt)
      pNew->SetEttAutoDelete(CreateSameEntity(pEtt));
  }
}

// Asks the source's own manager for an entity by runtime class name and fills it with CopyFrom.
// The result is null if there is no source, it has no manager, it cannot be recreated, or the
// creation fails; the callers here hand that null on to the cell.
CVxEntityObj* CMeshLayer::CreateSameEntity(CVxEntityObj* pEtt) const
{
  if (!pEtt || !pEtt->GetVxManage() || !pEtt->CanRecreate())
    return nullptr;
  CVxEntityObj* pNew = pEtt->GetVxManage()->CreateEtt(pEtt->GetRuntimeClassName());
  if (pNew)
    pNew->CopyFrom(*pEtt);
  return pNew;
}
