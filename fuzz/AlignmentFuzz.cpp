// Fuzz target of the alignment collection's stream (the ".lin" file and the project's alignments):
// every input loads or fails with a clean CException; what loads builds its geometry without fault
// and stores a stable stream.
#include "FuzzSupport.h"

#include "LineInfoApp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CLineInfoApp lines;
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { lines.Serialize(ar); }))
    return 0;
  CString strMessage;
  (void)lines.SetDataIp(strMessage);
  CLineInfoApp again;
  ksar::fuzz::CheckStableReload([&](CArchive& ar) { lines.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); },
                                [&](CArchive& ar) { again.Serialize(ar); },
                                "loaded alignments do not reload to what they stored");
  return 0;
}
