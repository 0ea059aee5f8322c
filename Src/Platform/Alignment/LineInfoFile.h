// Reading a ".lin" alignment file whole: outside input, so bounded and read into a fresh collection.
#pragma once

#include "LineInfoApp.h"
#include "String.h"

#include <memory>

// The alignments of the file, or null with the reason in strError when it cannot be read or is not
// an alignment file (or is larger than any alignment file, 64 MiB). The geometry is not built yet:
// the caller runs SetDataIp.
std::unique_ptr<CLineInfoApp> ReadLineInfoFile(const CString& strPath, CString& strError);
