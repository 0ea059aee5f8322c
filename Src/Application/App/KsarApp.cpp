// The program's application object: the start-up steps, the document's views, the application
// commands and the handling of faults.
#include "App/KsarApp.h"

#include "App/StartupHooks.h"
#include "Frame/ChildFrame.h"
#include "Frame/MainFrame.h"
#include "Frame/ProgramInfo.h"
#include "Views/KsarView.h"
#include "View2D/KsarViewCore.h"

#include "Command/TextOutlineSource.h"
#include "CommandNames/CommandNameTable.h"
#include "Dialog/FileDialog.h"
#include "DialogGate.h"
#include "Host/WxAssertHandler.h"
#include "Document/KsarDoc.h"
#include "Import/HvxImport.h"
#include "Import/KsxImport.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "ProgramFolders.h"
#include "ProjectFile/AutoSave.h"
#include "Startup/CommandLine.h"
#include "Startup/CrashReport.h"
#include "Startup/ShellFolders.h"
#include "Startup/ShellSettings.h"
#include "Startup/VersionSchedule.h"
#include "TextOutlines.h"
#include "View2D/PageSortDlg.h"
#include "Viewer/FigureViewerWindow.h"
#include "WxHostServices.h"
#include "Wx/GLCanvas.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/cmndata.h>
#include <wx/display.h>
#include <wx/printdlg.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>

namespace
{

// Ends the start-up without a fault: the command line asked for it or was refused.
struct CStartupEnd
{
  int nStatus;
};

constexpr const char* kFaultMessage = "프로그램 실행 중 오류가 발생하였습니다.";

// The text of the exception in flight.
std::string CurrentExceptionText()
{
  try
  {
    throw;
  }
  catch (const std::exception& e)
  {
    return e.what();
  }
  catch (...)
  {
    return "unknown exception";
  }
}

} // namespace

CKsarApp::CKsarApp() : CDocAppBase(kProgramName) {}

CKsarApp::~CKsarApp() = default;

bool CKsarApp::OnInit()
{
  try
  {
    // The toolkit's own command-line parsing (wxApp::OnInit) is not used: the program has its own.
    RunStartupSteps();
    return true;
  }
  catch (const CStartupEnd& end)
  {
    SetProgramExitStatus(end.nStatus);
    if (m_pMainFrame)
      m_pMainFrame->Destroy();
    return false;
  }
  catch (...)
  {
    ReportFault(CurrentExceptionText().c_str());
    SetProgramExitStatus(1);
    if (m_pMainFrame)
      m_pMainFrame->Destroy();
    return false;
  }
}

void CKsarApp::RunStartupSteps()
{
  InstallToolkitAssertHandler();
  // The toolkit's debug lines only when asked for.
  if (const char* pszDebug = std::getenv("KSAR_DEBUG"); !pszDebug || !*pszDebug)
    wxLog::SetLogLevel(wxLOG_Info);
  BeginStartupHooks(*this);
  SetAppName(kProgramName);
  SetAppDisplayName(wxString::FromUTF8(kProgramDisplayName));
  SetRegistryKey("Quorin");
  SetDisplayName(kProgramDisplayName); // the message boxes' caption; the profile stays "ksar.ini"
  InstallWxHostServices();
  InstallPageSortDlg();
  InstallFigureViewerWindow();
  InstallRender3D();
  InstallTextOutlineSource(&GetTextGlyphOutlines); // the 3-D texts in the renderer's font
  PrepareProgramFolders();
  AddDocTemplateFilter("Norvik 파일 (*.nvk)", ".nvk");

  std::vector<CString> args;
  for (int i = 1; i < argc; ++i)
    args.emplace_back(argv[i].utf8_string().c_str());
  CCommandLineInfo cmdInfo = ParseCommandLine(args);
  m_bPrintRun = cmdInfo.nShellCommand == ShellCommand::FilePrint ? TRUE : FALSE;
  if (cmdInfo.nShellCommand == ShellCommand::Usage)
  {
    std::cerr << GetCommandLineUsage(cmdInfo.strError).GetString();
    throw CStartupEnd(KSAR_EXIT_USAGE);
  }
  if (!cmdInfo.strFileName.IsEmpty())
    cmdInfo.strFileName = ResolveCommandLinePath(cmdInfo.strFileName, wxGetCwd().utf8_string().c_str());
  // Printing from the command line has nobody to answer a dialog: messages go to standard error.
  const bool bBatch = cmdInfo.nShellCommand == ShellCommand::FilePrint;
  if (bBatch)
  {
    SetDialogGate(DialogGate::Batch);
    delete wxLog::SetActiveTarget(new wxLogStderr); // the toolkit's own messages too, never a box
  }

  m_pMainFrame = new CMainFrame(*this);
  if (!m_pMainFrame->LoadFrame())
    throw std::runtime_error("the main frame could not be created");
  SetTopWindow(m_pMainFrame);
  SetDocumentFactory(
      [this]
      {
        auto pDoc = std::make_unique<CKsarDoc>();
        pDoc->SetFrameHooks(m_pMainFrame->MakeDocumentHooks());
        return pDoc;
      });

  using namespace ShellSettings;
  if (GetShellSettingInt(LAST_SHOW_STATUS, LAST_SHOW_STATUS_DEFAULT) != 0)
  {
    // The whole work area also where no window manager maximises (a bare X server).
    m_pMainFrame->SetSize(wxDisplay(m_pMainFrame).GetClientArea());
    m_pMainFrame->Maximize();
  }
  m_pMainFrame->Show();

  if (bBatch)
  {
    // The sheets go to the default printer, or into a PDF beside the project; then the program ends.
    // A project that does not open is not replaced by an empty one: nothing is printed.
    CKsarDoc* pDoc = CDocAppBase::OpenDocumentFile(cmdInfo.strFileName.GetString());
    if (!pDoc)
    {
      std::cerr << "Ksar: 프로젝트를 열 수 없어 인쇄하지 않습니다: " << cmdInfo.strFileName.GetString()
                << "\n";
      throw CStartupEnd(KSAR_EXIT_OPEN_ERROR);
    }
    OpenViewFrame(KsarViewKind::View3D, *pDoc, TRUE);
    OpenViewFrame(KsarViewKind::View2D, *pDoc, TRUE);
    CKsarView* pView = m_pMainFrame->GetView2D();
    CString strOutcome = "2-D 보기를 열 수 없습니다";
    const BOOL bPrinted = pView && pView->GetCore().PrintDirect(&strOutcome);
    if (!bPrinted)
      std::cerr << "Ksar: 프로젝트를 인쇄하지 못했습니다: " << cmdInfo.strFileName.GetString() << " ("
                << strOutcome.GetString() << ")\n";
    throw CStartupEnd(bPrinted ? 0 : KSAR_EXIT_PRINT_ERROR);
  }
  OpenDocumentFile(cmdInfo.nShellCommand == ShellCommand::FileNew ? nullptr
                                                                  : cmdInfo.strFileName.GetString());
  wxCommandEvent initial(wxEVT_MENU, 13000); // nothing handles it
  m_pMainFrame->GetEventHandler()->ProcessEvent(initial);
  RunVersionSchedule(m_versionCheck, GetLocalToday());
  ScheduleReadyFile(*m_pMainFrame);
}

