// CVxRenderWnd: the render window of the 3-D view as the libraries call it. The OpenGL window of the
// 3-D view implements it; CVxRecordingRenderWnd records the calls for tests.
#pragma once

#include "MessageBus.h"
#include "VxDisplayState.h"
#include "String.h"
#include "Types.h"

#include "Values/Cube.h"
#include "Values/DRect.h"
#include "Values/Vector.h"

#include <cstdint>
#include <vector>

class CVxEntityObj;
class CVxEttManage;
class CVxLtEntityItem;

// Message 1135 to a render window's bus target: the stale display lists are rebuilt and the window
// redraws.
inline constexpr UINT WM_VX_RENDER_RECOMPILE = WM_USER + 111;

// The light colour components of the render context.
enum class VxLightKind : std::int32_t
{
  Ambient = 0,
  Diffuse = 1,
  Specular = 2,
};

// The settings of the parallel (orthographic) view and of the perspective view as the window gives
// and takes them. What each value means is the window's own; a saved scene stores and hands back
// exactly what it was given.
struct CVxOrthoViewSet
{
  CCube cube;
  CDRect rect;
  double d[5] = {0, 0, 0, 0, 0};
  CVector vector;
  int nValue = 0;
  CVector vLast;
};

struct CVxPerspectViewSet
{
  CCube cube;
  CVector v1;
  CVector v2;
  double dValue = 0;
  CVector vector;
  int nValue = 0;
  CVector vLast;
};

class CVxRenderWnd
{
public:
  virtual ~CVxRenderWnd() = default;

  // Every change of entities' display lists happens between these two calls (the window makes its
  // drawing context current and releases it).
  virtual void OpenGLRenderStart() = 0;
  virtual void OpenGLRenderEnd() = 0;
  // Redraws every view of the window; redraws this view.
  virtual void InvalidateAllWnd() = 0;
  virtual void InvalidateWnd() = 0;
  // Fits the view to the extent chosen by the code (the callers pass 15468: all objects).
  virtual void FitArea(LONG nCode) = 0;
  // Sets a light colour (red, green, blue, alpha as fractions) of light nLight of the drawing context.
  virtual void SetLight(int nLight, VxLightKind kind, float r, float g, float b, float a) = 0;
  // Camera: the eye, the point looked at and the up direction; or the eye and a view direction.
  virtual void SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp) = 0;
  virtual void SetEyesDirect(const CVector& vEye, const CVector& vDir) = 0;
  virtual void SetClippingVolume(int nOn) = 0;
  // 0 perspective, 1 orthographic.
  virtual void SetViewType(int nType) = 0;
  virtual int GetViewType() const = 0;
  virtual void ZoomAll(int nOption) = 0;
  // The centre of the view's bounding box.
  virtual CVector GetcbCenterVector() const = 0;
  // The factor between model units and the window's units.
  virtual double GetScaleFactor() const = 0;
  // The current settings of the parallel and of the perspective view, and the eye centre of the
  // perspective view; the Set calls change the view of that kind.
  virtual void GetOrthoViewSet(CVxOrthoViewSet& view) const = 0;
  virtual void SetOrthoViewSet(const CVxOrthoViewSet& view) = 0;
  virtual void GetPerspectViewSet(CVxPerspectViewSet& view) const = 0;
  virtual void SetPerspectViewSet(const CVxPerspectViewSet& view) = 0;
  virtual CVector GetEyesCenter() const = 0;
  virtual void SetEyesCenter(const CVector& vCentre) = 0;
  // The entity manager whose entities the window shows (not owned); null when none.
  virtual CVxEttManage* GetVxManage() const = 0;

  // Discards the display lists of the window's entities (nWnd -1: of every window); they are built
  // again at the next paint.
  virtual void RemoveAllDataCallList(int nWnd) = 0;
  // Fits the view to the selected entities (to every shown entity when none is selected).
  virtual void FitAreaOnlySelected() = 0;
  // Clears the selection of the window's manager; the flags are accepted for the callers' signature.
  virtual void ResetSelection(int nFlag1, int nFlag2) = 0;
  // TRUE when the window's manager has a selected entity.
  virtual BOOL IsSelectedEntity() const = 0;
  // Looks along -vNormal at the bound range (vNormal (0, 0, 1): the plan view).
  virtual void SetEyeByNormal(const CVector& vNormal) = 0;
  // Cuts away the half space in front of the plane through pt with normal n (the side n points
  // to); ClearCullingPlane shows everything again.
  virtual void SetCullingPlane(const CVector& pt, const CVector& normal) = 0;
  virtual void ClearCullingPlane() = 0;
  // Builds one combined display list of the shown children of the layer item.
  virtual void CompileItemList(CVxLtEntityItem* pItem) = 0;
  // The window's bus target (message 1135); null when it has none.
  virtual HWND GetSafeHwnd() const { return nullptr; }

  // Sets a display property of an entity of the window: id 102 (kVxPropDisplay) with a BOOL value
  // shows (TRUE) or hides it; other ids are ignored.
  virtual void SetValueProprety(CVxEntityObj* pEtt, LONG nId, const void* pValue)
  {
    m_display.SetValue(pEtt, nId, pValue);
  }
  BOOL IsEntityDisplayed(const CVxEntityObj* pEtt) const { return m_display.IsDisplayed(pEtt); }
  // The preview manager the window owns and draws over its model (lengths in millimetres).
  CVxManage* GetPreviewManage() { return &m_display.m_preview; }

  // A public state word of the window.
  int m_nState = 0;

