// Test helpers for folders a project cannot write into: the names in a folder, a folder's read-only
// mode, and file writes checked as for a user who is not the superuser.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// File writes checked against the files' modes while the scope lives (this thread only): the
// superuser writes into any folder whatever its mode, so its override of write permission is
// dropped. Reading and searching stay as they were, so the program's own folders are found
// wherever the build lives; a user who is not the superuser has no override to drop.
class CPlainUserFiles
{
public:
  CPlainUserFiles()
  {
    if (syscall(SYS_capget, &m_header, m_saved) != 0)
      return;
    __user_cap_data_struct plain[2] = {m_saved[0], m_saved[1]};
    plain[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    m_bDropped = syscall(SYS_capset, &m_header, plain) == 0;
  }
  ~CPlainUserFiles()
  {
    if (m_bDropped)
      syscall(SYS_capset, &m_header, m_saved);
  }
  CPlainUserFiles(const CPlainUserFiles&) = delete;
  CPlainUserFiles& operator=(const CPlainUserFiles&) = delete;

private:
  __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct m_saved[2]{};
  bool m_bDropped = false;
};

} // namespace ksar::test
