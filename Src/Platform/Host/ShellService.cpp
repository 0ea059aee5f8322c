// The installed shell service, ShellExecute's choice between documents, web addresses and programs,
// and the null and recording services.
#include "ShellService.h"

#include "MessageBus.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

// Built on first use, with the null service already in it, so a call before any installation finds
// a service.
TServiceSlot<IShellService, CNullShell>& Slot()
{
  static TServiceSlot<IShellService, CNullShell> slot;
  return slot;
}

BOOL StartsWithNoCase(const CString& text, const char* prefix)
{
  const int n = static_cast<int>(std::strlen(prefix));
  return text.GetLength() >= n && text.Left(n).CompareNoCase(prefix) == 0;
}

BOOL IsProgram(const CString& path)
{
  // ReverseFind gives -1 when nothing is found, so a bare name starts at 0. Cutting off the
  // folders first keeps a dot in "a.d/run" from being read as an extension.
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  const CString name = path.Mid(slash + 1);
  const int dot = name.ReverseFind('.');
  if (dot < 0)
  {
    // Linux programs carry no extension: an executable file is one.
    struct stat info {};
    // A missing file fails stat and so counts as a document. Folders usually have execute bits
    // too, hence the test for a regular file.
    return stat(path.GetString(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0111) != 0;
  }
  const CString ext = name.Mid(dot + 1);
  for (const char* program : {"exe", "com", "bat", "cmd", "sh"})
    if (ext.CompareNoCase(program) == 0)
      return TRUE;
  return FALSE;
}

// The file must not be empty, as its first character is read; ShellExecute checks that beforehand.
CString InFolder(const CString& file, LPCTSTR folder)
{
  const CString base(folder);
  if (base.IsEmpty() || file[0] == '/')
    return file;
  const char last = base[base.GetLength() - 1];
  return last == '/' || last == '\\' ? base + file : base + "/" + file;
}

} // namespace

std::unique_ptr<IShellService> InstallShellService(std::unique_ptr<IShellService> service)
{
  return Slot().Install(std::move(service));
}

IShellService& GetShellService() { return Slot().Get(); }

BOOL ShellExecute(HWND, LPCTSTR verb, LPCTSTR file, LPCTSTR, LPCTSTR folder, int)
{
  RequireUiThread("ShellExecute");
  const CString target(file);
  if (target.IsEmpty())
    return FALSE;
  if (verb && *verb && CString(verb).CompareNoCase("open") != 0)
    return FALSE;
  // Addresses are sorted out before the path steps: InFolder would put the folder in front of
  // them, and IsProgram would refuse one that ends in ".sh".
  if (StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://"))
    return GetShellService().OpenUrl(target);
  const CString path = InFolder(target, folder);
  // Tests the joined path, because stat would look up a relative one in the working directory
  // instead of in folder.
  if (IsProgram(path))
    return FALSE;
  return GetShellService().OpenDocument(path);
}

BOOL CNullShell::OpenDocument(const CString& strPath)
{
  std::cerr << "not opened (no shell service): " << strPath.GetString() << '\n';
  return FALSE;
}

BOOL CNullShell::OpenUrl(const CString& strUrl)
{
  std::cerr << "not opened (no shell service): " << strUrl.GetString() << '\n';
  return FALSE;
}

BOOL CRecordingShell::OpenDocument(const CString& strPath)
{
  m_calls.push_back({ShellCallKind::Document, strPath});
  return m_bAnswer;
}

BOOL CRecordingShell::OpenUrl(const CString& strUrl)
{
  m_calls.push_back({ShellCallKind::Url, strUrl});
  return m_bAnswer;
}
