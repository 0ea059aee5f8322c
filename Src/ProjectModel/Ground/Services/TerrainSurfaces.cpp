// The terrain surfaces of the mesh root and vertical crossings with them.
#include "Ground/Services/TerrainSurfaces.h"

#include "Manager/MeshDataStd.h"
#include "VxLtEntityItem.h"

CTerrainSurfaces::CTerrainSurfaces(const CMeshDataStd* pMeshDataStd)
{
  if (!pMeshDataStd)
    return;
  pMeshDataStd->GetArrMeshTopoSurfaceExterior(m_arrExterior);
  pMeshDataStd->GetArrMeshTopoSurfaceInterior(m_arrInterior);
}

BOOL CTerrainSurfaces::Cross(const CVector& vPos, CVector& vOut, CString& strKey) const
{
  // Where an excavated surface (a pit bottom) lies under the ground, the ground above it is the one
  // a pile or an anchor is bored from.
  const CVector vUp(0.0, 0.0, 1.0);
  BOOL bHit = FALSE;
  for (const CPtrArray* pList : {&m_arrExterior, &m_arrInterior})
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
      const auto* pItem = static_cast<const CVxLtEntityItem*>(pList->GetAt(i));
      CVector vCross;
      if (pItem && pItem->GetCrossPointWithLine(vPos, vUp, vCross) && (!bHit || vCross.z > vOut.z))
      {
        vOut = vCross;
        strKey = pItem->GetKey();
        bHit = TRUE;
      }
    }
  return bHit;
}

BOOL GetTerrainCrossing(const CMeshDataStd* pMeshDataStd, const CVector& vPos, CVector& vOut, CString& strKey)
{
  return CTerrainSurfaces(pMeshDataStd).Cross(vPos, vOut, strKey);
}
