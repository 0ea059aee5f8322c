// CProjectLock: the lock file beside an open project (".<file name>.lock" in its folder), which
// names the program that has the project open: its process id, host, program name and start
// (ProcessIdentity.h). A second program that opens the project sees it and may open it read-only,
// so two programs never overwrite each other's saves. A lock is taken over only when the process it
// names is gone: no process under its id, or one of another program or start (a reused id).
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
  // holds it, with strHolder naming that program (CProcessIdentity::Describe); a lock file that
  // cannot be written (a read-only folder) counts as taken, since nothing else can lock there.
  BOOL Acquire(const CString& strProject, CString& strHolder);
  // Takes the lock other holds (releasing this one's), as a save under a new path does.
  void TakeOver(CProjectLock& other);
  // Removes the lock file this object made; nothing when it holds none.
  void Release();
  BOOL IsHeld() const { return !m_strLockPath.IsEmpty(); }

  // The lock file of a project.
  static CString GetLockPath(const CString& strProject);
  // Removes every lock file this process holds, from any thread: for a program that ends without
  // closing its documents (the end of the session ran out of time). The objects stay as they are.
  static void ReleaseAllNow();

private:
  CString m_strLockPath; // the lock file this object made
};
