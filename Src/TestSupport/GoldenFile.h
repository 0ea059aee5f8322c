// Golden-file comparison for tests: a result is compared with its reference in a test's data folder;
// on a mismatch it is written beside the reference as <name>.out.<ext> for review, and
// scripts/promote-golden moves reviewed outputs over their references.
#pragma once

#include <string>

namespace ksar::test
{

struct GoldenResult
{
  bool bMatches = false;
  std::string strMessage; // what differs and where the output was written
};

// Compares actual with the file name in dataDir. A missing reference counts as a mismatch.
GoldenResult CompareWithGolden(const std::string& dataDir, const std::string& name,
                               const std::string& actual);

// The output path of a reference: "a/b/name.ext" -> "a/b/name.out.ext".
std::string GoldenOutputPath(const std::string& referencePath);

// A short line diff of two texts: the first differing lines with their numbers (at most maxLines).
std::string DiffText(const std::string& expected, const std::string& actual, int maxLines = 12);

} // namespace ksar::test
