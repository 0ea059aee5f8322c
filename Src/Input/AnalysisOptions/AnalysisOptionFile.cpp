// The ".ksa" option files: prompts, the save object on export and a read-aside import.
#include "AnalysisOptions/AnalysisOptionFile.h"

#include "AnalysisOptions/AnalysisOptionTable.h"

#include "Archive.h"
#include "Dialog/LwFileDialogBase.h"
#include "FileBytes.h"
#include "MessageBox.h"
#include "SaveFile.h"

#include <string>
#include <vector>

namespace
{
// Exports and imports analysis options through a file the user picks. Both directions ask for a
// path, run the matching write or read function, and turn a CException into a message box. The
// write and read functions show nothing themselves and let exceptions through, so they also work
// without a dialog. Both pass through SerializeOptions, with the archive's mode deciding the
// direction.
constexpr char kKsaExtension[] = "*.ksa";
constexpr char kKsaFilter[] = "ksa file (.ksa)|*.ksa||";
constexpr char kUnreadable[] = "해석옵션 파일을 읽을 수 없습니다.\n%s";
constexpr char kUnwritable[] = "해석옵션 파일을 저장할 수 없습니다.\n%s";
// An option file holds a few hundred bytes; a much larger file is not one.
constexpr std::size_t kKsaMaxFileSize = 1024u * 1024u;

BOOL PromptPath(BOOL bOpen, CWnd* pParent, CString& strPath)
{
  // Only saving asks before overwriting an existing file.
  CLwFileDialogBase dlg(bOpen, kKsaExtension, nullptr,
                        bOpen ? OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kKsaFilter,
                        pParent);
  dlg.m_ofn.lpstrTitle = bOpen ? "ksa file import..." : "ksa file Export...";
  if (dlg.DoModal() != IDOK)
    return FALSE;
  strPath = dlg.GetPathName();
  return TRUE;
}

void ShowFailure(const char* pszFormat, const CString& strPath, const CException& e)
{
  // The path and the reason go in as arguments, never as the format, so a percent sign in a file
  // name is harmless. The box shows the summary, the path and the reason on separate lines.
  CString strReason;
  strReason.Format("%s\n%s", strPath, e.GetMessageText());
  CString strMessage;
  strMessage.Format(CString(pszFormat), strReason);
  AfxMessageBox(strMessage, MB_OK | MB_ICONERROR);
}
} // namespace

void WriteAnalysisOptionFile(const CString& strPath, CAnalysisOptionValues& values)
{
  CSaveFile file(strPath);
  {
    // The inner scope ends the archive before the commit, so its buffered bytes have reached the
    // file. An exception on the way skips Commit.
    CArchive ar(&file, CArchive::store);
    SerializeOptions(ar, values);
    ar.Close();
  }
  file.Commit();
}

void ReadAnalysisOptionFile(const CString& strPath, CAnalysisOptionValues& values)
{
  std::string bytes;
  int nOsError = 0;
  // Reading up to one byte past the limit lets the check below tell a full-size file from a larger
  // one: 1048576 bytes pass, 1048577 do not.
  if (!ksar::core::ReadFileBytes(strPath.str(), kKsaMaxFileSize + 1, bytes, nOsError))
    throw CFileException(CFileException::fileNotFound, nOsError, strPath);
  if (bytes.size() > kKsaMaxFileSize)
    throw CArchiveException(CArchiveException::badIndex, "파일이 너무 큽니다");
  CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
  CArchive ar(&file, CArchive::load);
  SerializeOptions(ar, values);
}

// FALSE means either cancelled or failed; a failure has already been reported to the user, so the
// caller need not do it again.
BOOL ExportAnalysisOptions(CAnalysisOptionValues& values, CWnd* pParent)
{
  CString strPath;
  if (!PromptPath(FALSE, pParent, strPath))
    return FALSE;
  try
  {
    WriteAnalysisOptionFile(strPath, values);
  }
  catch (const CException& e)
  {
    ShowFailure(kUnwritable, strPath, e);
    return FALSE;
  }
  return TRUE;
}

BOOL ImportAnalysisOptions(CAnalysisOptionValues& values, CWnd* pParent)
{
  CString strPath;
  if (!PromptPath(TRUE, pParent, strPath))
    return FALSE;
  try
  {
    ReadAnalysisOptionFile(strPath, values);
  }
  catch (const CException& e)
  {
    ShowFailure(kUnreadable, strPath, e);
    return FALSE;
  }
  return TRUE;
}
