// The layer and the 3-D entity framework: cells drawn as face entities, layers rebuilt from faces and
// solids, and the drawing of the layer's alignment.
#include "Layer/MeshLayer.h"
#include "Units/LengthUnits.h"

#include "LineInfo.h"
#include "SmartEntityPiece.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxEttSolid.h"
#include "VxManage.h"

#include <algorithm>
#include <cmath>
#include <vector>

void CMeshLayer::RenderMeshLayer(CVxLtEntityItem* pItem)
{
  RenderCells(
      pItem, [] { return std::make_unique<CVxEttFace>(); }, nullptr);
}

void CMeshLayer::RenderMeshLayer(CVxLtEntityItem* pItem, VxEttKind kind, CPtrList& listCreated)
{
  RenderCells(
      pItem, [kind] { return std::make_unique<CSmartEntityPiece>(kind); }, &listCreated);
}

void CMeshLayer::RenderCells(CVxLtEntityItem* pItem, const std::function<std::unique_ptr<CVxEttFace>()>& make,
                             CPtrList* pCreated)
{
  if (!pItem)
    return;
  for (CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    auto* pCell = static_cast<CMeshRecElement*>(p->value);
    CVxEttFace* pFace = make().release();
    RenderFaceFrMeshLayer(pCell, pFace);
    pItem->TakeLtEtt(pFace, "MeshElement");
    pFace->CreateCallList(-1);
    // The cell's key names its face. Cells made from one multi-triangle face share that face's key, and
    // keys must stay unique in the manager: such a cell takes its new face's key instead.
    if (pCell->GetGUID().IsEmpty() || !pFace->SetKey(pCell->GetGUID()))
      pCell->SetGUID(pFace->GetKey());
    if (pCreated)
      pCreated->AddTail(pFace);
  }
}

void CMeshLayer::RenderFaceFrMeshLayer(const CMeshRecElement* pCell, CVxEttFace* pFace) const
{
  if (!pCell || !pFace)
    return;
  const CVector* p1 = GetCoodinate(pCell->m_nNode1);
  const CVector* p2 = GetCoodinate(pCell->m_nNode2);
  const CVector* p3 = GetCoodinate(pCell->m_nNode3);
  const CVector* p4 = GetCoodinate(pCell->m_nNode4);
  if (p1 && p2 && p3 && m_bTriangle)
    pFace->SetTriangle(*p1, *p2, *p3);
  else if (p1 && p2 && p3 && p4 && !m_bTriangle)
    pFace->SetRectangle(*p1, *p2, *p3, *p4);
  pFace->DeleteCallList(-1);
}

void CMeshLayer::CreateMeshLayerFrRender()
{
  if (m_pVxManage)
    CreateMeshLayerFrRender(*m_pVxManage);
  else
  {
    RemoveMesh();
    m_bTriangle = TRUE;
  }
}

void CMeshLayer::CreateMeshLayerFrRender(CVxEttManage& manage)
{
  RemoveMesh();
  m_bTriangle = TRUE;
  const CMapStringToPtr& items = manage.GetMapItem();
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
  {
    CVxEntityObj* pEtt = static_cast<CVxLtEntityItem*>(p->value)->GetEntity();
    if (!pEtt)
      continue;
    if (pEtt->GetEttKind() == VxEttKind::Face)
      CreateOneMeshLayerFrFace(static_cast<CVxEttFace*>(pEtt));
    else if (pEtt->GetEttKind() == VxEttKind::Solid)
    {
      const auto* pSolid = static_cast<CVxEttSolid*>(pEtt);
      for (LONG i = 0; i < pSolid->GetFaceCount(); ++i)
        CreateOneMeshLayerFrFace(pSolid->GetFace(i));
    }
  }
}

void CMeshLayer::CreateMeshLayerFrPieces(const CPtrList& pieces)
{
  RemoveMesh();
  m_bTriangle = TRUE;
  for (POSITION pos = pieces.GetHeadPosition(); pos;)
    CreateOneMeshLayerFrFace(static_cast<CVxEttFace*>(pieces.GetNext(pos)));
}

