// CQnExportMain: the export tool, a modeless window over the frame: the drawing set's sheets to
// choose (all chosen when it opens), a target folder and the format: one DXF file per sheet, one DXF
// file of them all side by side, or one PDF of them all. The export draws one sheet per timer step,
// so "중지" and closing the tool stay live; a stopped export ends after the current sheet and writes
// nothing more.
#pragma once

#include "Dialog/Dialog.h"

#include "Controls/ListBox.h"

#include <functional>
#include <memory>
#include <vector>

class CKsarDoc;
class IPageSink;

class CQnExportMain : public CDialog
{
public:
  static constexpr UINT IDD = 19013;
  static constexpr UINT IDC_SHEETS = 1000, IDC_ALL = 1001, IDC_FOLDER = 1002, IDC_BROWSE = 1003,
                        IDC_DXF = 1004, IDC_PDF = 1005, IDC_EXPORT = 1006, IDC_STATUS = 1007,
                        IDC_DXF_ONE = 1008;
  static constexpr UINT_PTR kStepTimer = 1;

  // The tool follows the frame's active document; an export whose document is no longer active
  // stops at its next step.
  explicit CQnExportMain(std::function<CKsarDoc*()> fnActiveDocument);
  ~CQnExportMain() override;

  // Shows the tool for the active document's sheets as a child of pParent (made on the first call);
  // without sheets says "내보낼 도면이 없습니다." and shows nothing.
  BOOL Run(CWnd* pParent);
  // Ends a running export after the current sheet and hides the tool.
  void Stop();
  BOOL IsRun() const;
  BOOL IsExporting() const { return m_pSink != nullptr; }
  // Exports the next chosen sheet (the timer's step); FALSE when no export runs.
  BOOL StepExport();
  // The files the last export wrote.
  const std::vector<CString>& GetWrittenFiles() const { return m_written; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

private:
  DECLARE_MESSAGE_MAP()
  void OnAll();
  void OnBrowse();
  void OnExport();
  void OnStepTimer(UINT_PTR nIDEvent);
  void FillSheets();
  void FinishExport(const CString& strStatus);
  void SetStatus(const CString& strText);

  std::function<CKsarDoc*()> m_fnActiveDocument;
  CKsarDoc* m_pDoc = nullptr;
  CListBox m_list;
  std::vector<LONG> m_pages;   // page numbers of the list's rows
  std::vector<LONG> m_pending; // the chosen pages not exported yet
  std::size_t m_nExported = 0; // the chosen pages done (exported or skipped)
  std::size_t m_nSkipped = 0;  // of those, the pages their part could not draw
  std::unique_ptr<IPageSink> m_pSink;
  std::vector<CString> m_written;
  enum class EFormat
  {
    DxfPerSheet,
    DxfOneFile,
    Pdf
  };
  // The format checked on the tool.
  EFormat CheckedFormat() const;

  CString m_strPdfPath;
  EFormat m_eFormat = EFormat::DxfPerSheet;
};
