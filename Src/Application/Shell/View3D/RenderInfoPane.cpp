// The object-information grid's rows and their apply rules.
#include "View3D/RenderInfoPane.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"
#include "PropertyGrid/PropertyGrid.h"
#include "PropertyGrid/PropertyGridItem.h"
#include "VxEntityObj.h"
#include "VxRenderData.h"
#include "VxRenderWnd.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{

// The key of the item the grid shows (a key, so an item deleted since is never reached).
CString& ShownKey()
{
  // Static because pane objects live for a single call: Refresh in one pane writes the key and
  // GetShownItem in a later one reads it. All panes share this one key.
  static CString s_strKey;
  return s_strKey;
}

BYTE ColorByte(double d)
{
  // Clamped first, since casting a value outside 0-255 to a byte would not give the nearest
  // colour. The cast truncates: 0.5 gives 127 and 1.2 gives 255.
  return static_cast<BYTE>(std::clamp(d, 0.0, 1.0) * 255.0);
}

COLORREF ShownColor(const CVector& c)
{
  return RGB(ColorByte(c.x), ColorByte(c.y), ColorByte(c.z));
}

BOOL DrawsFaces(const CVxEntityObj& ett)
{
  // The render data is built only to see whether it holds triangles; an entity without any gets no
  // shade row in AddRows.
  CVxRenderData data;
  ett.GetRenderData(data);
  return data.m_triangles.empty() ? FALSE : TRUE;
}

// Makes the row's change on one entity; ids without a row change nothing.
void ApplyRow(CVxEntityObj& ett, const CXTPPropertyGridItem& item)
{
  switch (item.GetID())
  {
  case kRenderInfoShade:
    ett.SetShade(item.GetBool(), 1);
    break;
  case kRenderInfoSkeleton:
    // The call list is rebuilt only when the state really changes, so applying the same value to a
    // large selection costs nothing here.
    if (ett.IsCommandEntity() && ett.GetCmdState(VX_CMD_STATE_SKELETON) != item.GetBool())
    {
      ett.SetCmdState(VX_CMD_STATE_SKELETON, item.GetBool());
      ett.RecreateCallList();
    }
    break;
  case kRenderInfoVisible:
    ett.SetLtState(VX_LT_STATE_SHOWN, item.GetBool());
    break;
  case kRenderInfoColor:
  {
    const COLORREF c = item.GetColor();
    ett.SetDrawColor(GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    break;
  }
  case kRenderInfoTransparency:
    // Out-of-range input is limited, so 150 stores 1.0 and -5 stores 0.0; 35 stores 0.35.
    ett.SetTrans(std::clamp<LONG>(item.GetNumber(), 0, 100) * 0.01);
    break;
  default:
    break;
  }
}

} // namespace

CRenderInfoPane::CRenderInfoPane(CXTPPropertyGrid& grid, CCmdManage* pManage, CVxRenderWnd& wnd)
    : m_grid(grid.GetGridView()), m_pManage(pManage), m_wnd(wnd)
{
}

CVxLtEntityItem* CRenderInfoPane::GetShownItem(const CCmdManage& manage)
{
  return ShownKey().IsEmpty() ? nullptr : manage.GetItem(ShownKey());
}

void CRenderInfoPane::Refresh()
{
  try
  {
    // Grid and key are emptied before the early returns, so with nothing selected GetShownItem
    // gives null instead of the former item.
    m_grid.ResetContent();
    ShownKey().Empty();
    if (!m_pManage || m_pManage->m_mapSelected.GetCount() == 0)
      return;
    CVxLtEntityItem* pItem = m_pManage->GetCurItem();
    if (!pItem || !pItem->IsSelected() || !m_pManage->GetItem(pItem->GetKey()))
      pItem = m_pManage->GetLastSelectedObj();
    if (!pItem)
      return;
    // Set before the rows are added, so that a grid filled only in part still belongs to this
    // item.
    ShownKey() = pItem->GetKey();
    AddRows(*pItem);
  }
  catch (const std::exception&)
  {
    // The grid stays as far as it was filled; the next selection change fills it again.
  }
}

void CRenderInfoPane::AddRows(CVxLtEntityItem& item)
{
  // The count covers the whole selection although the rows describe one item: five selected
  // entities, three of them command entities, give the caption number 3.
  const std::vector<CVxEntityObj*> selected = SelectedEntities(*m_pManage);
  const auto nCommand = std::count_if(selected.begin(), selected.end(),
                                      [](const CVxEntityObj* pEtt) { return pEtt->IsCommandEntity(); });
  CString strCaption;
  strCaption.Format("렌더정보(%d)", static_cast<int>(nCommand));
  CXTPPropertyGridItem* pCategory = m_grid.AddCategory(strCaption);
  CVxEntityObj* pEtt = item.GetEntity();
  if (pEtt && DrawsFaces(*pEtt))
    pCategory->AddChildBool(kRenderInfoShade, "면그리기", pEtt->IsShade());
  pCategory->AddChildBool(kRenderInfoSkeleton, "Skeleton Type",
                          pEtt && pEtt->IsCommandEntity() ? pEtt->GetCmdState(VX_CMD_STATE_SKELETON) : FALSE);
  pCategory->AddChildBool(kRenderInfoVisible, "Visible", item.GetLtState(VX_LT_STATE_SHOWN));
  pCategory->AddChildColor(kRenderInfoColor, "Color", ShownColor(pEtt ? pEtt->GetDrawColor() : CVector()));
  // An item without an entity shows 100. For the others the small addend keeps a product such as
  // 28.999999999999996 from being shown as 28.
  CXTPPropertyGridItem* pTrans =
      pCategory->AddChildNumber(kRenderInfoTransparency, "Transparency(0-100)",
                                pEtt ? static_cast<LONG>(std::floor(pEtt->GetTrans() * 100.0 + 1e-9)) : 100);
  pTrans->AddSliderControl();
  pTrans->AddSpinButton();
  pCategory->Expand();
  if (pEtt)
    pEtt->AddOwnProperties(*pCategory);
}

BOOL CRenderInfoPane::Apply(const CXTPPropertyGridItem& item)
{
  if (!m_pManage || m_pManage->m_mapSelected.GetCount() == 0)
    return FALSE;
  // Only the kind of this object is used below: it decides which selected entities receive the own
  // rows.
  const CVxEntityObj* pLast = m_pManage->GetLastSelectedObj();
  for (CVxEntityObj* pEtt : SelectedEntities(*m_pManage))
  {
    // Both calls see every row id. ApplyRow ignores ids that are not its own, so an entity's own
    // row passes through it without effect.
    ApplyRow(*pEtt, item);
    // The entity's own rows go to the entities of the last selected object's kind.
    if (pEtt->IsCommandEntity() && pLast && pEtt->GetEttKind() == pLast->GetEttKind())
      pEtt->ApplyOwnProperty(item);
  }
  const UINT nId = item.GetID();
  if (nId < kRenderInfoShade || nId > kRenderInfoTransparency)
    if (CVxLtEntityItem* pShown = GetShownItem(*m_pManage); pShown && pShown->GetEntity())
      pShown->GetEntity()->RecreateCallList();
  m_wnd.InvalidateAllWnd();
  return TRUE;
}
