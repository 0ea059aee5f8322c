// The render window: binding to a manager and a surface, drawing brackets and repaints, display
// lists, lights and settings, culling plane, picking and hover.
#include "View/CmdRenderWnd.h"

#include "Draw/GLRenderer.h"
#include "Draw/GLSurface.h"
#include "View/SceneCache.h"

#include "VxCmdInput.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxLtEntityItem.h"
#include "WinApp.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// Every live render window, for InvalidateAllWnd.
std::set<CCmdRenderWnd*>& AllWindows()
{
  // Built on first use from a window's constructor, so the set also outlives windows with static
  // lifetime, whose destructors still erase themselves from it.
  static std::set<CCmdRenderWnd*> windows;
  return windows;
}
} // namespace

CCmdRenderWnd::CCmdRenderWnd()
    : m_busTarget(
          [this](const CBusMessage& msg) -> LRESULT
          {
            if (msg.message != WM_VX_RENDER_RECOMPILE)
              return 0;
            // The cache is brought up to date before the repaint is asked for. The result 1 marks
            // the message as handled; other messages give 0.
            CompileMapping(-1);
            InvalidateWnd();
            return 1;
          })
{
  AllWindows().insert(this);
  // Gives the light colours their first values, since m_lights has no initialiser of its own.
  ApplyLightLevels();
  m_camera.SetViewport(1, 1);
}

CCmdRenderWnd::~CCmdRenderWnd()
{
  // The surface is told first, so that it holds no pointer to a window being destroyed.
  if (m_pSurface)
    m_pSurface->DetachWindow();
  AllWindows().erase(this);
}

void CCmdRenderWnd::SetVxManage(CVxEttManage* pManage)
{
  m_pManage = pManage;
  m_pCache = CVxSceneCache::ForManage(pManage);
  // The key names an entity of the previous manager and could match an unrelated one in the new.
  m_strHoverKey.Empty();
}

void CCmdRenderWnd::SetSurface(IVxGLSurface* pSurface)
{
  m_pSurface = pSurface;
}

void CCmdRenderWnd::DetachSurface()
{
  if (!m_pSurface)
    return;
  m_pSurface->DetachWindow();
  m_pSurface = nullptr;
}

void CCmdRenderWnd::SetSize(int cx, int cy)
{
  m_camera.SetViewport(cx, cy);
}

void CCmdRenderWnd::OpenGLRenderStart()
{
  // Only the outermost bracket makes the context current; nested ones just count.
  if (m_nRenderDepth++ == 0 && m_pSurface)
    m_pSurface->MakeCurrent();
}

void CCmdRenderWnd::OpenGLRenderEnd()
{
  // An end without a start is ignored, so the depth cannot go below zero.
  if (m_nRenderDepth == 0)
    return;
  if (--m_nRenderDepth == 0 && m_bPaintPending)
  {
    // The depth is already zero here, so InvalidateWnd passes the request on instead of marking it
    // pending again. However many repaints were asked for inside the bracket, one goes out.
    m_bPaintPending = FALSE;
    InvalidateWnd();
  }
}

void CCmdRenderWnd::InvalidateWnd()
{
  if (m_nRenderDepth > 0)
  {
    m_bPaintPending = TRUE;
    return;
  }
  ++m_nRepaints;
  if (m_pSurface)
    m_pSurface->RequestPaint();
}

void CCmdRenderWnd::InvalidateAllWnd()
{
  // This window is included even without a manager. Each window applies its own bracket, so one
  // that is drawing defers its repaint.
  for (CCmdRenderWnd* pWnd : AllWindows())
    if (pWnd == this || (m_pManage && pWnd->m_pManage == m_pManage))
      pWnd->InvalidateWnd();
}

CVxSceneCache* CCmdRenderWnd::GetPreviewCache()
{
  if (!m_pPreviewCache)
    m_pPreviewCache = std::make_unique<CVxSceneCache>(GetPreviewManage());
  // Created on the first call and owned by this window, unlike the model's cache, which is shared.
  return m_pPreviewCache.get();
}

void CCmdRenderWnd::RefreshCache()
{
  if (m_pCache)
    m_pCache->Refresh();
}

void CCmdRenderWnd::CompileMapping(int)
{
  RefreshCache();
}

void CCmdRenderWnd::DeleteMapping(int)
{
  // The cache is shared, so this empties it for every window on the manager, whereas the item
  // lists belong to this window alone.
  if (m_pCache)
    m_pCache->Clear();
  m_itemLists.clear();
}

void CCmdRenderWnd::RemoveAllDataCallList(int nWnd)
{
  DeleteMapping(nWnd);
}

void CCmdRenderWnd::CompileItemList(CVxLtEntityItem* pItem)
{
  if (!pItem)
    return;
  std::vector<CString> keys;
  // Takes direct children only, and keeps keys instead of pointers, so the list holds no reference
  // to an entity that may be deleted later. Compiling an item again replaces its list.
  for (CVxLtEntityItem* p = pItem->GetChildItem(); p; p = p->GetNextSiblingItem())
    if (p->GetEntity() && p->IsShownInTree())
      keys.push_back(p->GetKey());
  m_itemLists[pItem->GetKey()] = std::move(keys);
  InvalidateWnd();
}

