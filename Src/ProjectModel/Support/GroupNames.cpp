// Distinct group names and new group names over a keyed map of members.
#include "Support/GroupNames.h"

#include "Member/SmartContainers.h"

void GetGroupNameData(const CMapStringToPtr& map, CStringArray* pOut)
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  for (const CKsarSmartData& data : SmartItems<const CKsarSmartData>(map))
  {
    const CString strGroup = data.GetGroupName();
    bool bSeen = false;
    // The list is searched again for each member, which keeps the order of first occurrence
    // without a second container.
    for (INT_PTR i = 0; i < pOut->GetSize() && !bSeen; ++i)
      bSeen = pOut->GetAt(i) == strGroup;
    if (!bSeen)
      pOut->Add(strGroup);
  }
}

int CountGroupMembers(const CMapStringToPtr& map, const CString& strGroup)
{
  int n = 0;
  for (const CKsarSmartData& data : SmartItems<const CKsarSmartData>(map))
    if (data.GetGroupName() == strGroup)
      ++n;
  return n;
}

// There is no upper limit, so format must give a different text for each number. With a finite
// list of names a free one is then reached.
CString MakeFreeGroupName(const CStringArray& arrNames, int nFirst, const std::function<CString(int)>& format)
{
  for (int k = nFirst;; ++k)
  {
    const CString strName = format(k);
    bool bTaken = false;
    for (INT_PTR i = 0; i < arrNames.GetSize() && !bTaken; ++i)
      bTaken = arrNames[i] == strName;
    if (!bTaken)
      return strName;
  }
}

CString GetGroupNameData(const CMapStringToPtr& map, const CString& strPrefix)
{
  CStringArray arrNames;
  GetGroupNameData(map, &arrNames);
  // Starting above the group count usually skips the names in use, but gaps are not filled. With
  // groups A-1 and A-3 and the prefix A, counting starts at 3, finds A-3 taken and returns A-4.
  return MakeFreeGroupName(arrNames, static_cast<int>(arrNames.GetSize()) + 1,
                           [&](int k)
                           {
                             CString s;
                             s.Format("%s-%d", strPrefix, k);
                             return s;
                           });
}
