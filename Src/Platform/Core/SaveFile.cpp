// The sibling temporary file of CSaveFile: made with mkstemp and locked with flock, flushed with
// fsync, renamed over the target, the rename made durable by flushing the folder; stale temporary
// files of the same target removed before a new one is made.
#include "SaveFile.h"

#include "FileSupport.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kTempInfix = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6; // the XXXXXX mkstemp replaces
constexpr int kCreateAttempts = 5;

std::string FolderOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

mode_t CurrentUmask()
{
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool IsTempSuffix(const std::string& suffix)
{
  if (suffix.size() != kTempSuffixLength)
    return false;
  for (char c : suffix)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
      return false;
  return true;
}

bool SameFile(int fd, const std::string& path)
{
  struct stat open{}, named{};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// Removes every regular file of folder named stem + XXXXXX whose lock can be taken: its writer is
// gone. A file whose lock is held belongs to a live writer and stays.
void SweepStaleTempFiles(const std::string& folder, const std::string& stem)
{
  DIR* dir = ::opendir(folder.c_str());
  if (!dir)
    return;
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(dir))
  {
    const std::string name = entry->d_name;
    if (name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0 &&
        IsTempSuffix(name.substr(stem.size())))
      candidates.push_back(folder + name);
  }
  ::closedir(dir);
  for (const std::string& path : candidates)
  {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
      continue;
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        SameFile(fd, path))
      ::unlink(path.c_str());
    ::close(fd);
  }
}

} // namespace

CSaveFile::CSaveFile(LPCTSTR targetPath) : m_strTargetPath(ksar::core::NativePath(targetPath))
{
  const std::string target = m_strTargetPath.str();
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty())
    throw CFileException(CFileException::badPath, 0, m_strTargetPath);

  const std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string stem = "." + name + kTempInfix;
  SweepStaleTempFiles(prefix.empty() ? std::string("./") : prefix, stem);

  // Another save's sweep may remove the new file between mkstemp and flock; then make another.
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt)
  {
    const std::string pattern = prefix + stem + std::string(kTempSuffixLength, 'X');
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0)
      ksar::core::ThrowFileError(errno, m_strTargetPath);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
      const int err = errno;
      ::close(fd);
      ::unlink(buffer.data());
      ksar::core::ThrowFileError(err, m_strTargetPath);
    }
    if (SameFile(fd, buffer.data()))
    {
      m_hFile = fd;
      m_strFileName = buffer.data();
      return;
    }
    ::close(fd);
  }
  ksar::core::ThrowFileError(EEXIST, m_strTargetPath);
}

CSaveFile::~CSaveFile()
{
  if (!m_bCommitted)
  {
    // Removed while still locked, so no sweep takes it for another writer's.
    ::unlink(m_strFileName.GetString());
    Abort();
  }
}

void CSaveFile::Write(const void* buffer, UINT count)
{
  try
  {
    CFile::Write(buffer, count);
  }
  catch (const CFileException& e)
  {
    RethrowForTarget(e);
  }
}

void CSaveFile::Flush()
{
  try
  {
    CFile::Flush();
  }
  catch (const CFileException& e)
  {
    RethrowForTarget(e);
  }
}

void CSaveFile::RethrowForTarget(const CFileException& e) const
{
  if (e.m_lOsError != 0)
    ksar::core::ThrowFileError(e.m_lOsError, m_strTargetPath);
  throw CFileException(e.m_cause, 0, m_strTargetPath);
}

void CSaveFile::Commit()
{
  CheckOpen();
  const std::string temp = m_strFileName.str();
  const std::string target = m_strTargetPath.str();

  // A replaced file keeps its permissions; a new one gets what an ordinary create would give
  // (mkstemp makes the temporary file owner-only).
  struct stat old{};
  if (::stat(target.c_str(), &old) == 0)
    ::fchmod(m_hFile, old.st_mode & 07777);
  else
    ::fchmod(m_hFile, 0666 & ~CurrentUmask());
  if (::fsync(m_hFile) != 0)
    ksar::core::ThrowFileError(errno, m_strTargetPath);
  // Renamed while the lock is held: an unlocked temporary file is always stale.
  if (::rename(temp.c_str(), target.c_str()) != 0)
  {
    const int err = errno;
    ::unlink(temp.c_str());
    Abort();
    m_bCommitted = TRUE; // nothing left to discard
    ksar::core::ThrowFileError(err, m_strTargetPath);
  }
  m_bCommitted = TRUE;
  m_strFileName = m_strTargetPath;
  Abort(); // the bytes are on the disk already (fsync); closing has nothing left to report

  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0)
  {
    ::fsync(dir);
    ::close(dir);
  }
}
