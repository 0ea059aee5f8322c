// Fuzz target of a whole site's stream, loaded into a site of a tiny project: every input loads or
// fails with a clean CException; a site that loads stores a stable stream.
#include "FuzzSupport.h"
#include "ModelFuzzProject.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CKsarObj& site = *ksar::fuzz::FuzzProject().Site(0);
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { site.Serialize(ar); }))
    return 0;
  const ksar::fuzz::ArchiveStep io = [&](CArchive& ar) { site.Serialize(ar); };
  ksar::fuzz::CheckStableReload(io, io, io, "a loaded site does not reload to what it stored");
  return 0;
}
