// CMeshDxfImporter: reads the surfaces of a DXF drawing (3DFACE, polyface and polygon meshes, closed
// polylines) into face entities of an entity manager, one layer item per drawing layer.
#pragma once

#include "DxfReader.h"
#include "VxDrawingImporter.h"

class CMeshDxfImporter : public IVxDrawingImporter
{
public:
  explicit CMeshDxfImporter(const CDxfReadLimits& limits = CDxfReadLimits()) : m_limits(limits) {}

  // One CVxEttFace per surface entity (its polygons triangulated), under a child of pParent named after
  // the entity's layer. Throws CFileException or CDxfException when the file cannot be read; nothing is
  // attached then.
  void ImportDrawing(const CString& strPath, CVxEttManage& manage, CVxLtEntityItem* pParent) override;

private:
  CDxfReadLimits m_limits;
};
