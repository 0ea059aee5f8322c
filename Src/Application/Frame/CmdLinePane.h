// CCmdLinePane: the command line pane: the log, the prompt and the entry with completion over the
// 3-D command aliases; Enter runs the alias's command through the frame, Up and Down recall the
// texts entered before.
#pragma once

#include "Frame/CmdLineModel.h"

#include <wx/panel.h>

#include <functional>

class wxStaticText;
class wxTextCtrl;

class CCmdLinePane : public wxPanel
{
public:
  // fnRunCommand runs a 3-D command id.
  CCmdLinePane(wxWindow* pParent, std::function<void(UINT)> fnRunCommand);

  void SetAliases(const CAccelAliasTable& table);
  // The running 3-D action is offered an entered text first (a typed point, a text to place); TRUE
  // when it took it.
  void SetTextTaker(std::function<BOOL(const CString&)> fnTakeText) { m_fnTakeText = std::move(fnTakeText); }
  CCmdLineModel& GetModel() { return m_model; }
  wxTextCtrl* GetEntry() const { return m_pEntry; }
  // Whether the entry shows its completion list.
  BOOL IsCompletionShown() const;
  // Writes a line into the log.
  void AddLog(const CString& strLine);
  // Shows the model's log lines not shown yet and its prompt.
  void SyncFromModel();
  // Puts the entered text one step older (nDirection < 0) or newer into the entry.
  void Recall(int nDirection);

private:
  void OnEnter(wxCommandEvent& event);
  void OnEntryKey(wxKeyEvent& event);

  CCmdLineModel m_model;
  std::function<void(UINT)> m_fnRunCommand;
  std::function<BOOL(const CString&)> m_fnTakeText;
  wxTextCtrl* m_pLog = nullptr;
  wxStaticText* m_pPrompt = nullptr;
  wxTextCtrl* m_pEntry = nullptr;
  size_t m_nShownLines = 0;
  unsigned m_nAliasesStamp = 0; // the model's aliases the completion was last given
};
