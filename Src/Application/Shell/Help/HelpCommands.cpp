// The help documents, samples, support pages, update tool and program information.
#include "Help/HelpCommands.h"

#include "Document/DocAppBase.h"
#include "Frame/CommandRouter.h"
#include "Frame/FrameSurface.h"
#include "Startup/ShellFolders.h"
#include "Startup/ShellSettings.h"

#include "ChildProcess.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "ShellService.h"
#include "WinApp.h"

#include <filesystem>
#include <system_error>

namespace
{

struct CHelpDocument
{
  UINT nId;
  const char* pszBaseName;
};

// clang-format off
constexpr CHelpDocument kDocuments[] = {
    {1269,  "UsersManual_전체목차"}, {4822, "UsersManual_전체목차"}, {4823, "UsersManual_일반사항"},
    {4824,  "UsersManual_설계입력-1"}, {4833, "UsersManual_설계입력-2"}, {4825, "부록(별첨자료)"},
    {4826,  "Advanced Applications"}, {4827, "Telmark"}, {4828, "Trevo"},
    {50334, "UsersManual"}, {50336, "따라하기"},
};
// clang-format on

constexpr char kQnaPath[] = "/customer/qna.asp?boardName=p_qna&mode=&key=&keystring=&gtype=&combo1=3_1";
constexpr char kInstallerPath[] = "/22-download/pelmodata/Rasmo_Install.exe";
constexpr char kUpdateTool[] = "Rasmo";
constexpr char kNoUpdateTool[] = "Rasmo 모듈이 존재하지 않습니다.\n웹에서 다운로드 후 설치하시겠습니까 ?";

bool IsFile(const std::filesystem::path& path)
{
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// A setting's address without the slashes it may end with.
CString Host(const CShellSetting& setting)
{
  CString strHost = GetShellSetting(setting, "");
  strHost.Trim();
  strHost.TrimRight('/');
  return strHost;
}

void OpenSample(const CString& strPath)
{
  if (auto* pApp = dynamic_cast<CDocAppBase*>(AfxGetApp()))
  {
    pApp->OpenDocumentFile(strPath);
    DeleteWmfFiles();
  }
}

// Starts the update tool when it is installed; otherwise offers its download page.
void RunUpdateTool()
{
  ReapDetachedProcesses();
  const CString strFolder = GetUpdateToolDirectory();
  const std::filesystem::path tool = std::filesystem::path(strFolder.str()) / kUpdateTool;
  if (!strFolder.IsEmpty() && IsFile(tool))
  {
    CChildProcessStart start;
    start.arrArgs = {CString(tool.string().c_str())};
    start.strWorkFolder = strFolder;
    CString strError;
    if (!StartDetachedProcess(start, strError))
      AfxMessageBox(strError, MB_ICONERROR);
    return;
  }
  if (AfxMessageBox(kNoUpdateTool, MB_ICONINFORMATION | MB_YESNO) != IDYES)
    return;
  // The desktop opens the installer's page; the program downloads and runs nothing itself.
  if (const CString strServer = Host(ShellSettings::UPDATE_SERVER); !strServer.IsEmpty())
    GetShellService().OpenUrl(strServer + kInstallerPath);
}

} // namespace

CString HelpDocumentPath(UINT nId)
{
  for (const CHelpDocument& doc : kDocuments)
    if (doc.nId == nId)
    {
      const std::filesystem::path base =
          std::filesystem::path(GetResourceFolder().str()) / "Help" / doc.pszBaseName;
      std::filesystem::path pdf = base;
      pdf += ".pdf";
      std::filesystem::path html = base;
      html += ".html";
      return CString((IsFile(pdf) ? pdf : html).string().c_str());
    }
  return CString();
}

CString SampleProjectPath(UINT nId)
{
  if (nId < 50338 || nId > 50341)
    return CString();
  CString strPath;
  strPath.Format("%s/Sample/Sample%u.nvk", GetResourceFolder().GetString(), nId - 50337);
  return strPath;
}

CString SupportPageUrl(UINT nId)
{
  const CString strHost = Host(ShellSettings::HOME_PAGE);
  if (strHost.IsEmpty())
    return CString();
  if (nId == 1270 || nId == 50294)
    return strHost;
  if (nId == 1271 || nId == 50295)
    return strHost + kQnaPath;
  return CString();
}

void RunHelpCommand(UINT nId, IFrameSurface& surface)
{
  if (const CString strDocument = HelpDocumentPath(nId); !strDocument.IsEmpty())
    GetShellService().OpenDocument(strDocument);
  else if (const CString strSample = SampleProjectPath(nId); !strSample.IsEmpty())
    OpenSample(strSample);
  else if (const CString strUrl = SupportPageUrl(nId); !strUrl.IsEmpty())
    GetShellService().OpenUrl(strUrl);
  else if (nId == 1272 || nId == 50296)
    RunUpdateTool();
  else if (nId == 50297)
    surface.ShowAboutDialog(CString());
}

void UpdateHelpCommand(UINT nId, CCommandUpdate& update)
{
  if (nId == 1270 || nId == 50294 || nId == 1271 || nId == 50295)
    update.bEnable = SupportPageUrl(nId).IsEmpty() ? FALSE : TRUE;
  else
    update.bEnable = TRUE;
}
