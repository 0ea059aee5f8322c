// Whole-file writes through a flushed sibling temp file and rename, and bounded whole-file reads.
#include "AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ksar::host {

namespace {

std::string Reason(const char* what, const std::string& path, int err)
{
  return std::string(what) + " '" + path + "': " + std::strerror(err);
}

// An open temp file that is closed and removed on destruction unless the rename has taken it over.
class TempFile
{
public:
  TempFile(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}
  ~TempFile()
  {
    if (m_fd >= 0)
      ::close(m_fd);
    if (!m_renamed)
      ::unlink(m_path.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& Path() const { return m_path; }
  int Fd() const { return m_fd; }
  // Closes the descriptor; false (errno set) when the close reports a failed write.
  bool Close()
  {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }
  void MarkRenamed() { m_renamed = true; }

private:
  std::string m_path;
  int m_fd;
  bool m_renamed = false;
};

bool WriteAll(int fd, std::string_view data)
{
  while (!data.empty())
  {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data, std::string& error)
{
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty())
  {
    error = "no file name in '" + path + "'";
    return false;
  }

  std::string pattern = (slash == std::string::npos ? std::string() : folder) + "." + name + ".tmp-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0)
  {
    error = Reason("cannot create a temporary file beside", path, errno);
    return false;
  }
  TempFile temp(buffer.data(), fd);

  // Keep the permissions of the file being replaced; a new file gets the owner-only mode of mkstemp.
  struct stat old{};
  if (::stat(path.c_str(), &old) == 0)
    ::fchmod(temp.Fd(), old.st_mode & 07777);

  if (!WriteAll(temp.Fd(), data))
  {
    error = Reason("cannot write", temp.Path(), errno);
    return false;
  }
  if (::fsync(temp.Fd()) != 0)
  {
    error = Reason("cannot flush", temp.Path(), errno);
    return false;
  }
  if (!temp.Close())
  {
    error = Reason("cannot close", temp.Path(), errno);
    return false;
  }
  if (::rename(temp.Path().c_str(), path.c_str()) != 0)
  {
    error = Reason("cannot replace", path, errno);
    return false;
  }
  temp.MarkRenamed();

  // Make the rename itself durable.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0)
  {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& data, int& osError)
{
  data.clear();
  osError = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
  {
    osError = errno;
    return false;
  }
  char chunk[65536];
  bool ok = true;
  while (data.size() < maxBytes)
  {
    const std::size_t want = std::min(sizeof chunk, maxBytes - data.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      osError = errno;
      ok = false;
      break;
    }
    if (n == 0)
      break;
    data.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!ok)
    data.clear();
  return ok;
}

} // namespace ksar::host
