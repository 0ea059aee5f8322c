// Bounded whole-file reads through the POSIX calls, retried on interruption.
#include "FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ksar::core
{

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

} // namespace ksar::core
