// Fuzz target of the drawing canvas's stream (the canvas stored in scenes): every input loads or
// fails with a clean CException; a canvas that loads takes its extents and stores a stable stream.
#include "FuzzSupport.h"

#include "Skedra/Skedra.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CSkedra canvas;
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { canvas.Serialize(ar); }))
    return 0;
  canvas.ZoomAll();
  CSkedra again;
  ksar::fuzz::CheckStableReload([&](CArchive& ar) { canvas.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); },
                                [&](CArchive& ar) { again.Serialize(ar); },
                                "a loaded canvas does not reload to what it stored");
  return 0;
}