void CMeshLayer::CreateOneMeshLayerFrFace(CVxEttFace* pFace)
{
  if (!pFace)
    return;
  const CVectorArray& v = pFace->GetVertexArray();
  const INT_PTR n = v.GetSize();
  for (INT_PTR t = 0; t < pFace->GetTriangleCount(); ++t)
  {
    const CVxThreeNode& tri = pFace->GetTriangle(t);
    if (tri.n1 < 0 || tri.n2 < 0 || tri.n3 < 0 || tri.n1 >= n || tri.n2 >= n || tri.n3 >= n)
      continue;
    const LONG a = AddNode(v[tri.n1]);
    const LONG b = AddNode(v[tri.n2]);
    const LONG c = AddNode(v[tri.n3]);
    CMeshRecElement* pCell = NewCell(a, b, c);
    pCell->SetGUID(pFace->GetKey());
    // The face notes the cell it was made into (the last one for a face of several triangles).
    pFace->SetNoteNumber(pCell->m_nID);
  }
}

namespace
{
// The upward edges at the intersection points reach this far below and above them (metres).
constexpr double kUpwardHalfLength = 200.0;
} // namespace

void CMeshLayer::RenderLine(CVxLtEntityItem* pItem)
{
  if (!pItem || !m_pLineInfo || !m_pLineInfo->IsHasData())
    return;
  const CLineInfo& line = *m_pLineInfo;
  const double s0 = line.GetStationStt(), s1 = line.GetStationEpLine();
  auto at = [&](double sta)
  {
    CVector p(line.GetXyLine(sta));
    p.z = line.GetElevationPlanEl(sta);
    return p * kMPerMm;
  };

  // The main line at the drawing step, closed by the end point so that it reaches the end station.
  CVectorArray main;
  const double step = line.GetDrawStep();
  const double n = step > 0.0 ? std::min(std::floor((s1 - s0) / step), 1e6) : 1.0;
  for (LONG i = 0; i < static_cast<LONG>(std::max(n, 1.0)); ++i)
    main.Add(at(s0 + i * std::max(step, 0.0)));
  if (s0 + static_cast<double>(main.GetSize() - 1) * std::max(step, 0.0) < s1)
    main.Add(at(s1));
  auto* pMain = new CVxEttWire(0);
  pMain->SetVectorArray(main);
  pMain->SetDrawColor(CVector(0, 0, 0));
  pItem->TakeLtEtt(pMain, "MainLine");
  pMain->CreateCallList(-1);

  // The polygon of the intersection points, each at the planned elevation of its own station.
  CVectorArray ips;
  std::vector<CDPoint> plan{line.GetPointStt()};
  for (int i = 0; i < line.GetIpsu(); ++i)
    plan.push_back(line.GetLineSplitByIp(i)->m_xyIp);
  plan.push_back(line.GetPointEnd());
  for (std::size_t i = 0; i < plan.size(); ++i)
  {
    double sta =
        i == 0 ? s0 : (i + 1 == plan.size() ? s1 : line.GetLineSplitByIp(static_cast<int>(i - 1))->m_dStaMid);
    line.GetStationMatchVerticalByXy(plan[i], sta);
    CVector p(plan[i]);
    p.z = line.GetElevationPlanEl(sta);
    ips.Add(p * kMPerMm);
  }
  auto* pIpLine = new CVxEttWire(0);
  pIpLine->SetVectorArray(ips);
  pIpLine->SetDrawColor(CVector(0, 0, 1));
  pItem->TakeLtEtt(pIpLine, "IPLine");
  pIpLine->CreateCallList(-1);
  for (INT_PTR i = 0; i < ips.GetSize(); ++i)
  {
    const CVector& p = ips[i];
    auto* pEdge = new CVxEttEdge(CVector(p.x, p.y, p.z - kUpwardHalfLength), CVector(p.x, p.y, p.z + kUpwardHalfLength), 0);
    pEdge->SetDrawColor(CVector(0.5, 0.5, 1));
    pIpLine->TakeLtEtt(pEdge, "IPUpward Line");
    pEdge->CreateCallList(-1);
  }
}
