// CKsarApp: the program's application object: the toolkit's application and the document base.
// It runs the start-up steps, owns the one project document and opens its views in the frame.
#pragma once

#include "Document/DocAppBase.h"
#include "Startup/VersionCheck.h"

#include <wx/app.h>

#include <memory>

class CChildFrame;
class wxPageSetupDialogData;
class wxPrintData;
class CMainFrame;
enum class KsarViewKind;

class CKsarApp : public wxApp, public CDocAppBase
{
public:
  CKsarApp();
  ~CKsarApp() override;

  bool OnInit() override;
  int OnExit() override;
  bool OnExceptionInMainLoop() override;
  void OnUnhandledException() override;

  // Opens the path (null: a new untitled project) through the document base; the file's folder
  // becomes the work folder, the 3-D view is opened or brought to the front. A path that does not
  // open leaves an empty untitled project.
  CKsarDoc* OpenDocumentFile(LPCTSTR pszPathName) override;
  // Asks to save, closes the views' pages, then the document.
  BOOL CloseCurrentDocument() override;

  // Brings an existing view of the kind to the front (null returned) or makes a page with a new view
  // of the kind for the document and runs its initial update (the page returned).
  CChildFrame* OpenViewFrame(KsarViewKind kind, CKsarDoc& doc, BOOL bVisible);

  // The application's commands; FALSE for an id that is not one of them.
  BOOL OnAppCommand(int nId);
  // Whether the id is one of the application's commands.
  static BOOL IsAppCommand(int nId);

  CMainFrame* GetMainFrame() const { return m_pMainFrame; }
  // TRUE while the command line's print run ("/P") goes: nothing may wait for the user.
  BOOL IsPrintRun() const { return m_bPrintRun; }
  // The paper, orientation and printer of this run's printing and preview: what 인쇄 설정 and the
  // last print dialog chose; landscape until then, as the sheets are drawn.
  wxPrintData& GetPrintData();
  // Whether the user chose the paper (인쇄 설정, or another paper than offered in the print
  // dialog); until then print and preview offer the sheet's own paper.
  BOOL IsPaperChosen() const { return m_bPaperChosen; }
  void SetPaperChosen() { m_bPaperChosen = TRUE; }
  // The end of the session: writes the recovery copy of a modified project, whatever runs (the
  // caller has stopped the workers that hold the project), and counts the project as unmodified, so
  // closing asks nothing. TRUE when nothing was due or the copy was written; FALSE when it could not
  // be, after saying so on standard error.
  BOOL WriteSessionCopy();
  // The open prompt, then the chosen project (the start pane's "기타 설계 문서...").
  void OnFileOpen();

private:
  // The start-up steps in their order; throws on a failure that must end the program.
  void RunStartupSteps();
  // Shows the error, writes a crash report to the state folder; for start-up failures.
  void ReportFault(const char* pszWhat);
  void OnFileSave(BOOL bSaveAs);
  void OnPrintSetup();

  CMainFrame* m_pMainFrame = nullptr;
  BOOL m_bPrintRun = FALSE;
  CVersionCheck m_versionCheck;
  std::unique_ptr<wxPageSetupDialogData> m_pPageSetup; // the page set-up chosen in this run
  BOOL m_bPaperChosen = FALSE;
};

wxDECLARE_APP(CKsarApp);
