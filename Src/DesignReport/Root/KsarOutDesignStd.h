// CKsarOutDesignStd: the entry object of the design report. The document creates one and wires it;
// it owns the output dialog, the option sheet, the report-item and other-option lists and the
// generator, formats every chapter sheet and enumerates the analysed section sides of the current
// site, the unit in which a report is written.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>

class CConcBasic;
class CKsarCalcStd;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarObj;
class COutDesignDlg;
class COutDesignItemList;
class COutDesignOptionSheet;
class COutDesignReport;
class CPelmoOptionStd;
class CXLControl;
class CXLFormatText;
class IInputDocument;

// The report items, in the order of their switches.
enum class EDesignItem : int
{
  Cover = 0,
  Contents = 1,
  Conditions = 2,
  Assumptions = 3,
  Summary = 4,
  SectionForce = 5,
  InputList = 6,
  OutList = 7,
  TotList = 8,
  Deck = 9,
  Wall = 10,
  Support = 11,
  WaleContinuous = 12,
  WaleSimple = 13,
  Settle = 14,
  Heaving = 15,
  Boiling = 16,
};
inline constexpr int kDesignItemCount = 17;
// The last column of a chapter sheet's narrow format: the printed width.
inline constexpr LONG kReportLastColumn = 25;
// The printed width of one of its columns in points (width 2.0 as LibreOffice prints it: the 26
// columns fill A4 between the margins).
inline constexpr double kReportColumnPoints = 18.0;

class CKsarOutDesignStd
{
public:
  // Creates the output dialog object, the option sheet "출력 옵션", the two lists (the report
  // items all on) and the generator; the site index is 0.
  CKsarOutDesignStd();
  virtual ~CKsarOutDesignStd();
  CKsarOutDesignStd(const CKsarOutDesignStd&) = delete;
  CKsarOutDesignStd& operator=(const CKsarOutDesignStd&) = delete;

  // Formats the active sheet before a chapter: columns 0..25 (narrow) or 0..39 at width 2.0, rows
  // firstRow..lastRow at rowHeight points, font and size (the built-in "굴림체" and fontSize with
  // the use-default switch on, else the stored font and size), centred vertically, general
  // horizontally; the stored margins (cm) with the switch off. Every call is a range record.
  void SetExcelFormat(CXLControl* pControl, LONG nFirstRow, LONG nLastRow, LONG nRowHeight, LONG nFontSize,
                      int bNarrow) const;

  // The label "<site>_<design section>-<side within the section>" of analysed side n of the
  // current site; empty when there is no such side.
  CString GetAnalysisString(LONG n) const;
  // Index of the design section holding analysed side n; 0 when there is none.
  LONG GetAnalysis(LONG n) const;
  // 0 when the n-th of the two analysis switches counted per design section is the first, 1 the
  // second.
  LONG GetAnalysisType(LONG n) const;
  // The calculation's rebar text of the section ("D25@125"); letter H with bHighStrength.
  CString GetStringUseRebar(const CConcBasic* pConc, int bHighStrength) const;
  // The shear-bar text of the section: the calculation's concrete section holds no shear bars, so
  // the text is empty.
  CString GetStringUseShearRebar(const CConcBasic* pConc, int bHighStrength) const;
  // Writes "$n$n$h"; the site and side are not used.
  void SetExcelLoadCombine(CXLFormatText* pText, CKsarObj* pSite, LONG nSide) const;

  // The current site (m_nTmpObj), or null.
  CKsarObj* GetTempObj() const;
  // The appendix switch of the option sheet.
  BOOL IsAppendix() const;

  CPelmoOptionStd* m_pOptionStd = nullptr; // not owned
  IInputDocument* m_pDoc = nullptr;        // not owned: path and title of the default output names
  CKsarDataStd* m_pDataStd = nullptr;      // not owned: project root with the spreadsheet environment
  CKsarDBDataStd* m_pDBDataStd = nullptr;  // not owned
  std::unique_ptr<COutDesignDlg> m_pOutDesignDlg;
  std::unique_ptr<COutDesignReport> m_pReport;
  CKsarCalcStd* m_pCalcStd = nullptr; // not owned: rerun for each side before its chapters
  std::unique_ptr<COutDesignOptionSheet> m_pOptionSheet;
  std::unique_ptr<COutDesignItemList> m_pItemList;
  std::unique_ptr<COutDesignItemList> m_pEtcList;
  LONG m_nTmpObj = 0; // the current site, set by the program before every run of the dialog
};
