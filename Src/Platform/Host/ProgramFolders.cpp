// Program folders over POSIX: XDG homes, the executable's folder from /proc/self/exe, and a
// case-insensitive walk of the Windows-style names the program stores.
#include "ProgramFolders.h"

#include "AtomicFile.h"
#include "FileBytes.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A resource copied into the user folder is at most this large (the section database is a few MB).
constexpr std::size_t kMaxCopyBytes = std::size_t{1} << 30;
// user-dirs.dirs is a few lines; a larger file is not read.
constexpr std::size_t kMaxUserDirsBytes = std::size_t{64} << 10;

// Guards the two folder settings below. The getters copy the text out while holding it and let go
// before they turn to the environment or the disk.
std::mutex g_mutex;
std::string g_resourceFolder; // explicit settings; empty = default
std::string g_userDataFolder;

// Removes every trailing slash but keeps the last remaining character, so "/a//" becomes "/a"
// while the root "/" stays "/" and an empty path stays empty.
std::string WithoutTrailingSlash(std::string path)
{
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  return path;
}

// An XDG variable counts only when it holds an absolute path.
std::string XdgFolder(const char* variable)
{
  const char* value = std::getenv(variable);
  return (value && value[0] == '/') ? WithoutTrailingSlash(value) : std::string();
}

// An absolute HOME wins; when it is unset or relative, the home comes from the user's password
// entry. Empty when neither gives an absolute path.
std::string HomeFolder()
{
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return WithoutTrailingSlash(home);
  // The strings of the password entry live in this buffer, so it must outlast the copy made of
  // pw_dir. getpwuid_r also returns 0 when the user has no entry, which is why found is tested as
  // well.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return WithoutTrailingSlash(found->pw_dir);
  return {};
}

// Stays empty when no home is known, instead of yielding a path such as "/.config" at the root;
// callers test for that.
std::string UserHome(const char* variable, const char* fallbackBelowHome)
{
  std::string folder = XdgFolder(variable);
  if (folder.empty())
  {
    const std::string home = HomeFolder();
    if (!home.empty())
      folder = home + "/" + fallbackBelowHome;
  }
  return folder;
}

// The value of key ("XDG_DOCUMENTS_DIR") in user-dirs.dirs: a line key="$HOME/..." or key="/...",
// the later line winning as when the shell reads the file; empty when absent or malformed.
std::string UserDirsEntry(const std::string& key)
{
  const std::string config = UserHome("XDG_CONFIG_HOME", ".config");
  const std::string home = HomeFolder();
  if (config.empty())
    return {};
  std::string text;
  int osError = 0;
  if (!ksar::core::ReadFileBytes(config + "/user-dirs.dirs", kMaxUserDirsBytes, text, osError))
    return {};
  std::string found;
  std::size_t pos = 0;
  while (pos < text.size())
  {
    // A last line without a newline ends at the end of the text; pos then moves past it and the
    // loop stops.
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string::npos)
      eol = text.size();
    std::string line = text.substr(pos, eol - pos);
    pos = eol + 1;
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#' || line.compare(start, key.size(), key) != 0)
      continue;
    std::string rest = line.substr(start + key.size());
    // The '=' must follow the key directly, which also rejects a longer name that merely begins
    // with key. The shortest text that passes is ="" and its empty value is dropped further down.
    if (rest.size() < 3 || rest[0] != '=' || rest[1] != '"')
      continue;
    const std::size_t close = rest.find('"', 2);
    if (close == std::string::npos)
      continue;
    std::string value = rest.substr(2, close - 2);
    // "$HOME" counts only alone or before a slash: with the home /home/u, "$HOME/Docs" becomes
    // "/home/u/Docs", while "$HOMES/Docs" is left as it is and then skipped because it is not
    // absolute.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
    {
      if (home.empty())
        continue;
      value = home + value.substr(5);
    }
    else if (value.empty() || value[0] != '/')
      continue;
    // The loop goes on after a match so that a later valid line replaces this one; a malformed
    // later line leaves it in place.
    found = WithoutTrailingSlash(value);
  }
  return found;
}

