// CSheetWorkbook: the in-memory workbook: ordered sheets, the active sheet, and the writer context
// of this workbook (page length, template of the "$p[...]" pictures, render options, creation
// time, diagnostics). Nothing here is shared between workbooks but a run's raster cache, which is
// safe to share, so two can be filled at once.
#pragma once

#include "OutputWorkers.h"
#include "RenderOptions.h"
#include "Workbook/SheetData.h"

#include <ctime>
#include <map>
#include <memory>
#include <vector>

// One thing that was ignored or malformed: what, where, and the format string it came from.
struct CSheetDiagnostic
{
  CString strWhat;
  CString strWhere;
  CString strFormat;
};

// The per-workbook state of the writer.
struct CSheetContext
{
  int nRowsPerPage = 46;
  CString strTemplateFile;  // template workbook of "$p[...]" pictures
  CString strTemplateSheet; // its sheet
  CRenderOptions render;    // canvases of this workbook
  std::time_t tCreated = 0; // 0: the time of the save
  // Threads the pictures are rendered on when the workbook is saved.
  int nPictureWorkers = GetOutputWorkers();
  // The pictures already rendered for the other workbooks of a run; null: this workbook's own.
  std::shared_ptr<class CPictureRasterCache> pRasterCache;
  // Template workbooks looked up for pictures, by file name.
  std::map<CString, std::shared_ptr<const class CSheetWorkbook>> templates;
};

class CSheetWorkbook
{
public:
  CSheetWorkbook() = default;
  // A deep copy of the sheets (pictures share their immutable canvases) and of the context's
  // settings; the diagnostics and looked-up templates are not copied.
  CSheetWorkbook(const CSheetWorkbook& other);
  CSheetWorkbook& operator=(const CSheetWorkbook&) = delete;

  int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
  // The sheet at a position from 0, or null.
  CSheetData* GetSheet(int index) const;
  std::shared_ptr<CSheetData> GetSheetShared(int index) const;
  // Position from 0 of the sheet of that name (case-insensitive), or -1.
  int FindSheet(const CString& name) const;
  int FindSheet(const CSheetData* sheet) const;

  // Inserts a sheet at a position from 0 under a repaired, unique name; returns it.
  CSheetData* InsertSheet(int index, const CString& name);
  // Inserts a deep copy of a sheet at a position from 0 under a repaired, unique name.
  CSheetData* InsertCopy(int index, const CSheetData& source, const CString& name);
  void RemoveSheet(int index);
  void MoveSheet(int from, int to);
  // Renames a sheet; the name is repaired and made unique among the others. Returns the new name.
  CString RenameSheet(int index, const CString& name);

  int GetActive() const { return m_nActive; }
  CSheetData* GetActiveSheet() const { return GetSheet(m_nActive); }
  void SetActive(int index) { m_nActive = index; }

  CSheetContext& GetContext() { return m_context; }
  const CSheetContext& GetContext() const { return m_context; }

  // After rows of the sheet moved: the formulas of the other sheets that name it re-pointed.
  void MoveReferencesTo(const CSheetData& moved, const CSheetRowMove& move);

  void AddDiagnostic(CString what, CString where, CString format = CString());
  const std::vector<CSheetDiagnostic>& GetDiagnostics() const { return m_diagnostics; }

private:
  // A name that follows the format's rules and is unique among the sheets other than skip.
  CString UniqueName(const CString& name, int skip) const;

  std::vector<std::shared_ptr<CSheetData>> m_sheets;
  int m_nActive = 0;
  CSheetContext m_context;
  std::vector<CSheetDiagnostic> m_diagnostics;
};
