// The layer's nodes and cells: lookups, the numbering that keeps ids unique, strips, the split into
// triangles and the node cell lists.
#include "Layer/MeshLayer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

// Owns the layer's node and cell records through two maps keyed by id; cells name their nodes by
// id, not by pointer. Adding a cell from points goes through AddNode, which may reuse a nearby
// node, then NewCell and AddRecElement, which settle a free id and store the record. The triangle
// flag decides how many corners of a cell count. SetRecNodeElement rebuilds the nodes' cell lists
// from scratch, so it has to run again after nodes or cells change.
CMeshLayer::CMeshLayer()
{
  m_mapNode.InitHashTable(10);
  m_mapElement.InitHashTable(10);
}

CMeshLayer::~CMeshLayer()
{
  RemoveMesh();
}

CMeshRecNode* CMeshLayer::GetMeshRecNode(LONG nId) const
{
  void* p = nullptr;
  return m_mapNode.Lookup(MeshKey(nId), p) ? static_cast<CMeshRecNode*>(p) : nullptr;
}

CMeshRecElement* CMeshLayer::GetMeshRecElement(LONG nId) const
{
  void* p = nullptr;
  return m_mapElement.Lookup(MeshKey(nId), p) ? static_cast<CMeshRecElement*>(p) : nullptr;
}

CVector* CMeshLayer::GetCoodinate(LONG nId) const
{
  CMeshRecNode* pNode = GetMeshRecNode(nId);
  // This points into the stored node, so writing through it moves the node for every cell that
  // uses it.
  return pNode ? &pNode->m_vPoint : nullptr;
}

LONG CMeshLayer::GetMaxNodeId() const
{
  // An empty layer gives 0, as ids are expected to start at 1.
  LONG maxId = 0;
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
    maxId = std::max(maxId, MeshId(p->key));
  return maxId;
}

