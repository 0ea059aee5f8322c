// CSkedraView: the 2-D canvas view control. It owns a canvas and a view window in drawing units,
// zooms, pans and maps points between the window and its client pixels, freezes the display around
// long drawings and asks its realised widget to repaint. Display flags are recorded only.
#pragma once

#include "Skedra/Skedra.h"
#include "ViewInput.h"
#include "ViewMapping.h"
#include "Window/Wnd.h"

#include <deque>

class CDataExchange;
class CSkedraHatchPatternTable;

class CSkedraView : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  CSkedraView() = default;
  ~CSkedraView() override;

  // A child view of the window class "CSkedraView" (a derived class gives its own class name).
  BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);
  using CWnd::Create;

  // The canvas the view shows; owned by the view.
  CSkedra* GetSkedra() { return &m_skedra; }
  const CSkedra* GetSkedra() const { return &m_skedra; }

  // The named hatch patterns the canvas is drawn with (the symbol layer's); not owned, must outlive
  // the view or be reset. nullptr (the default): only the renderer's built-in ones.
  void SetHatchPatterns(const CSkedraHatchPatternTable* pPatterns) { m_pHatchPatterns = pPatterns; }
  const CSkedraHatchPatternTable* GetHatchPatterns() const { return m_pHatchPatterns; }

  // The view window in drawing units (extent order: smallest x, smallest y, largest x, largest y).
  // The client shows it whole, centred, at one scale for both axes.
  CDRect GetViewRect() const { return m_rcView; }
  // Sets the window (either orientation is accepted; a non-finite one is ignored) and repaints.
  void SetViewRect(const CDRect& rect);
  // The canvas extent plus 5 % of its size on each side; an empty canvas, or one whose extent is a
  // single point, gives a 1000 x 1000 window around the extent's centre. Repaints.
  void ZoomAll();
  void RedrawAll();
  // The window scaled about its centre by 1 - factor (bIn) or 1 + factor; a factor that would give
  // no window (1 - factor <= 0, negative or non-finite) is ignored.
  void ZoomPlusNegaExt(BOOL bIn, double factor);
  // Back to the window before the last zoom, pan or SetViewRect (up to 20 are kept); FALSE when there
  // is none.
  BOOL ZoomPrevious();

  // Display flags 0-31, recorded; other numbers are ignored (IsDFEnable FALSE).
  void SetDFEnable(int nFlag, BOOL bEnable);
  BOOL IsDFEnable(int nFlag) const;

  // Drawing units to client pixels and back (y up in the drawing, down on the client).
  CDPoint ModelToClient(const CDPoint& p) const { return GetMapping().ModelToClient(p); }
  CDPoint ClientToModel(const CDPoint& p) const { return GetMapping().ClientToModel(p); }
  // The mapping of the current window onto the client, for the realised widget.
  CSkedraViewMapping GetMapping() const;
  CSize GetViewClientSize() const;

  // Freezes the display for a long drawing: nested, the canvas is frozen (FixEtt(1)) at the first
  // Freeze and thawed (FixEtt(0)) at the matching last UnFreeze, which then makes the repaint asked
  // for meanwhile. An UnFreeze without a Freeze does nothing.
  void Freeze();
  void UnFreeze();
  // TRUE while the view or its canvas is frozen: the realised widget shows what it showed before.
  BOOL IsFrozen() const { return m_nFreeze > 0 || m_skedra.IsFixEtt(); }

  // The realised widget's user input. Wheel: zooms by 1.2 per step (positive steps in) about the
  // client point, which keeps the drawing point under it. Pan: the drawing follows the pointer by
  // (dx, dy) pixels. A run of wheel steps and pan moves is one entry of the zoom history.
  void UserWheel(CPoint clientPoint, int nSteps);
  void UserPan(int dx, int dy);
  // Scales the window by f about a drawing point (f < 1 zooms in), as one step of the same user run.
  void UserZoomAbout(const CDPoint& fixed, double f);
  // The client became cx x cy pixels: the window keeps its centre and scale (a first size only
  // fits the window).
  void UserSized(int cx, int cy);
  // The pointer and the keys of the realised widget (client pixels); the base view takes none.
  virtual void UserMouse(const CViewMouse&) {}
  // A key code (bChar FALSE) or a typed character (bChar TRUE) with kViewFlag modifiers; TRUE when taken.
  virtual BOOL UserKey(UINT, UINT, BOOL) { return FALSE; }
  // What the widget draws over the canvas image, the paper colour, the line-weight scale of the screen
  // and the application font folder the canvas is drawn with.
  virtual CViewOverlay GetOverlay() const { return {}; }
  virtual COLORREF GetPaperColour() const { return RGB(255, 255, 255); }
  virtual double GetLineScale() const { return 1.0; }
  virtual CString GetFontDir() const { return CString(); }
  // The tooltip at a client point; empty for none.
  virtual CString GetToolTipText(CPoint) const { return CString(); }
  // The resource id of the cursor over the canvas; 0 for the widget's own.
  virtual UINT GetCursorId() const { return 0; }

  void TakeOverFrom(CWnd& standIn) override;

protected:
  // Window class for Create.
  virtual LPCTSTR GetDefaultClassName() const { return "CSkedraView"; }

private:
  void OnSize(UINT nType, int cx, int cy);
  // Changes the window: records the previous one (unless the user run already did) and repaints.
  void ChangeWindow(const CDRect& rect, bool bUserRun);
  void RequestRepaint();

  CSkedra m_skedra;
  const CSkedraHatchPatternTable* m_pHatchPatterns = nullptr;
  CDRect m_rcView{0.0, 0.0, 1000.0, 1000.0};
  std::deque<CDRect> m_history;
  bool m_bUserRun = false;
  DWORD m_dwDisplayFlags = 0;
  int m_nFreeze = 0;
  bool m_bRepaintHeld = false;
  // The client size the window was last fitted to; until the first size, the window's rectangle.
  bool m_bSized = false;
  CSize m_sizeClient;
};

// Binds a member view to the dialog's custom control of the id (window class "CSkedraGLView" or
// "CSkedraView"): the view takes over the template's window as DDX_Control does.
void DDX_SkedraControl(CDataExchange* pDX, int nIDC, CSkedraView& view);
