// One run of an analysis program through the Host's child process and wait state.
#include "AnalysisRun.h"

#include "DavorConfig.h"
#include "EngineFault.h"

#include "ChildProcess.h"
#include "Cp949.h"
#include "WaitService.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

BOOL IsRegularFile(const CString& strPath)
{
  struct stat st
  {
  };
  return stat(strPath, &st) == 0 && S_ISREG(st.st_mode);
}

CString FolderOf(const CString& strPath)
{
  const int nSlash = strPath.ReverseFind('/');
  return nSlash <= 0 ? CString(nSlash == 0 ? "/" : ".") : strPath.Left(nSlash);
}

BOOL IsUtf8(const std::string& strText)
{
  std::uint32_t cp = 0;
  for (std::size_t i = 0; i < strText.size();)
  {
    const std::size_t n = DecodeUtf8At(strText, i, cp);
    if (n == 0)
      return FALSE;
    i += n;
  }
  return TRUE;
}

// A log line as text: the engine writes UTF-8 (paths of this machine); anything else is read as
// CP949, the code page of the decks.
CString DecodeLine(const std::string& strLine)
{
  return IsUtf8(strLine) ? CString(strLine) : CString(Cp949ToUtf8(strLine));
}

// Why a file cannot be made or written, for the user.
CString WriteErrorText(int nError)
{
  switch (nError)
  {
  case EACCES:
  case EPERM:
    return "이 폴더에 파일을 쓸 권한이 없습니다";
  case EROFS:
    return "읽기 전용 파일 시스템입니다";
  case ENOSPC:
  case EDQUOT:
    return "디스크 공간이 부족합니다";
  case ENOENT:
  case ENOTDIR:
    return "폴더가 없습니다";
  default:
    return std::strerror(nError);
  }
}

