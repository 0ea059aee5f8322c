// Test helper of the member-database tests: points the program folders at the generated section
// database (and an empty user folder) for the life of the object, so that a catalogue made in a
// test opens that database.
#pragma once

#include "TempDir.h"

#include "ProgramFolders.h"

#include <filesystem>

namespace ksar::test {

class CatalogueFolders
{
public:
  CatalogueFolders()
  {
    SetResourceFolder(std::filesystem::path(KSAR_SECTION_DB).parent_path().string().c_str());
    SetUserDataFolder(m_user.Path().string().c_str());
  }
  ~CatalogueFolders()
  {
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }
  CatalogueFolders(const CatalogueFolders&) = delete;
  CatalogueFolders& operator=(const CatalogueFolders&) = delete;

private:
  TempDir m_user;
};

} // namespace ksar::test