int CKsarApp::OnExit()
{
  m_versionCheck.Stop();
  EndStartupHooks();
  UninstallFigureViewerWindow();
  SetWakeHandler(nullptr); // posts after this point wait in the queue instead of reaching the toolkit
  return wxApp::OnExit();
}

bool CKsarApp::OnExceptionInMainLoop()
{
  // The user keeps the program so the project can still be saved.
  const std::string strWhat = CurrentExceptionText();
  AfxMessageBox(CString(kFaultMessage) + "\n" + strWhat.c_str(), MB_OK | MB_ICONSTOP);
  return true;
}

void CKsarApp::OnUnhandledException()
{
  ReportFault(CurrentExceptionText().c_str());
  SetProgramExitStatus(1);
}

void CKsarApp::ReportFault(const char* pszWhat)
{
  std::cerr << kFaultMessage << ' ' << pszWhat << std::endl;
  WriteCrashReport(GetUserStateFolder(), pszWhat, std::time(nullptr));
  if (AreDialogsAllowed())
    wxMessageBox(wxString::FromUTF8(kFaultMessage) + "\n" + wxString::FromUTF8(pszWhat),
                 wxString::FromUTF8(kProgramDisplayName), wxOK | wxICON_ERROR);
}

BOOL CKsarApp::WriteSessionCopy()
{
  CKsarDoc* pDoc = GetDocument();
  if (!pDoc || !pDoc->IsModified())
    return TRUE;
  CString strError;
  const BOOL bWritten = CAutoSave::WriteCopy(*pDoc, strError);
  if (!bWritten)
    std::cerr << "Ksar: 변경 내용의 복구 파일을 쓰지 못했습니다 ("
              << CAutoSave::GetCopyPath(*pDoc).GetString() << "): " << strError.GetString() << "\n";
  // Nobody is there to answer the save prompt: the changes are in the copy, or reported lost.
  pDoc->SetModifiedFlag(FALSE);
  return bWritten;
}

CKsarDoc* CKsarApp::OpenDocumentFile(LPCTSTR pszPathName)
{
  CKsarDoc* pDoc = CDocAppBase::OpenDocumentFile(pszPathName);
  if (!pDoc && !GetDocument())
    pDoc = CDocAppBase::OpenDocumentFile(nullptr);
  if (!pDoc || !m_pMainFrame)
    return pDoc;
  m_pMainFrame->RefreshRecentFiles();
  if (pszPathName && *pszPathName && pDoc->GetPathName() == pszPathName)
  {
    const CString strFolder(pszPathName);
    const int nSlash = strFolder.ReverseFind('/');
    if (nSlash > 0)
      SetWorkDirectory(strFolder.Left(nSlash));
  }
  // The project's two views, as at start-up: the 2-D view made and drawn behind the 3-D view.
  OpenViewFrame(KsarViewKind::View3D, *pDoc, TRUE);
  OpenViewFrame(KsarViewKind::View2D, *pDoc, TRUE);
  OpenViewFrame(KsarViewKind::View3D, *pDoc, TRUE);
  m_pMainFrame->UpdateTitle();
  return pDoc;
}

