// The non-template parts of the keyed-member routines: taking over loaded pointers and owner and
// site re-linking.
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
  for (CKsarSmartData& data : SmartItems<CKsarSmartData>(map))
    data.SetMapParent(&map, data.GetKey());
}

void SetTempObjAll(CMapStringToPtr& map, CKsarObj* pTempObj)
{
  for (CKsarSmartData& data : SmartItems<CKsarSmartData>(map))
    data.SetTempObj(pTempObj);
}
