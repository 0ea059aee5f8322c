// The geometry of the shown entities for export.
#include "Export/VxExportGeometry.h"

#include "VxEntityObj.h"
#include "VxEttManage.h"

namespace
{

CString LayerPath(const CVxEntityObj& ett)
{
  CString strPath;
  for (const CVxLtEntityItem* p = ett.GetParentItem(); p && p->GetParentItem(); p = p->GetParentItem())
  {
    if (p->GetLtName().IsEmpty())
      continue;
    strPath = strPath.IsEmpty() ? p->GetLtName() : p->GetLtName() + "/" + strPath;
  }
  return strPath;
}

} // namespace

std::vector<CVxExportEntity> CollectExportGeometry(const CVxEttManage& manage, BOOL bSelectedOnly)
{
  std::vector<CVxExportEntity> out;
  if (!manage.GetRootItem())
    return out;
  CPtrList list;
  manage.GetRootItem()->GetListEntitiesBelow(list);
  POSITION pos = list.GetHeadPosition();
  while (pos)
  {
    const auto* pEtt = static_cast<const CVxEntityObj*>(list.GetNext(pos));
    if (!pEtt->IsShownInTree() || (bSelectedOnly && !pEtt->IsSelected()))
      continue;
    CVxExportEntity entity;
    pEtt->GetRenderData(entity.data);
    if (entity.data.IsEmpty())
      continue;
    entity.strLayerPath = LayerPath(*pEtt);
    out.push_back(std::move(entity));
  }
  return out;
}