void CMeshLayer::RemoveMesh()
{
  // The map holds untyped pointers, so each record is deleted through its real type before the
  // entries are dropped.
  for (CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
    delete static_cast<CMeshRecNode*>(p->value);
  m_mapNode.RemoveAll();
  for (CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
    delete static_cast<CMeshRecElement*>(p->value);
  m_mapElement.RemoveAll();
}

LONG CMeshLayer::AddNode(const CVector& pt)
{
  // One pass finds both a node to merge with and the largest id, so ids stay unique after imports that
  // leave gaps in the numbering.
  LONG maxId = 0;
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
  {
    const auto* pNode = static_cast<const CMeshRecNode*>(p->value);
    // The first node within the tolerance in map order wins, not the nearest one.
    if ((pNode->m_vPoint - pt).GetLength() < m_dTolerance)
      return MeshId(p->key);
    maxId = std::max(maxId, MeshId(p->key));
  }
  // With ids 1, 2 and 7 the new node gets 8; numbering by count would give 4 and could later
  // collide with 7.
  const LONG id = maxId + 1;
  m_mapNode.SetAt(MeshKey(id), new CMeshRecNode(pt));
  return id;
}

void CMeshLayer::AddRecElement(CMeshRecElement* pCell)
{
  if (!pCell)
    return;
  // The layer owns the cell from here on, and callers must not delete it.
  std::unique_ptr<CMeshRecElement> owned(pCell);
  LONG id = pCell->m_nID;
  // A taken id moves up to the next free one, so the caller's m_nID may change.
  while (GetMeshRecElement(id))
    ++id;
  pCell->m_nID = id;
  m_mapElement.SetAt(MeshKey(id), owned.release());
}

CMeshRecElement* CMeshLayer::NewCell(LONG n1, LONG n2, LONG n3, LONG n4)
{
  auto pCell = std::make_unique<CMeshRecElement>();
  // The count is only a first guess: with ids 1, 2 and 4 it gives 4, which is taken, and
  // AddRecElement settles on 5.
  pCell->m_nID = static_cast<LONG>(m_mapElement.GetCount()) + 1;
  pCell->m_nNode1 = n1;
  pCell->m_nNode2 = n2;
  pCell->m_nNode3 = n3;
  pCell->m_nNode4 = n4;
  CMeshRecElement* raw = pCell.get();
  AddRecElement(pCell.release());
  return raw;
}

void CMeshLayer::SetNodeAt(LONG nId, CMeshRecNode* pNode)
{
  void*& slot = m_mapNode[MeshKey(nId)];
  // Pointers obtained earlier for this id are dead after this; the layer takes over the new
  // record.
  delete static_cast<CMeshRecNode*>(slot);
  slot = pNode;
}

CMeshRecElement* CMeshLayer::AddCell(const CVector& p1, const CVector& p2, const CVector& p3)
{
  if (!m_bTriangle)
    return nullptr;
  const LONG a = AddNode(p1);
  const LONG b = AddNode(p2);
  const LONG c = AddNode(p3);
  return NewCell(a, b, c);
}

CMeshRecElement* CMeshLayer::AddCell(const CVector& pt)
{
  if (!m_bTriangle || m_mapNode.GetCount() < 2)
    return nullptr;
  // The two nodes entered last (the map keeps the order of entry).
  LONG last = 0, beforeLast = 0;
  // This must run before AddNode, which would otherwise make the new point the last entry.
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
  {
    beforeLast = last;
    last = MeshId(p->key);
  }
  const INT_PTR before = m_mapNode.GetCount();
  const LONG a = AddNode(pt);
  // An unchanged count means the point merged with an existing node, so no cell is made.
  if (m_mapNode.GetCount() == before)
    return nullptr;
  // With nodes 1, 2 and 3 present, a new node 4 gives the cell 3, 2, 4.
  return NewCell(last, beforeLast, a);
}

void CMeshLayer::ToTriangeMeshData()
{
  if (m_bTriangle)
    return;
  m_bTriangle = TRUE;
  // The cells are collected first because NewCell adds to the map that would otherwise be walked,
  // and the new halves must not be split again.
  std::vector<CMeshRecElement*> cells;
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
    cells.push_back(static_cast<CMeshRecElement*>(p->value));
  // A cell 1, 2, 3, 4 stays in place and now counts as 1, 2, 3, while the new cell takes 1, 3, 4.
  for (const CMeshRecElement* pCell : cells)
    NewCell(pCell->m_nNode1, pCell->m_nNode3, pCell->m_nNode4);
}

void CMeshLayer::GetRecElementRelationNode(CMapPtrToPtr& map, LONG nNodeId) const
{
  if (!m_bTriangle)
    return;
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    auto* pCell = static_cast<CMeshRecElement*>(p->value);
    // Matches are added to whatever the map already holds, and the cells still belong to the
    // layer.
    if (pCell->m_nNode1 == nNodeId || pCell->m_nNode2 == nNodeId || pCell->m_nNode3 == nNodeId)
      map.SetAt(MeshKey(pCell->m_nID), pCell);
  }
}

double CMeshLayer::GetMaxElevation() const
{
  if (m_mapNode.IsEmpty())
    return 0.0;
  // Starting below every number keeps negative heights right: nodes at -5 and -3 give -3, where a
  // start at 0 would give 0.
  double z = -std::numeric_limits<double>::infinity();
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
    z = std::max(z, static_cast<const CMeshRecNode*>(p->value)->m_vPoint.z);
  return z;
}

double CMeshLayer::GetMinElevation() const
{
  if (m_mapNode.IsEmpty())
    return 0.0;
  double z = std::numeric_limits<double>::infinity();
  for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
    z = std::min(z, static_cast<const CMeshRecNode*>(p->value)->m_vPoint.z);
  return z;
}

void CMeshLayer::SetRecNodeElement()
{
  // Without this clearing, a second call would list each cell twice.
  for (CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
    static_cast<CMeshRecNode*>(p->value)->m_arrElement.RemoveAll();
  const int corners = m_bTriangle ? 3 : 4;
  for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
  {
    const auto* pCell = static_cast<const CMeshRecElement*>(p->value);
    for (int k = 1; k <= corners; ++k)
      if (CMeshRecNode* pNode = GetMeshRecNode(pCell->GetNode(k)))
        pNode->m_arrElement.Add(static_cast<DWORD>(pCell->m_nID));
  }
}

void CMeshLayer::SwapContent(CMeshLayer& other)
{
  std::swap(m_strName, other.m_strName);
  std::swap(m_nReserved, other.m_nReserved);
  std::swap(m_bTriangle, other.m_bTriangle);
  std::swap(m_dHalfWidth, other.m_dHalfWidth);
  std::swap(m_dMeshSize, other.m_dMeshSize);
  // Both maps change sides together, since the node ids in the cells only make sense with their
  // own nodes.
  std::swap(m_mapNode, other.m_mapNode);
  std::swap(m_mapElement, other.m_mapElement);
}
