// The 2-D view in its basic form: the canvas view hosted in the view, zoomed to all at every size.
#include "Views/KsarView.h"

#include "Frame/MainFrame.h"
#include "Frame/ViewHostWnd.h"

#include "KsarMessages.h"
#include "SkedraGLView.h"

namespace
{

constexpr UINT kCanvasViewId = 1000;

} // namespace

CKsarView::CKsarView(wxWindow* pParent, CKsarDoc& doc, CMainFrame& frame)
    : CKsarViewBase(pParent, doc, "Ksar2D View"), m_frame(frame), m_pHost(std::make_unique<CViewHostWnd>()),
      m_pCanvasView(std::make_unique<CSkedraGLView>())
{
  m_pHost->Attach(this);
  CRect client;
  m_pHost->GetClientRect(client);
  m_pCanvasView->Create(client, m_pHost.get(), kCanvasViewId);
  m_pCanvasView->SetGL(1);
  m_pHost->SetFillChild(m_pCanvasView.get());
  Bind(wxEVT_SIZE,
       [this](wxSizeEvent& event)
       {
         event.Skip();
         // After the host has moved the canvas view to the new size.
         CallAfter([this] { m_pCanvasView->ZoomAll(); });
       });
}

CKsarView::~CKsarView()
{
  m_frame.OnViewDestroyed(this);
  m_pHost->SetFillChild(nullptr);
  m_pCanvasView->DestroyWindow();
  m_pHost->DestroyWindow();
}

void CKsarView::OnInitialUpdate()
{
  m_frame.SetView2D(this);
  m_pCanvasView->ZoomAll();
  SendMessage(GetMainWindow(), WM_KSAR_REFRESH_STATUS_BAR);
  SendMessage(GetMainWindow(), WM_KSAR_UPDATE_UNIT_SYSTEM);
}

void CKsarView::OnActivateView()
{
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString());
}