private:
  CVxDisplayState m_display;
};

// One call seen by the recording window: its name and the numbers it carried.
struct CRenderWndCall
{
  CString name;
  std::vector<double> values;
};

// Records every call; the view type, centre, scale, view settings and manager are plain fields.
class CVxRecordingRenderWnd : public CVxRenderWnd
{
public:
  // The window registers its own bus target, whose messages are recorded as calls "Message" with
  // the message number and both parameters.
  CVxRecordingRenderWnd();
  CVxRecordingRenderWnd(const CVxRecordingRenderWnd&) = delete;
  CVxRecordingRenderWnd& operator=(const CVxRecordingRenderWnd&) = delete;
  void OpenGLRenderStart() override;
  void OpenGLRenderEnd() override;
  void InvalidateAllWnd() override;
  void InvalidateWnd() override;
  void FitArea(LONG nCode) override;
  void SetLight(int nLight, VxLightKind kind, float r, float g, float b, float a) override;
  void SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp) override;
  void SetEyesDirect(const CVector& vEye, const CVector& vDir) override;
  void SetClippingVolume(int nOn) override;
  void SetViewType(int nType) override;
  int GetViewType() const override { return m_nViewType; }
  void ZoomAll(int nOption) override;
  CVector GetcbCenterVector() const override { return m_vCentre; }
  double GetScaleFactor() const override { return m_dScale; }
  void GetOrthoViewSet(CVxOrthoViewSet& view) const override { view = m_ortho; }
  void SetOrthoViewSet(const CVxOrthoViewSet& view) override;
  void GetPerspectViewSet(CVxPerspectViewSet& view) const override { view = m_persp; }
  void SetPerspectViewSet(const CVxPerspectViewSet& view) override;
  CVector GetEyesCenter() const override { return m_vEyesCenter; }
  void SetEyesCenter(const CVector& vCentre) override;
  CVxEttManage* GetVxManage() const override { return m_pVxManage; }
  void RemoveAllDataCallList(int nWnd) override;
  void FitAreaOnlySelected() override;
  void ResetSelection(int nFlag1, int nFlag2) override;
  BOOL IsSelectedEntity() const override { return m_bSelectedEntity; }
  void SetEyeByNormal(const CVector& vNormal) override;
  void SetCullingPlane(const CVector& pt, const CVector& normal) override;
  void ClearCullingPlane() override;
  void CompileItemList(CVxLtEntityItem* pItem) override;
  HWND GetSafeHwnd() const override { return m_busTarget.GetSafeHwnd(); }
  // Recorded as "SetValueProprety" with the id and the value (read as a BOOL; -1 for none).
  void SetValueProprety(CVxEntityObj* pEtt, LONG nId, const void* pValue) override;

  const std::vector<CRenderWndCall>& Calls() const { return m_calls; }
  // Names of the calls, in order.
  std::vector<CString> Names() const;
  // TRUE while between OpenGLRenderStart and OpenGLRenderEnd.
  BOOL IsRendering() const { return m_nDepth > 0; }

  int m_nViewType = 1;
  CVector m_vCentre;
  double m_dScale = 1.0;
  // The views the Get calls give (the Set calls store theirs here too) and the shown manager.
  CVxOrthoViewSet m_ortho;
  CVxPerspectViewSet m_persp;
  CVector m_vEyesCenter;
  CVxEttManage* m_pVxManage = nullptr;
  // What IsSelectedEntity answers; the layer item of the last CompileItemList.
  BOOL m_bSelectedEntity = FALSE;
  CVxLtEntityItem* m_pLastCompiledItem = nullptr;

private:
  void Record(const char* name, std::vector<double> values = {});

  std::vector<CRenderWndCall> m_calls;
  int m_nDepth = 0;
  CBusTarget m_busTarget;
};
