// CCmdRenderWnd: the render window that shows an entity manager's entities: camera and navigation,
// picking, hover and selection, lights and materials, the render settings, view sets of saved
// scenes, display lists and captures. Everything but drawing and capture works without a display:
// the window then runs on the size it was given.
#pragma once

#include "Camera.h"
#include "OsnapObject.h"
#include "Picker.h"
#include "RenderSettings.h"
#include "RgbaImage.h"

#include "MessageBus.h"
#include "VxRenderWnd.h"
#include "Window/Geometry.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CVxGLCanvas;
class CVxGLRenderer;
class CVxSceneCache;
class IVxCmdInput;
class IVxGLSurface;

// The layer-tree message code the window sends to the main window after the user changed the
// selection (the shell then refreshes the object information).
inline constexpr WPARAM kVxSelectionChangedCode = 7;
// Window commands: fit to all objects, rebuild every display list.
inline constexpr UINT kVxCmdFitAll = 15468;
inline constexpr UINT kVxCmdRegen = 15471;

// Action kinds of SetAction.
inline constexpr int kVxActionZoom = 2;
inline constexpr int kVxActionMove = 3;
inline constexpr int kVxActionRotate = 4;
inline constexpr int kVxActionRoll = 30;

class CCmdRenderWnd : public CVxRenderWnd
{
public:
  CCmdRenderWnd();
  ~CCmdRenderWnd() override;
  CCmdRenderWnd(const CCmdRenderWnd&) = delete;
  CCmdRenderWnd& operator=(const CCmdRenderWnd&) = delete;

  // Binding. The manager is not owned; the window shares its scene cache with every window on it.
  void SetVxManage(CVxEttManage* pManage);
  CVxEttManage* GetVxManage() const override { return m_pManage; }
  // Binds the window to a canvas, which makes the shared context current for it (nFlag is accepted
  // for the callers' signature). SetWnd(nullptr) detaches; the window keeps its state. Defined with
  // the canvas in the toolkit's part (PlatformRender3DWx).
  void InitializeOpenGL(CVxGLCanvas* pCanvas, int nFlag);
  void SetWnd(CVxGLCanvas* pCanvas) { InitializeOpenGL(pCanvas, 1); }
  // Detaches the window from its surface, telling the surface; the window keeps its state. Code that
  // links no toolkit detaches through this.
  void DetachSurface();
  // The drawing surface the canvas gives (null headless).
  void SetSurface(IVxGLSurface* pSurface);
  IVxGLSurface* GetSurface() const { return m_pSurface; }
  void SetSize(int cx, int cy);
  int GetWidth() const { return m_camera.GetWidth(); }
  int GetHeight() const { return m_camera.GetHeight(); }
  // Draws the scene into the bound surface; FALSE headless, while the manager is locked, inside a
  // render bracket, or without OpenGL 2.1 (the canvas then shows GetNoGLMessage()).
  BOOL Render();
  // FALSE when the bound surface offers no OpenGL 2.1 (or there is none).
  BOOL HasOpenGL();
  static const char* GetNoGLMessage();
  // 0 for the 3-D view's own window, 1-4 for the extra windows.
  void SetWndNumber(int n) { m_nWndNumber = n; }
  int GetWndNumber() const { return m_nWndNumber; }
  // The bus handle of the window (message 1135).
  HWND GetSafeHwnd() const override { return m_busTarget.GetSafeHwnd(); }
  // The command generator's input; while it takes input, clicks and moves go to it. Not owned.
  void SetCmdInput(IVxCmdInput* pInput) { m_pCmdInput = pInput; }

  // Drawing brackets: nested; repaints asked for inside wait for the outermost end.
  void OpenGLRenderStart() override;
  void OpenGLRenderEnd() override;
  void InvalidateWnd() override;
  // Every window on the same manager.
  void InvalidateAllWnd() override;
  // Repaints asked of the surface so far (for the tests of a window without one).
  int GetRepaintCount() const { return m_nRepaints; }

  // Display lists: CompileMapping brings the scene cache up to the manager, DeleteMapping and
  // RemoveAllDataCallList discard every list (built again at the next paint); the argument (window
  // number, -1 all) is accepted for the callers' signature, lists are shared by all windows.
  void CompileMapping(int nWnd);
  void DeleteMapping(int nWnd);
  void RemoveAllDataCallList(int nWnd) override;
  void CompileItemList(CVxLtEntityItem* pItem) override;
  // The entities of the combined list of an item (null: none compiled), in drawing order.
  const std::vector<CString>* GetItemList(const CVxLtEntityItem* pItem) const;
  // Window commands kVxCmdFitAll and kVxCmdRegen; others do nothing.
  void OnWndCommand(UINT nId);
  CVxSceneCache* GetSceneCache() const { return m_pCache.get(); }
  // The render data of the preview manager (GetPreviewManage), drawn after the model.
  CVxSceneCache* GetPreviewCache();

