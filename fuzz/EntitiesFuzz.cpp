// Fuzz target of the 3-D entity tree's stream (layer items and entities, as the project file holds
// them): every input loads or fails with a clean CException; a tree that loads stores a stable
// stream.
#include "FuzzSupport.h"

#include "VxManage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CVxManage manage;
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { manage.Serialize(ar, 0); }))
    return 0;
  CVxManage again;
  ksar::fuzz::CheckStableReload([&](CArchive& ar) { manage.Serialize(ar, 0); },
                                [&](CArchive& ar) { again.Serialize(ar, 0); },
                                [&](CArchive& ar) { again.Serialize(ar, 0); },
                                "a loaded entity tree does not reload to what it stored");
  return 0;
}
