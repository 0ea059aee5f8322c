// The 3-D view: the canvas of its render window around the view's logic: painting, sizing, focus,
// activation, the mouse's flags, the hover timer, keys and the context menus.
#include "Views/KsarView3D.h"

#include "Frame/MainFrame.h"
#include "Frame/WxKeys.h"
#include "Hosting/WxHostWnd.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "KsarMessages.h"
#include "Resources/Menu.h"
#include "Resources/MenuTemplate.h"
#include "View/CmdRenderWnd.h"
#include "View3D/KsarView3DCore.h"
#include "Wx/GLCanvas.h"

#include <wx/sizer.h>

#include <exception>

namespace
{

constexpr int kHoverMilliseconds = 100;

} // namespace

// Sits in front of the canvas's own handlers: a paint whose rendering throws is dropped (the next
// paint tries again) and leaves the view's wheel flag set; a paint that renders clears it.
class CKsarView3D::CPaintGuard : public wxEvtHandler
{
public:
  explicit CPaintGuard(CKsarView3DCore& core) : m_core(core) {}

  bool ProcessEvent(wxEvent& event) override
  {
    if (event.GetEventType() != wxEVT_PAINT)
      return wxEvtHandler::ProcessEvent(event);
    try
    {
      const bool bHandled = wxEvtHandler::ProcessEvent(event);
      m_core.OnPainted(TRUE);
      return bHandled;
    }
    catch (const std::exception&)
    {
      m_core.OnPainted(FALSE);
      return true;
    }
  }

private:
  CKsarView3DCore& m_core;
};

CKsarView3D::CKsarView3D(wxWindow* pParent, CKsarDoc& doc, CMainFrame& frame)
    : CKsarViewBase(pParent, doc, "Ksar3D View"), m_frame(frame),
      m_pRenderWnd(std::make_unique<CCmdRenderWnd>())
{
  if (doc.m_pOrbentStd)
  {
    m_pRenderWnd->SetVxManage(doc.m_pOrbentStd->GetCmdManage());
    // The group tree follows every action, and the prompt line no longer shows the ended one's prompt.
    doc.m_pOrbentStd->GetCmdManage()->SetActionEndedHandler(
        [this]
        {
          m_frame.RefreshGroupTree();
          m_frame.GetCmdLineModel().EndPrompt();
          m_frame.CmdLineChanged();
        });
  }
  m_pCore = std::make_unique<CKsarView3DCore>(doc, frame, *m_pRenderWnd);
  m_pCore->SetObjectInfoGrid(m_frame.GetObjectInfoGrid());
  m_pHost = std::make_unique<CWxHostWnd>();
  m_pHost->Attach(this);
  // The menus are tracked over the view by the Dialog layer's front end; the chosen command comes back.
  m_pCore->trackMenu = [this](CMenu& menu, CPoint pt) -> UINT
  { return static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, pt.x, pt.y, m_pHost.get())); };
  m_pCore->SetExtraRenderWndParent(m_pHost.get());
  m_pCore->routeFrameKey = [this](UINT nVk) { m_frame.RouteWindowKey(nVk); };
  m_pPaintGuard = std::make_unique<CPaintGuard>(*m_pCore);
  SetSizer(new wxBoxSizer(wxVERTICAL));
  MakeCanvas();
  m_pRenderWnd->CompileMapping(-1);
  Bind(wxEVT_SIZE, &CKsarView3D::OnSize, this);
  m_hoverTimer.Bind(wxEVT_TIMER, &CKsarView3D::OnHoverTimer, this);
}

HWND CKsarView3D::GetBusHandle() const
{
  return m_pCore->GetBusHandle();
}

CKsarView3D::~CKsarView3D()
{
  m_hoverTimer.Stop();
  m_pRenderWnd->SaveRegstry();
  m_frame.OnViewDestroyed(this);
  if (CKsarDoc& doc = GetDocument();
      doc.m_pOrbentStd && doc.m_pOrbentStd->GetViewRenderWnd() == m_pRenderWnd.get())
    doc.m_pOrbentStd->SetViewRenderWnd(nullptr);
  m_pCanvas->SetRenderWnd(nullptr);
  m_pCanvas->RemoveEventHandler(m_pPaintGuard.get());
  if (COrbentStd* pOrbent = GetDocument().m_pOrbentStd)
    pOrbent->GetCmdManage()->SetActionEndedHandler(nullptr);
  m_pCore.reset();
  m_pHost.reset();
}

