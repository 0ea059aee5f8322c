// CDxfPageSink: file names of exported sheets and the all-in-one layout.
#include "DxfPageSink.h"

#include <algorithm>
#include <string>
#include <string_view>

// Turns the sheets handed over between Begin and End into DXF output. With one file per sheet,
// Page names and writes each sheet at once and End has nothing left to do; with all in one, Page
// only keeps a copy, and End lays the copies out in a row and writes them as one drawing. Begin
// empties the file list, the used names and the kept sheets, so the same sink can serve one export
// after another.
CDxfPageSink::CDxfPageSink(const CString& folder, const CString& prefix, BOOL allInOne,
                           const CDxfWriteOptions& options)
    : m_strFolder(folder), m_strPrefix(prefix), m_bAllInOne(allInOne), m_options(options)
{
  if (!m_strFolder.IsEmpty() && m_strFolder.Right(1) != "/")
    m_strFolder += "/";
}

CString CDxfPageSink::SanitizeTitle(const CString& title)
{
  std::string text = title.GetString();
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      c = '_';
  return CString(text.c_str());
}

CString CDxfPageSink::MakeUniquePath(const CString& stem)
{
  CString name = stem + ".dxf";
  for (int n = 2;; ++n)
  {
    CString upper = name;
    upper.MakeUpper();
    // Only names given out since the last Begin are compared, not files already in the folder. A
    // second "P_007 Plan" becomes "P_007 Plan_2.dxf", the third "P_007 Plan_3.dxf".
    if (std::find(m_usedNames.begin(), m_usedNames.end(), upper) == m_usedNames.end())
    {
      m_usedNames.push_back(upper);
      return m_strFolder + name;
    }
    name.Format("%s_%d.dxf", stem.GetString(), n);
  }
}

void CDxfPageSink::Begin(const CPageSetInfo&)
{
  m_files.clear();
  m_usedNames.clear();
  m_sheets.clear();
}

void CDxfPageSink::Page(const CString&, LONG sequence, const CString& title, const CSkedraBase& canvas, double,
                        double, double)
{
  if (m_bAllInOne)
  {
    CSkedra sheet;
    // The caller's canvas is valid only during this call, so End needs a copy of its own.
    static_cast<CSkedraBase&>(sheet) = canvas;
    m_sheets.push_back(std::move(sheet));
    return;
  }
  // The project, the number and the sheet stay apart: "<prefix>_<nnn> <title>", without the
  // underscore after a prefix that ends in a separator of its own.
  const CString strTitle = SanitizeTitle(title);
  const int nLast =
      m_strPrefix.IsEmpty() ? 0 : static_cast<unsigned char>(m_strPrefix[m_strPrefix.GetLength() - 1]);
  const bool bSeparated = nLast == 0 || nLast == '-' || nLast == '_' || nLast == ' ';
  CString stem;
  // Prefix "P", sequence 7 and title "Plan" give "P_007 Plan"; prefix "P-" gives "P-007 Plan".
  stem.Format("%s%s%03d%s%s", m_strPrefix.GetString(), bSeparated ? "" : "_", sequence,
              strTitle.IsEmpty() ? "" : " ", strTitle.GetString());
  const CString path = MakeUniquePath(stem);
  DxfWrite(canvas, path, m_options);
  m_files.push_back(path);
}

void CDxfPageSink::End()
{
  if (!m_bAllInOne)
    return;
  double widest = 0.0;
  for (const CSkedra& sheet : m_sheets)
    if (!sheet.IsExtEmpty())
      widest = std::max(widest, sheet.GetExtRect().right - sheet.GetExtRect().left);
  // Sheets 100 and 200 wide give a gap of 20, so the second one starts at x = 120. Empty sheets
  // take no space and no gap.
  const double gap = 0.1 * widest;
  CSkedra combined;
  double x = 0.0;
  for (CSkedra& sheet : m_sheets)
  {
    if (sheet.IsExtEmpty())
      continue;
    const CDRect extent = sheet.GetExtRect();
    // Each sheet's lower-left corner goes to (x, 0).
    sheet.Move(x - extent.left, -extent.top, 0.0);
    combined += sheet;
    x += extent.right - extent.left + gap;
  }
  m_sheets.clear();
  m_usedNames.clear();
  const CString path = MakeUniquePath(m_strPrefix.IsEmpty() ? CString("drawings") : m_strPrefix);
  DxfWrite(combined, path, m_options);
  m_files.push_back(path);
}