std::string ModulePath()
{
  std::vector<char> buffer(512);
  for (;;)
  {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0)
      return {};
    // readlink neither terminates the text nor reports that it was cut. A result that fills the
    // buffer may be incomplete, so the read is repeated with double the size: 512, then 1024 and
    // so on.
    if (static_cast<std::size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Splits a stored program-file name into components; false when the name is refused.
bool SplitProgramName(LPCTSTR name, std::vector<std::string>& parts)
{
  parts.clear();
  if (!name || !*name || std::strlen(name) >= static_cast<std::size_t>(MAX_PATH))
    return false;
  if (IsSeparator(name[0]))
    return false;
  // Reading name[1] is within bounds because the name is known not to be empty; at worst it is the
  // terminator.
  if (((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) && name[1] == ':')
    return false;
  std::string part;
  // The loop handles the terminator like a separator, so the last component is stored by the same
  // branch. "Pic\\.\\Single.jpg" gives "Pic" and "Single.jpg"; doubled separators add nothing.
  for (const char* p = name;; ++p)
  {
    if (*p == '\0' || IsSeparator(*p))
    {
      // Compares the whole component, so "a..b" is still an ordinary name. On a refusal, parts may
      // already hold earlier components and must not be used.
      if (part == "..")
        return false;
      if (!part.empty() && part != ".")
        parts.push_back(part);
      part.clear();
      if (*p == '\0')
        break;
    }
    else
      part += *p;
  }
  // A name such as "." leaves no component and is refused, so callers can count on at least one
  // part after TRUE.
  return !parts.empty();
}

bool SameNameNoCase(const std::string& a, const std::string& b)
{
  return a.size() == b.size() && CString(a).CompareNoCase(b.c_str()) == 0;
}

// The error_code overloads return false instead of throwing, so a path that cannot be examined
// counts as no match. Without wantFolder a folder fits too; a caller that needs a file must check
// for itself.
bool Fits(const fs::path& p, bool wantFolder)
{
  std::error_code ec;
  return wantFolder ? fs::is_directory(p, ec) : fs::exists(p, ec);
}

// The entry of folder named part, ignoring ASCII case: the exact spelling when it exists, else the
// first match in byte order so the choice does not depend on the order of the folder listing.
std::optional<fs::path> FindComponent(const fs::path& folder, const std::string& part, bool wantFolder)
{
  fs::path exact = folder / part;
  if (Fits(exact, wantFolder))
    return exact;
  std::optional<fs::path> best;
  std::error_code ec;
  // An error while opening or advancing the listing ends the loop, and the best match seen so far
  // is returned, if there is one.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
  {
    const std::string entry = it->path().filename().string();
    if (!SameNameNoCase(entry, part) || !Fits(it->path(), wantFolder))
      continue;
    // Byte order puts capitals first: of "Pic" and "PIC", a search for "pic" takes "PIC".
    if (!best || entry < best->filename().string())
      best = it->path();
  }
  return best;
}

// Walks down one component at a time; each but the last must be a folder. The match taken at one
// level is final: other spellings of that folder are not tried if a later component is missing.
std::optional<fs::path> ResolveNoCase(const std::string& base, const std::vector<std::string>& parts)
{
  // An empty base would make the walk start in the current working directory.
  if (base.empty())
    return std::nullopt;
  fs::path current = base;
  for (std::size_t i = 0; i < parts.size(); ++i)
  {
    std::optional<fs::path> next = FindComponent(current, parts[i], i + 1 < parts.size());
    if (!next)
      return std::nullopt;
    current = std::move(*next);
  }
  return current;
}

// Judges by the final state, because create_directories also returns false when the folder already
// exists.
bool MakeFolders(const fs::path& folder)
{
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

} // namespace

CString GetUserConfigHome() { return CString(UserHome("XDG_CONFIG_HOME", ".config")); }

CString GetUserDataHome() { return CString(UserHome("XDG_DATA_HOME", ".local/share")); }

CString GetUserStateFolder()
{
  const std::string home = UserHome("XDG_STATE_HOME", ".local/state");
  return home.empty() ? CString() : CString(home + "/ksar");
}

CString GetUserCacheFolder()
{
  const std::string home = UserHome("XDG_CACHE_HOME", ".cache");
  return home.empty() ? CString() : CString(home + "/ksar");
}

CString GetUserDocumentsFolder()
{
  std::string folder = UserDirsEntry("XDG_DOCUMENTS_DIR");
  if (folder.empty())
    folder = HomeFolder();
  return CString(folder);
}

CString GetUserDesktopFolder()
{
  std::string folder = UserDirsEntry("XDG_DESKTOP_DIR");
  if (folder.empty())
  {
    const std::string home = HomeFolder();
    if (!home.empty())
      folder = home + "/Desktop";
  }
  return CString(folder);
}

CString GetResourceFolder()
{
  {
    std::lock_guard lock(g_mutex);
    if (!g_resourceFolder.empty())
      return CString(g_resourceFolder);
  }
  if (const char* env = std::getenv("KSAR_RESOURCE_DIR"); env && *env)
    return CString(WithoutTrailingSlash(env));
  const std::string exe = ModulePath();
  if (exe.empty())
    return CString();
  // The ".." is folded in the text alone, without touching the disk: /opt/app/bin/ksar gives
  // /opt/app/share/ksar.
  const fs::path folder = (fs::path(exe).parent_path() / ".." / "share" / "ksar").lexically_normal();
  return CString(WithoutTrailingSlash(folder.string()));
}

void SetResourceFolder(LPCTSTR folder)
{
  std::lock_guard lock(g_mutex);
  g_resourceFolder = WithoutTrailingSlash(folder ? folder : "");
}

CString GetUserDataFolder()
{
  {
    std::lock_guard lock(g_mutex);
    if (!g_userDataFolder.empty())
      return CString(g_userDataFolder);
  }
  const CString home = GetUserDataHome();
  return home.IsEmpty() ? CString() : home + "/ksar";
}

CString GetUserDetailFolder()
{
  const CString folder = GetUserDataFolder();
  return folder.IsEmpty() ? CString() : folder + "/Dxf/추가상세도/";
}

void SetUserDataFolder(LPCTSTR folder)
{
  std::lock_guard lock(g_mutex);
  g_userDataFolder = WithoutTrailingSlash(folder ? folder : "");
}

CString FindProgramFile(LPCTSTR name)
{
  std::vector<std::string> parts;
  if (!SplitProgramName(name, parts))
    return CString();
  // Once UserDataCopy has made a copy, the same name leads here to the copy and no longer to the
  // resource.
  for (const CString& base : {GetUserDataFolder(), GetResourceFolder()})
    if (std::optional<fs::path> found = ResolveNoCase(base.str(), parts))
      return CString(found->string());
  return CString();
}

CString UserDataCopy(LPCTSTR name)
{
  std::vector<std::string> parts;
  if (!SplitProgramName(name, parts))
    return CString();
  const std::string userFolder = GetUserDataFolder().str();
  if (userFolder.empty())
    return CString();
  // An existing copy is returned untouched, so what the program wrote into it is not replaced by
  // the resource.
  if (std::optional<fs::path> copy = ResolveNoCase(userFolder, parts))
    return CString(copy->string());

  const std::string resourceFolder = GetResourceFolder().str();
  const std::optional<fs::path> source = ResolveNoCase(resourceFolder, parts);
  std::error_code ec;
  // ResolveNoCase accepts a folder as the last component, but only a regular file can be copied.
  if (!source || !fs::is_regular_file(*source, ec))
    return CString();

  // The copy takes the resource's own spelling, reusing user folders that differ only in case.
  const fs::path relative = source->lexically_relative(resourceFolder);
  std::vector<std::string> realParts;
  for (const fs::path& part : relative)
    realParts.push_back(part.string());
  // The steps below need one real name for each requested part, and at least one, since back() is
  // called on the list.
  if (realParts.size() != parts.size())
    return CString();
  fs::path target = userFolder;
  if (!MakeFolders(target))
    return CString();
  for (std::size_t i = 0; i + 1 < realParts.size(); ++i)
  {
    // With "Pic/Single.jpg" in the resources and a user folder "PIC", the copy goes to
    // "PIC/Single.jpg" and no second folder appears.
    if (std::optional<fs::path> existing = FindComponent(target, realParts[i], true))
      target = std::move(*existing);
    else
    {
      target /= realParts[i];
      if (!MakeFolders(target))
        return CString();
    }
  }
  target /= realParts.back();

  std::string bytes;
  std::string error;
  int osError = 0;
  // The whole source is in memory before the target is written, so a failed read leaves no partial
  // copy behind.
  if (!ksar::core::ReadFileBytes(source->string(), kMaxCopyBytes, bytes, osError) ||
      bytes.size() >= kMaxCopyBytes || !ksar::host::WriteFileAtomically(target.string(), bytes, error))
    return CString();
  return CString(target.string());
}

CString GetModuleDirectory(BOOL withFileName)
{
  const std::string exe = ModulePath();
  if (exe.empty() || withFileName)
    return CString(exe);
  // The +1 keeps the slash: "/opt/bin/ksar" gives "/opt/bin/".
  return CString(exe.substr(0, exe.rfind('/') + 1));
}

BOOL CreateDirectoryTree(LPCTSTR path)
{
  if (!path)
    return FALSE;
  const std::size_t length = std::strlen(path);
  if (length < 4 || length >= static_cast<std::size_t>(MAX_PATH))
    return FALSE;
  std::string folder(path);
  // A backslash is an ordinary character in a POSIX file name, so mkdir would not see it as a
  // separator.
  for (char& c : folder)
    if (c == '\\')
      c = '/';
  // "/tmp/a/b.txt" tries "/", "/tmp/" and "/tmp/a/" in that order, parents first. Folders made
  // before a failure stay.
  for (std::size_t i = 0; i < folder.size(); ++i)
  {
    if (folder[i] != '/')
      continue;
    const std::string prefix = folder.substr(0, i + 1);
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
      return FALSE;
  }
  return TRUE;
}
