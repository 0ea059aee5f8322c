// CKsarDoc: the program's one document. It owns one entry object of every library (EntryObjects.h),
// stores and loads them as the packed project file, and keeps the document's title, path and
// modified flag.
#pragma once

#include "Document/DocFrameHooks.h"
#include "Document/EntryObjects.h"
#include "EntryLinks/DrawingOptionLink.h"
#include "EntryLinks/DrawingSetLinkAdapter.h"
#include "EntryLinks/InputStdAdapter.h"
#include "EntryLinks/DesignReportLink.h"
#include "EntryLinks/QuantityLink.h"
#include "ProjectFile/ProjectLock.h"

#include "InputDocument.h"

#include "Exceptions.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <utility>
#include <vector>

class CArchive;

// The entry objects are the document's own pointers (m_pDataStd, m_pOrbentStd, ...), declared once
// in CKsarEntryObjects.
class CKsarDoc : public CKsarEntryObjects, public IInputDocument
{
public:
  // Creates and wires the entry objects; the member catalogue holds its built-in types afterwards.
  CKsarDoc();
  // Deletes the entry objects in their order.
  virtual ~CKsarDoc();
  CKsarDoc(const CKsarDoc&) = delete;
  CKsarDoc& operator=(const CKsarDoc&) = delete;

  // A new project: clears the project flag, the ready flag and the detail-tree mode, hands the
  // frame its part through the hooks, makes the command generator's fixed layers and sets the
  // current line and face layers. TRUE.
  virtual BOOL OnNewDocument();
  // Loads the project file into fresh entry objects and takes them over only when the whole file was
  // read; then the ready and regenerate flags are set and the path is the file's. A damaged file
  // shows one message and leaves the document as it was: FALSE.
  virtual BOOL OnOpenDocument(LPCTSTR pszPathName);
  // Stores the project file: built in memory, verified, written through a save object and committed.
  // A failure shows one message and leaves the previous file as it was: FALSE.
  virtual BOOL OnSaveDocument(LPCTSTR pszPathName);
  // The packed project file through the archive's file (storing: the same bytes as a save; loading:
  // the rest of the file, as OnOpenDocument reads it). Failures throw.
  virtual void Serialize(CArchive& ar);
  // The unpacked archive: header byte, header text, then the entry objects in their order. Loading
  // goes into fresh entry objects as LoadProjectFile does.
  void SerializeArchive(CArchive& ar);

  // The bytes of the project file as a save writes them. Throws.
  std::vector<BYTE> BuildProjectFile();
  // Loads a project file's bytes (the file's name for messages); throws CArchiveException with the
  // reason, and then nothing has changed.
  void LoadProjectFile(const std::vector<BYTE>& fileBytes);

  // A project opened while another program has it open: saving under its own path is refused.
  BOOL IsReadOnly() const { return m_bReadOnly; }
  void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
  // The title as the frame shows it: the document's title, with " [읽기 전용]" while read-only.
  CString GetShownTitle() const;
  // The lock file of the project while this document has it open (ProjectLock.h).
  CProjectLock& GetProjectLock() { return m_projectLock; }
  // The recovery copy's slot of an untitled document taken back from another program's copy
  // (AutoSave.h); empty otherwise. A save under a path gives it up.
  const CString& GetRecoverySlot() const { return m_strRecoverySlot; }
  void SetRecoverySlot(const CString& strSlot) { m_strRecoverySlot = strSlot; }

