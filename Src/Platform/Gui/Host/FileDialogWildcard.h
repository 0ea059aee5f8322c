// The wildcard text a wx file dialog takes, built from a prompt's type entries.
#pragma once

#include "FileDialogService.h"

#include <vector>

// "name|pattern;pattern|name|pattern..." of the entries that have patterns, in order; "*" (every
// file) when none has.
CString BuildFileDialogWildcard(const std::vector<CFileDialogFilter>& filters);
