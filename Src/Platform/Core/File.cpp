// CFile over POSIX descriptors: opening with MFC's flags, unbuffered reads and writes, and the
// mapping of system errors to CFileException causes.
#include "File.h"

#include "FileSupport.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ksar::core {

std::string NativePath(const char* path)
{
  std::string p(path ? path : "");
  for (char& c : p)
    if (c == '\\')
      c = '/';
  return p;
}

int FileErrorCause(int err)
{
  switch (err)
  {
  case ENOENT: return CFileException::fileNotFound;
  case ENOTDIR:
  case ENAMETOOLONG:
  case ELOOP: return CFileException::badPath;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR: return CFileException::accessDenied;
  case EMFILE:
  case ENFILE: return CFileException::tooManyOpenFiles;
  case ENOSPC:
  case EDQUOT:
  case EFBIG: return CFileException::diskFull;
  case ESPIPE:
  case EINVAL:
  case EOVERFLOW: return CFileException::badSeek;
  case EBUSY:
  case ETXTBSY: return CFileException::sharingViolation;
  case EIO: return CFileException::hardIO;
  case EBADF: return CFileException::invalidFile;
  default: return CFileException::genericException;
  }
}

[[noreturn]] void ThrowFileError(int err, const CString& fileName)
{
  throw CFileException(FileErrorCause(err), err, fileName);
}

} // namespace ksar::core

using ksar::core::NativePath;

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    throw error;
}

CFile::~CFile()
{
  if (m_hFile != hFileNull)
    ::close(m_hFile);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
  if (m_hFile != hFileNull)
    throw CInvalidArgException("CFile::Open: the file is already open: " + m_strFileName);
  const std::string path = NativePath(fileName);
  const CString name(path);
  auto fail = [&](int cause, int err) {
    if (error)
      *error = CFileException(cause, err, name);
    return FALSE;
  };

  int flags = O_CLOEXEC;
  switch (openFlags & 0x3)
  {
  case modeRead: flags |= O_RDONLY; break;
  case modeWrite: flags |= O_WRONLY; break;
  case modeReadWrite: flags |= O_RDWR; break;
  default: return fail(CFileException::genericException, EINVAL);
  }
  if (openFlags & modeCreate)
    flags |= (openFlags & modeNoTruncate) ? O_CREAT : (O_CREAT | O_TRUNC);

  if (path.empty())
    return fail(CFileException::badPath, ENOENT);
  int fd;
  do
    fd = ::open(path.c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0)
  {
    const int err = errno;
    return fail(ksar::core::FileErrorCause(err), err);
  }
  struct stat st{};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
  {
    ::close(fd);
    return fail(CFileException::accessDenied, EISDIR);
  }
  m_hFile = fd;
  m_strFileName = name;
  return TRUE;
}

void CFile::Close()
{
  if (m_hFile == hFileNull)
    return;
  const int fd = m_hFile;
  m_hFile = hFileNull;
  // The descriptor is released even when close reports an error, so it is never retried.
  if (::close(fd) != 0 && errno != EINTR)
    ThrowOsError(errno);
}

void CFile::Abort()
{
  if (m_hFile != hFileNull)
    ::close(m_hFile);
  m_hFile = hFileNull;
}

UINT CFile::Read(void* buffer, UINT count)
{
  CheckOpen();
  char* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count)
  {
    const ssize_t n = ::read(m_hFile, out + done, count - done);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      ThrowOsError(errno);
    }
    if (n == 0)
      break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count)
{
  CheckOpen();
  const char* in = static_cast<const char*>(buffer);
  UINT done = 0;
  while (done < count)
  {
    const ssize_t n = ::write(m_hFile, in + done, count - done);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      ThrowOsError(errno);
    }
    if (n == 0)
      ThrowOsError(ENOSPC);
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
  CheckOpen();
  int whence;
  switch (from)
  {
  case begin: whence = SEEK_SET; break;
  case current: whence = SEEK_CUR; break;
  case end: whence = SEEK_END; break;
  default: throw CInvalidArgException("CFile::Seek: unknown origin");
  }
  const off_t pos = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
  if (pos < 0)
    ThrowOsError(errno);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const
{
  CheckOpen();
  struct stat st{};
  if (::fstat(m_hFile, &st) != 0)
    ThrowOsError(errno);
  if (S_ISREG(st.st_mode))
    return static_cast<ULONGLONG>(st.st_size);
  // Devices: the length is where the end lies; pipes have none (badSeek).
  const off_t here = ::lseek(m_hFile, 0, SEEK_CUR);
  const off_t last = here < 0 ? -1 : ::lseek(m_hFile, 0, SEEK_END);
  if (last < 0)
    ThrowOsError(errno);
  ::lseek(m_hFile, here, SEEK_SET);
  return static_cast<ULONGLONG>(last);
}

void CFile::SetLength(ULONGLONG newLength)
{
  CheckOpen();
  int rc;
  do
    rc = ::ftruncate(m_hFile, static_cast<off_t>(newLength));
  while (rc != 0 && errno == EINTR);
  if (rc != 0)
    ThrowOsError(errno);
}

ULONGLONG CFile::GetPosition() const
{
  CheckOpen();
  const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
  if (pos < 0)
    ThrowOsError(errno);
  return static_cast<ULONGLONG>(pos);
}

void CFile::Flush()
{
  CheckOpen();
  // Pipes and terminals cannot be synchronised; that is not a failure of the data.
  if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
    ThrowOsError(errno);
}

CString GetPathFileName(const CString& path)
{
  const int slash = path.ReverseFind('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

CString GetPathFileTitle(const CString& path)
{
  const CString name = GetPathFileName(path);
  const int dot = name.ReverseFind('.');
  return dot <= 0 ? name : name.Left(dot);
}

CString CFile::GetFileName() const { return GetPathFileName(m_strFileName); }

CString CFile::GetFileTitle() const { return GetPathFileTitle(m_strFileName); }

void CFile::SetFilePath(LPCTSTR newName)
{
  m_strFileName = CString(NativePath(newName));
}

void CFile::Remove(LPCTSTR fileName)
{
  const std::string path = NativePath(fileName);
  if (::unlink(path.c_str()) != 0)
    ksar::core::ThrowFileError(errno, CString(path));
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
  const std::string from = NativePath(oldName);
  const std::string to = NativePath(newName);
  if (std::rename(from.c_str(), to.c_str()) != 0)
    ksar::core::ThrowFileError(errno, CString(from));
}

void CFile::ThrowOsError(int err) const
{
  ksar::core::ThrowFileError(err, m_strFileName);
}

void CFile::CheckOpen() const
{
  if (m_hFile == hFileNull)
    throw CFileException(CFileException::invalidFile, EBADF, m_strFileName);
}
