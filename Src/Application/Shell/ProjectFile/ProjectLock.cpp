// The lock file of an open project.
#include "ProjectFile/ProjectLock.h"

#include "Numbers.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{

std::string HostName()
{
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

// The lock file's text: "<pid>\n<host>\n".
std::string LockText()
{
  CString text;
  text.Format("%d\n%s\n", static_cast<int>(getpid()), HostName().c_str());
  return text.str();
}

// Reads the holder of a lock file; FALSE when it cannot be read.
bool ReadHolder(const std::string& path, LONG& nPid, std::string& strHost)
{
  FILE* pFile = std::fopen(path.c_str(), "rb");
  if (!pFile)
    return false;
  char text[512] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, pFile);
  std::fclose(pFile);
  const std::string s(text, n);
  const std::size_t eol = s.find('\n');
  const std::string digits = s.substr(0, eol);
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  nPid = static_cast<LONG>(_ttoi(digits.c_str()));
  const std::size_t end = eol == std::string::npos ? std::string::npos : s.find('\n', eol + 1);
  strHost = eol == std::string::npos ? std::string() : s.substr(eol + 1, end - eol - 1);
  return true;
}

// Whether the holder still runs: another host's program cannot be asked and counts as running.
bool HolderRuns(LONG nPid, const std::string& strHost)
{
  // A damaged lock names no program.
  if (nPid <= 0 || strHost.empty())
    return false;
  if (strHost != HostName())
    return true;
  // This program has one project open at a time: its own lock is one it left.
  if (nPid == static_cast<LONG>(getpid()))
    return false;
  CString strProc;
  strProc.Format("/proc/%d", static_cast<int>(nPid));
  return access(strProc.GetString(), F_OK) == 0;
}

} // namespace

CProjectLock::~CProjectLock()
{
  Release();
}

CString CProjectLock::GetLockPath(const CString& strProject)
{
  const std::string path = strProject.str();
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return CString((folder + "." + name + ".lock").c_str());
}

BOOL CProjectLock::Acquire(const CString& strProject, CString& strHolder)
{
  Release();
  const std::string path = GetLockPath(strProject).str();
  for (int nTry = 0; nTry < 2; ++nTry)
  {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0)
    {
      const std::string text = LockText();
      const bool bWritten = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      close(fd);
      if (!bWritten)
      {
        unlink(path.c_str());
        return TRUE;
      }
      m_strLockPath = path.c_str();
      return TRUE;
    }
    if (errno != EEXIST)
      return TRUE; // a folder that takes no lock file: nobody else can lock there either
    LONG nPid = 0;
    std::string strHost;
    if (ReadHolder(path, nPid, strHost) && HolderRuns(nPid, strHost))
    {
      strHolder.Format("프로세스 %d, %s", static_cast<int>(nPid), strHost.c_str());
      return FALSE;
    }
    // Left by a program that ended without closing the project (or unreadable): taken over.
    unlink(path.c_str());
  }
  return TRUE;
}

void CProjectLock::TakeOver(CProjectLock& other)
{
  if (&other == this)
    return;
  Release();
  m_strLockPath = other.m_strLockPath;
  other.m_strLockPath.Empty();
}

void CProjectLock::Release()
{
  if (m_strLockPath.IsEmpty())
    return;
  unlink(m_strLockPath.GetString());
  m_strLockPath.Empty();
}
