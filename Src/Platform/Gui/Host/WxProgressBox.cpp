// The progress box: a wxDialog with a gauge and a text, repainted through YieldFor(UI events).
#include "WxProgressBox.h"
#include "Host/PromptParent.h"

#include "WinApp.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

namespace
{
constexpr auto kRepaintInterval = std::chrono::milliseconds(50);
constexpr int kBoxWidth = 360; // pixels of the gauge and the text
} // namespace

struct CWxProgressBox::CBox
{
  wxWeakRef<wxDialog> pDialog;
  wxGauge* pGauge = nullptr;
  wxStaticText* pText = nullptr;
};

CWxProgressBox::CWxProgressBox() : m_pBox(std::make_unique<CBox>()) {}

CWxProgressBox::~CWxProgressBox()
{
  if (m_pBox->pDialog)
    m_pBox->pDialog->Destroy();
}

void CWxProgressBox::OnShow(const CString& strText)
{
  PlaceOnPromptParent();
  m_pBox->pGauge->SetValue(0);
  m_pBox->pText->SetLabelText(wxString::FromUTF8(strText.GetString()));
  Repaint(true);
}

void CWxProgressBox::OnSetPos(int nPos, const CString& strText)
{
  const bool bMade = PlaceOnPromptParent();
  m_pBox->pGauge->SetValue(nPos);
  const wxString text = wxString::FromUTF8(strText.GetString());
  if (m_pBox->pText->GetLabelText() != text)
    m_pBox->pText->SetLabelText(text);
  Repaint(bMade);
}

bool CWxProgressBox::PlaceOnPromptParent()
{
  // An operation begun from another window (a modal dialog opened during a longer one) takes the box
  // above that window, where a box kept on its first parent would stay behind it; a box its parent
  // took with it when it closed comes back on the window the prompts belong to now.
  wxWindow* pParent = GetPromptParent();
  if (m_pBox->pDialog && m_pBox->pDialog->GetParent() == pParent)
    return false;
  OnHide();
  auto* pDialog = new wxDialog(pParent, wxID_ANY, wxString::FromUTF8(AfxGetApp()->m_pszAppName),
                               wxDefaultPosition, wxDefaultSize, wxCAPTION | wxFRAME_FLOAT_ON_PARENT);
  auto* pSizer = new wxBoxSizer(wxVERTICAL);
  m_pBox->pGauge = new wxGauge(pDialog, wxID_ANY, 100, wxDefaultPosition, wxSize(kBoxWidth, -1));
  m_pBox->pText = new wxStaticText(pDialog, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kBoxWidth, -1),
                                   wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
  pSizer->Add(m_pBox->pGauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
  pSizer->Add(m_pBox->pText, 0, wxEXPAND | wxALL, 12);
  pDialog->SetSizerAndFit(pSizer);
  pDialog->CentreOnParent();
  pDialog->Show();
  m_pBox->pDialog = pDialog;
  return true;
}

void CWxProgressBox::OnHide()
{
  if (m_pBox->pDialog)
    m_pBox->pDialog->Destroy();
  m_pBox->pDialog = nullptr;
  m_pBox->pGauge = nullptr;
  m_pBox->pText = nullptr;
}

void CWxProgressBox::Repaint(bool bForce)
{
  const auto now = std::chrono::steady_clock::now();
  if (!bForce && now - m_lastRepaint < kRepaintInterval)
    return;
  m_lastRepaint = now;
  // Paint and size events only: clicks and keys stay queued until the operation returns.
  if (wxEventLoopBase* pLoop = wxEventLoopBase::GetActive())
  {
    pLoop->YieldFor(wxEVT_CATEGORY_UI);
    return;
  }
  // An operation before the main loop runs (start-up) repaints through a loop of its own.
  wxGUIEventLoop loop;
  wxEventLoopActivator activate(&loop);
  loop.YieldFor(wxEVT_CATEGORY_UI);
}

BOOL CWxProgressBox::IsBoxShown() const
{
  return m_pBox->pDialog && m_pBox->pDialog->IsShown();
}

int CWxProgressBox::GetShownPos() const
{
  return m_pBox->pDialog ? m_pBox->pGauge->GetValue() : 0;
}

wxWindow* CWxProgressBox::GetShownParent() const
{
  return m_pBox->pDialog ? m_pBox->pDialog->GetParent() : nullptr;
}

CString CWxProgressBox::GetShownText() const
{
  return m_pBox->pDialog ? CString(m_pBox->pText->GetLabelText().utf8_string().c_str()) : CString();
}
