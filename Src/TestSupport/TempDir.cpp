// Temporary folders made with mkdtemp under the system temporary directory.
#include "TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace ksar::test {

TempDir::TempDir()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "ksar-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw std::runtime_error("cannot create a temporary folder");
  m_path = buffer.data();
}

TempDir::~TempDir()
{
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::string FixturePath(const std::string& testDataDir, const std::string& name)
{
  return (std::filesystem::path(testDataDir) / name).string();
}

} // namespace ksar::test
