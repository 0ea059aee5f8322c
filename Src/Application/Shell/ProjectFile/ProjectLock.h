// CProjectLock: the lock file beside an open project (".<file name>.lock" in its folder), which
// holds the process id and host of the program that has the project open. A second program that
// opens the project sees it and may open it read-only, so two programs never overwrite each
// other's saves. A lock left by a program that no longer runs on this host is taken over.
#pragma once

#include "String.h"
#include "Types.h"

class CProjectLock
{
public:
  CProjectLock() = default;
  ~CProjectLock();
  CProjectLock(const CProjectLock&) = delete;
  CProjectLock& operator=(const CProjectLock&) = delete;

  // Takes the lock of the project (releasing one held before). FALSE when another running program
  // holds it, with strHolder naming that program ("프로세스 <pid>, <host>"); a lock file that
  // cannot be written (a read-only folder) counts as taken, since nothing else can lock there.
  BOOL Acquire(const CString& strProject, CString& strHolder);
  // Takes the lock other holds (releasing this one's), as a save under a new path does.
  void TakeOver(CProjectLock& other);
  // Removes the lock file this object made; nothing when it holds none.
  void Release();
  BOOL IsHeld() const { return !m_strLockPath.IsEmpty(); }

  // The lock file of a project.
  static CString GetLockPath(const CString& strProject);

private:
  CString m_strLockPath; // the lock file this object made
};
