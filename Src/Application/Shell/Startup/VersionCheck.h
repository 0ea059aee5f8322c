// The update check: a worker thread asks the version page of the configured server for the newest
// build and, when it differs from the installed one, posts "WM_REGMSG_SHOW_UPDATEDLG" with both
// builds to the main window. Off while no server is configured (the default).
#pragma once

#include "HttpGet.h"
#include "MessageBus.h"
#include "String.h"
#include "Types.h"

#include <atomic>
#include <chrono>
#include <thread>

// What the check needs, read on the UI thread and handed to the worker by value.
struct CVersionCheckRequest
{
  CString strServer;         // scheme and host ("https://example.org"); empty: no check
  int nProductNo = 0;        // the "no" of the query
  CString strInstalledBuild; // "Settings"/"BuildVersion"
  CHttpGetLimits limits;     // 5 s to connect, 10 s in all, 4 KiB
};

// The payload of "WM_REGMSG_SHOW_UPDATEDLG", owned by the message.
struct CUpdateDlgPayload
{
  CString strInstalledBuild; // "Version Information is not found." when none is installed
  CString strServerBuild;

  bool operator==(const CUpdateDlgPayload&) const = default;
};

// The number of "WM_REGMSG_SHOW_UPDATEDLG" (registered by name, the same for the whole run).
UINT GetShowUpdateDlgMessage();

// The request from the profile: "UpdateServer", "UpdateProductNo" and "BuildVersion".
CVersionCheckRequest ReadVersionCheckRequest();
// The version page's address: the server without trailing '/' +
// "/22-download/getversion.asp?no=<n>&btable=pds_pelmo".
CString MakeVersionPageUrl(const CString& strServer, int nProductNo);
// The server's build in a page whose lines were joined without separators: the 8 characters after
// a leading "Last Build:"; FALSE when the page does not begin so or is too short.
BOOL ParseVersionPage(const CString& strPage, CString& strServerBuild);

// One check of the run. The destructor stops a check still running (within about a second) and joins it.
class CVersionCheck
{
public:
  CVersionCheck() = default;
  ~CVersionCheck();
  CVersionCheck(const CVersionCheck&) = delete;
  CVersionCheck& operator=(const CVersionCheck&) = delete;

  // Starts the worker that posts to target; FALSE (no thread) without a server or while one runs.
  // Errors of the check end it without a message and without a post.
  BOOL Start(const CVersionCheckRequest& request, HWND target);
  // Whether a worker was started and not yet joined.
  BOOL IsStarted() const { return m_thread.joinable() ? TRUE : FALSE; }
  // Waits for the worker to finish.
  void Join();
  // Asks the worker to give up its request and waits for it.
  void Stop();

private:
  std::atomic<bool> m_bStop{false};
  std::thread m_thread;
};

// Start-up's schedule step: reads "CheckVersion" and "LastRunDate", stores the next date the schedule
// gives, and when a check is due starts it on check with the profile's request, posting to the main
// window. TRUE when a worker was started.
BOOL RunVersionSchedule(CVersionCheck& check, std::chrono::year_month_day today);
