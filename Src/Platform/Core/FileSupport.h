// Helpers shared by the file classes: reading '\' as a path separator and turning system errors
// into CFileException.
#pragma once

#include "Exceptions.h"

#include <string>

namespace ksar::core {

// The path with every '\' replaced by '/'; a null path gives an empty text.
std::string NativePath(const char* path);
// The CFileException cause for an errno value.
int FileErrorCause(int err);
// Throws CFileException for errno value err on fileName.
[[noreturn]] void ThrowFileError(int err, const CString& fileName);

} // namespace ksar::core
