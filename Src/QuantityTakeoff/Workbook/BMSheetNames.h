// The names of the quantity workbook: a node's sheet name from its title, names made unique in the
// output's list, and the default file name of an output.
#pragma once

#include "Arrays.h"
#include "String.h"

namespace bm
{
// The longest sheet name taken from a title, in CP949 bytes.
inline constexpr std::size_t kSheetNameBytes = 52;

// A title of at most 52 CP949 bytes is the name. A longer one keeps its tail from the blank before
// its first "-" on, and as many whole words of the head (first word always) as fit with it.
CString GetNameSheet(const CString& strTitle);
// While a name occurs more than once in the list, the later occurrence gets "_%d" of the list's
// length + 1.
void MakeSheetNamesUnique(CStringArray& names);
// The default output path: a saved project's folder and file name without its extension, an
// unsaved one's work folder and document title; then "_", the kind title, ".xlsx".
CString GetDefaultBMFileName(const CString& strProjectPath, const CString& strWorkFolder,
                             const CString& strDocTitle, const CString& strKindTitle);
} // namespace bm
