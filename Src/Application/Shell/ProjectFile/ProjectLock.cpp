// The lock file of an open project.
#include "ProjectFile/ProjectLock.h"

#include "ProcessIdentity.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace
{

// The lock files this process holds, for the end of a program that cannot close its documents.
std::mutex g_heldMutex;
std::set<std::string> g_held;

// Reads the holder of a lock file; FALSE when it cannot be read or names no process.
bool ReadHolder(const std::string& path, CProcessIdentity& holder)
{
  FILE* pFile = std::fopen(path.c_str(), "rb");
  if (!pFile)
    return false;
  char text[1024] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, pFile);
  std::fclose(pFile);
  return CProcessIdentity::FromText(CString(std::string(text, n).c_str()), holder) != FALSE;
}

// Whether the holder still runs. A lock of an older build names no program or start: its holder
// runs while its id runs a program of this one's name.
bool HolderRuns(const CProcessIdentity& holder)
{
  // This program has one project open at a time: its own lock is one it left.
  if (holder.nPid == getpid() && holder.strHost == CProcessIdentity::HostName())
    return false;
  return holder.IsRunning(CProcessIdentity::Current().strProgram) != FALSE;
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
      const std::string text = CProcessIdentity::Current().ToText().str();
      const bool bWritten = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      close(fd);
      if (!bWritten)
      {
        unlink(path.c_str());
        return TRUE;
      }
      m_strLockPath = path.c_str();
      std::lock_guard lock(g_heldMutex);
      g_held.insert(path);
      return TRUE;
    }
    if (errno != EEXIST)
      return TRUE; // a folder that takes no lock file: nobody else can lock there either
    CProcessIdentity holder;
    if (ReadHolder(path, holder) && HolderRuns(holder))
    {
      strHolder = holder.Describe();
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
  {
    std::lock_guard lock(g_heldMutex);
    g_held.erase(m_strLockPath.str());
  }
  m_strLockPath.Empty();
}

void CProjectLock::ReleaseAllNow()
{
  std::lock_guard lock(g_heldMutex);
  for (const std::string& path : g_held)
    unlink(path.c_str());
  g_held.clear();
}
