// The erase companion of a member.
#include "Member/EraseTakeOut.h"

#include "Member/KsarSmartData.h"

#include "Maps.h"

#include <memory>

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

// Puts the member back under the key at the index, unless another member took the key meanwhile.
BOOL PutBack(CMapStringToPtr& map, const CString& strKey, INT_PTR nIndex, CObject* pObject)
{
  if (map.PLookup(strKey))
    return FALSE;
  map.InsertAt(nIndex, strKey, static_cast<void*>(static_cast<CKsarSmartData*>(pObject)));
  return TRUE;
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
  // A member put under the key meanwhile keeps its place; this one then stays with the step.
  companion.fnRestore = [pMap, strKey, nIndex](CObject* pObject)
  { return PutBack(*pMap, strKey, nIndex, pObject); };
  companion.fnRedo = [pMap, strKey, pMember]() -> CObject*
  { return TakeOut(*pMap, strKey, pMember) < 0 ? nullptr : pMember; };
  return companion;
}

CCmdCompanion KeepAddedForUndo(CKsarSmartData& member)
{
  CMapStringToPtr* pMap = member.GetMapParent();
  const CString strKey = member.GetMapParentKey();
  void* pStored = nullptr;
  if (!pMap || !pMap->Lookup(strKey, pStored) || static_cast<CKsarSmartData*>(pStored) != &member)
    return {};
  CCmdCompanion companion;
  CKsarSmartData* pMember = &member;
  // The place the undo took it from, for the redo.
  auto pIndex = std::make_shared<INT_PTR>(-1);
  companion.fnRedo = [pMap, strKey, pMember, pIndex]() -> CObject*
  {
    *pIndex = TakeOut(*pMap, strKey, pMember);
    return *pIndex < 0 ? nullptr : pMember;
  };
  companion.fnRestore = [pMap, strKey, pIndex](CObject* pObject)
  { return PutBack(*pMap, strKey, *pIndex, pObject); };
  return companion;
}
