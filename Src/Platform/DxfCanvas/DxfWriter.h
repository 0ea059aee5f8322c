// Writing a canvas as an ASCII DXF file: AC1021 (UTF-8 texts) by default or AC1015 (CP949 texts),
// structurally complete, with the same bytes for the same canvas.
#pragma once

#include "Model/HatchPatterns.h"
#include "String.h"
#include "Types.h"

#include <string>
#include <vector>

class CSkedraBase;

struct CDxfWriteOptions
{
  // "AC1021" or "AC1015"; anything else is written as AC1021.
  CString strVersion = "AC1021";
  // Named hatch patterns (the symbol layer's); null: only SOLID and the 45-degree fallback.
  const CSkedraHatchPatternTable* pHatchPatterns = nullptr;
};

// A picture written beside the DXF: its file name (relative to the DXF's folder) and bytes.
struct CDxfSidecar
{
  CString strFileName;
  std::vector<BYTE> bytes;
};

// Writes the canvas to path through save objects, pictures beside it as "<name>_<n>.png" (or .jpg);
// the previous files survive a failure. Throws CFileException or CException.
void DxfWrite(const CSkedraBase& canvas, const CString& path,
              const CDxfWriteOptions& options = CDxfWriteOptions());

// The DXF text of the canvas; pictures are named "<baseName>_<n>.<ext>" and handed back in sidecars
// when it is given.
std::string DxfWriteToString(const CSkedraBase& canvas, const CDxfWriteOptions& options = CDxfWriteOptions(),
                             const CString& baseName = "drawing",
                             std::vector<CDxfSidecar>* sidecars = nullptr);
