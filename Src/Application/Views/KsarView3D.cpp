// The 3-D view in its basic form: binding, painting through the render window, sizing, focus and
// activation.
#include "Views/KsarView3D.h"

#include "Frame/MainFrame.h"
#include "Frame/WxKeys.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "KsarMessages.h"
#include "View/CmdRenderWnd.h"
#include "Wx/GLCanvas.h"

#include <wx/sizer.h>

#include <exception>

// Sits in front of the canvas's own handlers: a paint whose rendering throws is dropped (the next
// paint tries again) and leaves the view's wheel flag set; a paint that renders clears it.
class CKsarView3D::CPaintGuard : public wxEvtHandler
{
public:
  explicit CPaintGuard(bool& bWheel) : m_bWheel(bWheel) {}

  bool ProcessEvent(wxEvent& event) override
  {
    if (event.GetEventType() != wxEVT_PAINT)
      return wxEvtHandler::ProcessEvent(event);
    try
    {
      const bool bHandled = wxEvtHandler::ProcessEvent(event);
      m_bWheel = false;
      return bHandled;
    }
    catch (const std::exception&)
    {
      m_bWheel = true;
      return true;
    }
  }

private:
  bool& m_bWheel;
};

CKsarView3D::CKsarView3D(wxWindow* pParent, CKsarDoc& doc, CMainFrame& frame)
    : CKsarViewBase(pParent, doc, "Ksar3D View"), m_frame(frame),
      m_pRenderWnd(std::make_unique<CCmdRenderWnd>())
{
  if (doc.m_pOrbentStd)
    m_pRenderWnd->SetVxManage(doc.m_pOrbentStd->GetCmdManage());
  m_pPaintGuard = std::make_unique<CPaintGuard>(m_bWheel);
  SetSizer(new wxBoxSizer(wxVERTICAL));
  MakeCanvas();
  m_pRenderWnd->CompileMapping(-1);
  Bind(wxEVT_SIZE, &CKsarView3D::OnSize, this);
  m_target = CBusTarget([](const CBusMessage&) -> LRESULT { return 0; });
}

CKsarView3D::~CKsarView3D()
{
  m_pRenderWnd->SaveRegstry();
  m_frame.OnViewDestroyed(this);
  if (CKsarDoc& doc = GetDocument();
      doc.m_pOrbentStd && doc.m_pOrbentStd->GetRenderWnd(0) == m_pRenderWnd.get())
    doc.m_pOrbentStd->SetRenderWnd(0, nullptr);
  m_pCanvas->SetRenderWnd(nullptr);
  m_pCanvas->RemoveEventHandler(m_pPaintGuard.get());
}

void CKsarView3D::MakeCanvas()
{
  m_pCanvas = new CVxGLCanvas(this, nullptr);
  m_pRenderWnd->InitializeOpenGL(m_pCanvas, 1);
  GetSizer()->Add(m_pCanvas, 1, wxEXPAND);
  m_pCanvas->PushEventHandler(m_pPaintGuard.get());
  m_pCanvas->Bind(wxEVT_SET_FOCUS, &CKsarView3D::OnCanvasFocus, this);
  m_pCanvas->Bind(wxEVT_KEY_DOWN, &CKsarView3D::OnCanvasKey, this);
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
  m_pRenderWnd->CompileMapping(-1);
  m_frame.SetView3D(this);
  if (CKsarDoc& doc = GetDocument(); doc.m_pOrbentStd)
    doc.m_pOrbentStd->SetRenderWnd(0, m_pRenderWnd.get());
  m_pRenderWnd->LoadRegstry();
  // A loaded project's layer tree is shown at once.
  if (CKsarDoc& doc = GetDocument(); doc.m_bRegenLayerTree && doc.m_pOrbentStd)
  {
    m_frame.RebuildObjectTree(doc.m_pOrbentStd->GetCmdManage()->GetRootItem());
    m_pRenderWnd->OnWndCommand(kVxCmdRegen);
    doc.m_bRegenLayerTree = FALSE;
  }
  m_frame.ShowView2D();
}

void CKsarView3D::OnActivateView()
{
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString());
}

void CKsarView3D::OnSize(wxSizeEvent& event)
{
  event.Skip();
  const wxSize size = GetClientSize();
  m_pRenderWnd->SetSize(size.x, size.y);
  if (m_bWheel && size.x > 0)
  {
    m_pRenderWnd->ZoomAll(1);
    m_bWheel = false;
  }
}

void CKsarView3D::OnCanvasFocus(wxFocusEvent& event)
{
  event.Skip();
  m_frame.SetCurrentRenderWnd(m_pRenderWnd.get());
}

void CKsarView3D::OnCanvasKey(wxKeyEvent& event)
{
  if (const UINT nVk = VkFromWxKey(event.GetKeyCode()))
    m_pRenderWnd->OnKeyDown(nVk);
  event.Skip();
}
