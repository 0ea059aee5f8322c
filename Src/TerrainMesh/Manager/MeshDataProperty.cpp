// The mesh manager's property grid glue (layer listing, light settings, changed items applied to the
// lights, layer states, selected entities and mesh nodes) and the layer tree's check boxes.
#include "Manager/MeshDataStd.h"

#include "PropertyGrid/PropertyGrid.h"
#include "Layer/MeshLayer.h"
#include "Tree/LtTreePressedRow.h"

#include "KsarMessages.h"
#include "LtNotify.h"
#include "MessageBus.h"
#include "VxEntityObj.h"
#include "VxManage.h"
#include "VxRenderWnd.h"

#include <vector>

namespace
{

// clang-format off
constexpr UINT kItemShade       = 101;
constexpr UINT kItemVisible     = 102;
constexpr UINT kItemColor       = 106;
constexpr UINT kItemTransparent = 107;
constexpr UINT kItemAmbient     = 9006;
constexpr UINT kItemDiffuse     = 9007;
constexpr UINT kItemSpecular    = 9008;
constexpr UINT kItemCellFirst   = 9009;
constexpr UINT kItemCellLast    = 9013;
constexpr UINT kItemLineLayer   = 9014;
constexpr UINT kItemMeshLayer   = 9015;
// clang-format on

// Brackets the changes of display lists with the window's render start and end (no window: no calls).
class CRenderScope
{
public:
  explicit CRenderScope(CVxRenderWnd* pWnd) : m_pWnd(pWnd)
  {
    if (m_pWnd)
      m_pWnd->OpenGLRenderStart();
  }
  ~CRenderScope()
  {
    if (m_pWnd)
    {
      m_pWnd->OpenGLRenderEnd();
      m_pWnd->InvalidateAllWnd();
    }
  }
  CRenderScope(const CRenderScope&) = delete;
  CRenderScope& operator=(const CRenderScope&) = delete;

private:
  CVxRenderWnd* m_pWnd;
};

void AddLightItem(CXTPPropertyGridItem* pCategory, UINT nID, const char* caption, float value)
{
  CXTPPropertyGridItem* pItem = pCategory->AddChildNumber(nID, caption, static_cast<LONG>(value * 100.0f));
  pItem->AddSliderControl();
  pItem->AddSpinButton();
}

void AddLayerItem(CXTPPropertyGridItem* pCategory, UINT nID, const CVxLtEntityItem* pLayer)
{
  if (!pLayer)
    return;
  CXTPPropertyGridItem* pItem =
      pCategory->AddChildBool(nID, pLayer->GetLtName(), pLayer->GetLtState(VX_LT_STATE_SHOWN));
  pItem->SetCheckBoxStyle(TRUE);
}

} // namespace

void CMeshDataStd::DisplayPropMeshLayer(CXTPPropertyGrid* pGrid) const
{
  if (const CMeshLayer* pLayer = GetMeshLayer(CString()))
    pLayer->DisplayProp(pGrid);
}

void CMeshDataStd::DisplayPropSettingLight(CXTPPropertyGrid* pGrid) const
{
  if (!pGrid)
    return;
  pGrid->ResetContent();
  pGrid->SetVariableItemsHeight(TRUE);
  CXTPPropertyGridItem* pCategory = pGrid->AddCategory("Setting Lights");
  AddLightItem(pCategory, kItemAmbient, "Ambient (1-100)", m_fAmbient);
  AddLightItem(pCategory, kItemDiffuse, "Diffuse (1-100)", m_fDiffuse);
  AddLightItem(pCategory, kItemSpecular, "Specular (1-100)", m_fSpecular);
  AddLayerItem(pCategory, kItemLineLayer, m_pLtLineItem);
  AddLayerItem(pCategory, kItemMeshLayer, m_pLtMeshItem);
  pCategory->Expand();
}

BOOL CMeshDataStd::IsSelectedObjectItem(UINT nID)
{
  return nID == kItemShade || nID == kItemVisible || nID == kItemColor || nID == kItemTransparent;
}

