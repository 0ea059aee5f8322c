// The docking manager's floating windows: their caption is drawn by the manager inside the window,
// so its clicks and drags reach the program on every desktop.
#include "Frame/DockManager.h"

#include <wx/aui/dockart.h>
#include <wx/aui/floatpane.h>
#include <wx/settings.h>

namespace
{

// The dock art's colours the floating caption takes over from the frame's own art.
constexpr int kCaptionColours[] = {
    wxAUI_DOCKART_BACKGROUND_COLOUR,
    wxAUI_DOCKART_SASH_COLOUR,
    wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR,
    wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR,
    wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR,
    wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR,
    wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR,
    wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR,
    wxAUI_DOCKART_BORDER_COLOUR,
};

// A floating pane's window: no title bar of the window manager (it sends the program no double
// click, and without a window manager there is none to drag); the pane's caption inside it
// re-docks the pane on a double click and moves the window on a drag.
class CCaptionFloatingFrame : public wxAuiFloatingFrame
{
public:
  CCaptionFloatingFrame(wxWindow* pParent, CDockManager& owner, const wxAuiPaneInfo& pane)
      : wxAuiFloatingFrame(pParent, &owner, pane, wxID_ANY,
                           wxRESIZE_BORDER | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN),
        m_owner(owner), m_pPane(pane.window), m_bClosable(pane.HasCloseButton())
  {
    // The inner manager is the window's first event handler: its caption's mouse events come here
    // before the manager's own handling (which would start a toolbar drag in the owner).
    wxAuiManager& inner = GetAuiManager();
    inner.Bind(wxEVT_LEFT_DOWN, &CCaptionFloatingFrame::OnLeftDown, this);
    inner.Bind(wxEVT_LEFT_DCLICK, &CCaptionFloatingFrame::OnDoubleClick, this);
    inner.Bind(wxEVT_MOTION, &CCaptionFloatingFrame::OnMotion, this);
    inner.Bind(wxEVT_LEFT_UP, &CCaptionFloatingFrame::OnLeftUp, this);
    inner.Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(false); });
    inner.Bind(wxEVT_AUI_PANE_BUTTON, &CCaptionFloatingFrame::OnPaneButton, this);
    // While the caption drags, the window's moves are the drag's own: the base class's guess from
    // move events (made for a title bar the window system drags) stays out.
    Bind(wxEVT_MOVE, &CCaptionFloatingFrame::OnMove, this);
    Bind(wxEVT_MOVING, &CCaptionFloatingFrame::OnMove, this);
  }

  // The manager shows the window once the pane is in it: the pane's caption is shown then.
  bool Show(bool bShow = true) override
  {
    if (bShow)
      ShowOwnCaption();
    return wxAuiFloatingFrame::Show(bShow);
  }