  // Camera.
  const CVxCamera& GetCamera() const { return m_camera; }
  void SetViewType(int nType) override; // 1 orthographic, 0 perspective
  int GetViewType() const override { return m_camera.IsOrtho() ? 1 : 0; }
  void SetEyes(const CVector& vEye, const CVector& vTarget, const CVector& vUp) override;
  void SetEyesDirect(const CVector& vEye, const CVector& vDir) override;
  void SetEyeByNormal(const CVector& vNormal) override;
  CVector GetEyesCenter() const override { return m_camera.GetTarget(); }
  void SetEyesCenter(const CVector& vCentre) override;
  // Standard views 0-6: XY forward and reverse, YZ forward and reverse, ZX forward and reverse,
  // isometric; each fits the bound range.
  void SetStandardView(int nView);
  int GetStandardView() const { return m_nStandardView; }
  // ZoomAll fits the window's bound range and straightens the up direction; the option is accepted
  // for the callers' signature. ZoomAllWithoutRotate fits and keeps the orientation.
  void ZoomAll(int nOption) override;
  void ZoomAllWithoutRotate();
  void ZoomIn(double dFactor);
  void ZoomOut(double dFactor);
  // Back to the view before the last change; the last ten views are kept. FALSE when none is left.
  BOOL ZoomPrevious();
  // Every code fits the view to all shown entities; the code is kept.
  void FitArea(LONG nCode) override;
  LONG GetLastFitCode() const { return m_nLastFitCode; }
  void FitAreaOnlySelected() override;
  // 1: rotations turn about the centre of the selection; 0: about the bound range's centre.
  void ZooInOfSelection(int nFlag) { m_nRotateCentreMode = nFlag ? 1 : 0; }
  int GetRotateCentreMode() const { return m_nRotateCentreMode; }
  CVector GetRotationCentre() const;
  void ViewForward();
  void ViewBackward();
  void ViewLeft();
  void ViewRight();
  // The F8 state: on, the view looks along -vDir and rotation drags are locked; off, the view from
  // before comes back.
  void SetDisplayState(BOOL bOn, const CVector& vDir);
  BOOL GetDisplayState() const { return m_bDisplayState; }
  // On: near and far planes follow the eye (walking); off: they enclose the bound range.
  void SetClippingVolume(int nOn) override { m_bClippingVolume = nOn ? TRUE : FALSE; }
  BOOL GetClippingVolume() const { return m_bClippingVolume; }
  double GetScaleFactor() const override { return 1.0; }
  CVector GetcbCenterVector() const override;
  // The window's bound range (CVxEttManage::GetBoundRange, taken from the drawn data); bAll: of every
  // shown entity, whatever list the window has.
  CCube GetBoundRange(BOOL bAll = FALSE) const;
  // The camera with its near and far planes set for the current bound range.
  const CVxCamera& PrepareCamera();

  // View sets of saved scenes; a Set switches to its projection. A set with a non-finite or
  // degenerate value is refused and the view stays.
  void GetOrthoViewSet(CVxOrthoViewSet& view) const override;
  void SetOrthoViewSet(const CVxOrthoViewSet& view) override;
  void GetPerspectViewSet(CVxPerspectViewSet& view) const override;
  void SetPerspectViewSet(const CVxPerspectViewSet& view) override;

  // Mouse input with the platform's flags (MK_...) and client points.
  void OnLButtonDown(UINT nFlags, CPoint pt);
  void OnLButtonUp(UINT nFlags, CPoint pt);
  void OnLButtonDblClk(UINT nFlags, CPoint pt);
  void OnRButtonDown(UINT nFlags, CPoint pt);
  void OnRButtonUp(UINT nFlags, CPoint pt);
  void OnMButtonDown(UINT nFlags, CPoint pt);
  void OnMButtonUp(UINT nFlags, CPoint pt);
  void OnMButtonDblClk(UINT nFlags, CPoint pt);
  void OnMouseMove(UINT nFlags, CPoint pt);
  // zDelta in the platform's units (120 a notch; positive zooms in).
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  // Called after a right-button release that ended no action, with its flags and client point: the
  // owner's context menu. None by default.
  std::function<void(UINT nFlags, CPoint pt)> onContextMenu;
  // Escape ends a running action or drag; keys go to the command input while it takes input.
  void OnKeyDown(UINT nVk);
  // Starts an action: kind 2 zoom (mode -1 a zoom window, 2 real-time zoom), 3 move, 4 rotate,
  // 30 real-time rotation about the view direction; nOnce 1 ends it after one drag.
  void SetAction(int nKind, int nMode, int nOnce);
  int GetActionTypeCur() const { return m_nActionKind; }
  // The selection window being dragged (empty when none).
  CRect GetDragRect() const;
  BOOL IsNavigating() const;