BOOL CKsarApp::CloseCurrentDocument()
{
  if (CKsarDoc* pDoc = GetDocument())
  {
    if (!pDoc->SaveModified())
      return FALSE;
    pDoc->SetModifiedFlag(FALSE); // answered: the base does not ask again
  }
  if (m_pMainFrame)
    m_pMainFrame->CloseAllViewPages();
  return CDocAppBase::CloseCurrentDocument();
}

CChildFrame* CKsarApp::OpenViewFrame(KsarViewKind kind, CKsarDoc& doc, BOOL bVisible)
{
  if (!m_pMainFrame)
    return nullptr;
  if (CChildFrame* pExisting = m_pMainFrame->FindViewPage(kind))
  {
    if (bVisible)
      m_pMainFrame->ActivatePage(pExisting);
    return nullptr;
  }
  CChildFrame* pPage = m_pMainFrame->AddViewPage(kind, doc, bVisible);
  pPage->GetActiveView()->OnInitialUpdate();
  m_pMainFrame->UpdateTitle();
  return pPage;
}

BOOL CKsarApp::IsAppCommand(int nId)
{
  switch (nId)
  {
  case 57600:
  case 57601:
  case 57603:
  case 57604:
  case 57665:
  case 50053:
  case 57664:
  case 57606:
  case 4815:
  case 50325:
    return TRUE;
  default:
    return nId >= 57616 && nId <= 57631 ? TRUE : FALSE;
  }
}

BOOL CKsarApp::OnAppCommand(int nId)
{
  switch (nId)
  {
  case 57600:
    OpenDocumentFile(nullptr);
    return TRUE;
  case 57601:
    OnFileOpen();
    return TRUE;
  case 57603:
    OnFileSave(FALSE);
    return TRUE;
  case 57604:
    OnFileSave(TRUE);
    return TRUE;
  case 57665:
    if (m_pMainFrame)
      m_pMainFrame->Close(false);
    return TRUE;
  case 50053:
    return TRUE; // the drawing set's table of contents: nothing while that library is absent
  case 57664:
    if (m_pMainFrame)
      m_pMainFrame->ShowAboutDialog(CString());
    return TRUE;
  case 57606:
    OnPrintSetup();
    return TRUE;
  case 4815:
    RunKsxImport(*this);
    return TRUE;
  case 50325:
    RunHvxImport(*this);
    return TRUE;
  default:
    break;
  }
  if (nId >= 57616 && nId <= 57631)
  {
    OnOpenRecentFile(nId - 57616);
    return TRUE;
  }
  return FALSE;
}

void CKsarApp::OnFileOpen()
{
  CFileDialog dialog(TRUE, "nvk", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                     "Norvik 파일 (*.nvk)|*.nvk||");
  const CString strWork = GetWorkDirectory(FALSE);
  dialog.m_ofn.lpstrInitialDir = strWork.IsEmpty() ? nullptr : strWork.GetString();
  if (dialog.DoModal() != IDOK)
    return;
  OpenDocumentFile(dialog.GetPathName());
  DeleteWmfFiles();
}

void CKsarApp::OnFileSave(BOOL bSaveAs)
{
  CKsarDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  CString strPath = pDoc->GetPathName();
  // A project opened read-only is saved under another name.
  if (bSaveAs || strPath.IsEmpty() || pDoc->IsReadOnly())
  {
    CFileDialog dialog(FALSE, "nvk", pDoc->GetTitle(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Norvik 파일 (*.nvk)|*.nvk||");
    if (dialog.DoModal() != IDOK)
      return;
    strPath = dialog.GetPathName();
  }
  if (SaveDocumentAs(strPath) && m_pMainFrame)
  {
    m_pMainFrame->RefreshRecentFiles();
    m_pMainFrame->UpdateTitle();
  }
}

wxPrintData& CKsarApp::GetPrintData()
{
  if (!m_pPageSetup)
  {
    m_pPageSetup = std::make_unique<wxPageSetupDialogData>();
    m_pPageSetup->GetPrintData().SetOrientation(wxLANDSCAPE);
  }
  return m_pPageSetup->GetPrintData();
}

void CKsarApp::OnPrintSetup()
{
  GetPrintData();
  wxPageSetupDialog dialog(m_pMainFrame, m_pPageSetup.get());
  // The toolkit's own loop, as the print dialog's: a session end must not close the frame under it.
  const CModalRunScope run("dialog:인쇄 설정", {});
  if (dialog.ShowModal() == wxID_OK)
  {
    *m_pPageSetup = dialog.GetPageSetupDialogData();
    m_bPaperChosen = TRUE;
  }
}
