// The version page's address and answer, the worker and the start-up schedule step.
#include "Startup/VersionCheck.h"

#include "Startup/ShellSettings.h"
#include "Startup/VersionSchedule.h"

namespace
{

constexpr const char* kBuildPrefix = "Last Build:";
constexpr int kBuildLength = 8;

void CheckVersion(CVersionCheckRequest request, HWND target, const std::atomic<bool>* pStop)
{
  request.limits.pCancel = pStop;
  CString page;
  CString error;
  if (!HttpGetText(MakeVersionPageUrl(request.strServer, request.nProductNo), page, error, request.limits))
    return;
  page.Remove('\r');
  page.Remove('\n');
  CString serverBuild;
  if (!ParseVersionPage(page, serverBuild) || serverBuild == request.strInstalledBuild)
    return;
  CUpdateDlgPayload payload{request.strInstalledBuild, serverBuild};
  if (payload.strInstalledBuild.IsEmpty())
    payload.strInstalledBuild = "Version Information is not found.";
  PostMessage(target, GetShowUpdateDlgMessage(), 0, 0, std::move(payload));
}

} // namespace

UINT GetShowUpdateDlgMessage()
{
  static const UINT message = RegisterWindowMessage("WM_REGMSG_SHOW_UPDATEDLG");
  return message;
}

CVersionCheckRequest ReadVersionCheckRequest()
{
  CVersionCheckRequest request;
  request.strServer = GetShellSetting(ShellSettings::UPDATE_SERVER);
  request.strServer.Trim();
  request.nProductNo =
      GetShellSettingInt(ShellSettings::UPDATE_PRODUCT_NO, ShellSettings::UPDATE_PRODUCT_NO_DEFAULT);
  request.strInstalledBuild = GetShellSetting(ShellSettings::BUILD_VERSION);
  return request;
}

CString MakeVersionPageUrl(const CString& strServer, int nProductNo)
{
  CString server = strServer;
  server.TrimRight('/');
  CString url;
  url.Format("%s/22-download/getversion.asp?no=%d&btable=pds_pelmo", server, nProductNo);
  return url;
}

BOOL ParseVersionPage(const CString& strPage, CString& strServerBuild)
{
  const int prefixLength = static_cast<int>(std::char_traits<char>::length(kBuildPrefix));
  if (strPage.Left(prefixLength) != kBuildPrefix || strPage.GetLength() < prefixLength + kBuildLength)
    return FALSE;
  strServerBuild = strPage.Mid(prefixLength, kBuildLength);
  return TRUE;
}

CVersionCheck::~CVersionCheck()
{
  Stop();
}

BOOL CVersionCheck::Start(const CVersionCheckRequest& request, HWND target)
{
  if (request.strServer.IsEmpty() || m_thread.joinable())
    return FALSE;
  m_bStop = false;
  m_thread = std::thread(CheckVersion, request, target, &m_bStop);
  return TRUE;
}

void CVersionCheck::Join()
{
  if (m_thread.joinable())
    m_thread.join();
}

void CVersionCheck::Stop()
{
  m_bStop = true;
  Join();
}

BOOL RunVersionSchedule(CVersionCheck& check, std::chrono::year_month_day today)
{
  const int code = GetShellSettingInt(ShellSettings::CHECK_VERSION, 0);
  const CVersionSchedule schedule =
      ScheduleVersionCheck(code, today, GetShellSetting(ShellSettings::LAST_RUN_DATE));
  if (!schedule.strNextDate.IsEmpty())
    WriteShellSetting(ShellSettings::LAST_RUN_DATE, schedule.strNextDate);
  return schedule.bCheck && check.Start(ReadVersionCheckRequest(), GetMainWindow()) ? TRUE : FALSE;
}
