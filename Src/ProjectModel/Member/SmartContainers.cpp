// The non-template parts of the keyed-member routines: owner re-linking and the always-empty
// collections.
#include "Member/SmartContainers.h"

void SwapOwnedPointers(CObArray& a, CObArray& b)
{
  CObArray t;
  t.Copy(a);
  a.Copy(b);
  b.Copy(t);
}

void SwapOwnedPointers(CMapStringToPtr& a, CMapStringToPtr& b)
{
  CMapStringToPtr t;
  t = a;
  a = b;
  b = t;
}

void SetMapParentAll(CMapStringToPtr& map)
{
  for (CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (auto* pData = static_cast<CKsarSmartData*>(p->value))
      pData->SetMapParent(&map, pData->GetKey());
}

void SetTempObjAll(CMapStringToPtr& map, CKsarObj* pTempObj)
{
  for (CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (auto* pData = static_cast<CKsarSmartData*>(p->value))
      pData->SetTempObj(pTempObj);
}

void SerializeEmptyCollection(CArchive& ar, const char* what)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(0);
    return;
  }
  const LONG n = ar.ReadObjectCount(1);
  if (n != 0)
  {
    CString strDetail;
    strDetail.Format("%s: %d entries are not supported by this build", what, static_cast<int>(n));
    ar.ThrowError(CArchiveException::badSchema, strDetail);
  }
}

void SerializeEmptyMap(CArchive& ar, const CMapStringToPtr& map, const char* what)
{
  if (ar.IsStoring() && map.GetCount() != 0)
  {
    CString strDetail;
    strDetail.Format("%s: entries cannot be stored by this build", what);
    throw CInvalidArgException(strDetail);
  }
  SerializeEmptyCollection(ar, what);
}

void SerializeEmptyArray(CArchive& ar, const CObArray& array, const char* what)
{
  if (ar.IsStoring() && array.GetSize() != 0)
  {
    CString strDetail;
    strDetail.Format("%s: elements cannot be stored by this build", what);
    throw CInvalidArgException(strDetail);
  }
  SerializeEmptyCollection(ar, what);
}
