// The root's site list: adding, removing, resizing, exchanging and numbering the sites.
#include "Root/KsarDataStd.h"

#include "Site/KsarObj.h"

#include "KsarMessages.h"
#include "LtNotify.h"
#include "ObjectContainers.h"
#include "VxLtEntityItem.h"

// Keeps each site's stored index equal to its place in the list and points the site back at this
// root. This pass restores both after a removal, a resize or an exchange, while adding a site sets
// them directly. Removal and exchange look positions up through the checked getter and return
// FALSE, with the list untouched, for a bad one.
void CKsarDataStd::InitTmpObj()
{
  for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
  {
    auto* pTempObj = static_cast<CKsarObj*>(m_arrTempObj[i]);
    pTempObj->SetIndex(static_cast<LONG>(i));
    pTempObj->SetDataStd(this);
  }
}

CKsarObj* CKsarDataStd::GetTempObj(INT_PTR nIndex) const
{
  if (nIndex < 0 || nIndex >= m_arrTempObj.GetSize())
    return nullptr;
  return static_cast<CKsarObj*>(m_arrTempObj[nIndex]);
}

INT_PTR CKsarDataStd::GetIndexTempObj(const CKsarObj* pTempObj) const
{
  if (!pTempObj)
    return -1;
  for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
    if (m_arrTempObj[i] == pTempObj)
      return i;
  return -1;
}

CKsarObj* CKsarDataStd::AddTempObj()
{
  // The smart pointer owns the site until the array holds it, so an Add that throws does not leak
  // it.
  auto pTempObj = std::make_unique<CKsarObj>();
  pTempObj->SetDataStd(this);
  pTempObj->SetIndex(static_cast<LONG>(m_arrTempObj.GetSize()));
  m_arrTempObj.Add(pTempObj.get());
  CKsarObj* p = pTempObj.release();
  CString strName;
  // The size already counts the new site, so the numbers in the names start at 1: the site with
  // index 2 is named with 3.
  strName.Format("가시설%d", static_cast<int>(m_arrTempObj.GetSize()));
  p->SetName(strName);
  CString strDescription;
  strDescription.Format("%s 입니다", strName);
  p->SetDescription(strDescription);
  return p;
}

BOOL CKsarDataStd::RemoveTempObj(INT_PTR nIndex)
{
  CKsarObj* pTempObj = GetTempObj(nIndex);
  if (!pTempObj)
    return FALSE;
  // Taken out before the delete, so the list never holds a dangling pointer; the later sites move
  // down one place and are renumbered below.
  m_arrTempObj.RemoveAt(nIndex);
  delete pTempObj;
  InitTmpObj();
  return TRUE;
}

INT_PTR CKsarDataStd::MakeTempObj(INT_PTR n)
{
  if (n < 0)
    return 0;
  const INT_PTR nOld = m_arrTempObj.GetSize();
  ResizeObArray<CKsarObj>(m_arrTempObj, n);
  InitTmpObj();
  // The change in the number of sites, not the new total: going from 5 sites to 2 gives -3.
  return n - nOld;
}

BOOL CKsarDataStd::SwapTmpObj(INT_PTR nIndex1, INT_PTR nIndex2)
{
  CKsarObj* pFirst = GetTempObj(nIndex1);
  CKsarObj* pSecond = GetTempObj(nIndex2);
  if (!pFirst || !pSecond)
    return FALSE;
  m_arrTempObj[nIndex1] = pSecond;
  m_arrTempObj[nIndex2] = pFirst;
  if (pSecond->GetLtItem() && pFirst->GetLtItem())
    pSecond->GetLtItem()->SwapLtEtt(pFirst->GetLtItem());
  // The indices follow the list at once, so a site never reports another's place.
  InitTmpObj();
  // SendMessage returns only after the window has handled the message, so the list and the indices
  // must be settled before this call.
  SendMessage(GetMainWindow(), WM_KSAR_LAYER_TREE_NOTIFY, KSAR_LT_NOTIFY_REBUILD_TREE, 0, CLtNotifyRecord{});
  return TRUE;
}

BOOL CKsarDataStd::IsDelDoubleLayerData(INT_PTR nIndex, LONG /*nUnused*/) const
{
  const CKsarObj* pTempObj = GetTempObj(nIndex);
  if (!pTempObj)
    return TRUE;
  // Support levels carry no members in this build, so only the middle piles can say no.
  return pTempObj->m_mapTMidPile.IsEmpty() ? TRUE : FALSE;
}

void CKsarDataStd::SetTempAnalysis()
{
  for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
    static_cast<CKsarObj*>(m_arrTempObj[i])->SetAnalysis(1);
}

void CKsarDataStd::SetDetailDataSkedra(LONG nIndex)
{
  // -1 selects every site; another value matches one position, or none when it is out of range.
  for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
    if (nIndex == -1 || i == nIndex)
      static_cast<CKsarObj*>(m_arrTempObj[i])->SetSkedraDetail(0);
}

void CKsarDataStd::SetTelemeterObj(LONG /*nIndex*/)
{
  // The instruments keep no state this pass could change.
}
