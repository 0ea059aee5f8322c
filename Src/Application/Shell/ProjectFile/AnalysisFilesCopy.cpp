// Copying a project's analysis files to the names of its new path.
#include "ProjectFile/AnalysisFilesCopy.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// The part every analysis file name holds after the project's name and the site's.
constexpr const char* kSectionMark = "_단면";

bool IsAnalysisFileOf(const std::string& strName, const std::string& strStem)
{
  static const char* const kExtensions[] = {".dat", ".out", ".tot", ".log"};
  // The length test comes first so that the character after the stem exists. For the stem "A",
  // "A_S1_단면1.dat" passes, while "AB_단면1.dat" fails because "B" stands where the underscore must
  // be.
  if (strName.size() <= strStem.size() + 1 || strName.compare(0, strStem.size(), strStem) != 0 ||
      strName[strStem.size()] != '_' || strName.find(kSectionMark, strStem.size()) == std::string::npos)
    return false;
  const std::string strExt = fs::path(strName).extension().string();
  // The comparison is case-sensitive and includes the dot.
  for (const char* pszExt : kExtensions)
    if (strExt == pszExt)
      return true;
  return false;
}
} // namespace

std::vector<CString> CopyAnalysisFiles(const CString& strOldProject, const CString& strNewProject)
{
  std::vector<CString> failed;
  if (strOldProject.IsEmpty() || strNewProject.IsEmpty() || strOldProject == strNewProject)
    return failed;
  const fs::path oldPath(strOldProject.GetString()), newPath(strNewProject.GetString());
  const std::string strOldStem = oldPath.stem().string(), strNewStem = newPath.stem().string();
  std::error_code ec;
  // A project given as a bare file name has an empty parent path, so the current folder is named
  // explicitly. The error code replaces exceptions, and an error ends the loop.
  fs::directory_iterator it(oldPath.parent_path().empty() ? fs::path(".") : oldPath.parent_path(), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec))
  {
    const std::string strName = it->path().filename().string();
    if (!IsAnalysisFileOf(strName, strOldStem) || !it->is_regular_file(ec))
      continue;
    // Only the stem is exchanged: from "A" to "B", "A_S1_단면1.dat" becomes "B_S1_단면1.dat".
    const fs::path target = newPath.parent_path() / (strNewStem + strName.substr(strOldStem.size()));
    // A separate error code lets a failed copy be listed while the loop goes on to the next file.
    std::error_code copyError;
    fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, copyError);
    if (copyError)
      failed.push_back(CString(strName.c_str()));
  }
  return failed;
}
