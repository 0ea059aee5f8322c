// Fence states of the cells: which cells of the mesh lie inside the excavation outlines, in plan.
#include "Layer/MeshLayer.h"

#include <memory>
#include <vector>

void CMeshLayer::SetStateInOutOnFence(const CPtrArray& arrFences, BOOL bKeepInside)
{
  std::vector<CVectorArray> fences;
  for (INT_PTR i = 0; i < arrFences.GetSize(); ++i)
  {
    CVectorArray flat;
    if (const auto* pFence = static_cast<const CVectorArray*>(arrFences.GetAt(i)))
      for (INT_PTR k = 0; k < pFence->GetSize(); ++k)
        flat.Add(CVector((*pFence)[k].x, (*pFence)[k].y, 0.0));
    // A null outline still adds an empty one, so index j below stays the index in arrFences.
    fences.push_back(std::move(flat));
  }
  for (CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    auto* pCell = static_cast<CMeshRecElement*>(p->value);
    // With bKeepInside, cells already marked keep their mark and their fence number, so marks from
    // several calls add up.
    if (bKeepInside && pCell->GetState(0))
      continue;
    const CVector* a = GetCoodinate(pCell->m_nNode1);
    const CVector* b = GetCoodinate(pCell->m_nNode2);
    const CVector* c = GetCoodinate(pCell->m_nNode3);
    BOOL inside = FALSE;
    if (a && b && c)
    {
      // The centroid decides for the whole cell, even one that straddles an outline: corners (0,
      // 0), (3, 0) and (0, 3) are judged at (1, 1).
      const CVector centre = (*a + *b + *c) / 3.0;
      for (std::size_t j = 0; j < fences.size() && !inside; ++j)
      {
        CVector projected;
        if (fences[j].IsInPolygon(centre, projected, CVector(), FALSE, 1e-8))
        {
          inside = TRUE;
          // The first outline that holds the centre wins. For a cell found outside, the number
          // keeps its old value, so it has to be read together with state 0.
          pCell->m_nFence = static_cast<LONG>(j);
        }
      }
    }
    pCell->SetState(0, inside);
  }
}

CMeshRecElement* CMeshLayer::GetMeshRecElementForNode(const CVector& pt) const
{
  const int corners = m_bTriangle ? 3 : 4;
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    auto* pCell = static_cast<CMeshRecElement*>(p->value);
    CVectorArray polygon;
    for (int k = 1; k <= corners; ++k)
      if (const CVector* v = GetCoodinate(pCell->GetNode(k)))
        polygon.Add(*v);
    CVector projected;
    // A cell with a missing node has too few points and is skipped.
    if (polygon.GetSize() == corners && polygon.IsInPolygon(pt, projected, CVector(), FALSE, m_dTolerance))
      return pCell;
  }
  return nullptr;
}
