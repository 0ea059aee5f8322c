// The layer in the property grid: the lists of nodes and cells, the items of one cell, and the
// edits of a cell's nodes and node coordinates applied back to the mesh and its faces.
#include "Layer/MeshLayer.h"

#include "PropertyGrid/PropertyGrid.h"

#include "Numbers.h"
#include "VxEttFace.h"
#include "VxManage.h"

#include "Text/TextSplit.h"

#include <vector>

namespace
{

// clang-format off
constexpr UINT kItemCellNodes = 9009;  // the node list of a cell
// The four ids run on without a gap, so a corner and its id convert by plain arithmetic: corner 3
// is 9010 + 2 = 9012, and SetPropertyGridCoordinate turns 9012 back into 3.
constexpr UINT kItemNode1     = 9010;  // nodes 1 to 4: 9010 to 9013
constexpr UINT kItemNode4     = 9013;
// clang-format on

CString NodeListText(const CMeshRecElement& c, BOOL bTriangle)
{
  CString text;
  if (bTriangle)
    text.Format("%ld, %ld, %ld", c.m_nNode1, c.m_nNode2, c.m_nNode3);
  else
    text.Format("%ld, %ld, %ld, %ld", c.m_nNode1, c.m_nNode2, c.m_nNode3, c.m_nNode4);
  return text;
}

// Rounds for display, so 12.3456 shows as 12.35. SetPropertyGridCoordinate splits this same
// comma-separated layout when an item comes back edited, so the order x, y, z and the commas must
// agree in both places.
CString PointText(const CVector& v)
{
  CString text;
  text.Format("%.02lf, %.02lf, %.02lf", v.x, v.y, v.z);
  return text;
}

} // namespace

void CMeshLayer::DisplayProp(CXTPPropertyGrid* pGrid) const
{
  if (!pGrid)
    return;
  pGrid->ResetContent();
  pGrid->SetVariableItemsHeight(TRUE);
  CString caption;
  caption.Format("Information %s", m_strName);
  pGrid->AddCategory(caption);

  caption.Format("JOINT(%ld)", static_cast<LONG>(m_mapNode.GetCount()));
  CXTPPropertyGridItem* pJoints = pGrid->AddCategory(caption);
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
  {
    CString id;
    id.Format("%ld", MeshId(p->key));
    // These summary rows carry id 0, which matches neither edit branch of
    // SetPropertyGridCoordinate.
    pJoints->AddChildText(0, id, PointText(static_cast<const CMeshRecNode*>(p->value)->m_vPoint));
  }
  pJoints->Expand();

  caption.Format("SHELL(%ld)", static_cast<LONG>(m_mapElement.GetCount()));
  CXTPPropertyGridItem* pShells = pGrid->AddCategory(caption);
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    const auto* pCell = static_cast<const CMeshRecElement*>(p->value);
    CString id;
    id.Format("%ld", pCell->m_nID);
    pShells->AddChildText(0, id, NodeListText(*pCell, m_bTriangle));
  }
  pShells->Expand();
}

void CMeshLayer::AddChildItemMeshLayer(CXTPPropertyGridItem* pItem, const CString& strKey) const
{
  if (!pItem)
    return;
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    const auto* pCell = static_cast<const CMeshRecElement*>(p->value);
    // The cell is found by its key with a walk over the whole map. The first match fills the item
    // and ends the search; a key without a cell adds nothing.
    if (pCell->GetGUID() != strKey)
      continue;
    CString id;
    id.Format("%ld", pCell->m_nID);
    pItem->AddChildText(kItemCellNodes, id, NodeListText(*pCell, m_bTriangle));
    const int corners = m_bTriangle ? 3 : 4;
    for (int k = 1; k <= corners; ++k)
      if (const CVector* v = GetCoodinate(pCell->GetNode(k)))
      {
        CString caption;
        // The caption joins cell and node: node 7 of cell 12 reads "12-7".
        caption.Format("%s-%ld", id, pCell->GetNode(k));
        // The id follows the corner and not the number of rows added: if corner 2 has no
        // coordinates its row is left out, but corner 3 still gets 9012.
        pItem->AddChildText(kItemNode1 + static_cast<UINT>(k - 1), caption, PointText(*v));
      }
    return;
  }
}

// The item does not say which cell it belongs to. The cell comes from the first entry of the
// manager's selection, whose key is compared with the cells' keys; the item's id then tells
// whether the node list or one corner was edited.
void CMeshLayer::SetPropertyGridCoordinate(CXTPPropertyGridItem* pItem)
{
  if (!pItem || !m_pVxManage)
    return;
  const CMapStringToPtr& selected = m_pVxManage->m_mapSelected;
  const CMapStringToPtr::CPair* first = selected.PGetFirstAssoc();
  if (!first)
    return;
  const CString key = first->key;
  CMeshRecElement* pCell = nullptr;
  for (CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p && !pCell; p = m_mapElement.PGetNextAssoc(p))
    if (static_cast<CMeshRecElement*>(p->value)->GetGUID() == key)
      pCell = static_cast<CMeshRecElement*>(p->value);
  if (!pCell)
    return;
  // The selected cell heads the list, so its face is rebuilt even when the text is rejected and
  // nothing was changed.
  std::vector<CMeshRecElement*> redraw{pCell};

  CStringArray pieces;
  // A failed split leaves no pieces, and both branches below need at least three, so the mesh
  // stays as it was.
  if (!SplitString(pieces, pItem->GetValue(), ',', "//", FALSE))
    pieces.RemoveAll();
  const UINT id = pItem->GetID();
  if (id == kItemCellNodes && pieces.GetSize() >= 3)
  {
    for (int k = 1; k <= 3; ++k)
      pCell->SetNode(k, _ttoi(pieces[k - 1]));
    // A four-cornered cell given three ids keeps its old fourth node; in a triangle mesh a fourth
    // id is ignored.
    if (!m_bTriangle && pieces.GetSize() >= 4)
      pCell->SetNode(4, _ttoi(pieces[3]));
  }
  else if (id >= kItemNode1 && id <= kItemNode4 && pieces.GetSize() == 3)
  {
    const LONG nodeId = pCell->GetNode(static_cast<int>(id - kItemNode1) + 1);
    // The new point is written through the pointer into the node itself, so cells that share the
    // node need no change of their own, just a redraw.
    if (CVector* v = GetCoodinate(nodeId))
    {
      *v = CVector(_ttof(pieces[0]), _ttof(pieces[1]), _ttof(pieces[2]));
      // Every cell on the node moves with it (found from the cells, as the nodes' lists may be stale).
      const int corners = m_bTriangle ? 3 : 4;
      for (CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
      {
        auto* pOther = static_cast<CMeshRecElement*>(p->value);
        // The edited cell is in the list already, and the break enters another cell once even if
        // it names the node at two corners.
        for (int k = 1; k <= corners; ++k)
          if (pOther != pCell && pOther->GetNode(k) == nodeId)
          {
            redraw.push_back(pOther);
            break;
          }
      }
    }
  }
  // A cell whose key finds no face entity is passed over. RenderFaceFrMeshLayer deletes the face's
  // call list, so the new list has to be made after it.
  for (CMeshRecElement* pDraw : redraw)
    if (auto* pFace = dynamic_cast<CVxEttFace*>(m_pVxManage->GetEtt(pDraw->GetGUID())))
    {
      pFace->Clear();
      RenderFaceFrMeshLayer(pDraw, pFace);
      pFace->CreateCallList(-1);
    }
}
