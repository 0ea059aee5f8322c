// Fuzz target of the ".msh" mesh layer record: every input loads into a layer or fails with a clean
// CException; a layer that loads runs its services and stores a stable stream.
#include "FuzzSupport.h"

#include "Layer/MeshLayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CMeshLayer layer;
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { layer.Serialize(ar); }))
    return 0;
  (void)layer.GetMaxElevation();
  (void)layer.GetMinElevation();
  layer.SetRecNodeElement();
  CMeshLayer again;
  ksar::fuzz::CheckStableReload([&](CArchive& ar) { layer.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); },
                                [&](CArchive& ar) { again.Serialize(ar); },
                                "a loaded mesh layer does not reload to what it stored");
  return 0;
}
