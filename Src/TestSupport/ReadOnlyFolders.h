// Test helpers for folders a project cannot write into: the names in a folder, a folder's read-only
// mode, and file access as a user who is not the superuser.
#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace ksar::test
{

// The names of the files and folders in folder (none when it cannot be read).
inline std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    names.insert(entry.path().filename().string());
  return names;
}

// r-x for everyone: a folder files can be read from but not made in.
constexpr std::filesystem::perms kReadOnlyFolder =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
    std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
    std::filesystem::perms::others_read | std::filesystem::perms::others_exec;

// File access as a user who is not the superuser while the scope lives (this thread only): the
// superuser writes into any folder, whatever its mode. A user who is not the superuser already is
// kept as they are.
class CPlainUserFiles
{
public:
  CPlainUserFiles()
      : m_nUid(static_cast<uid_t>(setfsuid(kNobody))), m_nGid(static_cast<gid_t>(setfsgid(kNobody)))
  {
  }
  ~CPlainUserFiles()
  {
    setfsuid(m_nUid);
    setfsgid(m_nGid);
  }
  CPlainUserFiles(const CPlainUserFiles&) = delete;
  CPlainUserFiles& operator=(const CPlainUserFiles&) = delete;

private:
  static constexpr uid_t kNobody = 65534;
  uid_t m_nUid;
  gid_t m_nGid;
};

} // namespace ksar::test
