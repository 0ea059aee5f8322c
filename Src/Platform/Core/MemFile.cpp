// CMemFile: a growable file held in memory.
#include "File.h"

#include <algorithm>
#include <cstring>

// The bytes live in one vector, and a separate position marks where the next read or write starts.
// Reads stop at the vector's end and writes grow it; seeking does not, so the position may lie
// past the end.
CMemFile::CMemFile(UINT growBytes)
{
  (void)growBytes;
}

CMemFile::CMemFile(const BYTE* data, UINT size, UINT growBytes) : m_data(data, data + (data ? size : 0))
{
  (void)growBytes;
}

CMemFile::CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException*)
{
  throw CInvalidArgException("CMemFile::Open: a memory file has no path to open");
}

void CMemFile::Close()
{
  // Swapping with an empty vector gives up the storage too, which clear() would keep.
  std::vector<BYTE>().swap(m_data);
  m_position = 0;
}

void CMemFile::Abort()
{
  Close();
}

UINT CMemFile::Read(void* buffer, UINT count)
{
  // Testing the position first also keeps the unsigned subtraction below from wrapping when it is
  // past the end.
  if (count == 0 || m_position >= m_data.size())
    return 0;
  const std::size_t n = std::min<std::size_t>(count, m_data.size() - m_position);
  std::memcpy(buffer, m_data.data() + m_position, n);
  m_position += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
  if (count == 0)
    return;
  // A gap left by seeking past the end fills with zeros: length 4, position 6 and count 2 give
  // length 8, with bytes 4 and 5 zero.
  if (m_data.size() < m_position + count)
    m_data.resize(m_position + count);
  std::memcpy(m_data.data() + m_position, buffer, count);
  m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
  LONGLONG base;
  switch (from)
  {
  case begin: base = 0; break;
  case current: base = static_cast<LONGLONG>(m_position); break;
  case end: base = static_cast<LONGLONG>(m_data.size()); break;
  default: throw CInvalidArgException("CMemFile::Seek: unknown origin");
  }
  // With base 10, offset -10 reaches 0, while -11 throws and leaves the position unchanged.
  if (offset < -base)
    throw CFileException(CFileException::badSeek, 0, GetFilePath());
  m_position = static_cast<std::size_t>(base + offset);
  return m_position;
}

ULONGLONG CMemFile::GetLength() const
{
  return m_data.size();
}

void CMemFile::SetLength(ULONGLONG newLength)
{
  m_data.resize(static_cast<std::size_t>(newLength));
  // As with a file on disk, the position is left alone even when it is now past the end.
}

ULONGLONG CMemFile::GetPosition() const
{
  return m_position;
}
