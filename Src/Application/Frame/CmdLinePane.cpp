// The command line pane's windows over its model.
#include "Frame/CmdLinePane.h"

#include "FrontEnd/WxFonts.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textcompleter.h>
#include <wx/textctrl.h>

namespace
{
// The entry's completion list over the model's list for the typed text.
class CCmdLineCompleter : public wxTextCompleterSimple
{
public:
  explicit CCmdLineCompleter(const CCmdLineModel& model) : m_model(model) {}
  void GetCompletions(const wxString& strPrefix, wxArrayString& res) override
  {
    for (const CString& s : m_model.CompletionList(CString(strPrefix.utf8_str().data())))
      res.Add(wxString::FromUTF8(s.GetString()));
  }

private:
  const CCmdLineModel& m_model;
};
} // namespace

CCmdLinePane::CCmdLinePane(wxWindow* pParent, std::function<void(UINT)> fnRunCommand)
    : wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "CommandLine"),
      m_fnRunCommand(std::move(fnRunCommand))
{
  const wxFont& font = GetDialogFont();
  m_pLog = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxBORDER_NONE);
  m_pLog->SetFont(font);
  m_pPrompt = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_model.GetPrompt()));
  m_pPrompt->SetFont(font);
  m_pEntry = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                            wxTE_PROCESS_ENTER | wxBORDER_NONE);
  m_pEntry->SetFont(font);
  m_pEntry->Bind(wxEVT_TEXT_ENTER, &CCmdLinePane::OnEnter, this);
  m_pEntry->Bind(wxEVT_KEY_DOWN, &CCmdLinePane::OnEntryKey, this);
  // One text line high, so the row fits the pane's 70 pixels beside the log.
  const int nLine = GetCharHeight() + 6;
  m_pEntry->SetMinSize(wxSize(-1, nLine));
  m_pEntry->SetMaxSize(wxSize(-1, nLine));
  m_pLog->SetMinSize(wxSize(-1, nLine));
  SetBackgroundColour(*wxWHITE);
  m_pPrompt->SetBackgroundColour(*wxWHITE);

  auto* pRow = new wxBoxSizer(wxHORIZONTAL);
  pRow->Add(m_pPrompt, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  pRow->Add(m_pEntry, 1, wxEXPAND | wxLEFT, 4);
  auto* pSizer = new wxBoxSizer(wxVERTICAL);
  pSizer->Add(m_pLog, 1, wxEXPAND);
  pSizer->Add(pRow, 0, wxEXPAND | wxTOP | wxBOTTOM, 2);
  SetSizer(pSizer);
}

void CCmdLinePane::SetAliases(const CAccelAliasTable& table)
{
  m_model.SetAliases(table);
  SyncFromModel();
}

BOOL CCmdLinePane::IsCompletionShown() const
{
  // The toolkit's completion popup is not observable; an entry whose text has several candidates
  // counts as completing.
  const CString strText(m_pEntry->GetValue().utf8_str().data());
  return m_model.CompletionList(strText).size() > 1 ? TRUE : FALSE;
}

void CCmdLinePane::AddLog(const CString& strLine)
{
  m_model.AddLog(strLine);
  SyncFromModel();
}

void CCmdLinePane::SyncFromModel()
{
  if (m_nAliasesStamp != m_model.GetAliasesStamp())
  {
    // The list is asked for each text, so a text that already names a command closes it.
    m_nAliasesStamp = m_model.GetAliasesStamp();
    m_pEntry->AutoComplete(new CCmdLineCompleter(m_model));
  }
  const std::vector<CString>& log = m_model.GetLog();
  for (; m_nShownLines < log.size(); ++m_nShownLines)
    m_pLog->AppendText(wxString::FromUTF8(log[m_nShownLines].GetString()) + "\n");
  const wxString strPrompt = wxString::FromUTF8(m_model.GetPrompt().GetString());
  if (m_pPrompt->GetLabel() != strPrompt)
  {
    m_pPrompt->SetLabel(strPrompt);
    Layout();
  }
}

void CCmdLinePane::Recall(int nDirection)
{
  m_pEntry->ChangeValue(wxString::FromUTF8(m_model.Recall(nDirection).GetString()));
  m_pEntry->SetInsertionPointEnd();
}

void CCmdLinePane::OnEntryKey(wxKeyEvent& event)
{
  // Up and Down walk the entered texts, unless the completion list takes them.
  const int nKey = event.GetKeyCode();
  if ((nKey == WXK_UP || nKey == WXK_DOWN) && !IsCompletionShown())
    Recall(nKey == WXK_UP ? -1 : 1);
  else
    event.Skip();
}

void CCmdLinePane::OnEnter(wxCommandEvent&)
{
  const CString strText(m_pEntry->GetValue().utf8_str().data());
  m_pEntry->Clear();
  m_model.Remember(strText);
  // An empty line goes to the running action too: it ends the prompt as Return does.
  if (m_fnTakeText && m_fnTakeText(strText))
  {
    if (!strText.IsEmpty())
      m_model.AddLog(strText);
    SyncFromModel();
    return;
  }
  const UINT nId = m_model.Submit(strText);
  SyncFromModel();
  if (nId && m_fnRunCommand)
    m_fnRunCommand(nId);
}
