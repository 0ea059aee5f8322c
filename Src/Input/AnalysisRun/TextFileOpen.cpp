// The editor lookup and the viewer's text.
#include "TextFileOpen.h"

#include "ChildProcess.h"
#include "Cp949.h"
#include "MessageBox.h"
#include "WinApp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Cp949ToUtf8 keeps a byte that is not CP949 as this code point plus the byte.
constexpr std::uint32_t kRawByteBase = 0x10FF00;

// stat follows links, so a link to a program counts. The regular-file test is needed because a
// folder can pass the X_OK check too.
BOOL IsExecutableFile(const std::string& strPath)
{
  struct stat st
  {
  };
  return stat(strPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(strPath.c_str(), X_OK) == 0;
}

} // namespace

BOOL LoadViewerText(const CString& strPath, CString& strText, CString& strMessage)
{
  std::error_code ec;
  // The error_code form does not throw, so a missing file and one that cannot be opened end in the
  // same message.
  const std::uintmax_t nBytes = std::filesystem::file_size(strPath.GetString(), ec);
  std::ifstream in(strPath.GetString(), std::ios::binary);
  if (ec || !in)
  {
    strMessage.Format("파일이 없습니다.\n%s", strPath.GetString());
    return FALSE;
  }
  // Checked before the bytes are read into memory; a file of exactly 32 MiB still passes.
  if (nBytes > kMaxViewedFileBytes)
  {
    strMessage.Format("파일이 너무 커서 표시할 수 없습니다.\n%s", strPath.GetString());
    return FALSE;
  }
  const std::string strBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string strDecoded = Cp949ToUtf8(strBytes);
  std::string strShown;
  strShown.reserve(strDecoded.size());
  std::uint32_t cp = 0;
  for (std::size_t i = 0; i < strDecoded.size();)
  {
    const std::size_t n = DecodeUtf8At(strDecoded, i, cp);
    // A length of 0 means nothing could be decoded at i; one byte is skipped so that the loop
    // moves on.
    if (n == 0)
    {
      ++i;
      continue;
    }
    // A raw byte 0x80 arrives as 0x10FF80, at or above the base, and becomes U+FFFD.
    AppendUtf8(strShown, cp >= kRawByteBase ? 0xFFFD : cp);
    i += n;
  }
  strText = CString(std::move(strShown));
  return TRUE;
}

CString GetEditorSetting()
{
  CString strSetting = AfxGetApp()->GetProfileString("Settings", "Editor", "");
  strSetting.Trim();
  CString strLower = strSetting;
  strLower.MakeLower();
  // The lower-case copy serves the search only; the setting is returned in its own case, since
  // file names here depend on it.
  return strLower.Find("koedit") >= 0 ? CString() : strSetting;
}

CString FindEditorProgram(const CString& strSetting)
{
  if (strSetting.IsEmpty())
    return CString();
  // An absolute path that is not an executable file gives an empty result and is not looked up in
  // PATH.
  if (strSetting[0] == '/')
    return IsExecutableFile(strSetting.str()) ? strSetting : CString();
  if (strSetting.Find('/') >= 0 || strSetting.Find('\\') >= 0)
    return CString();
  const char* pszPath = std::getenv("PATH");
  std::string strFolders = pszPath ? pszPath : "";
  // "/usr/bin:/bin" is read at 0 and 9, and then start is 14, past the size of 13, which ends the
  // loop.
  for (std::size_t start = 0; start <= strFolders.size();)
  {
    std::size_t end = strFolders.find(':', start);
    if (end == std::string::npos)
      end = strFolders.size();
    const std::string strFolder = strFolders.substr(start, end - start);
    // An empty PATH entry would mean the working folder: not searched.
    if (!strFolder.empty() && strFolder[0] == '/' && IsExecutableFile(strFolder + "/" + strSetting.str()))
      return CString(strFolder + "/" + strSetting.str());
    start = end + 1;
  }
  return CString();
}

TextFileOpenResult
OpenTextFile(const CString& strPath,
             const std::function<void(const CString& strPath, const CString& strText)>& showViewer)
{
  CString strText, strMessage;
  // Done even when an editor is configured, so missing and oversized files are refused either way
  // and the text is ready if the editor fails.
  if (!LoadViewerText(strPath, strText, strMessage))
  {
    AfxMessageBox(strMessage, MB_ICONWARNING);
    return TextFileOpenResult::Refused;
  }
  const CString strSetting = GetEditorSetting();
  if (!strSetting.IsEmpty())
  {
    const CString strEditor = FindEditorProgram(strSetting);
    // Starts as the setting itself, so the message names it when no program was found for it.
    CString strError = strSetting;
    if (!strEditor.IsEmpty())
    {
      CChildProcessStart start;
      start.arrArgs = {strEditor, strPath};
      if (StartDetachedProcess(start, strError))
        return TextFileOpenResult::Editor;
    }
    strMessage.Format("편집기를 시작할 수 없습니다.\n%s", strError.GetString());
    AfxMessageBox(strMessage, MB_ICONWARNING);
  }
  // Reached when no editor is set, and also after the warning about one that did not start.
  showViewer(strPath, strText);
  return TextFileOpenResult::Viewer;
}