void CKsarView3D::MakeCanvas()
{
  m_pCanvas = new CVxGLCanvas(this, nullptr);
  m_pRenderWnd->InitializeOpenGL(m_pCanvas, 1);
  GetSizer()->Add(m_pCanvas, 1, wxEXPAND);
  m_pCanvas->PushEventHandler(m_pPaintGuard.get());
  m_pCanvas->Bind(wxEVT_SET_FOCUS, &CKsarView3D::OnCanvasFocus, this);
  m_pCanvas->Bind(wxEVT_KEY_DOWN, &CKsarView3D::OnCanvasKey, this);
  // Bound after the canvas's own handlers, so these run first and may keep an event back.
  for (const auto& type :
       {wxEVT_MOTION, wxEVT_MOUSEWHEEL, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_UP})
    m_pCanvas->Bind(type, &CKsarView3D::OnCanvasMouse, this);
  // A left double-click is not passed on: bound after the canvas's own handler, so it runs first.
  m_pCanvas->Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
}

void CKsarView3D::RecreateCanvas()
{
  CVxGLCanvas* pOld = m_pCanvas;
  pOld->SetRenderWnd(nullptr);
  pOld->RemoveEventHandler(m_pPaintGuard.get());
  GetSizer()->Detach(pOld);
  pOld->Destroy();
  MakeCanvas();
  Layout();
  m_pRenderWnd->InvalidateWnd();
}

wxWindow* CKsarView3D::GetCanvas() const
{
  return m_pCanvas;
}

void CKsarView3D::OnInitialUpdate()
{
  m_frame.SetView3D(this);
  m_pCore->OnInitialUpdate();
  m_frame.RebuildRenderSettings();
  m_hoverTimer.Start(kHoverMilliseconds);
}

void CKsarView3D::OnActivateView()
{
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString());
}

void CKsarView3D::OnSize(wxSizeEvent& event)
{
  event.Skip();
  const wxSize size = GetClientSize();
  m_pCore->OnSize(size.x, size.y);
}

void CKsarView3D::OnCanvasFocus(wxFocusEvent& event)
{
  event.Skip();
  m_frame.SetCurrentRenderWnd(m_pRenderWnd.get());
  m_pCore->OnSetFocus();
}

void CKsarView3D::OnCanvasKey(wxKeyEvent& event)
{
  if (const UINT nVk = VkFromWxKey(event.GetKeyCode()))
    m_pCore->OnKeyDown(nVk);
  event.Skip();
}

void CKsarView3D::OnCanvasMouse(wxMouseEvent& event)
{
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_MOTION)
  {
    if (m_pCore->OnMouseMove(CPoint(event.GetX(), event.GetY())))
      event.Skip();
    return;
  }
  event.Skip();
  if (type == wxEVT_MOUSEWHEEL)
    m_pCore->OnMouseWheel();
  else if (type == wxEVT_MIDDLE_DOWN)
    m_pCore->OnMButtonDown();
  else if (type == wxEVT_MIDDLE_UP)
    m_pCore->OnMButtonUp();
  else if (type == wxEVT_RIGHT_UP && m_pRenderWnd->GetActionTypeCur() == 0)
  {
    const wxPoint pt = m_pCanvas->ClientToScreen(event.GetPosition());
    // After the canvas's own handling of the release.
    CallAfter([this, pt, bShift = event.ShiftDown()]
              { m_pCore->ShowContextMenu(CPoint(pt.x, pt.y), bShift); });
  }
}

void CKsarView3D::OnHoverTimer(wxTimerEvent&)
{
  if (!m_pCanvas->IsShownOnScreen())
    return;
  const wxPoint pt = m_pCanvas->ScreenToClient(wxGetMousePosition());
  const wxSize size = m_pCanvas->GetClientSize();
  const bool bInside = pt.x >= 0 && pt.y >= 0 && pt.x < size.x && pt.y < size.y &&
                       wxFindWindowAtPoint(wxGetMousePosition()) == m_pCanvas;
  m_pCore->OnHoverTimer(bInside ? TRUE : FALSE);
}
