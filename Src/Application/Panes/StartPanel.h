// CStartPanel: the start pane realised as a task panel: each group a heading over its link rows,
// the recent-file links 0.8 of the group width. Clicks go to the pane's rules.
#pragma once

#include <wx/scrolwin.h>

#include <vector>

class CStartPane;
class wxWindow;

class CStartPanel : public wxScrolledWindow
{
public:
  CStartPanel(wxWindow* pParent, CStartPane& pane);

  // Builds the rows again from the pane's groups (after the recent files changed).
  void Rebuild();

private:
  void OnSize(wxSizeEvent& event);
  void FitRecentLinks();

  CStartPane& m_pane;
  std::vector<wxWindow*> m_recentLinks;
};
