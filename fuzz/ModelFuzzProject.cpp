// The tiny project of the model fuzz targets, over the generated section database.
#include "ModelFuzzProject.h"

#include "ProgramFolders.h"
#include "TempDir.h"

#include <filesystem>

namespace ksar::fuzz {

namespace {

// Points the program folders at the section database and a scratch user folder before the
// project (and its catalogue) is made.
bool UseSectionDatabase(const ksar::test::TempDir& user)
{
  SetResourceFolder(std::filesystem::path(KSAR_SECTION_DB).parent_path().string().c_str());
  SetUserDataFolder(user.Path().string().c_str());
  return true;
}

struct CFuzzProjectHolder
{
  ksar::test::TempDir user;
  bool bFolders = UseSectionDatabase(user);
  ksar::test::CTinyProject project{1};
};

} // namespace

ksar::test::CTinyProject& FuzzProject()
{
  static CFuzzProjectHolder holder;
  return holder.project;
}

} // namespace ksar::fuzz
