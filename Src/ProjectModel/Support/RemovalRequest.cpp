// The removal request to the shell and the removal of what it leaves.
#include "Support/RemovalRequest.h"

#include "Member/KsarSmartData.h"
#include "KsarMessages.h"

#include "ObjectContainers.h"

void RemoveMembersThroughShell(CMapStringToPtr& map, const CStringArray& arrKeys, const CString& strCaption,
                               ERemovalKeys eKeys)
{
  CDeleteEntitiesPayload request;
  request.m_strUndoCaption = strCaption;
  CStringArray arrFound;
  for (INT_PTR i = 0; i < arrKeys.GetSize(); ++i)
  {
    const auto* pData = MapGet<CKsarSmartData, CKsarSmartData>(map, arrKeys[i]);
    if (!pData)
      continue;
    arrFound.Add(arrKeys[i]);
    const CString strEtt = pData->GetKeyEtt();
    if (!strEtt.IsEmpty())
      request.m_arrKeyEtt.Add(strEtt);
    if (eKeys == ERemovalKeys::EntityAndGroup)
    {
      const CString strGroup = pData->GetEttKeyRefFirst();
      if (!strGroup.IsEmpty())
        request.m_arrKeyEtt.Add(strGroup);
    }
  }
  SendMessage(GetMainWindow(), WM_KSAR_DELETE_3D_ENTITIES, 0, 0, request);
  // The handler may have taken some of them already; only the keys are used from here on.
  for (INT_PTR i = 0; i < arrFound.GetSize(); ++i)
    MapRemove<CKsarSmartData, CKsarSmartData>(map, arrFound[i]);
}

void RemoveMembersThroughShell(CMapStringToPtr& map, const CStringList& listKeys, const CString& strCaption,
                               ERemovalKeys eKeys)
{
  CStringArray arrKeys;
  for (POSITION pos = listKeys.GetHeadPosition(); pos;)
    arrKeys.Add(listKeys.GetNext(pos));
  RemoveMembersThroughShell(map, arrKeys, strCaption, eKeys);
}
