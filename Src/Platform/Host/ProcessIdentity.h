// CProcessIdentity: a running program named so that it cannot be mistaken for another: its process
// id, host, program name and start time. A process id alone is reused once its program has ended;
// with the start time it names one run of one program. Lock files and recovery copies name their
// owner by it.
#pragma once

#include "String.h"
#include "Types.h"

#include <sys/types.h>

struct CProcessIdentity
{
  pid_t nPid = 0;
  CString strHost;
  CString strProgram;            // the process's name as the system keeps it (at most 15 bytes)
  unsigned long long nStart = 0; // the start in clock ticks since the host's boot
  CString strStarted;            // the start as local "YYYY-MM-DD HH:MM:SS", for people

  // This process.
  static CProcessIdentity Current();
  // The process of the id on this host; FALSE when none runs under it.
  static BOOL Of(pid_t nPid, CProcessIdentity& identity);
  // This host's name.
  static CString HostName();

  // Whether the process named still runs: on this host, the same id, program and start; a process of
  // another host cannot be asked and counts as running. An identity without program or start (written
  // by an older build) counts as running while its id runs a program of the name given as fallback.
  BOOL IsRunning(const char* pszFallbackProgram = nullptr) const;

  // The identity as text lines "<pid>\n<host>\n<program>\n<start>\n<started>\n", and back: FALSE for a
  // text whose first line is not a process id. The lines after the host may be missing.
  CString ToText() const;
  static BOOL FromText(const CString& strText, CProcessIdentity& identity);
  // For messages: "<program> 프로세스 <pid>, <host>, <started> 시작" (the parts known).
  CString Describe() const;
};