const std::vector<CString>* CCmdRenderWnd::GetItemList(const CVxLtEntityItem* pItem) const
{
  if (!pItem)
    return nullptr;
  // The pointer leads into m_itemLists: DeleteMapping ends its life, and compiling the item again
  // changes what it points to.
  auto it = m_itemLists.find(pItem->GetKey());
  return it != m_itemLists.end() ? &it->second : nullptr;
}

void CCmdRenderWnd::OnWndCommand(UINT nId)
{
  if (nId == kVxCmdFitAll)
  {
    FitArea(static_cast<LONG>(nId));
    InvalidateWnd();
  }
  else if (nId == kVxCmdRegen && m_pCache)
  {
    // Everything is marked stale before the refresh so that all of it is rebuilt; as the cache is
    // shared, each window on the manager then has to repaint.
    m_pCache->InvalidateAll();
    RefreshCache();
    InvalidateAllWnd();
  }
}

CCube CCmdRenderWnd::GetBoundRange(BOOL bAll) const
{
  if (!m_pManage || !m_pCache)
    return CVxEttManage::MakeBoundRange(FALSE, CVector(), CVector());
  m_pCache->Refresh();
  CVector lo, hi;
  BOOL bAny = FALSE;
  auto take = [&](const CVxSceneEntry& e)
  {
    if (!e.bExtent)
      return;
    // The first extent is taken as it is. Starting from the zero vectors instead would pull the
    // origin into the range of a model far away from it.
    lo = bAny ? CVector(std::min(lo.x, e.vMin.x), std::min(lo.y, e.vMin.y), std::min(lo.z, e.vMin.z)) : e.vMin;
    hi = bAny ? CVector(std::max(hi.x, e.vMax.x), std::max(hi.y, e.vMax.y), std::max(hi.z, e.vMax.z)) : e.vMax;
    bAny = TRUE;
  };
  if (const std::vector<CString>* keys = bAll ? nullptr : m_pManage->GetBoundRangeKeys(m_nWndNumber))
    for (const CString& key : *keys)
      if (const CVxSceneEntry* e = m_pCache->Find(m_pManage->GetEtt(key)))
        take(*e);
  // Reached with bAll, when the window has no key list, and also when its list yields no extent,
  // so such a window still gets a range to fit.
  if (!bAny)
    for (const CVxSceneEntry* e : m_pCache->GetEntries())
      take(*e);
  return CVxEttManage::MakeBoundRange(bAny, lo, hi);
}

CVector CCmdRenderWnd::GetcbCenterVector() const
{
  const CCube cube = GetBoundRange();
  return (cube.m_v1 + cube.m_v2) * 0.5;
}

const CVxCamera& CCmdRenderWnd::PrepareCamera()
{
  const CCube box = GetBoundRange();
  const double diag = (box.m_v2 - box.m_v1).GetLength();
  if (m_bClippingVolume)
  {
    // While walking the range does not depend on where the box lies. With a diagonal of 1000 the
    // far plane is at 2000, and in perspective the camera raises the near plane from 0.05 to 0.2.
    m_camera.SetDepthRange(0.05, 2.0 * diag);
    return m_camera;
  }
  const CVector f = m_camera.GetDirection();
  double lo = 0.0, hi = 0.0;
  for (int i = 0; i < 8; ++i)
  {
    // Signed depth of a corner along the view, negative behind the eye. The nearest and farthest
    // of the eight bound the box from any direction.
    const double d = (BoxCorner(box, i) - m_camera.GetEye()).Dot(f);
    lo = i ? std::min(lo, d) : d;
    hi = i ? std::max(hi, d) : d;
  }
  // Keeps faces on the box's border from being clipped by rounding. Depths 50 to 150 with a
  // diagonal of 100 become 49 to 151.
  const double pad = 0.01 * diag;
  m_camera.SetDepthRange(lo - pad, hi + pad);
  return m_camera;
}

CVxPickHit CCmdRenderWnd::Pick(CPoint pt)
{
  if (!m_pCache)
    return {};
  RefreshCache();
  CVxPicker picker(*m_pCache, PrepareCamera(), m_cull);
  // The filter applies only while the command takes input; at other times any entity the picker
  // finds can be hit.
  if (m_pCmdInput && m_pCmdInput->IsTakingInput())
    picker.SetFilter([input = m_pCmdInput](const CVxEntityObj& ett) { return input->IsPickable(ett); });
  // Half a pixel is added to aim at the pixel's centre, as the camera's mapping puts centres at
  // .5.
  return picker.Pick(pt.x + 0.5, pt.y + 0.5);
}

std::vector<CVxEntityObj*> CCmdRenderWnd::PickWindow(const CRect& rc, BOOL bCrossing)
{
  if (!m_pCache)
    return {};
  RefreshCache();
  CVxPicker picker(*m_pCache, PrepareCamera(), m_cull);
  return picker.PickWindow(rc.left, rc.top, rc.right, rc.bottom, bCrossing);
}

