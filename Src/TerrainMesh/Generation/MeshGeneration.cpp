// Mesh generation of a layer: corridor meshes along an alignment (mapped or regular grid), meshes of a
// polygon at one elevation and the flat base mesh.
#include "Layer/MeshLayer.h"

#include "Generation/PlexorStd.h"

#include "Exceptions.h"
#include "MessageBox.h"

#include "LineInfo.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <memory>

// The layer keeps the pointer pLine itself, not a copy of the line, and later elevation queries go
// through it. All throws come before the first change to this layer.
void CMeshLayer::CreateMeshLayerFrLine(CLineInfo* pLine, LONG nKind, double dStaStart, double dLength,
                                       double dWidth, double dSize, LONG nElevation)
{
  // Built in a working layer and taken over only when complete, so a failure keeps the mesh as it was.
  CMeshLayer work;
  work.m_pVxManage = m_pVxManage;
  work.m_dTolerance = m_dTolerance;
  work.m_dHalfWidth = m_dHalfWidth;
  work.m_dMeshSize = m_dMeshSize;
  work.m_pLineInfo = pLine;
  work.BuildCorridor(nKind, dStaStart, dLength, dWidth, dSize, nElevation);
  // Sizes that are not positive, or a width too small for the cells, give no cells: refused, not
  // taken over as an empty mesh.
  if (work.GetCellCount() == 0)
    throw CException("메시가 만들어지지 않았습니다. 길이, 폭과 메시 크기를 확인하십시오.");
  RemoveMesh();
  // The maps hold raw record pointers, so they are swapped rather than copied: each new node and
  // cell ends up in one layer only, and the working layer goes away with what RemoveMesh left in
  // the maps of this one.
  std::swap(m_mapNode, work.m_mapNode);
  std::swap(m_mapElement, work.m_mapElement);
  m_bTriangle = work.m_bTriangle;
  m_dHalfWidth = work.m_dHalfWidth;
  m_dMeshSize = work.m_dMeshSize;
  m_pLineInfo = pLine;
}

// A kind other than 0 or 1 builds nothing, which CreateMeshLayerFrLine then sees as a cell count
// of zero and refuses.
void CMeshLayer::BuildCorridor(LONG nKind, double dStaStart, double dLength, double dWidth, double dSize,
                               LONG nElevation)
{
  if (nKind == 0)
  {
    CVectorArray a, b;
    GetMeshLayerBoundary(a, b, dStaStart, dLength, dWidth, dSize);
    CreateMeshDataGeneral(a, b, dSize);
  }
  else if (nKind == 1)
    CreateMeshDataNormal(dStaStart, dLength, dWidth, dSize);
  // The elevations must be set before SetNodeConvToM: the line is queried by the nodes' plan
  // coordinates, which have to be in the line's own unit, as GetXyLineDis delivered them.
  SetRecNodeElevation(nElevation);
  SetRecNodeElement();
  SetNodeConvToM();
  ToTriangeMeshData();
}

void CMeshLayer::GetMeshLayerBoundary(CVectorArray& arrA, CVectorArray& arrB, double dStaStart,
                                      double dLength, double dWidth, double dSize)
{
  m_dHalfWidth = dWidth;
  m_dMeshSize = dSize;
  arrA.RemoveAll();
  arrB.RemoveAll();
  if (!m_pLineInfo || !(dSize > 0.0))
    return;
  const double steps = std::floor(dLength / dSize);
  // Written as a negated comparison so that a NaN or infinite quotient is refused too, before the
  // conversion to int. A negative length gives n = 0 and empty outlines, for which MakeMesh2d
  // throws.
  if (!(steps < 1e6))
    throw CException("메시 크기에 비해 구간이 너무 깁니다.");
  const int n = static_cast<int>(std::max(steps, 0.0));
  CVectorArray right, left, centre;
  for (int i = 0; i < n; ++i)
  {
    const double s = dStaStart + i * dSize;
    right.Add(CVector(m_pLineInfo->GetXyLineDis(s, dWidth)));
    left.Add(CVector(m_pLineInfo->GetXyLineDis(s, -dWidth)));
    centre.Add(CVector(m_pLineInfo->GetXyLine(s)));
  }
  // A: the centre line forwards, then the left edge back; B: the right edge forwards, then the centre back.
  for (int i = 0; i < n; ++i)
    arrA.Add(centre[i]);
  // The second row runs backwards so that the outline goes round without crossing itself: for n =
  // 3 it is c0 c1 c2 l2 l1 l0. Both outlines use the same centre points, which lets the two halves
  // be joined there.
  for (int i = n - 1; i >= 0; --i)
    arrA.Add(left[i]);
  for (int i = 0; i < n; ++i)
    arrB.Add(right[i]);
  for (int i = n - 1; i >= 0; --i)
    arrB.Add(centre[i]);
}

