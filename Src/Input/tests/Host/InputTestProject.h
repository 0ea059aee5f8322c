// CInputTestProject: a tiny project wired to the input manager as the document wires it: the
// command generator with the input commands, an option object, a document stub, the recording
// render window, the input and setup trees and the recording main window. Open shows a page
// headless and gives a driver on its window.
#pragma once

#include "RecordingMainWindow.h"

#include "Command/OrbentStd.h"
#include "InputDocument.h"
#include "KsarInputStd.h"
#include "PelmoOptionStd.h"
#include "Script/DialogDriver.h"
#include "Tree/XTTreeCtrl.h"
#include "VxRenderWnd.h"

#include "Fixture/TinyProject.h"

#include <memory>
#include <vector>

class CKsarInputBaseDlg;
class CMeshDataStd;

// The document as the input pages see it: a path and the modified flag.
class CInputDocumentStub : public IInputDocument
{
public:
  void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }
  CString GetPathName() const override { return m_strPath; }
  CString GetTitle() const override { return "제목 없음"; }

  BOOL m_bModified = FALSE;
  CString m_strPath;
};

class CInputTestProject
{
public:
  explicit CInputTestProject(int nSites = 2);
  ~CInputTestProject();
  CInputTestProject(const CInputTestProject&) = delete;
  CInputTestProject& operator=(const CInputTestProject&) = delete;

  CKsarInputStd& Input() { return *m_pInput; }
  CKsarDataStd& Root() { return m_project.Root(); }
  ksar::test::CTinyProject& Project() { return m_project; }
  COrbentStd& Orbent() { return m_orbent; }
  CCmdManage& Manage() { return *m_orbent.GetCmdManage(); }
  CVxRecordingRenderWnd& Render() { return m_render; }
  CInputDocumentStub& Document() { return m_doc; }
  CXTTreeCtrl& InputTree() { return m_inputTree; }
  CXTTreeCtrl& SetupTree() { return m_setupTree; }
  CRecordingMainWindow& MainWindow() { return *m_pMainWindow; }
  // The command manager's journal since the project was made: one line per call of the pages'
  // command interface.
  std::vector<CString> Journal() const;
  void ClearJournal() { m_journal.RemoveAll(); }

  // Shows the page of the menu id through the main window (1026 or 1042) and returns a driver on
  // its window; the page must exist.
  CDialogDriver Open(UINT nMenuId);
  CKsarInputBaseDlg& Page(UINT nMenuId);
  // Lets the model find its members' entities in the command generator, as the document wires it
  // (the tiny project's own entity manager is used otherwise).
  void WireModelToCommands();

private:
  ksar::test::CTinyProject m_project;
  COrbentStd m_orbent;
  CPelmoOptionStd m_option;
  CInputDocumentStub m_doc;
  CVxRecordingRenderWnd m_render;
  CXTTreeCtrl m_inputTree;
  CXTTreeCtrl m_setupTree;
  std::unique_ptr<CKsarInputStd> m_pInput;
  std::unique_ptr<CRecordingMainWindow> m_pMainWindow;
  CStringArray m_journal;
  std::unique_ptr<CMeshDataStd> m_pMeshOnCommands;
  CMeshDataStd* m_pMeshBefore = nullptr;
};
