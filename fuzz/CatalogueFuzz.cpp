// Fuzz target of the member catalogue's stream (through the catalogue root, as a project file holds
// it): every input loads or fails with a clean CException, and a catalogue that loads stores a
// stable stream.
#include "FuzzSupport.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "ProgramFolders.h"
#include "TempDir.h"

#include <filesystem>

namespace {

// The catalogue opens the section database of the resource folder; the per-user copy goes to a
// scratch folder.
void UseSectionDatabase()
{
  static const ksar::test::TempDir user;
  static const bool set = [] {
    SetResourceFolder(std::filesystem::path(KSAR_SECTION_DB).parent_path().string().c_str());
    SetUserDataFolder(user.Path().string().c_str());
    return true;
  }();
  (void)set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  UseSectionDatabase();
  CKsarDBDataStd root;
  if (!ksar::fuzz::LoadInput(data, size, [&](CArchive& ar) { root.Serialize(ar); }))
    return 0;
  CKsarDBDataStd again;
  ksar::fuzz::CheckStableReload([&](CArchive& ar) { root.Serialize(ar); }, [&](CArchive& ar) { again.Serialize(ar); },
                                [&](CArchive& ar) { again.Serialize(ar); },
                                "a loaded catalogue does not reload to what it stored");
  return 0;
}
