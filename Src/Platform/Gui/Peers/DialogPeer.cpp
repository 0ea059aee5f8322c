// Dialogs and child dialogs on screen, their keys, close box and modal runs.
#include "DialogPeer.h"
#include "Host/PromptParent.h"

#include "FrontEnd/WxText.h"
#include "Peers/KeyRouting.h"
#include "Peers/PeerEvents.h"
#include "Dialog/Dialog.h"

#include "DialogGate.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/timer.h>

namespace
{
long TopLevelStyle(DWORD style)
{
  long wxStyle = 0;
  if ((style & WS_CAPTION) == WS_CAPTION)
    wxStyle |= wxCAPTION;
  if (style & WS_SYSMENU)
    wxStyle |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (style & WS_THICKFRAME)
    wxStyle |= wxRESIZE_BORDER;
  return wxStyle ? wxStyle : static_cast<long>(wxBORDER_NONE);
}

// The outermost realised dialog: top-level, or a child of a window that is not a dialog (a hosted
// container). A dialog inside a dialog leaves the keys to the outer one.
bool IsOutermost(const CDialog& dialog)
{
  const CWnd* pParent = GetModelParent(dialog);
  return !pParent || !dynamic_cast<const CDialog*>(pParent);
}

wxWindow* MakeWidget(CDialog& dialog, wxWindow* pParent)
{
  CString caption;
  dialog.GetWindowText(caption);
  if (GetModelParent(dialog) && pParent)
  {
    auto* pPanel =
        new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    // A page docked in the frame would show the colour theme's pane background through, under
    // labels drawn in the dialog text colour: it paints the dialog face itself. A dialog inside a
    // dialog shows its outer page.
    if (IsOutermost(dialog))
      pPanel->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    return pPanel;
  }
  if (pParent)
    pParent = wxGetTopLevelParent(pParent);
  // A dialog without a parent of its own belongs to the modal dialog it was opened from, else to
  // the main window, and stays above it.
  if (!pParent || pParent->IsBeingDeleted())
    pParent = GetPromptParent();
  return new wxDialog(pParent, wxID_ANY, ToWx(caption), wxDefaultPosition, wxDefaultSize,
                      TopLevelStyle(dialog.GetStyle()));
}
} // namespace

CWxDialogPeer::CWxDialogPeer(CDialog& dialog, wxWindow* pParent) : CWxPeer(dialog, MakeWidget(dialog, pParent))
{
  wxWindow* pWidget = GetWidget();
  if (IsOutermost(dialog))
    BindToPeer(pWidget, wxEVT_CHAR_HOOK, &CWxDialogPeer::OnCharHook);
  if (pWidget->IsTopLevel())
  {
    BindToPeer(pWidget, wxEVT_CLOSE_WINDOW, &CWxDialogPeer::OnClose);
    m_pEndCheck = std::make_unique<wxTimer>(pWidget);
    BindToPeer(pWidget, wxEVT_TIMER, &CWxDialogPeer::OnEndCheck);
    BindToPeer(pWidget, wxEVT_IDLE, &CWxDialogPeer::OnIdle);
  }
}

CWxDialogPeer::~CWxDialogPeer()
{
  if (m_pEndCheck)
    m_pEndCheck->Stop();
  if (auto* pDialog = dynamic_cast<wxDialog*>(GetWidget()); pDialog && pDialog->IsModal())
    pDialog->EndModal(wxID_CANCEL);
}

CDialog& CWxDialogPeer::Dialog() const { return static_cast<CDialog&>(GetWnd()); }

void CWxDialogPeer::OnCharHook(wxKeyEvent& event) { RouteDialogKey(GetWnd(), event); }

void CWxDialogPeer::OnClose(wxCloseEvent& event)
{
  // Only the model's EndDialog ends a dialog: the close box is WM_CLOSE (Cancel by default).
  if (event.CanVeto())
    event.Veto();
  if (GetWnd().GetSafeHwnd())
    GetWnd().SendMessage(WM_CLOSE);
}

void CWxDialogPeer::OnEndCheck(wxTimerEvent&) { EndModalWhenEnded(); }

void CWxDialogPeer::OnIdle(wxIdleEvent& event)
{
  event.Skip();
  EndModalWhenEnded();
}

void CWxDialogPeer::OnModelChanged(CWnd& wnd, WndAspect aspect)
{
  // A dialog destroyed during its run ends the toolkit's modal loop first.
  if (aspect == WndAspect::Destroyed)
    if (auto* pDialog = dynamic_cast<wxDialog*>(GetWidget()); pDialog && pDialog->IsModal())
      pDialog->EndModal(Dialog().GetModalResult());
  CWxPeer::OnModelChanged(wnd, aspect);
}

void CWxDialogPeer::EndModalWhenEnded()
{
  auto* pDialog = dynamic_cast<wxDialog*>(GetWidget());
  if (pDialog && pDialog->IsModal() && (Dialog().IsEnded() || !GetWnd().GetSafeHwnd()))
    pDialog->EndModal(Dialog().GetModalResult());
}

bool CWxDialogPeer::RunModal()
{
  auto* pDialog = dynamic_cast<wxDialog*>(GetWidget());
  if (!pDialog || m_bRunning)
    return false;
  m_bRunning = true;
  // The model ends the run from any handler; the check runs when the toolkit is idle and on a
  // short timer.
  m_pEndCheck->Start(10);
  const std::weak_ptr<bool> alive = m_pAlive;
  {
    const CPromptParentScope parent(pDialog);
    // Cancelled through the model, as the close box does; the end check ends the toolkit's run.
    CString caption;
    Dialog().GetWindowText(caption);
    CDialog* pModel = &Dialog();
    const CModalRunScope run("dialog:" + caption,
                             [pModel, alive]
                             {
                               if (!alive.expired())
                                 pModel->EndDialog(IDCANCEL);
                             });
    pDialog->ShowModal();
  }
  // A handler may have destroyed the dialog during the run, and this peer with it.
  if (!alive.expired())
  {
    m_pEndCheck->Stop();
    m_bRunning = false;
  }
  return true;
}

void CWxDialogPeer::ApplyVisible()
{
  // A modal dialog is shown by its run.
  if (GetWidget() && GetWidget()->IsTopLevel() && Dialog().IsModal())
    return;
  CWxPeer::ApplyVisible();
}
