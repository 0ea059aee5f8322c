// The rules the file prompts apply to what the program passes them: the filter text
// "name|pattern;pattern|...||" read into type entries, the default extension, the folder a prompt
// opens in and the title of a prompt the program gives none.
#pragma once

#include "FileDialogService.h"

#include <vector>

// The type entries of a filter text: pairs of a name and its ';'-separated patterns, up to the first
// empty name ("||" ends the text). A pattern without a wildcard or a path separator (".dwg") is read
// as "*" + pattern, so it matches the files it names; blanks around patterns are dropped. A name
// without a pattern part is left out. nullptr or "" gives no entries.
std::vector<CFileDialogFilter> ParseFileDialogFilter(LPCTSTR filter);

// The default extension without leading "*" and "." ("*.ksa" and ".ksa" are "ksa").
CString NormaliseDefaultExtension(LPCTSTR defaultExt);

// The path with "." + defaultExt appended when its file name has no extension; unchanged when it
// has one or defaultExt is empty.
CString AppendDefaultExtension(const CString& path, const CString& defaultExt);

// The folder a prompt opens in: initialFolder when given, else the profile's "Afx Directory" /
// "Work Directory" (empty when unset).
CString GetPromptFolder(LPCTSTR initialFolder);

// The title of a prompt the program gives none: "열기" to open, "다른 이름으로 저장" to save, "폴더 선택"
// to choose a folder, on the program's own prompt and the toolkit's alike.
CString GetDefaultPromptTitle(FileDialogKind kind);
