// COutDesignReport: writes the structural calculation workbook of one analysed section side. It
// rereads the side's analysis results, reruns every check, makes the chapter plan and writes the
// planned sheets: cover, contents, design conditions, section assumptions, summary, section-force
// diagrams, member chapters, settlement, heaving and boiling checks, and the analysis listings as
// chapters or appendices.
#pragma once

#include "Generator/ChapterPlan.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarOutDesignStd;
class COutDesignWriter;
class CXLControl;
class CXLFormatText;
struct CListingLines;

// How one workbook ended.
enum class EDesignReportResult : int
{
  Written = 0,    // every planned sheet was written; the workbook may be saved
  NotWritten = 1, // the side has no readable results (the reason is in the messages)
  Cancelled = 2,  // the cancel flag was seen before a chapter
};

class COutDesignReport
{
public:
  explicit COutDesignReport(CKsarOutDesignStd* pStd) : m_pStd(pStd) {}

  // Writes the workbook of analysed side nSide (nSection: the design-section index from
  // CKsarOutDesignStd::GetAnalysis) into the control's new workbook, whose sheets become exactly
  // the planned ones. Messages (unreadable results, unreadable listings) are appended to
  // GetMessages. Exceptions of the writers pass through.
  EDesignReportResult MakeDesignReport(CXLControl* pControl, LONG nSection, LONG nSide);

  // Copies the named picture of the template workbook "DravoExcelBase.dll" (its sheet strSheet) to
  // (row, column) of the active sheet; a missing picture becomes a diagnostic of the workbook.
  void InsertTemplatePicture(CXLControl* pControl, LONG nRow, LONG nCol, const CString& strSheet,
                             const CString& strPicture);

  // The plan of the last MakeDesignReport, with the verdicts its check chapters gave.
  const std::vector<CDesignChapter>& GetPlan() const { return m_plan; }
  // Texts for the user gathered since the last ClearMessages, oldest first.
  const CStringArray& GetMessages() const { return m_arrMessage; }
  void ClearMessages() { m_arrMessage.RemoveAll(); }

  // Asked before every chapter; TRUE ends the workbook as cancelled. Null: never.
  std::function<bool()> m_fnAbort;
  // Told the progress position (0 .. m_nProgressRange) and the status text of every chapter.
  std::function<void(LONG, const CString&)> m_fnProgress;
  LONG m_nProgressRange = 10000;

  // ---- chapters (the active sheet, formatted and named) ---------------------------------------
  void WriteCover(CXLControl* pControl, LONG nSection, LONG nSide);
  // The contents of the plan; nSide names the design section in the entries.
  void WriteContents(CXLControl* pControl, LONG nSection, LONG nSide);
  void WriteConditions(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  void WriteAssumptions(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  void WriteSummary(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  void WriteSectionForce(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  void WriteSettle(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  void WriteHeaving(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  void WriteBoiling(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter);
  // A member chapter: its title, then its body by the member-chapter writer, whose verdicts become
  // the chapter's.
  void WriteMemberChapter(CXLControl* pControl, LONG nSection, LONG nSide, CDesignChapter& chapter);
  // The analysis listings (Listing/), numbered as chapters or, with bAppendix, as appendices.
  void WriteInputList(CXLControl* pControl, LONG nSection, LONG nSide, LONG nNumber, BOOL bAppendix);
  void WriteOutList(CXLControl* pControl, LONG nSection, LONG nSide, LONG nNumber, BOOL bAppendix);
  void WriteTotList(CXLControl* pControl, LONG nSection, LONG nSide, LONG nNumber, BOOL bAppendix);

  LONG m_nRow = 0; // row counter of the cover and the template pictures

private:
  // The plan's input from the switches, the model and the checks of the side.
  CChapterPlanInput ReadPlanInput(LONG nSide) const;
  // A text writer on the active sheet with the project's rows per page and the template workbook.
  void OpenText(CXLControl* pControl, std::unique_ptr<CXLFormatText>& pText) const;
  // "<site>-흙막이벽<side+1>" of the titles.
  CString GetWallTitle(LONG nSide) const;
  CString GetSectionName(LONG nSide) const;
  void WriteChapter(CXLControl* pControl, LONG nSection, LONG nSide, CDesignChapter& chapter);
  void WriteMemberBody(COutDesignWriter& writer, CXLFormatText* pText, LONG nSection, LONG nSide,
                       const CDesignChapter& chapter, BOOL bVertical);
  // The listing's file of the kind, named as the analysis run named it.
  CString GetListingPath(LONG nSide, int nKind) const;
  // The listing's lines; FALSE after the error line and its message when it cannot be read.
  BOOL ReadListing(CXLFormatText& text, const CString& strPath, CListingLines& lines);
  void AddMessage(const CString& strText) { m_arrMessage.Add(strText); }

  CKsarOutDesignStd* m_pStd = nullptr;
  std::vector<CDesignChapter> m_plan;
  CStringArray m_arrMessage;
  LONG m_bConstruction = 0; // the side's construction-stage switch of the current workbook
};