void CMeshDataStd::NotifyXTPPropertyGrid(CVxRenderWnd* pWnd, UINT nCode, LPARAM lItem)
{
  auto* pItem = reinterpret_cast<CXTPPropertyGridItem*>(lItem);
  if (nCode != XTP_PGN_ITEMVALUE_CHANGED || !m_pVxManage || !pItem)
    return;
  const UINT id = pItem->GetID();
  if (IsSelectedObjectItem(id))
  {
    NotifyXTPPropertyGridOnlySelected(pWnd, nCode, lItem);
    return;
  }
  const CRenderScope scope(pWnd);
  auto setLight = [&](float& target, VxLightKind kind)
  {
    target = static_cast<float>(pItem->GetNumber() * 0.01);
    if (pWnd)
      for (int light = 0; light < 2; ++light)
        pWnd->SetLight(light, kind, target, target, target, 1.0f);
  };
  switch (id)
  {
  case kItemAmbient:
    setLight(m_fAmbient, VxLightKind::Ambient);
    break;
  case kItemDiffuse:
    setLight(m_fDiffuse, VxLightKind::Diffuse);
    break;
  case kItemSpecular:
    setLight(m_fSpecular, VxLightKind::Specular);
    break;
  case kItemLineLayer:
    if (m_pLtLineItem)
      m_pLtLineItem->SetLtState(VX_LT_STATE_SHOWN, pItem->GetBool());
    break;
  case kItemMeshLayer:
    if (m_pLtMeshItem)
      m_pLtMeshItem->SetLtState(VX_LT_STATE_SHOWN, pItem->GetBool());
    break;
  default:
    if (id >= kItemCellFirst && id <= kItemCellLast)
      if (CMeshLayer* pLayer = GetMeshLayer(CString()))
        pLayer->SetPropertyGridCoordinate(pItem);
    break;
  }
}

void CMeshDataStd::NotifyXTPPropertyGridOnlySelected(CVxRenderWnd* pWnd, UINT, LPARAM lItem)
{
  const auto* pItem = reinterpret_cast<const CXTPPropertyGridItem*>(lItem);
  const CRenderScope scope(pWnd);
  // A snapshot: changing visibility must not disturb the walk over the selection.
  std::vector<CVxEntityObj*> selected;
  for (const CMapStringToPtr::CPair* p = m_pVxManage->m_mapSelected.PGetFirstAssoc(); p;
       p = m_pVxManage->m_mapSelected.PGetNextAssoc(p))
    selected.push_back(static_cast<CVxEntityObj*>(p->value));
  for (CVxEntityObj* pEtt : selected)
    switch (pItem->GetID())
    {
    case kItemShade:
      pEtt->SetShade(pItem->GetBool(), 1);
      break;
    case kItemVisible:
      pEtt->SetVisible(pItem->GetBool(), 1);
      if (!pEtt->IsVisible())
        m_pVxManage->m_mapHidden.SetAt(pEtt->GetKey(), pEtt);
      break;
    case kItemColor:
    {
      const DWORD rgb = static_cast<DWORD>(pItem->GetNumber());
      pEtt->SetDrawColor(CVector(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)) / 255.0);
      break;
    }
    case kItemTransparent:
      pEtt->SetTrans(pItem->GetNumber() * 0.01);
      break;
    default:
      break;
    }
}

void CMeshDataStd::NotifyLtTreeListCtrl(CVxRenderWnd* pWnd, const ILtTreePressedRow* pTree, LPARAM lFlag)
{
  const CRenderScope scope(pWnd);
  if (lFlag != 0 || !pTree)
    return;
  CVxLtEntityItem* pItem = pTree->GetPressedLtItem();
  if (!pItem)
    return;
  const BOOL checked = pTree->GetPressedRowCheck();
  pItem->SetLtState(VX_LT_STATE_SHOWN, checked);
  if (checked)
    return;
  // A layer switched off keeps nothing selected under it.
  std::vector<CVxLtEntityItem*> stack{pItem};
  while (!stack.empty())
  {
    CVxLtEntityItem* p = stack.back();
    stack.pop_back();
    if (p->GetEntity())
      p->SetSelection(FALSE);
    for (CVxLtEntityItem* c = p->GetChildItem(); c; c = c->GetNextSiblingItem())
      stack.push_back(c);
  }
  // The main window refreshes the render window (code 7); the record travels as the owned payload.
  PostMessage(GetMainWindow(), WM_KSAR_LAYER_TREE_NOTIFY, 7, 0, CLtNotifyRecord{});
}
