// The stack of modal runs and the parent of the next prompt.
#include "Host/PromptParent.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace
{
std::vector<wxWindow*>& ModalRuns()
{
  static std::vector<wxWindow*> runs; // UI thread only
  return runs;
}

// Weak: a handler may destroy its own window.
std::vector<wxWeakRef<wxWindow>>& Sources()
{
  static std::vector<wxWeakRef<wxWindow>> sources; // UI thread only
  return sources;
}

bool IsUsable(const wxWindow* pWindow)
{
  return pWindow && !pWindow->IsBeingDeleted() && pWindow->IsShown();
}
} // namespace

wxWindow* GetPromptParent()
{
  const std::vector<wxWindow*>& runs = ModalRuns();
  for (auto it = runs.rbegin(); it != runs.rend(); ++it)
    if (IsUsable(*it))
      return *it;
  const std::vector<wxWeakRef<wxWindow>>& sources = Sources();
  if (!sources.empty() && sources.back())
    if (wxWindow* pDialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(sources.back().get()));
        IsUsable(pDialog))
      return pDialog;
  wxWindow* pTop = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  return IsUsable(pTop) ? pTop : nullptr;
}

CPromptParentScope::CPromptParentScope(wxWindow* pDialog) : m_pDialog(pDialog)
{
  ModalRuns().push_back(pDialog);
}

CPromptParentScope::~CPromptParentScope()
{
  std::vector<wxWindow*>& runs = ModalRuns();
  if (const auto it = std::find(runs.rbegin(), runs.rend(), m_pDialog); it != runs.rend())
    runs.erase(std::next(it).base());
}

CPromptSourceScope::CPromptSourceScope(wxWindow* pSource) : m_nDepth(Sources().size())
{
  Sources().emplace_back(pSource);
}

CPromptSourceScope::~CPromptSourceScope()
{
  Sources().resize(m_nDepth);
}
