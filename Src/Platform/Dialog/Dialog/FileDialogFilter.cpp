// Reading filter texts, the default extension and the folder of the file prompts.
#include "Dialog/FileDialogFilter.h"

#include "File.h"
#include "WinApp.h"

namespace {

// The pieces of text between separators, empty ones included.
std::vector<CString> SplitAt(const CString& text, char separator)
{
  // Empty pieces are kept because ParseFileDialogFilter pairs pieces by position. There is at
  // least one piece, so an empty text gives a single empty one.
  std::vector<CString> pieces;
  int start = 0;
  for (int i = text.Find(separator); i >= 0; i = text.Find(separator, start))
  {
    pieces.push_back(text.Mid(start, i - start));
    start = i + 1;
  }
  pieces.push_back(text.Mid(start));
  return pieces;
}

CString ReadPattern(CString pattern)
{
  pattern.Trim();
  if (pattern.IsEmpty())
    return pattern;
  // A pattern with '*', '?' or a path separator is taken as complete; a plain ending such as
  // ".dwg" becomes "*.dwg".
  const BOOL bWildcard = pattern.Find('*') >= 0 || pattern.Find('?') >= 0;
  const BOOL bSeparator = pattern.Find('/') >= 0 || pattern.Find('\\') >= 0;
  return bWildcard || bSeparator ? pattern : "*" + pattern;
}

} // namespace

std::vector<CFileDialogFilter> ParseFileDialogFilter(LPCTSTR filter)
{
  std::vector<CFileDialogFilter> filters;
  const std::vector<CString> pieces = SplitAt(CString(filter), '|');
  // Names stand at even places, patterns at odd ones. "Plans|.dwg;*.dxf||" splits into "Plans",
  // ".dwg;*.dxf", "", "": one entry is read, and the empty name at i = 2 ends the loop. The i + 1
  // test drops a last name with no patterns.
  for (std::size_t i = 0; i + 1 < pieces.size() && !pieces[i].IsEmpty(); i += 2)
  {
    CFileDialogFilter entry{pieces[i], {}};
    for (const CString& pattern : SplitAt(pieces[i + 1], ';'))
      if (CString read = ReadPattern(pattern); !read.IsEmpty())
        entry.patterns.push_back(read);
    filters.push_back(std::move(entry));
  }
  return filters;
}

CString NormaliseDefaultExtension(LPCTSTR defaultExt)
{
  CString ext(defaultExt);
  ext.TrimLeft("*.");
  return ext;
}

CString AppendDefaultExtension(const CString& path, const CString& defaultExt)
{
  // Title and name are equal just when there is no extension: "/w/plan" with "ksa" gives
  // "/w/plan.ksa", while "/w/plan.v2" stays as it is.
  if (defaultExt.IsEmpty() || path.IsEmpty() || GetPathFileTitle(path) != GetPathFileName(path))
    return path;
  return path + "." + defaultExt;
}

CString GetPromptFolder(LPCTSTR initialFolder)
{
  if (initialFolder && *initialFolder)
    return CString(initialFolder);
  return AfxGetApp()->GetProfileString("Afx Directory", "Work Directory");
}

CString GetDefaultPromptTitle(FileDialogKind kind)
{
  switch (kind)
  {
  case FileDialogKind::Save:
    return "다른 이름으로 저장";
  case FileDialogKind::Folder:
    return "폴더 선택";
  case FileDialogKind::Open:
    break;
  }
  return "열기";
}
