// Reading of ASCII DXF files into a CDxfDocument. The reader is safe against any file: sizes, line
// lengths and group counts are bounded, every number is checked, and any fault throws CDxfException
// naming the file, the line, what was expected and what was found.
#pragma once

#include "DxfDocument.h"

#include <cstddef>
#include <string_view>

struct CDxfReadLimits
{
  // Larger files are refused before anything is read.
  ULONGLONG nMaxFileBytes = 128ull << 20;
  // DXF values hold at most 2049 characters; longer lines are damage.
  std::size_t nMaxLineBytes = 4096;
  // Bounds the memory a file can make the reader take.
  std::size_t nMaxGroups = 8000000;
};

// Reads the file. A file that cannot be opened throws CFileException; a DWG file, a binary DXF, a file
// over the size limit and any damage throw CDxfException. Texts are UTF-8 in the result: files of
// AutoCAD 2007 and later are UTF-8, older ones are read as CP949 (losslessly, Cp949.h).
CDxfDocument ReadDxfFile(const CString& strPath, const CDxfReadLimits& limits = CDxfReadLimits());
// The same on bytes in memory; strName names them in messages.
CDxfDocument ReadDxfBytes(std::string_view bytes, const CString& strName,
                          const CDxfReadLimits& limits = CDxfReadLimits());
