// Fuzz target of the canvas DXF reader (symbol files, borders, detail sheets, user drawings): every
// input reads into a canvas or fails with a clean CException; a canvas that reads takes its extents
// and stores without fault.
#include "FuzzSupport.h"

#include "DxfCanvasReader.h"

#include "ArchiveBytes.h"
#include "Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CDxfReadOptions options;
  options.bReadPictures = false; // pictures come from the drawing's folder, not from the input
  options.nMaxEntities = 200000;
  try
  {
    CSkedra canvas = DxfReadBytes(ksar::fuzz::AsBytes(data, size), "fuzz.dxf", options);
    canvas.ZoomAll();
    (void)ksar::test::StoreBytes([&](CArchive& ar) { canvas.Serialize(ar); });
  }
  catch (const CException&)
  {
  }
  return 0;
}
