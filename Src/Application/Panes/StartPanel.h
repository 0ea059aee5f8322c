// CStartPanel: the start pane realised as a task panel: each group a heading over its link rows,
// each row with its icon of strip 1138, the recent-file links 0.8 of the group width. Clicks go to
// the pane's rules.
#pragma once

#include "Resources/ImageList.h"

#include <wx/scrolwin.h>

#include <memory>
#include <vector>

class CStartPane;
class wxImageList;
class wxWindow;

class CStartPanel : public wxScrolledWindow
{
public:
  CStartPanel(wxWindow* pParent, CStartPane& pane);
  ~CStartPanel() override;

  // Builds the rows again from the pane's groups (after the recent files changed).
  void Rebuild();

private:
  void OnSize(wxSizeEvent& event);
  void FitRecentLinks();

  CStartPane& m_pane;
  CImageList m_icons;
  std::unique_ptr<wxImageList> m_pIcons; // null without the strip
  std::vector<wxWindow*> m_recentLinks;
};