BOOL CCmdRenderWnd::IsSelectedEntity() const
{
  return m_pManage && m_pManage->m_mapSelected.GetCount() > 0;
}

BOOL CCmdRenderWnd::OnRealTimeSelectionThread()
{
  if (!m_pManage || !m_bHaveMouse || m_drag != Drag::None)
    return FALSE;
  const CVxPickHit hit = Pick(m_ptLastMouse);
  const CString key = hit.pEtt ? hit.pEtt->GetKey() : CString();
  // Without a hit the key is empty, so leaving an entity counts as a change too, while moving
  // within one causes no repaint.
  if (key == m_strHoverKey)
    return FALSE;
  m_strHoverKey = key;
  InvalidateWnd();
  return TRUE;
}

CVxEntityObj* CCmdRenderWnd::GetHoverEntity() const
{
  // Looked up by key on each call, so no pointer to a deleted entity is kept.
  return m_pManage && !m_strHoverKey.IsEmpty() ? m_pManage->GetEtt(m_strHoverKey) : nullptr;
}

void CCmdRenderWnd::SetLight(int nLight, VxLightKind kind, float r, float g, float b, float a)
{
  const int k = static_cast<int>(kind);
  if (nLight < 0 || nLight > 1 || k < 0 || k > 2)
    return;
  const float rgba[4] = {r, g, b, a};
  // A non-finite component becomes 0 and others are clamped to 0 to 1, so 1.5 is stored as 1.
  for (int i = 0; i < 4; ++i)
    m_lights[nLight].color[k][i] = std::isfinite(rgba[i]) ? std::clamp(rgba[i], 0.0f, 1.0f) : 0.0f;
}

void CCmdRenderWnd::GetLight(int nLight, VxLightKind kind, float rgba[4]) const
{
  const int k = static_cast<int>(kind);
  for (int i = 0; i < 4; ++i)
    rgba[i] = (nLight >= 0 && nLight <= 1 && k >= 0 && k <= 2) ? m_lights[nLight].color[k][i] : 0.0f;
}

void CCmdRenderWnd::SetLightLevel(VxLightKind kind, double dLevel)
{
  double* levels[3] = {&m_settings.m_dLightAmbient, &m_settings.m_dLightDiffuse, &m_settings.m_dLightSpecular};
  const int k = static_cast<int>(kind);
  if (k < 0 || k > 2)
    return;
  *levels[k] = dLevel;
  // Clamps the new level, then rewrites all components of both lights from the settings, which
  // replaces colours set singly through SetLight.
  ApplySettings();
}

void CCmdRenderWnd::ApplyLightLevels()
{
  const double levels[3] = {m_settings.m_dLightAmbient, m_settings.m_dLightDiffuse, m_settings.m_dLightSpecular};
  for (int n = 0; n < 2; ++n)
    for (int k = 0; k < 3; ++k)
    {
      const float v = static_cast<float>(levels[k]);
      // One level serves red, green and blue alike, which makes the light grey to white, with
      // alpha fixed at 1.
      SetLight(n, static_cast<VxLightKind>(k), v, v, v, 1.0f);
    }
}

void CCmdRenderWnd::ApplySettings()
{
  m_settings.Clamp();
  ApplyLightLevels();
}

void CCmdRenderWnd::SetLightPos(int nLight, const CVector& vPos)
{
  if (nLight >= 0 && nLight <= 1 && std::isfinite(vPos.x) && std::isfinite(vPos.y) && std::isfinite(vPos.z))
    m_settings.m_vLightPos[nLight] = vPos;
}

CVector CCmdRenderWnd::GetLightPos(int nLight) const
{
  return nLight >= 0 && nLight <= 1 ? m_settings.m_vLightPos[nLight] : CVector();
}

void CCmdRenderWnd::SetUseLight(int nLight, BOOL bUse)
{
  if (nLight >= 0 && nLight <= 1)
    m_settings.m_bUseLight[nLight] = bUse ? TRUE : FALSE;
}

BOOL CCmdRenderWnd::GetUseLight(int nLight) const
{
  return nLight >= 0 && nLight <= 1 ? m_settings.m_bUseLight[nLight] : FALSE;
}

void CCmdRenderWnd::LoadRegstry()
{
  m_settings.Load(*AfxGetApp());
  // The loaded levels take effect only once they are copied into the light colours.
  ApplyLightLevels();
}

void CCmdRenderWnd::SaveRegstry()
{
  m_settings.Save(*AfxGetApp());
}

void CCmdRenderWnd::SetCullingPlane(const CVector& pt, const CVector& normal)
{
  const double length = normal.GetLength();
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(pt.z) || !(length > 0.0) ||
      !std::isfinite(length))
    return;
  // The normal is stored with unit length, so (0,0,4) becomes (0,0,1); the length test above rules
  // out a division by zero.
  m_cull = {TRUE, pt, normal / length};
  InvalidateWnd();
}

void CCmdRenderWnd::ClearCullingPlane()
{
  // Only the switch goes off; point and normal keep their last values.
  m_cull.bOn = FALSE;
  InvalidateWnd();
}
