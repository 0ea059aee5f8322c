// CMeshRecNode: one numbered node of a terrain mesh: its position and the cells that use it.
#pragma once

#include "Arrays.h"
#include "Types.h"

#include "Values/Vector.h"

class CArchive;

// A node id is the key of the node in its layer's map (MeshKey).
inline void* MeshKey(LONG nId)
{
  return reinterpret_cast<void*>(static_cast<INT_PTR>(nId));
}
inline LONG MeshId(void* pKey)
{
  return static_cast<LONG>(reinterpret_cast<INT_PTR>(pKey));
}

class CMeshRecNode
{
public:
  // A node at the origin, or at pt; no cells.
  CMeshRecNode();
  explicit CMeshRecNode(const CVector& pt);
  virtual ~CMeshRecNode();
  CMeshRecNode(const CMeshRecNode&) = default;
  CMeshRecNode& operator=(const CMeshRecNode&) = default;

  // 0  x, y, z, cell ids (MFC double-word array)
  void Serialize(CArchive& ar);

  CVector m_vPoint;
  // Ids of the cells that use the node, as CMeshLayer::SetRecNodeElement last rebuilt them.
  CDWordArray m_arrElement;
};
