// Golden-file comparison for tests.
#include "GoldenFile.h"

#include "TestFiles.h"

#include <filesystem>
#include <sstream>
#include <vector>

namespace ksar::test
{

namespace
{

// Splits at LF the way std::getline does: a closing line end adds no empty last line, so "a\nb\n"
// gives two lines, and a CR stays part of its line.
std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

// A single NUL byte anywhere is enough to have the content compared by offset instead of by lines.
bool LooksBinary(const std::string& bytes)
{
  return bytes.find('\0') != std::string::npos;
}

} // namespace

std::string GoldenOutputPath(const std::string& referencePath)
{
  // Only the last extension moves behind ".out": "b.c.txt" becomes "b.c.out.txt", and a name
  // without an extension just gains ".out".
  const std::filesystem::path p(referencePath);
  return (p.parent_path() / (p.stem().string() + ".out" + p.extension().string())).string();
}

std::string DiffText(const std::string& expected, const std::string& actual, int maxLines)
{
  if (LooksBinary(expected) || LooksBinary(actual))
  {
    // The length of the common prefix: "abc" against "abd" gives 2. When one content is the start
    // of the other, it is the length of the shorter one.
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
      ++at;
    std::ostringstream out;
    out << "bytes differ at offset " << at << " (expected " << expected.size() << " bytes, got "
        << actual.size() << ")\n";
    return out.str();
  }
  const std::vector<std::string> a = Lines(expected), b = Lines(actual);
  std::ostringstream out;
  int shown = 0;
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n && shown < maxLines; ++i)
  {
    const std::string* x = i < a.size() ? &a[i] : nullptr;
    const std::string* y = i < b.size() ? &b[i] : nullptr;
    if (x && y && *x == *y)
      continue;
    out << "line " << (i + 1) << ":\n  - " << (x ? *x : "<none>") << "\n  + " << (y ? *y : "<none>") << "\n";
    ++shown;
  }
  if (a.size() != b.size())
    out << "(expected " << a.size() << " lines, got " << b.size() << ")\n";
  return out.str();
}

GoldenResult CompareWithGolden(const std::string& dataDir, const std::string& name, const std::string& actual)
{
  const std::string reference = (std::filesystem::path(dataDir) / name).string();
  const std::string output = GoldenOutputPath(reference);
  GoldenResult result;
  if (std::filesystem::exists(reference) && ReadAll(reference) == actual)
  {
    // Clears the output of an earlier failed run, which could otherwise still be promoted over a
    // reference that now matches. The error code keeps a failing removal from throwing.
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    result.bMatches = true;
    return result;
  }
  // Written for a missing reference as well, so the first output of a new test can be promoted to
  // become its reference.
  WriteAll(output, actual);
  if (!std::filesystem::exists(reference))
    result.strMessage = "no reference " + reference + "; output written to " + output;
  else
    result.strMessage = "differs from " + reference + "; output written to " + output + "\n" +
                        DiffText(ReadAll(reference), actual);
  result.strMessage += "\nreview it and run scripts/promote-golden to accept it";
  return result;
}

} // namespace ksar::test
