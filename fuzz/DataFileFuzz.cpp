// Fuzz target of the ".ksd" data file (design field, unit system and member catalogue), loaded
// into a tiny project's root: every input loads or fails with a clean CException; a refusal leaves
// the root's data-file stream as it was, and the stream is stable after either.
#include "FuzzSupport.h"
#include "ModelFuzzProject.h"

#include "Root/KsarDataStd.h"

#include "ArchiveBytes.h"

namespace
{

ksar::test::Bytes StoredBytes(CKsarDataStd& root)
{
  return ksar::test::StoreBytes([&](CArchive& ar) { root.SerializeZur(ar); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  CKsarDataStd& root = ksar::fuzz::FuzzProject().Root();
  const ksar::test::Bytes before = StoredBytes(root);
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { root.SerializeZur(ar); }) &&
      StoredBytes(root) != before)
    ksar::fuzz::Fail("a refused data file changed the root");
  const ksar::fuzz::ArchiveStep io = [&](CArchive& ar) { root.SerializeZur(ar); };
  ksar::fuzz::CheckStableReload(io, io, io, "a loaded data file does not reload to what it stored");
  return 0;
}