private:
  enum class Drag
  {
    None,
    Pressed,
    Moving
  };

  void ShowOwnCaption()
  {
    wxAuiManager& inner = GetAuiManager();
    wxAuiPaneInfo& pane = inner.GetPane(m_pPane);
    if (!pane.IsOk() || pane.HasCaption())
      return;
    if (wxAuiDockArt* pOwnerArt = m_owner.GetArtProvider())
      for (const int nColour : kCaptionColours)
        inner.GetArtProvider()->SetColour(nColour, pOwnerArt->GetColour(nColour));
    pane.CaptionVisible(true)
        .CloseButton(m_bClosable)
        .MaximizeButton(false)
        .MinimizeButton(false)
        .PinButton(false)
        .Gripper(false)
        .Floatable(false)
        .Movable(false);
    inner.Update();
  }

  // Whether the point (in client coordinates) is on the caption, clear of its close box.
  bool IsOnCaption(const wxPoint& point) const
  {
    wxAuiDockArt* pArt = const_cast<CCaptionFloatingFrame*>(this)->GetAuiManager().GetArtProvider();
    const int nCaption = pArt->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    if (point.y < 0 || point.y >= nCaption)
      return false;
    const int nButtons = m_bClosable ? pArt->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE) + 4 : 0;
    return point.x < GetClientSize().x - nButtons;
  }

  void OnLeftDown(wxMouseEvent& event)
  {
    if (!IsOnCaption(event.GetPosition()))
    {
      event.Skip();
      return;
    }
    m_start = wxGetMousePosition();
    m_offset = m_start - GetPosition();
    m_drag = Drag::Pressed;
    if (!HasCapture())
      CaptureMouse();
  }

  void OnMotion(wxMouseEvent& event)
  {
    if (m_drag == Drag::None)
    {
      event.Skip();
      return;
    }
    const wxPoint point = wxGetMousePosition();
    if (m_drag == Drag::Pressed)
    {
      if (std::abs(point.x - m_start.x) <= wxSystemSettings::GetMetric(wxSYS_DRAG_X, this) &&
          std::abs(point.y - m_start.y) <= wxSystemSettings::GetMetric(wxSYS_DRAG_Y, this))
        return;
      m_drag = Drag::Moving;
      m_owner.BeginCaptionDrag(m_pPane);
    }
    Move(point - m_offset);
    m_owner.MoveCaptionDrag(m_pPane);
  }

  void OnLeftUp(wxMouseEvent& event)
  {
    if (m_drag == Drag::None)
    {
      event.Skip();
      return;
    }
    EndDrag(true);
  }

  void OnDoubleClick(wxMouseEvent& event)
  {
    if (!IsOnCaption(event.GetPosition()))
    {
      event.Skip();
      return;
    }
    EndDrag(false);
    // Docking destroys this window: the owner does it once this event is done.
    CDockManager* pOwner = &m_owner;
    wxWindow* pPane = m_pPane;
    pOwner->CallAfter([pOwner, pPane] { pOwner->RedockPane(pPane); });
  }

  // bDrop: the drag ends where the pointer is (it docks there when the hint showed).
  void EndDrag(bool bDrop)
  {
    const bool bMoved = m_drag == Drag::Moving;
    m_drag = Drag::None;
    if (HasCapture())
      ReleaseMouse();
    if (bMoved && bDrop)
      m_owner.EndCaptionDrag(m_pPane);
  }

  // The caption's close box closes the pane as the window's close box would.
  void OnPaneButton(wxAuiManagerEvent& event)
  {
    if (event.GetButton() == wxAUI_BUTTON_CLOSE)
      CallAfter([this] { Close(); });
  }

  void OnMove(wxMoveEvent& event)
  {
    if (m_drag == Drag::None)
      event.Skip();
  }

  CDockManager& m_owner;
  wxWindow* m_pPane;
  bool m_bClosable;
  Drag m_drag = Drag::None;
  wxPoint m_start;
  wxPoint m_offset;
};

} // namespace

wxAuiFloatingFrame* CDockManager::CreateFloatingFrame(wxWindow* pParent, const wxAuiPaneInfo& pane)
{
  return new CCaptionFloatingFrame(pParent, *this, pane);
}

void CDockManager::RedockPane(wxWindow* pPaneWindow)
{
  wxAuiPaneInfo& pane = GetPane(pPaneWindow);
  if (!pane.IsOk() || !pane.IsFloating() || !pane.IsDockable())
    return;
  pane.Dock();
  Update();
}

void CDockManager::BeginCaptionDrag(wxWindow* pPaneWindow)
{
  OnFloatingPaneMoveStart(pPaneWindow);
}

void CDockManager::MoveCaptionDrag(wxWindow* pPaneWindow)
{
  OnFloatingPaneMoving(pPaneWindow, wxALL);
}

void CDockManager::EndCaptionDrag(wxWindow* pPaneWindow)
{
  OnFloatingPaneMoved(pPaneWindow, wxALL);
}