  // Picking and selection. While the command input is taken, only the entities it can take are hit.
  CVxPickHit Pick(CPoint pt);
  // The model point under the client pixel (m): where it meets the nearest entity, else on the plane
  // through the view's target across the view.
  CVector GetModelPointAt(CPoint pt) { return PointUnder(pt, nullptr); }
  std::vector<CVxEntityObj*> PickWindow(const CRect& rc, BOOL bCrossing);
  void ResetSelection(int nFlag1, int nFlag2) override;
  BOOL IsSelectedEntity() const override;
  // Picks at the last pointer position and highlights the entity there; TRUE when the highlight
  // changed. Runs on the calling (UI) thread.
  BOOL OnRealTimeSelectionThread();
  CVxEntityObj* GetHoverEntity() const;

  // Lights and materials (renderer state, applied at the next paint).
  void SetLight(int nLight, VxLightKind kind, float r, float g, float b, float a) override;
  // The colour of a light's component (red, green, blue, alpha); zeros for a light other than 0, 1.
  void GetLight(int nLight, VxLightKind kind, float rgba[4]) const;
  // The settings' level of a component for both lights.
  void SetLightLevel(VxLightKind kind, double dLevel);
  void SetLightPos(int nLight, const CVector& vPos);
  CVector GetLightPos(int nLight) const;
  void SetUseLight(int nLight, BOOL bUse);
  BOOL GetUseLight(int nLight) const;
  // Loads and stores the settings through the program's profile.
  void LoadRegstry();
  void SaveRegstry();
  // The settings after a change made directly: clamps them and applies their light levels.
  void ApplySettings();

  // Culling plane.
  void SetCullingPlane(const CVector& pt, const CVector& normal) override;
  void ClearCullingPlane() override;
  const CVxCullingPlane& GetCullingPlane() const { return m_cull; }

  // Renders the current view into an off-screen picture of that size, 32-bit RGBA. Without
  // framebuffer objects the back buffer at the window's size is read. FALSE and an empty image
  // headless or without OpenGL.
  BOOL CaptureImage(int nWidth, int nHeight, CRgbaImage& image);
  // The printing picture: a capture at the window's size.
  BOOL PrintDIB(CRgbaImage& image) { return CaptureImage(GetWidth(), GetHeight(), image); }

  // The settings the settings pane edits; the selection-centred rotation flag and the wheel
  // double-click flag are among them. Call ApplySettings after changing the light levels.
  CVxRenderSettings m_settings;
  // The object-snap marker.
  CCmdOsnapObject m_osnap;

private:
  struct LightState
  {
    float color[3][4];
  };
  enum class Drag
  {
    None,
    Select,     // left drag without an action: a click or a selection window
    ZoomWindow, // action 2, mode -1
    ZoomLive,   // action 2, mode 2
    Pan,
    Orbit,
    Roll,
  };

  void PushHistory();
  void RefreshCache();
  void FitBox(const CCube& box);
  void BeginDrag(Drag drag, CPoint pt, int nButton);
  void EndDrag(CPoint pt);
  void EndAction();
  void SelectByClick(UINT nFlags, CPoint pt);
  void SelectByWindow(UINT nFlags, const CRect& rc, BOOL bCrossing);
  // Sets the selection of the entities as the flags say; sends the change message when it changed.
  void ApplySelection(UINT nFlags, const std::vector<CVxEntityObj*>& hits);
  void NotifySelectionChanged();
  CVector PointUnder(CPoint pt, CVxEntityObj** ppEtt);
  void ApplyLightLevels();

  friend class CVxGLRenderer;

  CVxEttManage* m_pManage = nullptr;
  std::shared_ptr<CVxSceneCache> m_pCache;
  std::unique_ptr<CVxSceneCache> m_pPreviewCache;
  IVxGLSurface* m_pSurface = nullptr;
  std::unique_ptr<CVxGLRenderer> m_pRenderer;
  IVxCmdInput* m_pCmdInput = nullptr;
  CBusTarget m_busTarget;
  int m_nWndNumber = 0;

  CVxCamera m_camera;
  std::deque<CVxCamera> m_history;
  CVector m_vPrevEye;
  int m_nStandardView = -1;
  BOOL m_bDisplayState = FALSE;
  CVxCamera m_displaySaved;
  BOOL m_bClippingVolume = FALSE;
  int m_nRotateCentreMode = 0;
  LONG m_nLastFitCode = 0;

  int m_nRenderDepth = 0;
  BOOL m_bPaintPending = FALSE;
  int m_nRepaints = 0;

  int m_nActionKind = 0;
  int m_nActionMode = 0;
  BOOL m_bActionOnce = FALSE;
  Drag m_drag = Drag::None;
  CPoint m_ptDragStart;
  CPoint m_ptDragLast;
  int m_nDragButton = 0;
  CPoint m_ptLastMouse;
  BOOL m_bHaveMouse = FALSE;
  CString m_strHoverKey;

  LightState m_lights[2];
  CVxCullingPlane m_cull;
  // Item key to the keys of its shown children, for the combined lists.
  std::map<CString, std::vector<CString>> m_itemLists;
};
