// CSkedraGLView: the canvas view of the previews and the 2-D view, with the view tools: zoom modes,
// object snaps, crosshair, picking, the display settings and the embedded tool object. The GL flag
// is recorded for the callers that ask it; the view always draws through the same renderer as
// CSkedraView, so leaving OpenGL mode does nothing.
#pragma once

#include "ObjectSnap.h"
#include "SkedraTool.h"
#include "SkedraView.h"

#include <functional>
#include <optional>

// Zoom modes of the view tools; any other number is the free tool.
// clang-format off
inline constexpr int kZoomModeFree       = 0;
inline constexpr int kZoomModeWindow     = 1;  // two corners (or a drag) give the window
inline constexpr int kZoomModeMove       = 2;  // a drag moves the drawing
inline constexpr int kZoomModeDynamic    = 3;  // a vertical drag zooms about the window's centre
inline constexpr int kZoomModeRealtime   = 4;  // a vertical drag zooms about the point pressed
inline constexpr int kZoomModeDistance   = 6;  // two picks: the distance in the status message
inline constexpr int kZoomModeObjectInfo = 18; // a pick: kind, layer and colour in the status message
// clang-format on

class CSkedraGLView : public CSkedraView
{
public:
  CSkedraGLView();

  void SetGL(int nFlag) { m_bGL = nFlag != 0; }
  BOOL IsGL() const { return m_bGL ? TRUE : FALSE; }
  // The view has no OpenGL mode of its own to leave.
  void SwitchOutOfGL() {}

  // --- tools --------------------------------------------------------------------------------------
  // Starts a zoom mode (above); any other number ends the running one.
  void SetZoomMode(int nMode);
  int GetZoomMode() const { return m_nZoomMode; }
  // No mode runs.
  BOOL IsToolFree() const { return m_nZoomMode == kZoomModeFree ? TRUE : FALSE; }
  void ZoomPrew() { ZoomPrevious(); }
  CSkedraTool& GetTool() { return m_tool; }

  // --- snaps --------------------------------------------------------------------------------------
  // The running snaps (kOsnap bits); 0 for none.
  void SetOsnapMode(DWORD dwMode);
  DWORD GetOsnapMode() const { return m_dwOsnap; }
  // The snap found at the cursor's last move, if any.
  const std::optional<CObjectSnapHit>& GetSnap() const { return m_snap; }

  // --- display ------------------------------------------------------------------------------------
  // Crosshair half length in pixels; 0 draws it across the whole client.
  int m_nCrossSize = 30;
  void SetCrossHair(BOOL bOn) { m_bCrossHair = bOn ? TRUE : FALSE; }
  BOOL IsCrossHair() const { return m_bCrossHair; }
  // 1: dark background with the CAD colours; 0: white paper.
  void SetDisplayFlag(BOOL bDark);
  BOOL GetDisplayFlag() const { return m_bDark; }
  // The screen's line-weight scale (non-positive or non-finite values are ignored).
  void SetReal(double dScale);
  double GetReal() const { return m_dLineScale; }
  // An application font folder added to the renderer's fonts.
  void SetFontDir(const CString& strFolder) { m_strFontDir = strFolder; }
  void SetToolTips(BOOL bOn) { m_bToolTips = bOn ? TRUE : FALSE; }

  // --- pointer ------------------------------------------------------------------------------------
  // The drawing point under a client point.
  CDPoint GetModelPoint(CPoint client) const { return ClientToModel(CDPoint(client.x, client.y)); }
  // The cursor's last client point.
  CPoint GetCursorPoint() const { return m_ptCursor; }
  // The topmost entity within 2 pixels of the client point (nIndex -1 for none).
  CSkedraPick PickAt(CPoint client) const;
  // The box of a pick in client pixels (left < right, top < bottom).
  CRect ClientBoxOf(const CDRect& box) const;
  // The last right (or left) press was released without the pointer moving away.
  BOOL IsClickWithoutDrag() const { return m_bClickNoDrag; }
  // The text frame drawn over a pick target (nothing while bOn is FALSE).
  void SetTextFrame(BOOL bOn, const CRect& rc = CRect(), BOOL bPressed = FALSE);
  // The cursor a client of the view chose (a resource id, 0 for the widget's own).
  void SetCursorId(UINT nId) { m_nCursorId = nId; }
  UINT GetCursorId() const override { return m_nCursorId; }

  // Runs before the view's own handling of every pointer event; TRUE keeps the view from handling it.
  std::function<BOOL(const CViewMouse&)> onMouse;
  // Runs before the view's own handling of every key; TRUE keeps the view from handling it.
  std::function<BOOL(UINT nKey, UINT nFlags, BOOL bChar)> onKey;
  // Receives the view tools' status texts (distance, object information, prompts).
  std::function<void(const CString&)> onStatusMessage;

  void UserMouse(const CViewMouse& mouse) override;
  BOOL UserKey(UINT nKey, UINT nFlags, BOOL bChar) override;
  CViewOverlay GetOverlay() const override;
  COLORREF GetPaperColour() const override;
  double GetLineScale() const override { return m_dLineScale; }
  CString GetFontDir() const override { return m_strFontDir; }
  CString GetToolTipText(CPoint client) const override;

  // The view's own reaction to pointer events and keys (after the hooks).
  void HandleMouse(const CViewMouse& mouse);
  BOOL HandleKey(UINT nKey, UINT nFlags, BOOL bChar);

protected:
  LPCTSTR GetDefaultClassName() const override { return "CSkedraGLView"; }

private:
  void ToolPress(const CDPoint& model, CPoint client);
  void ToolDrag(CPoint client);
  void Status(const CString& strText) const;
  void DescribeObjectAt(CPoint client) const;

  bool m_bGL = false;
  int m_nZoomMode = kZoomModeFree;
  // A two-pick mode has its first point.
  bool m_bFirstPick = false;
  CDPoint m_firstModel;
  CPoint m_firstClient;
  // The left button is held (a drag of the move and zoom modes).
  bool m_bDragging = false;
  CPoint m_ptDragLast;
  // Press point of the click-without-drag state.
  CPoint m_ptPress;
  BOOL m_bClickNoDrag = FALSE;
  bool m_bPressMoved = false;
  CPoint m_ptCursor;
  bool m_bCursorIn = false;
  DWORD m_dwOsnap = 0;
  std::optional<CObjectSnapHit> m_snap;
  std::optional<CDPoint> m_lastPick;
  BOOL m_bCrossHair = FALSE;
  BOOL m_bDark = FALSE;
  BOOL m_bToolTips = FALSE;
  double m_dLineScale = 1.0;
  CString m_strFontDir;
  BOOL m_bTextFrame = FALSE;
  BOOL m_bTextPressed = FALSE;
  CRect m_rcTextFrame;
  UINT m_nCursorId = 0;
  CSkedraTool m_tool;
};
