// The installed file-dialog service and the null and scripted services.
#include "FileDialogService.h"

#include "DialogGate.h"

#include <iostream>

namespace {

TServiceSlot<IFileDialogService, CNullFileDialogs>& Slot()
{
  static TServiceSlot<IFileDialogService, CNullFileDialogs> slot;
  return slot;
}

} // namespace

std::unique_ptr<IFileDialogService> InstallFileDialogService(std::unique_ptr<IFileDialogService> service)
{
  return Slot().Install(std::move(service));
}

IFileDialogService& GetFileDialogService()
{
  // A closed gate cancels every prompt, whichever service is installed.
  static CNullFileDialogs closed;
  return AreDialogsAllowed() ? Slot().Get() : closed;
}

BOOL CNullFileDialogs::ShowFileDialog(const CFileDialogRequest& request, CFileDialogResult&)
{
  std::cerr << "file dialog cancelled (no file-dialog service): " << request.strTitle.GetString() << '\n';
  return FALSE;
}

BOOL CNullFileDialogs::BrowseForFolder(const CString& strTitle, const CString&, CString&)
{
  std::cerr << "folder browser cancelled (no file-dialog service): " << strTitle.GetString() << '\n';
  return FALSE;
}

std::vector<CString> CScriptedFileDialogs::TakeAnswer()
{
  if (m_answers.empty())
  {
    ++m_nUnscripted;
    return {};
  }
  std::vector<CString> answer = std::move(m_answers.front());
  m_answers.pop_front();
  return answer;
}

BOOL CScriptedFileDialogs::ShowFileDialog(const CFileDialogRequest& request, CFileDialogResult& result)
{
  m_requests.push_back(request);
  std::vector<CString> answer = TakeAnswer();
  if (answer.empty())
    return FALSE;
  result.paths = std::move(answer);
  result.nFilterIndex = request.nFilterIndex;
  return TRUE;
}

BOOL CScriptedFileDialogs::BrowseForFolder(const CString& strTitle, const CString& strInitialFolder, CString& result)
{
  CFileDialogRequest request;
  request.kind = FileDialogKind::Folder;
  request.strTitle = strTitle;
  request.strInitialFolder = strInitialFolder;
  m_requests.push_back(request);
  const std::vector<CString> answer = TakeAnswer();
  if (answer.empty())
    return FALSE;
  result = answer.front();
  return TRUE;
}