void CMeshLayer::CreateMeshDataGeneral(const CVectorArray& arrA, const CVectorArray& arrB, double dSize)
{
  m_bTriangle = FALSE;
  CVectorArray closed[2] = {arrA, arrB};
  CVectorArray nodes[2];
  CIntFourArray elements[2];
  CPlexorStd plexor;
  for (int m = 0; m < 2; ++m)
  {
    if (closed[m].GetSize() > 0)
      closed[m].Add(closed[m][0]);
    // The halves are meshed separately, so nodes on the centre line exist twice until the merge
    // below. They coincide because opposite rows have equal point counts, which the mesher keeps
    // as they are when the rows form opposite sides.
    plexor.MakeMesh2d(nodes[m], elements[m], &closed[m], 1, dSize);
  }
  MESH_RESULT merged;
  plexor.MergeRenumberingBySort(&merged, nodes, elements, 2);
  // Generator node k is node k + 1 of an empty layer; a layer that already holds nodes numbers on
  // after its largest id, so nothing is overwritten.
  const LONG base = GetMaxNodeId();
  for (INT_PTR k = 0; k < merged.nodes.GetSize(); ++k)
    SetNodeAt(base + static_cast<LONG>(k + 1), new CMeshRecNode(merged.nodes[k]));
  // Element numbers start at 1, like the ids given above: with base = 20, generator node 1 is node
  // 21 in both places.
  for (const CIntFour& e : merged.elements)
    NewCell(base + e.n[0], base + e.n[1], base + e.n[2], base + e.n[3]);
}

void CMeshLayer::CreateMeshDataGeneralWithEL(const CVectorArray& arrPolygon, double dSize, double dElevation)
{
  m_bTriangle = FALSE;
  CVectorArray closed(arrPolygon);
  if (closed.GetSize() > 0)
    closed.Add(closed[0]);
  CVectorArray nodes;
  CIntFourArray elements;
  CPlexorStd plexor;
  plexor.MakeMesh2d(nodes, elements, &closed, 1, dSize);
  const LONG base = GetMaxNodeId();
  for (INT_PTR k = 0; k < nodes.GetSize(); ++k)
  {
    CVector p = nodes[k];
    // The interpolated z is replaced, so the polygon's own elevations have no influence and the
    // mesh is exactly level.
    p.z = dElevation;
    SetNodeAt(base + static_cast<LONG>(k + 1), new CMeshRecNode(p));
  }
  for (const CIntFour& e : elements)
    NewCell(base + e.n[0], base + e.n[1], base + e.n[2], base + e.n[3]);
}

void CMeshLayer::CreateMeshDataNormal(double dStaStart, double dLength, double dWidth, double dSize)
{
  m_bTriangle = FALSE;
  if (!m_pLineInfo || !(dSize > 0.0))
    return;
  // The quotient is rounded before floor because 0.3 / 0.1 comes out just below 3 and would lose a
  // step. A ratio of 5 gives k = 4, offsets from -3 to 3 times dSize and six cells across.
  double k = std::floor(RoundHalfUp(dWidth / dSize, 8) - 1.0);
  // k = 1 would leave the single offset 0 and no cell, so it is raised to 2: offsets -1, 0 and 1,
  // two cells across.
  if (k == 1.0)
    k = 2.0;
  if (k <= 0.0 || dLength <= 0.0)
    return;
  if (!(k < 1e4) || !(dLength / dSize < 1e6))
    throw CException("메시 크기에 비해 폭이나 구간이 너무 깁니다.");
  std::vector<double> offsets;
  for (int i = -(static_cast<int>(k) - 1); i <= static_cast<int>(k) - 1; ++i)
    offsets.push_back(i * dSize);
  // Neighbouring cells ask for their common corners again, so whether they share nodes rests on
  // AddNode returning the node already at that point.
  auto node = [&](double sta, double dis) { return AddNode(CVector(m_pLineInfo->GetXyLineDis(sta, dis))); };
  // A row is made whenever it starts before the end, so the last one may reach past it: length 95
  // with size 10 gives ten rows, ending at 100.
  for (int row = 0; row * dSize < dLength; ++row)
    for (std::size_t j = 0; j + 1 < offsets.size(); ++j)
    {
      const double s = row * dSize;
      const double o1 = offsets[j], o2 = offsets[j + 1];
      const LONG n1 = node(dStaStart + s, o1);
      const LONG n2 = node(dStaStart + s + dSize, o1);
      const LONG n3 = node(dStaStart + s + dSize, o2);
      const LONG n4 = node(dStaStart + s, o2);
      NewCell(n1, n2, n3, n4);
    }
}

