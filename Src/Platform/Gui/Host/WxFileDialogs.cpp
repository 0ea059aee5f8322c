// The prompts on wx, owned by the program's top window.
#include "WxFileDialogs.h"
#include "Host/PromptParent.h"

#include "Dialog/FileDialogFilter.h"
#include "FileDialogStart.h"
#include "FileDialogWildcard.h"

#include "DialogGate.h"
#include "FrontEnd/WxText.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include <algorithm>

namespace
{
wxWindow* PromptParent()
{
  return GetPromptParent();
}
// Runs the prompt as a modal run the end of the session can cancel.
int RunPrompt(wxDialog& dialog, const wxString& title)
{
  const CModalRunScope run(FromWx("prompt:" + title), [&dialog] { dialog.EndModal(wxID_CANCEL); });
  return dialog.ShowModal();
}
} // namespace

BOOL CWxFileDialogs::ShowFileDialog(const CFileDialogRequest& asked, CFileDialogResult& result)
{
  const CFileDialogRequest request = WithBareInitialFile(asked);
  const bool open = request.kind != FileDialogKind::Save;
  long style = open ? (wxFD_OPEN | wxFD_FILE_MUST_EXIST) : (wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (open && request.bMultipleSelection)
    style |= wxFD_MULTIPLE;
  const wxString title = ToWx(request.strTitle.IsEmpty()
                                  ? GetDefaultPromptTitle(open ? FileDialogKind::Open : FileDialogKind::Save)
                                  : request.strTitle);
  wxFileDialog dialog(PromptParent(), title, ToWx(request.strInitialFolder), ToWx(request.strInitialFile),
                      ToWx(BuildFileDialogWildcard(request.filters)), style);
  const int types = static_cast<int>(request.filters.size());
  if (types > 0)
    dialog.SetFilterIndex(std::clamp(request.nFilterIndex - 1, 0, types - 1));
  if (RunPrompt(dialog, title) != wxID_OK)
    return FALSE;

  CFileDialogResult chosen;
  wxArrayString paths;
  if (style & wxFD_MULTIPLE)
    dialog.GetPaths(paths);
  else
    paths.Add(dialog.GetPath());
  for (const wxString& path : paths)
  {
    if (!path.empty()) // a prompt ended without a name chose nothing
      chosen.paths.push_back(open ? FromWx(path)
                                  : AppendDefaultExtension(FromWx(path), request.strDefaultExt));
  }
  chosen.nFilterIndex = dialog.GetFilterIndex() + 1;
  if (chosen.paths.empty())
    return FALSE;
  result = std::move(chosen);
  return TRUE;
}

BOOL CWxFileDialogs::BrowseForFolder(const CString& strTitle, const CString& strInitialFolder,
                                     CString& result)
{
  const wxString title = ToWx(strTitle.IsEmpty() ? GetDefaultPromptTitle(FileDialogKind::Folder) : strTitle);
  wxDirDialog dialog(PromptParent(), title, ToWx(strInitialFolder), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (RunPrompt(dialog, title) != wxID_OK)
    return FALSE;
  result = FromWx(dialog.GetPath());
  return TRUE;
}
