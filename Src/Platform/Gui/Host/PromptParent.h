// The window the program's prompts belong to: the innermost modal dialog running (so a message box
// or a file prompt opened from it stays above it, and it above the main window once the prompt is
// gone), else the modeless dialog whose control the user is working (a tool window above the main
// window), else the application's main window.
#pragma once

#include <cstddef>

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

// Marks the toolkit window whose event a peer handles as the source of the prompts opened meanwhile
// (sources nest); its modeless dialog owns them while no modal run is open.
class CPromptSourceScope
{
public:
  explicit CPromptSourceScope(wxWindow* pSource);
  ~CPromptSourceScope();
  CPromptSourceScope(const CPromptSourceScope&) = delete;
  CPromptSourceScope& operator=(const CPromptSourceScope&) = delete;

private:
  std::size_t m_nDepth; // the sources open before this one
};
