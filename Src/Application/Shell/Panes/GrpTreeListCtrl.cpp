// The group tree's rows and the selection of a group.
#include "Panes/GrpTreeListCtrl.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "KsarMessages.h"
#include "LtNotify.h"
#include "View/CmdRenderWnd.h"
#include "VxEntityObj.h"
#include "VxRenderData.h"

#include <algorithm>
#include <cmath>

namespace
{

// A side shorter than this (m) counts as flat.
constexpr double kFlat = 1e-6;
// The layer-tree code that redraws the 3-D view.
constexpr WPARAM kLtInvalidate = 2;

// Joins the extents of the entities directly in the group and names the plane by the first flat
// side, testing z, then x, then y. A line from (0,0,3) to (5,0,3) is flat in both z and y and
// gives "XY"; a line along z gives "YZ". Subgroups and entities without an extent do not count.
CString PlaneOf(const CVxLtEntityItem& group)
{
  BOOL bAny = FALSE;
  CVector lo, hi;
  for (const CVxLtEntityItem* p = group.GetChildItem(); p; p = p->GetNextSiblingItem())
  {
    const CVxEntityObj* pEtt = p->GetEntity();
    CVxRenderData data;
    CVector a, b;
    if (!pEtt)
      continue;
    pEtt->GetRenderData(data);
    if (!data.GetExtent(a, b))
      continue;
    // The first extent is taken as it is; merging it with the initial vectors would bring in a
    // point that belongs to no entity.
    lo = bAny ? CVector(std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)) : a;
    hi = bAny ? CVector(std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)) : b;
    bAny = TRUE;
  }
  if (!bAny)
    return CString();
  if (hi.z - lo.z < kFlat)
    return "XY";
  if (hi.x - lo.x < kFlat)
    return "YZ";
  if (hi.y - lo.y < kFlat)
    return "ZX";
  return "3D";
}

// A child without an entity is a subgroup. The group's own row is added before the recursion, so
// parents precede their subgroups, and a subgroup's entities count only in its own row.
void AddRows(const CVxLtEntityItem& group, const char* pszDimension, std::vector<CGroupTreeRow>& rows)
{
  CGroupTreeRow row;
  row.strKey = group.GetKey();
  row.strName = group.GetLtName();
  row.strPlane = PlaneOf(group);
  row.strDimension = pszDimension;
  for (const CVxLtEntityItem* p = group.GetChildItem(); p; p = p->GetNextSiblingItem())
    row.nCount += p->GetEntity() ? 1 : 0;
  rows.push_back(row);
  for (const CVxLtEntityItem* p = group.GetChildItem(); p; p = p->GetNextSiblingItem())
    if (!p->GetEntity())
      AddRows(*p, pszDimension, rows);
}

} // namespace

// Either top item may be missing, and its rows are then left out.
std::vector<CGroupTreeRow> CollectGroupRows(const COrbentStd& orbent)
{
  std::vector<CGroupTreeRow> rows;
  if (const CVxLtEntityItem* pLine = orbent.GetLtLineItem())
    AddRows(*pLine, "1D", rows);
  if (const CVxLtEntityItem* pFace = orbent.GetLtFaceItem())
    AddRows(*pFace, "2D", rows);
  return rows;
}

const CMessageMap* CGrpTreeListCtrl::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CGrpTreeListCtrl>(CTreeListCtrl::GetThisMessageMap())
                                     .OnNotifyReflect(TVN_SELCHANGED, &CGrpTreeListCtrl::OnSelChanged)
                                     .Build();
  return &map;
}

void CGrpTreeListCtrl::Generation(COrbentStd* pOrbent)
{
  m_pOrbent = pOrbent;
  // The keys go before the items, so a selection change raised while the tree empties finds no row
  // to select.
  m_keys.clear();
  DeleteAllItems();
  if (!pOrbent)
    return;
  for (const CGroupTreeRow& row : CollectGroupRows(*pOrbent))
  {
    const HTREEITEM hItem = InsertItem(row.strName);
    SetItemText(hItem, 1, row.strPlane);
    SetItemText(hItem, 2, row.strDimension);
    CString strCount;
    strCount.Format("%d", row.nCount);
    SetItemText(hItem, 3, strCount);
    // The size before the push is the index the row's key is about to get. Keys are kept instead
    // of pointers, so a group deleted later is simply not found.
    SetItemData(hItem, m_keys.size());
    m_keys.push_back(row.strKey);
  }
}

void CGrpTreeListCtrl::Clear()
{
  Generation(nullptr);
}

BOOL CGrpTreeListCtrl::SelectGroup(HTREEITEM hItem)
{
  CCmdManage* pManage = m_pOrbent ? m_pOrbent->GetCmdManage() : nullptr;
  // A null item gets an index one past the last key, which the range check below rejects.
  const DWORD_PTR nRow = hItem ? GetItemData(hItem) : m_keys.size();
  CVxLtEntityItem* pGroup = pManage && nRow < m_keys.size() ? pManage->GetItem(m_keys[nRow]) : nullptr;
  if (!pGroup)
    return FALSE;
  // The selected entities are copied out first, so the walk over the map does not depend on
  // SetSelection leaving that map unchanged.
  std::vector<CVxEntityObj*> previous;
  for (const CMapStringToPtr::CPair* p = pManage->m_mapSelected.PGetFirstAssoc(); p;
       p = pManage->m_mapSelected.PGetNextAssoc(p))
    previous.push_back(static_cast<CVxEntityObj*>(p->value));
  // Deselecting comes before selecting; the other way round, an entity in both the old and the new
  // selection would end up unselected.
  for (CVxEntityObj* pEtt : previous)
    pEtt->SetSelection(FALSE);
  // Subgroups are not entered: a group holding nothing but subgroups clears the selection and
  // still returns TRUE.
  for (CVxLtEntityItem* p = pGroup->GetChildItem(); p; p = p->GetNextSiblingItem())
    if (CVxEntityObj* pEtt = p->GetEntity())
      pEtt->SetSelection(TRUE);
  CLtNotifyRecord record;
  // Read after the new selection is made, so the record carries its last object.
  record.dwWord1 = reinterpret_cast<DWORD_PTR>(pManage->GetLastSelectedObj());
  if (HWND hMain = GetMainWindow())
  {
    ::SendMessage(hMain, WM_KSAR_LAYER_TREE_NOTIFY, kVxSelectionChangedCode, 0, record);
    ::SendMessage(hMain, WM_KSAR_LAYER_TREE_NOTIFY, kLtInvalidate, 0, CLtNotifyRecord());
  }
  return TRUE;
}

void CGrpTreeListCtrl::OnSelChanged(NMHDR*, LRESULT* pResult)
{
  SelectGroup(GetSelectedItem());
  *pResult = 0;
}
