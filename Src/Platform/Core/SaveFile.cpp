// The sibling temporary file of CSaveFile: made with mkstemp, flushed with fsync, renamed over the
// target, and the rename made durable by flushing the folder.
#include "SaveFile.h"

#include "FileSupport.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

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

} // namespace

CSaveFile::CSaveFile(LPCTSTR targetPath) : m_strTargetPath(ksar::core::NativePath(targetPath))
{
  const std::string target = m_strTargetPath.str();
  const std::size_t slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty())
    throw CFileException(CFileException::badPath, 0, m_strTargetPath);

  const std::string prefix = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string pattern = prefix + "." + name + ".tmp-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0)
    ksar::core::ThrowFileError(errno, m_strTargetPath);
  m_hFile = fd;
  m_strFileName = buffer.data();
}

CSaveFile::~CSaveFile()
{
  if (!m_bCommitted)
  {
    const CString temp = m_strFileName;
    Abort();
    ::unlink(temp.GetString());
  }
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
    ThrowOsError(errno);
  Close();
  if (::rename(temp.c_str(), target.c_str()) != 0)
  {
    const int err = errno;
    ::unlink(temp.c_str());
    m_bCommitted = TRUE; // nothing left to discard
    ksar::core::ThrowFileError(err, m_strTargetPath);
  }
  m_bCommitted = TRUE;
  m_strFileName = m_strTargetPath;

  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0)
  {
    ::fsync(dir);
    ::close(dir);
  }
}
