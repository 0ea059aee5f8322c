// A fresh, uniquely named temporary folder for one test; removed with its contents on destruction.
#pragma once

#include <filesystem>
#include <string>

namespace ksar::test {

class TempDir
{
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // Full path of a file name inside the folder, as text.
  std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
  std::filesystem::path m_path;
};

// Full path of a fixture in the calling test folder's data/ directory.
std::string FixturePath(const std::string& testDataDir, const std::string& name);

} // namespace ksar::test
