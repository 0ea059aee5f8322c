// Fuzz target of the ".kso" option files, read into the option root of the model targets' project:
// every input loads or is refused with a reason; a refusal leaves the root's stream byte for byte
// as it was, and a root that loaded stores a stable stream.
#include "FuzzSupport.h"
#include "ModelFuzzProject.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionFile.h"

#include "ArchiveBytes.h"

namespace
{

ksar::test::Bytes StoredBytes(CKsarOutDrawingOptionStd& root)
{
  return ksar::test::StoreBytes([&](CArchive& ar) { root.Serialize(ar); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  ksar::test::CTinyProject& project = ksar::fuzz::FuzzProject();
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  root.m_strDrawNumPrefix = "BEFORE";
  const ksar::test::Bytes before = StoredBytes(root);
  const std::string path = ksar::fuzz::WriteScratchFile("input.kso", ksar::fuzz::AsBytes(data, size));
  CString strError;
  if (!LoadOptionFile(path.c_str(), root, strError))
  {
    if (strError.IsEmpty())
      ksar::fuzz::Fail("an option file was refused without a reason");
    if (StoredBytes(root) != before)
      ksar::fuzz::Fail("a refused option file changed the option root");
    return 0;
  }
  CKsarOutDrawingOptionStd again;
  again.SetDataStd(&project.Root());
  ksar::fuzz::CheckStableReload(
      [&](CArchive& ar) { root.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); },
      [&](CArchive& ar) { again.Serialize(ar); }, "a loaded option root does not reload to what it stored");
  return 0;
}