// Kind 0 takes the ground elevation at the node's station, kind 1 the planned elevation plus the
// cross slope. Any other kind, a missing line or a node without a station gives z = 0.
void CMeshLayer::SetRecNodeElevation(LONG nElevation)
{
  for (CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
  {
    CVector& v = static_cast<CMeshRecNode*>(p->value)->m_vPoint;
    double sta = 0.0;
    if (!m_pLineInfo || (nElevation != 0 && nElevation != 1) ||
        !m_pLineInfo->GetStationMatchVerticalByXy(v, sta))
    {
      v.z = 0.0;
      continue;
    }
    if (nElevation == 0)
    {
      double z = 0.0;
      m_pLineInfo->GetElevationErathOnStation(sta, z);
      v.z = z;
    }
    else
    {
      const double dis = m_pLineInfo->GetDisMatchVerticalByXy(v);
      // The signed distance selects the slope and its absolute value scales it, so equal slopes
      // left and right change the height alike: 12000 with slope -0.02 at distance -5000 gives
      // 11900.
      v.z = m_pLineInfo->GetElevationPlanEl(sta) + std::fabs(dis) * m_pLineInfo->GetSlope(sta, dis);
    }
  }
}

// Works in place and divides again on every call, so it must run just once for a mesh built in the
// line's unit.
void CMeshLayer::SetNodeConvToM()
{
  for (CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
  {
    CVector& v = static_cast<CMeshRecNode*>(p->value)->m_vPoint;
    v = CVector(v.x / kMmPerM, v.y / kMmPerM, v.z / kMmPerM);
  }
}

CString GetMeshFailureMessage(const CString& strReason)
{
  CString text;
  text.Format("메시를 만들 수 없습니다: %s\r\n메시 크기(최소 길이)를 바꾸어 다시 만드십시오.",
              strReason.GetString());
  return text;
}

BOOL CMeshLayer::MakeMeshDataAsBase(const CDPoint& ptCentre, double dElevation, double dWidth, double dHeight,
                                    double dSize, double dRipple)
{
  try
  {
    const double w = dWidth / 2.0, h = dHeight / 2.0;
    CVectorArray rect;
    rect.Add(CVector(ptCentre.x + w, ptCentre.y + h, dElevation));
    rect.Add(CVector(ptCentre.x - w, ptCentre.y + h, dElevation));
    rect.Add(CVector(ptCentre.x - w, ptCentre.y - h, dElevation));
    rect.Add(CVector(ptCentre.x + w, ptCentre.y - h, dElevation));
    // The former mesh is removed before the new one is generated, so it is gone even when the
    // result is FALSE; CreateMeshLayerFrLine, in contrast, keeps it on failure.
    RemoveMesh();
    CreateMeshDataGeneralWithEL(rect, dSize, dElevation);
    ToTriangeMeshData();
    if (dRipple != 0.0)
    {
      LONG j = 0;
      // The offset follows the order in which the map is walked, not the position: a ripple of 0.5
      // adds 0.5, 1.0, 0, 0.5 and so on.
      for (CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
        static_cast<CMeshRecNode*>(p->value)->m_vPoint.z += (++j % 3) * dRipple;
    }
    return TRUE;
  }
  catch (const std::exception& e)
  {
    AfxMessageBox(GetMeshFailureMessage(e.what()), MB_OK | MB_ICONERROR);
    return FALSE;
  }
}
