// The file-dialog service behind the program's open, save and folder prompts: the request and answer
// records, the interface the GUI implements, a null service (installed by default) and a scripted one
// for tests that answers from a queue and records every request.
#pragma once

#include "ServiceSlot.h"
#include "String.h"
#include "Types.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// clang-format off
enum class FileDialogKind : std::int32_t
{
  Open   = 0,
  Save   = 1,
  Folder = 2, // BrowseForFolder
};
// clang-format on

// One entry of a dialog's type list: the shown name and its patterns ("*.msh", "*.*").
struct CFileDialogFilter
{
  CString strName;
  std::vector<CString> patterns;

  bool operator==(const CFileDialogFilter&) const = default;
};

// What the program asks of a prompt. Folders and names are UTF-8 paths as the program holds them.
struct CFileDialogRequest
{
  FileDialogKind kind = FileDialogKind::Open;
  CString strTitle; // empty: the kind's own title (GetDefaultPromptTitle)
  std::vector<CFileDialogFilter> filters;
  int nFilterIndex = 1; // 1-based index of the type shown first
  CString strDefaultExt; // without the dot ("dwg")
  CString strInitialFolder;
  CString strInitialFile;
  BOOL bOverwritePrompt = FALSE;
  BOOL bFileMustExist = FALSE;
  BOOL bPathMustExist = FALSE;
  BOOL bHideReadOnly = FALSE;
  BOOL bMultipleSelection = FALSE;
};

// The user's choice: the chosen full paths (several only with multiple selection) and the 1-based
// index of the type list entry that was shown when the choice was made.
struct CFileDialogResult
{
  std::vector<CString> paths;
  int nFilterIndex = 1;
};

// Shows the prompts. Called on the UI thread only.
class IFileDialogService
{
public:
  virtual ~IFileDialogService() = default;
  // Shows an open or save prompt; TRUE with result filled when the user chose, FALSE on Cancel.
  virtual BOOL ShowFileDialog(const CFileDialogRequest& request, CFileDialogResult& result) = 0;
  // Shows a folder browser (file-system folders only); TRUE with result set to the chosen folder,
  // FALSE on Cancel with result unchanged.
  virtual BOOL BrowseForFolder(const CString& strTitle, const CString& strInitialFolder, CString& result) = 0;
};

// Installs the service and returns the previous one; nullptr installs the null service.
std::unique_ptr<IFileDialogService> InstallFileDialogService(std::unique_ptr<IFileDialogService> service);
// The installed service, or the null one while the dialog gate is closed; never null.
IFileDialogService& GetFileDialogService();

// Answers Cancel to every prompt and writes its title to stderr, for runs without a GUI.
class CNullFileDialogs : public IFileDialogService
{
public:
  BOOL ShowFileDialog(const CFileDialogRequest& request, CFileDialogResult& result) override;
  BOOL BrowseForFolder(const CString& strTitle, const CString& strInitialFolder, CString& result) override;
};

// Answers prompts from a queue in order (folder browses take the first path of an answer) and
// records every request; a prompt without an answer left is cancelled and counted.
class CScriptedFileDialogs : public IFileDialogService
{
public:
  void AddAnswer(const CString& strPath) { m_answers.push_back({strPath}); }
  void AddAnswer(std::vector<CString> paths) { m_answers.push_back(std::move(paths)); }
  void AddCancel() { m_answers.push_back({}); }

  BOOL ShowFileDialog(const CFileDialogRequest& request, CFileDialogResult& result) override;
  BOOL BrowseForFolder(const CString& strTitle, const CString& strInitialFolder, CString& result) override;

  // Every prompt shown, in order; folder browses with kind Folder, their title and initial folder.
  const std::vector<CFileDialogRequest>& Requests() const { return m_requests; }
  std::size_t UnusedAnswers() const { return m_answers.size(); }
  // Prompts that found the queue empty.
  std::size_t UnscriptedPrompts() const { return m_nUnscripted; }

private:
  // The next answer; empty for Cancel and for an empty queue.
  std::vector<CString> TakeAnswer();

  std::deque<std::vector<CString>> m_answers; // an empty entry is Cancel
  std::vector<CFileDialogRequest> m_requests;
  std::size_t m_nUnscripted = 0;
};

// Installs a service for the life of the object and puts the previous one back afterwards.
using CScopedFileDialogService = TScopedService<IFileDialogService, InstallFileDialogService>;