  // Asks whether to save a modified project (Yes/No/Cancel). Yes saves (an untitled project asks for
  // its path through the file-dialog service; the saved path joins the recent files), No discards;
  // TRUE when the caller may go on. A cancelled path prompt or a failed save answers as Cancel.
  virtual BOOL SaveModified();

  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }
  CString GetPathName() const override { return m_strPathName; }
  // Sets the path and the title (the file name).
  void SetPathName(LPCTSTR pszPathName);
  CString GetTitle() const override { return m_strTitle; }
  void SetTitle(LPCTSTR pszTitle) { m_strTitle = pszTitle ? pszTitle : ""; }

  // The link to the input manager: the forwarding link of the document's own manager, unless a
  // link was set (tests' fakes). The link to the drawing set: the forwarding link of the document's
  // own drawing set, unless a link was set. The document owns the links.
  CInputStdLink& GetInputLink() { return m_pInputLink ? *m_pInputLink : *m_pInputAdapter; }
  void SetInputLink(std::unique_ptr<CInputStdLink> pLink) { m_pInputLink = std::move(pLink); }
  CDrawingSetLink& GetDrawingSetLink()
  {
    return m_pDrawingSetLink ? *m_pDrawingSetLink : *m_pDrawingSetAdapter;
  }
  void SetDrawingSetLink(std::unique_ptr<CDrawingSetLink> pLink) { m_pDrawingSetLink = std::move(pLink); }
  // The link to the drawing-output options of the document's own option root.
  CDrawingOptionLink& GetDrawingOptionLink() { return *m_pDrawingOptionLink; }
  // The link to the document's own quantity take-off.
  CQuantityLink& GetQuantityLink() { return *m_pQuantityLink; }
  // The link to the document's own design report.
  CDesignReportLink& GetDesignReportLink() { return *m_pDesignReportLink; }

  // The frame's part of a new document; empty hooks by default.
  void SetFrameHooks(CDocFrameHooks hooks) { m_frameHooks = std::move(hooks); }

  // clang-format off
  BOOL m_bProjectReady = FALSE;   // a project was loaded or set up: the 2-D sheet commands are on
  int m_nDetailTreeMode = 0;      // mode of the support-detail input tree
  int m_byProjectFlag = 0;        // one byte carried by the project file, written back unchanged
  BOOL m_bRegenLayerTree = FALSE; // set by a load; the 3-D view rebuilds its layer tree and clears it
  // clang-format on

private:
  // The save prompt for an untitled project; FALSE on Cancel.
  BOOL PromptSavePath(CString& strPath) const;
  // The document's pointers as a set, and back.
  CKsarEntryObjects TakeEntryObjects();
  void PutEntryObjects(const CKsarEntryObjects& set);
  // Reads the archive into a new set of entry objects and, when all of it was read, puts the set in
  // the old one's place (which is deleted) and sets the flags and the header text. Throws, and then
  // nothing has changed.
  void LoadIntoFreshObjects(CArchive& ar);
  // Reads an archive into the set; returns the header text and project flag read.
  static void LoadArchive(CArchive& ar, CKsarEntryObjects& set, CString& strHeader, int& byProjectFlag);

  BOOL m_bModified = FALSE;
  BOOL m_bReadOnly = FALSE;
  CProjectLock m_projectLock;
  CString m_strRecoverySlot;
  CString m_strPathName;
  CString m_strTitle;
  CDocFrameHooks m_frameHooks;
  std::unique_ptr<CInputStdLink> m_pInputLink;
  std::unique_ptr<CInputStdAdapter> m_pInputAdapter;           // over m_pInputStd, made again with each set
  std::unique_ptr<CDrawingOptionAdapter> m_pDrawingOptionLink; // over m_pOutDrawingOptionStd, likewise
  std::unique_ptr<CQuantityAdapter> m_pQuantityLink;           // over m_pOutBMStd, likewise
  std::unique_ptr<CDesignReportAdapter> m_pDesignReportLink;   // over m_pOutDesignStd, likewise
  std::unique_ptr<CDrawingSetLinkAdapter> m_pDrawingSetAdapter; // over m_pOutDrawStd, likewise
  std::unique_ptr<CDrawingSetLink> m_pDrawingSetLink;
};

// The value older files hold in place of the stream of an entry object whose library was not built
// yet. Every entry object's stream starts with a non-negative version, so the two never collide.
inline constexpr LONG kAbsentEntryObject = -1;

// The messages of the project file.
inline constexpr char kMsgProjectDamaged[] = "프로젝트 파일이 손상되었습니다: %s (%s)";
inline constexpr char kMsgProjectSaveFailed[] = "프로젝트 파일을 저장하지 못했습니다: %s";
inline constexpr char kMsgProjectReadOnly[] =
    "%s은(는) 읽기 전용으로 연 프로젝트입니다. 다른 프로그램에서 열려 있으므로 다른 이름으로 저장하십시오.";
