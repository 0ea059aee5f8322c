// Fuzz target of the terrain-mesh manager's stream (its layers and alignments, as the project file
// holds them): every input loads or fails with a clean CException; a manager that loads stores a
// stable stream.
#include "FuzzSupport.h"

#include "Manager/MeshDataStd.h"
#include "VxManage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CVxManage manage;
  CMeshDataStd mesh(&manage);
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { mesh.Serialize(ar); }))
    return 0;
  CVxManage manageAgain;
  CMeshDataStd again(&manageAgain);
  ksar::fuzz::CheckStableReload([&](CArchive& ar) { mesh.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); },
                                [&](CArchive& ar) { again.Serialize(ar); },
                                "a loaded mesh manager does not reload to what it stored");
  return 0;
}
