// The shell tests run with a state folder of their own: an autosave copy the user's own runs left
// must not be offered to a test, and no test may leave one in the user's folder.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

class CStateFolderEnvironment : public ::testing::Environment
{
public:
  void SetUp() override
  {
    m_pDir = std::make_unique<ksar::test::TempDir>();
    setenv("XDG_STATE_HOME", m_pDir->Path().c_str(), 1);
  }
  void TearDown() override { m_pDir.reset(); }

private:
  std::unique_ptr<ksar::test::TempDir> m_pDir;
};

[[maybe_unused]] ::testing::Environment* const g_pStateFolder =
    ::testing::AddGlobalTestEnvironment(new CStateFolderEnvironment);

} // namespace
