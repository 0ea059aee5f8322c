// The copy of a layer-tree subtree.
#include "VxLtTreeCopy.h"

#include "VxEntityFactory.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include <memory>

namespace
{

// A free copy of the item alone (no children), or null.
std::unique_ptr<CVxLtEntityItem> CopyItem(const CVxLtEntityItem& src)
{
  std::unique_ptr<CVxLtEntityItem> pCopy = CreateVxItemByClassName(src.GetRuntimeClassName());
  if (!pCopy)
    return nullptr;
  const CVxEntityObj* pSrcEtt = src.GetEntity();
  CVxEntityObj* pCopyEtt = pCopy->GetEntity();
  if (pSrcEtt && pCopyEtt)
    pCopyEtt->CopyFrom(*pSrcEtt);
  pCopy->SetLtName(src.GetLtName());
  for (int n : {VX_LT_STATE_SHOWN, VX_LT_STATE_SELECTABLE, VX_LT_STATE_SNAP})
    pCopy->SetLtState(n, src.GetLtState(n));
  pCopy->SetReadOnly(src.IsReadOnly());
  return pCopy;
}

CVxLtEntityItem* CopyUnder(CVxLtEntityItem& src, CVxLtEntityItem& parent)
{
  std::unique_ptr<CVxLtEntityItem> pCopy = CopyItem(src);
  if (!pCopy)
    return nullptr;
  CVxLtEntityItem* pPlaced = parent.TakeLtEtt(pCopy.get());
  if (!pPlaced)
    return nullptr;
  pCopy.release();
  src.SetCopyKey(pPlaced->GetKey());
  for (CVxLtEntityItem* pChild = src.GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
    CopyUnder(*pChild, *pPlaced);
  return pPlaced;
}

} // namespace

CVxLtEntityItem* CopyLtTree(CVxLtEntityItem& src, CVxLtEntityItem* pParent)
{
  // A parent inside the source would make the copy part of what is being copied.
  if (!pParent || src.IsAncestorOf(pParent))
    return nullptr;
  return CopyUnder(src, *pParent);
}
