// The entity manager's bound ranges per render window and the last selected entity.
#include "VxEttManage.h"

#include "Lists.h"
#include "VxEntityObj.h"
#include "VxRenderData.h"

#include <algorithm>

// Works out the box that a render window should show. A window may have a list of entity keys in
// m_mapBoundKeys; GetBoundRange looks these up afresh on each call and turns to the entities shown
// in the tree when none is usable. The chosen entities go through GetEntitiesExtent, which merges
// the extents of their render data, and then through MakeBoundRange, which enforces the minimum
// size.
void CVxEttManage::ResetBoundRangeForList(int nWnd, const CPtrList& list)
{
  std::vector<CString> keys;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (const auto* pEtt = static_cast<const CVxEntityObj*>(list.GetNext(pos)))
      keys.push_back(pEtt->GetKey());
  // A list holding nothing but null pointers counts as empty too. Erasing the entry makes
  // GetBoundRangeKeys return null instead of an empty vector.
  if (keys.empty())
    m_mapBoundKeys.erase(nWnd);
  else
    m_mapBoundKeys[nWnd] = std::move(keys);
}

BOOL CVxEttManage::GetEntitiesExtent(const std::vector<const CVxEntityObj*>& list, CVector& vMin, CVector& vMax)
{
  BOOL bAny = FALSE;
  CVxRenderData data;
  for (const CVxEntityObj* pEtt : list)
  {
    pEtt->GetRenderData(data);
    CVector lo, hi;
    if (!data.GetExtent(lo, hi))
      continue;
    // The first extent is copied, not merged: merging with a zero start would pull the origin into
    // the box. Entities spanning x 5 to 8 and 7 to 12 give 5 to 12, not 0 to 12.
    if (!bAny)
    {
      vMin = lo;
      vMax = hi;
      bAny = TRUE;
      continue;
    }
    vMin = CVector(std::min(vMin.x, lo.x), std::min(vMin.y, lo.y), std::min(vMin.z, lo.z));
    vMax = CVector(std::max(vMax.x, hi.x), std::max(vMax.y, hi.y), std::max(vMax.z, hi.z));
  }
  return bAny;
}

namespace
{

// Every entity of the items, or only those shown in the layer tree.
std::vector<const CVxEntityObj*> EntitiesOf(const CMapStringToPtr& items, bool bShownOnly)
{
  std::vector<const CVxEntityObj*> list;
  for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
    if (const CVxEntityObj* pEtt = static_cast<const CVxLtEntityItem*>(p->value)->GetEntity();
        pEtt && (!bShownOnly || pEtt->IsShownInTree()))
      list.push_back(pEtt);
  return list;
}

} // namespace

BOOL CVxEttManage::GetModelExtent(CVector& vMin, CVector& vMax) const
{
  return GetEntitiesExtent(EntitiesOf(m_mapItem, false), vMin, vMax);
}

CCube CVxEttManage::GetBoundRange(int nWnd) const
{
  std::vector<const CVxEntityObj*> list;
  // A negative window number skips the lookup, so it gets the unrestricted range.
  if (auto it = m_mapBoundKeys.find(nWnd); nWnd >= 0 && it != m_mapBoundKeys.end())
    for (const CString& strKey : it->second)
      if (const CVxEntityObj* pEtt = GetEtt(strKey); pEtt && pEtt->IsShownInTree())
        list.push_back(pEtt);
  if (list.empty())
    list = EntitiesOf(m_mapItem, true);
  CVector lo, hi;
  const BOOL bAny = GetEntitiesExtent(list, lo, hi);
  return MakeBoundRange(bAny, lo, hi);
}

CCube CVxEttManage::MakeBoundRange(BOOL bAny, const CVector& vMin, const CVector& vMax)
{
  CVector lo = bAny ? vMin : CVector();
  CVector hi = bAny ? vMax : CVector();
  // Each axis at least the minimum around its centre, so a point or a flat scene still has a view.
  auto widen = [](double& a, double& b)
  {
    // With a minimum of 10, an axis from 2 to 6 has its centre at 4 and becomes -1 to 9, while 0
    // to 25 stays as it is.
    if (b - a >= kMinBoundRange)
      return;
    const double c = 0.5 * (a + b);
    a = c - 0.5 * kMinBoundRange;
    b = c + 0.5 * kMinBoundRange;
  };
  widen(lo.x, hi.x);
  widen(lo.y, hi.y);
  widen(lo.z, hi.z);
  return CCube(lo, hi);
}

// The pointer leads into the map: a new list for the window changes what it shows, and lifting the
// limit leaves it dangling.
const std::vector<CString>* CVxEttManage::GetBoundRangeKeys(int nWnd) const
{
  auto it = m_mapBoundKeys.find(nWnd);
  return it != m_mapBoundKeys.end() ? &it->second : nullptr;
}

CVector CVxEttManage::GetcbCenterVector(int nWnd) const
{
  const CCube cube = GetBoundRange(nWnd);
  return (cube.m_v1 + cube.m_v2) * 0.5;
}

CVxEntityObj* CVxEttManage::GetLastSelectedObj() const
{
  CVxEntityObj* pLast = nullptr;
  for (const CMapStringToPtr::CPair* p = m_mapSelected.PGetFirstAssoc(); p;
       p = m_mapSelected.PGetNextAssoc(p))
    pLast = static_cast<CVxEntityObj*>(p->value);
  return pLast;
}
