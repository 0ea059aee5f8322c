// The erase companion of a member.
#include "Member/EraseTakeOut.h"

#include "Member/KsarSmartData.h"

#include "Maps.h"

namespace
{

// Removes the member from the map when it is the value under the key; its index before, else -1.
INT_PTR TakeOut(CMapStringToPtr& map, const CString& strKey, const CKsarSmartData* pMember)
{
  void* pStored = nullptr;
  if (!map.Lookup(strKey, pStored) || static_cast<CKsarSmartData*>(pStored) != pMember)
    return -1;
  const INT_PTR nIndex = map.IndexOfKey(strKey);
  map.RemoveKey(strKey);
  return nIndex;
}

} // namespace

CCmdCompanion TakeOutForErase(CKsarSmartData& member)
{
  CMapStringToPtr* pMap = member.GetMapParent();
  const CString strKey = member.GetMapParentKey();
  if (!pMap)
    return {};
  const INT_PTR nIndex = TakeOut(*pMap, strKey, &member);
  if (nIndex < 0)
    return {};
  CCmdCompanion companion;
  companion.pObject.reset(&member);
  CKsarSmartData* pMember = &member;
  companion.fnRestore = [pMap, strKey, nIndex](CObject* pObject)
  {
    // A member put under the key meanwhile keeps its place; this one then stays with the step.
    if (pMap->PLookup(strKey))
      return FALSE;
    pMap->InsertAt(nIndex, strKey, static_cast<void*>(static_cast<CKsarSmartData*>(pObject)));
    return TRUE;
  };
  companion.fnRedo = [pMap, strKey, pMember]() -> CObject*
  { return TakeOut(*pMap, strKey, pMember) < 0 ? nullptr : pMember; };
  return companion;
}
