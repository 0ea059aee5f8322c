// The hand-count review file.
#include "Site/HandCountReview.h"

#include "String.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ksar::test
{

// Appends expected and computed quantities to a text file when KSAR_BM_OUT names a folder, and
// does nothing otherwise.
void AppendHandCount(const std::string& name, double dExpected, double dComputed)
{
  const char* dir = std::getenv("KSAR_BM_OUT");
  if (!dir || !*dir)
    return;
  std::ofstream out(std::string(dir) + "/handcount.txt", std::ios::binary | std::ios::app);
  CString line;
  line.Format("%s\t%.6f\t%.6f\n", name.c_str(), dExpected, dComputed);
  out << line.GetString();
}

void ExpectHandCount(const std::string& name, double dExpected, double dComputed, double dTol)
{
  // A failed EXPECT_NEAR does not end the function, so mismatches reach the file too.
  EXPECT_NEAR(dComputed, dExpected, dTol) << name;
  AppendHandCount(name, dExpected, dComputed);
}

} // namespace ksar::test
