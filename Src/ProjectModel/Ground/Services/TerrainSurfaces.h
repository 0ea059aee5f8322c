// The terrain surfaces of the mesh root as one read of its exterior and interior surface lists, and
// the crossing of a vertical line with them. A read is never kept beyond the call that made it, so
// no pointer outlives a change of the mesh.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Values/Vector.h"

class CMeshDataStd;

class CTerrainSurfaces
{
public:
  // Reads the exterior and interior surfaces of the mesh root (none for a null root).
  explicit CTerrainSurfaces(const CMeshDataStd* pMeshDataStd);

  // The highest crossing of the vertical line through vPos with the surfaces, with the key of the
  // surface's item; of crossings at one height the first (exterior surfaces first, then interior,
  // each in list order). FALSE, outputs untouched, on no hit.
  BOOL Cross(const CVector& vPos, CVector& vOut, CString& strKey) const;
  INT_PTR GetExteriorCount() const { return m_arrExterior.GetSize(); }
  INT_PTR GetInteriorCount() const { return m_arrInterior.GetSize(); }

private:
  CPtrArray m_arrExterior; // CVxLtEntityItem*, owned by the entity manager
  CPtrArray m_arrInterior;
};

// One read and one crossing (CTerrainSurfaces::Cross).
BOOL GetTerrainCrossing(const CMeshDataStd* pMeshDataStd, const CVector& vPos, CVector& vOut,
                        CString& strKey);
