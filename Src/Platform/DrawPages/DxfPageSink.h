// CDxfPageSink: exported sheets as DXF files: one file per sheet ("<prefix>_<%03d sequence> <title>",
// made safe and unique), or one file with all sheets side by side.
#pragma once

#include "PageSink.h"

#include "DxfWriter.h"

#include <vector>

class CDxfPageSink : public IPageSink
{
public:
  // folder: where the files go; prefix: the start of every file name; allInOne: one file named
  // prefix + ".dxf" with the sheets along +x at a gap of 10% of the widest sheet. The options carry the
  // DXF version and the symbol hatch patterns.
  CDxfPageSink(const CString& folder, const CString& prefix, BOOL allInOne,
               const CDxfWriteOptions& options = CDxfWriteOptions());

  void Begin(const CPageSetInfo& setInfo) override;
  void Page(const CString& pageKey, LONG sequence, const CString& title, const CSkedraBase& canvas,
            double paperWidthMm, double paperHeightMm, double sheetScale) override;
  // Writes the combined file (all-in-one); throws CFileException or CException on failure.
  void End() override;

  // The files written so far (full paths), in order.
  const std::vector<CString>& GetFiles() const { return m_files; }

  // The title as a file-name part: '/', '\', ':', '*', '?', '"', '<', '>', '|' and control characters
  // replaced by '_'.
  static CString SanitizeTitle(const CString& title);

private:
  CString MakeUniquePath(const CString& stem);

  CString m_strFolder;
  CString m_strPrefix;
  BOOL m_bAllInOne;
  CDxfWriteOptions m_options;
  std::vector<CString> m_files;
  std::vector<CString> m_usedNames; // upper case, for case-insensitive uniqueness
  std::vector<CSkedra> m_sheets;
};
