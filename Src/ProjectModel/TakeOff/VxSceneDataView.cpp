// Saved scenes against the render window: capturing its current view and replaying a stored one
// with the set of entities shown in it.
#include "Site/VxSceneData.h"

#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"

namespace
{

// The window's view type of the parallel view.
constexpr int kViewOrtho = 1;
constexpr int kViewPerspect = 0;

} // namespace

// Fills only the fields of the projection in use, so those of the other one keep whatever an
// earlier capture left. m_bOrtho tells Run which group to read back. A null window leaves the
// scene unchanged.
void CVxSceneData::SetData(const CVxRenderWnd* pWnd)
{
  if (!pWnd)
    return;
  m_bOrtho = pWnd->GetViewType() == kViewOrtho ? 1 : 0;
  if (m_bOrtho)
  {
    CVxOrthoViewSet v;
    pWnd->GetOrthoViewSet(v);
    m_cubeView = v.cube;
    m_rectView = v.rect;
    m_dOrtho1 = v.d[0];
    m_dOrtho2 = v.d[1];
    m_dOrtho3 = v.d[2];
    m_dOrtho4 = v.d[3];
    m_dOrtho5 = v.d[4];
    m_vView2 = v.vector;
    m_nViewValue = v.nValue;
    m_vView1 = v.vLast;
    return;
  }
  CVxPerspectViewSet v;
  pWnd->GetPerspectViewSet(v);
  m_cubeView = v.cube;
  m_vPersp1 = v.v1;
  m_vPersp2 = v.v2;
  m_dPersp = v.dValue;
  m_vView2 = v.vector;
  m_nViewValue = v.nValue;
  m_vView1 = v.vLast;
  // The eyes centre is not part of the perspective view set, so it is fetched on its own and Run
  // hands it back on its own.
  m_vEyesCenter = pWnd->GetEyesCenter();
}

void CVxSceneData::Run(CVxRenderWnd* pWnd) const
{
  if (!pWnd)
    return;
  // The manager may be null: the view is still replayed, but without the lock and without the
  // entity states. No return may come between LockRender and UnLockRender.
  CVxEttManage* pManage = pWnd->GetVxManage();
  if (pManage)
    pManage->LockRender();
  pWnd->SetViewType(m_bOrtho ? kViewOrtho : kViewPerspect);
  if (m_bOrtho)
  {
    CVxOrthoViewSet v;
    v.cube = m_cubeView;
    v.rect = m_rectView;
    v.d[0] = m_dOrtho1;
    v.d[1] = m_dOrtho2;
    v.d[2] = m_dOrtho3;
    v.d[3] = m_dOrtho4;
    v.d[4] = m_dOrtho5;
    v.vector = m_vView2;
    v.nValue = m_nViewValue;
    v.vLast = m_vView1;
    pWnd->SetOrthoViewSet(v);
  }
  else
  {
    pWnd->SetEyesCenter(m_vEyesCenter);
    CVxPerspectViewSet v;
    v.cube = m_cubeView;
    v.v1 = m_vPersp1;
    v.v2 = m_vPersp2;
    v.dValue = m_dPersp;
    v.vector = m_vView2;
    v.nValue = m_nViewValue;
    v.vLast = m_vView1;
    pWnd->SetPerspectViewSet(v);
  }
  if (pManage)
    pManage->UnLockRender();
  if (m_bSaveEntityState && pManage)
  {
    void* pDummy = nullptr;
    const CMapStringToPtr& items = pManage->GetMapItem();
    for (const CMapStringToPtr::CPair* p = items.PGetFirstAssoc(); p; p = items.PGetNextAssoc(p))
    {
      auto* pItem = static_cast<CVxLtEntityItem*>(p->value);
      if (!pItem || !pItem->GetEntity())
        continue;
      // Only the presence of the key counts; the stored value is ignored. An entity whose key is
      // not in m_mapEtt, such as one created after the scene was saved, is therefore hidden.
      const BOOL bShown = m_mapEtt.Lookup(p->key, pDummy) ? TRUE : FALSE;
      if (pItem->GetLtState(VX_LT_STATE_SHOWN) != bShown)
        pItem->SetLtState(VX_LT_STATE_SHOWN, bShown);
    }
  }
  pWnd->InvalidateWnd();
}
