// CDocAppBase: the application base of the program: one project at a time, the untitled counter
// ("Ksar3D1", "Ksar3D2", ...), the process-wide header text of the project file, and the recent
// files through the Host application's one list.
#pragma once

#include "WinApp.h"

#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>

class CKsarDoc;

// The messages of a project another program has open: the file name, then the holder.
inline constexpr char kMsgProjectOpenElsewhere[] = "%s은(는) 다른 프로그램(%s)에서 열려 있습니다.\n읽기 "
                                                   "전용으로 열기를 하시겠습니까? (아니요: 열지 않습니다)";
inline constexpr char kMsgProjectOpenElsewhereSave[] =
    "%s은(는) 다른 프로그램(%s)에서 열려 있어 그 이름으로 저장할 수 없습니다.";
// A project saved under another name whose analysis files could not all follow it: the first of them.
inline constexpr char kMsgAnalysisFilesNotCopied[] =
    "프로젝트는 저장되었으나 해석 결과 파일을 새 이름으로 복사하지 못했습니다: %s";

class CDocAppBase : public CWinApp
{
public:
  explicit CDocAppBase(LPCTSTR pszAppName = nullptr);
  ~CDocAppBase() override;

  // Closes the current project first (CloseCurrentDocument; a refused prompt keeps it and nothing is
  // created: null), then opens the path, or makes a new untitled project for null. The document, or
  // null when the open failed (its message was shown; a listed path is taken off the recent files).
  // An autosave copy left for the project (or for an untitled one) is offered back before the views
  // see the document.
  virtual CKsarDoc* OpenDocumentFile(LPCTSTR pszPathName);
  // A new untitled project.
  void OnFileNew() { OpenDocumentFile(nullptr); }
  // Opens the recent file of the index (0 newest) after closing the current project; TRUE when the
  // command was handled (always).
  BOOL OnOpenRecentFile(int nIndex);
  // Asks to save a modified project (Cancel: FALSE, the project stays), closes it and sets the
  // untitled counter back, so the next new project is numbered 1 again.
  virtual BOOL CloseCurrentDocument();
  // Saves the current project under a path (save as): on success the path joins the recent files,
  // the project's lock moves to it and a read-only project is writable again. A path another
  // program has open is refused with a message.
  BOOL SaveDocumentAs(LPCTSTR pszPathName);

  // The open document, or null.
  CKsarDoc* GetDocument() const { return m_pDocument.get(); }
  // The frame installs the way documents are made (its hooks); null makes a plain CKsarDoc.
  void SetDocumentFactory(std::function<std::unique_ptr<CKsarDoc>()> factory)
  {
    m_fnMakeDocument = std::move(factory);
  }

  // The number of non-empty recent files.
  int GetRecentFileCount();
  // The recent file of the index: its full path, or only its file name; empty outside the list.
  CString GetRecentFileName(int nIndex, BOOL bFullPath);

  // The header text the project file carries (empty unless a project loaded in this run had one).
  static CString GetHeaderText();
  static void SetHeaderText(const CString& strText);

  // The name of new documents; they are titled with it and their number.
  static constexpr const char* kDocumentName = "Ksar3D";

private:
  std::unique_ptr<CKsarDoc> MakeDocument();
  // Locks the project just opened; when another program has it open, asks whether to open it
  // read-only (FALSE: not opened).
  static BOOL LockOpenedProject(CKsarDoc& doc);

  std::unique_ptr<CKsarDoc> m_pDocument;
  std::function<std::unique_ptr<CKsarDoc>()> m_fnMakeDocument;
  int m_nUntitledCount = 0;
};