// A new file can be made in the folder of the path, or the file there opened for writing; the
// file is left as it was (a probe file is removed again).
int ProbeWrite(const CString& strPath)
{
  int fd = ::open(strPath.GetString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd >= 0)
  {
    ::close(fd);
    ::unlink(strPath.GetString());
    return 0;
  }
  if (errno != EEXIST)
    return errno;
  fd = ::open(strPath.GetString(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return errno;
  ::close(fd);
  return 0;
}

} // namespace

BOOL CAnalysisRun::CanWriteDeck(const CString& strDeckPath, CString& strMessage)
{
  // The deck first, then its results: a writable deck in a folder that takes no new file still
  // leaves the run without its listing.
  for (const CString& strPath : {strDeckPath, GetLogPath(strDeckPath)})
  {
    if (const int nError = ProbeWrite(strPath))
    {
      strMessage.Format(
          "해석 파일을 쓸 수 없습니다: %s\n(%s)\n프로젝트를 쓸 수 있는 폴더에 다른 이름으로 저장한 뒤 "
          "다시 해석하십시오.",
          strPath.GetString(), WriteErrorText(nError).GetString());
      return FALSE;
    }
  }
  return TRUE;
}

CString CAnalysisRun::GetBasePath(const CString& strDeckPath)
{
  const int nSlash = strDeckPath.ReverseFind('/');
  const int nDot = strDeckPath.ReverseFind('.');
  return nDot > nSlash + 1 ? strDeckPath.Left(nDot) : strDeckPath;
}

BOOL CAnalysisRun::HasListing(const CString& strDeckPath)
{
  return IsRegularFile(GetOutPath(strDeckPath));
}

void CAnalysisRun::RemoveResultFiles(const CString& strDeckPath)
{
  for (const CString& strPath : {GetOutPath(strDeckPath), GetTotPath(strDeckPath), GetLogPath(strDeckPath)})
    std::remove(strPath);
}

CString CAnalysisRun::ReadLogHead(const CString& strLogPath, int nLines)
{
  std::ifstream in(strLogPath.GetString(), std::ios::binary);
  CString strHead;
  std::string strLine;
  for (int i = 0; i < nLines && std::getline(in, strLine); ++i)
  {
    if (!strLine.empty() && strLine.back() == '\r')
      strLine.pop_back();
    if (i > 0)
      strHead += "\n";
    strHead += DecodeLine(strLine);
  }
  return strHead;
}

AnalysisRunOutcome CAnalysisRun::Finish(AnalysisRunOutcome nOutcome, const CString& strMessage)
{
  m_nOutcome = nOutcome;
  m_strMessage = strMessage;
  return nOutcome;
}

AnalysisRunOutcome CAnalysisRun::Run(const CAnalysisProgram& program, const CString& strDeckPath, BOOL bDavor,
                                     const CString& strWaitText)
{
  m_nExitCode = -1;
  m_arrNote.RemoveAll();
  RemoveResultFiles(strDeckPath);
  if (program.strProgram.IsEmpty())
    return Finish(AnalysisRunOutcome::NoProgram,
                  CAnalysisProgramLocator::GetPathMessage(bDavor ? 0 : 1, program.strFolder));
  if (bDavor && !program.bBundled)
  {
    CString strError;
    if (!WriteDavorConfig(program.strFolder, strDeckPath, strError))
      m_arrNote.Add(strError);
  }

  CChildProcessStart start;
  start.arrArgs = {program.strProgram, strDeckPath};
  start.strWorkFolder = FolderOf(strDeckPath);
  start.strLogPath = GetLogPath(strDeckPath);
  start.nLogMode = 0666; // beside the deck and the results, with their mode
  CChildProcess child;
  if (!child.Start(start))
  {
    CString strMessage;
    strMessage.Format("해석 프로그램을 시작할 수 없습니다.\n%s\n%s", program.strProgram.GetString(),
                      child.GetStartError().GetString());
    return Finish(AnalysisRunOutcome::StartFailed, strMessage);
  }
  CWaitScope wait("해석");
  wait.SetText(strWaitText);
  if (!WaitForChildProcess(child))
    return Finish(AnalysisRunOutcome::Cancelled, kCancelledMessage);

  CString strMessage;
  if (child.GetTermSignal() != 0)
  {
    strMessage.Format("해석 프로그램이 비정상 종료되었습니다 (신호 %d).", child.GetTermSignal());
    return Finish(AnalysisRunOutcome::Killed, strMessage);
  }
  m_nExitCode = child.GetExitCode();
  if (m_nExitCode != 0)
  {
    // A fault the pages can cause is said in their terms, the engine's own words below it; the
    // whole text stays in the log beside the deck.
    const CString strEngine = WithoutDeckPath(ReadLogHead(start.strLogPath, 5), strDeckPath);
    const CString strFault = DescribeEngineFault(strEngine, strDeckPath);
    if (strFault.IsEmpty())
      strMessage.Format("해석이 실패했습니다 (종료 코드 %d).\n%s", m_nExitCode, strEngine.GetString());
    else
      strMessage.Format("%s\n\n%s\n%s", strFault.GetString(), kEngineWordsHeading, strEngine.GetString());
    return Finish(AnalysisRunOutcome::Failed, strMessage);
  }
  CString strMissing;
  const int nResultFiles = bDavor ? 2 : 1;
  const CString arrResult[2] = {GetOutPath(strDeckPath), GetTotPath(strDeckPath)};
  for (int i = 0; i < nResultFiles; ++i)
    if (!IsRegularFile(arrResult[i]))
      strMissing += strMissing.IsEmpty() ? arrResult[i] : "\n" + arrResult[i];
  if (!strMissing.IsEmpty())
  {
    strMessage.Format("해석 결과 파일이 없습니다.\n%s", strMissing.GetString());
    return Finish(AnalysisRunOutcome::NoOutput, strMessage);
  }
  return Finish(AnalysisRunOutcome::Done, CString());
}
