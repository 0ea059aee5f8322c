// The window the program's prompts belong to: the innermost modal dialog running (so a message box
// or a file prompt opened from it stays above it, and it above the main window once the prompt is
// gone), else the application's main window.
#pragma once

class wxWindow;

// The parent for a new prompt or modal dialog; null when the program has no shown window.
wxWindow* GetPromptParent();

// Marks a modal run of the dialog as the parent of new prompts for as long as the scope lives (runs
// nest). The session-end side of a modal run is the Host dialog gate's CModalRunScope.
class CPromptParentScope
{
public:
  explicit CPromptParentScope(wxWindow* pDialog);
  ~CPromptParentScope();
  CPromptParentScope(const CPromptParentScope&) = delete;
  CPromptParentScope& operator=(const CPromptParentScope&) = delete;

private:
  wxWindow* m_pDialog;
};
