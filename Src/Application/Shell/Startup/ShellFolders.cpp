// The shell's folders over Host's XDG folders and the profile.
#include "Startup/ShellFolders.h"

#include "Startup/ShellSettings.h"

#include "ProgramFolders.h"

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{

bool IsFolder(const CString& path)
{
  std::error_code ec;
  return !path.IsEmpty() && fs::is_directory(path.str(), ec);
}

// Creates the folder and its parents; whether it exists afterwards.
bool MakeFolder(const CString& path)
{
  std::error_code ec;
  fs::create_directories(path.str(), ec);
  return IsFolder(path);
}

} // namespace

CString GetFixedDirectory(BOOL bRepair)
{
  const CString stored = GetShellSetting(ShellSettings::FIXED_DIRECTORY);
  if (IsFolder(stored))
    return stored;
  const CString resource = GetResourceFolder();
  if (bRepair)
    WriteShellSetting(ShellSettings::FIXED_DIRECTORY, resource);
  return resource;
}

CString GetWorkDirectory(BOOL bRepair)
{
  const CString stored = GetShellSetting(ShellSettings::WORK_DIRECTORY);
  if (!bRepair)
    return stored.IsEmpty() ? GetUserDocumentsFolder() : stored;
  if (IsFolder(stored))
    return stored;
  const CString documents = GetUserDocumentsFolder();
  WriteShellSetting(ShellSettings::WORK_DIRECTORY, documents);
  return documents;
}

BOOL SetWorkDirectory(const CString& strPath)
{
  if (strPath.IsEmpty() || strPath.GetLength() >= MAX_PATH)
    return FALSE;
  if (!IsFolder(strPath))
  {
    // The whole path is the folder: its last component is created too.
    CString tree = strPath;
    if (tree.Right(1) != "/" && tree.Right(1) != "\\")
      tree += "/";
    if (!CreateDirectoryTree(tree) || !IsFolder(strPath))
      return FALSE;
  }
  return WriteShellSetting(ShellSettings::WORK_DIRECTORY, strPath);
}

CString GetSpecialFolder(int nCsidl, BOOL bCreate)
{
  CString folder;
  switch (nCsidl)
  {
  case CSIDL_DESKTOP:
  case CSIDL_DESKTOPDIRECTORY:
    folder = GetUserDesktopFolder();
    break;
  case CSIDL_PERSONAL:
    folder = GetUserDocumentsFolder();
    break;
  case CSIDL_APPDATA:
    folder = GetUserConfigHome();
    break;
  case CSIDL_LOCAL_APPDATA:
    folder = GetUserDataHome();
    break;
  case CSIDL_COMMON_APPDATA:
    return GetResourceFolder(); // read-only: never created
  default:
    return CString();
  }
  if (bCreate && !folder.IsEmpty() && !MakeFolder(folder))
    return CString();
  return folder;
}

CString GetUpdateToolDirectory()
{
  return GetShellSetting(ShellSettings::UPDATE_TOOL_DIRECTORY);
}

void PrepareProgramFolders()
{
  GetFixedDirectory(TRUE);
  if (GetShellSetting(ShellSettings::WORK_DIRECTORY).IsEmpty())
    WriteShellSetting(ShellSettings::WORK_DIRECTORY, GetUserDocumentsFolder());
}

int DeleteWmfFiles()
{
  const CString cache = GetUserCacheFolder();
  if (cache.IsEmpty())
    return 0;
  int deleted = 0;
  std::error_code ec;
  for (fs::directory_iterator it(cache.str(), ec), end; !ec && it != end; it.increment(ec))
  {
    CString extension(it->path().extension().string());
    std::error_code typeEc;
    if (extension.CompareNoCase(".wmf") != 0 || !it->is_regular_file(typeEc) || it->is_symlink(typeEc))
      continue;
    std::error_code removeEc;
    if (fs::remove(it->path(), removeEc))
      ++deleted;
  }
  return deleted;
}
