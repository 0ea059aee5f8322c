// Fuzz target of the project-data section (the root's stream with its sites, as a project file
// holds it), loaded into a tiny project's root: every input loads or fails with a clean CException
// and leaves the root usable; the root's stream is stable after either.
#include "FuzzSupport.h"
#include "ModelFuzzProject.h"

#include "Root/KsarDataStd.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CKsarDataStd& root = ksar::fuzz::FuzzProject().Root();
  // A refused section leaves the root as it was, which must store a stable stream as well.
  (void)ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { root.Serialize(ar); });
  const ksar::fuzz::ArchiveStep io = [&](CArchive& ar) { root.Serialize(ar); };
  ksar::fuzz::CheckStableReload(io, io, io, "a loaded project-data section does not reload to what it stored");
  return 0;
}
