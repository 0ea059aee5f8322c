// The wait box: a wxDialog shown modeless under a wxWindowDisabler, and a nested wxGUIEventLoop per
// wait that a timer or the Cancel button ends.
#include "Host/WxWaitService.h"
#include "Host/PromptParent.h"

#include "WinApp.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <exception>

namespace
{
constexpr int kPollMs = 50;
constexpr int kBoxWidth = 320; // pixels of the gauge and the text
} // namespace

struct CWxWaitService::CBox
{
  wxWeakRef<wxDialog> pDialog;
  wxGauge* pGauge = nullptr;
  wxStaticText* pText = nullptr;
  std::unique_ptr<wxWindowDisabler> pDisabler;
  bool bCancelRequested = false;
  wxGUIEventLoop* pLoop = nullptr; // the running wait's loop

  void RequestCancel()
  {
    bCancelRequested = true;
    if (pLoop)
      pLoop->Exit();
  }
};

CWxWaitService::CWxWaitService() : m_pBox(std::make_unique<CBox>()) {}

CWxWaitService::~CWxWaitService()
{
  OnEnd();
}

void CWxWaitService::OnBegin(const CString& strCaption)
{
  OnEnd();
  CBox& box = *m_pBox;
  box.bCancelRequested = false;
  wxWindow* pParent = GetPromptParent();
  const wxString caption =
      wxString::FromUTF8(strCaption.IsEmpty() ? AfxGetApp()->m_pszAppName : strCaption.GetString());
  auto* pDialog = new wxDialog(pParent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxFRAME_FLOAT_ON_PARENT);
  auto* pSizer = new wxBoxSizer(wxVERTICAL);
  box.pGauge = new wxGauge(pDialog, wxID_ANY, 100, wxDefaultPosition, wxSize(kBoxWidth, -1));
  box.pText = new wxStaticText(pDialog, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kBoxWidth, -1),
                               wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
  auto* pCancel = new wxButton(pDialog, wxID_CANCEL, wxString::FromUTF8("취소"));
  pSizer->Add(box.pGauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
  pSizer->Add(box.pText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
  pSizer->Add(pCancel, 0, wxALIGN_RIGHT | wxALL, 12);
  pDialog->SetSizerAndFit(pSizer);
  pDialog->SetEscapeId(wxID_CANCEL);
  // On the box, so that Escape (which the box turns into this button's command) cancels too.
  pDialog->Bind(
      wxEVT_BUTTON, [&box](wxCommandEvent&) { box.RequestCancel(); }, wxID_CANCEL);
  pDialog->Bind(wxEVT_CLOSE_WINDOW,
                [&box](wxCloseEvent& event)
                {
                  if (event.CanVeto())
                    event.Veto(); // the box goes with the wait state, a close asks to cancel
                  box.RequestCancel();
                });
  pDialog->CentreOnParent();
  box.pDialog = pDialog;
  pDialog->Show();
  // Every other top-level window refuses input until the wait state ends.
  box.pDisabler = std::make_unique<wxWindowDisabler>(pDialog);
}

void CWxWaitService::OnSetText(const CString& strText)
{
  if (m_pBox->pDialog)
    m_pBox->pText->SetLabelText(wxString::FromUTF8(strText.GetString()));
}

BOOL CWxWaitService::OnWait(const std::function<bool()>& isDone)
{
  CBox& box = *m_pBox;
  if (box.bCancelRequested)
    return FALSE;
  if (isDone())
    return TRUE;
  bool bDone = false;
  std::exception_ptr failure;
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER,
             [&](wxTimerEvent&)
             {
               if (box.pGauge && box.pDialog)
                 box.pGauge->Pulse();
               try
               {
                 bDone = isDone();
               }
               catch (...)
               {
                 failure = std::current_exception();
               }
               // A cancel seen by a wait nested in this one (a handler that waits too) ends this one too.
               if (bDone || failure || box.bCancelRequested)
                 loop.Exit();
             });
  wxGUIEventLoop* pOuterLoop = box.pLoop;
  box.pLoop = &loop;
  timer.Start(kPollMs);
  loop.Run();
  timer.Stop();
  box.pLoop = pOuterLoop;
  if (failure)
    std::rethrow_exception(failure);
  return bDone && !box.bCancelRequested ? TRUE : FALSE;
}

void CWxWaitService::OnCancelRequested()
{
  m_pBox->RequestCancel();
}

void CWxWaitService::OnEnd()
{
  CBox& box = *m_pBox;
  box.pDisabler.reset();
  if (box.pDialog)
    box.pDialog->Destroy();
  box.pDialog = nullptr;
  box.pGauge = nullptr;
  box.pText = nullptr;
}

BOOL CWxWaitService::IsBoxShown() const
{
  return m_pBox->pDialog && m_pBox->pDialog->IsShown();
}

CString CWxWaitService::GetShownText() const
{
  return m_pBox->pDialog ? CString(m_pBox->pText->GetLabelText().utf8_string().c_str()) : CString();
}
