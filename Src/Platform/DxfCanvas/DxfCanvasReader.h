// Reading DXF files into a canvas (symbol files, borders, detail sheets, user drawings). A user's file
// is hostile input: sizes, nesting and expansion are bounded, and any fault fails the whole read.
#pragma once

#include "Arrays.h"
#include "Skedra/Skedra.h"
#include "String.h"

#include <string_view>
#include <vector>

struct CDxfReadOptions
{
  // Layers kept (case-insensitive); empty keeps all. Block definitions are always read whole.
  std::vector<CString> layers;
  ULONGLONG nMaxFileBytes = 256ULL * 1024 * 1024;
  std::size_t nMaxLineBytes = 64 * 1024;
  // Entities after array and block expansion.
  std::size_t nMaxEntities = 2000000;
  // Pictures named by IMAGE entities are read from the DXF's folder.
  bool bReadPictures = true;
};

// Reads the file into a new canvas. Entities get environment code -1 and the file's layer, colour,
// line type and weight; blocks (with attribute definitions) enter the block table and inserts stay
// inserts. Throws CDxfException naming the file, the line, what was expected and what was found, or
// CFileException for a file that cannot be opened.
CSkedra DxfRead(const CString& path, const CDxfReadOptions& options = CDxfReadOptions());
// The same from bytes; name names them in messages, folder is where pictures are looked for.
CSkedra DxfReadBytes(std::string_view bytes, const CString& name,
                     const CDxfReadOptions& options = CDxfReadOptions(), const CString& folder = CString());

// Reads the file into a fresh canvas and merges it into the canvas only when the whole file was read.
// A missing, damaged or hostile file leaves the canvas unchanged and returns FALSE, with the message in
// *pError when given. layers: the layers kept (null: all).
BOOL DxfIn(CSkedraBase& canvas, const CString& path, const CStringArray* layers, CString* pError = nullptr);
