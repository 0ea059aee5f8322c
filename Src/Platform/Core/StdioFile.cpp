// CStdioFile: a buffered CFile with line reading and text-mode line ends.
#include "File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

// Reports failure only by throwing: Open fills the local error, and that copy is thrown, so a
// constructed object is an open file.
CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags)
{
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    throw error;
}

CStdioFile::~CStdioFile()
{
  // After Close or Abort there is no descriptor, so nothing is left to flush.
  if (m_hFile == hFileNull)
    return;
  try
  {
    FlushWrites();
  }
  catch (...)
  {
    // A destructor cannot report; Close is the path that reports write errors.
  }
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
  if (!CFile::Open(fileName, openFlags, error))
    return FALSE;
  // Reset only once the open has succeeded. Text mode is the default; only typeBinary turns it
  // off.
  m_readPos = m_readEnd = m_writeLen = 0;
  m_textMode = (openFlags & typeBinary) == 0;
  return TRUE;
}

void CStdioFile::Close()
{
  if (m_hFile == hFileNull)
    return;
  try
  {
    FlushWrites();
  }
  catch (...)
  {
    // A failed flush still gives up the descriptor and both buffer states before the original
    // exception goes on to the caller.
    Abort();
    throw;
  }
  m_readPos = m_readEnd = 0;
  CFile::Close();
}

void CStdioFile::Abort()
{
  m_readPos = m_readEnd = m_writeLen = 0;
  CFile::Abort();
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
  CheckOpen();
  // Reads and writes share m_buffer, so pending writes must go out before Refill overwrites them.
  // At most one of the unread bytes and m_writeLen is nonzero at a time.
  FlushWrites();
  char* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count)
  {
    if (m_readPos == m_readEnd)
    {
      // A large request goes straight to the descriptor instead of through the buffer.
      if (count - done >= kBufferSize)
        return done + CFile::Read(out + done, count - done);
      // End of file ends the loop, so a result below count means the file ran out.
      if (!Refill())
        break;
    }
    const std::size_t n = std::min<std::size_t>(count - done, m_readEnd - m_readPos);
    std::memcpy(out + done, m_buffer.data() + m_readPos, n);
    m_readPos += n;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
  CheckOpen();
  if (count == 0)
    return;
  DropReadAhead();
  // Flushing first keeps the byte order when the new data bypasses the buffer below.
  if (m_writeLen + count > kBufferSize)
    FlushWrites();
  if (count >= kBufferSize)
  {
    CFile::Write(buffer, count);
    return;
  }
  if (m_buffer.size() < kBufferSize)
    m_buffer.resize(kBufferSize);
  std::memcpy(m_buffer.data() + m_writeLen, buffer, count);
  m_writeLen += count;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
  CheckOpen();
  // With both buffers emptied, the descriptor stands at the logical position, so an offset
  // relative to current counts from where the caller is.
  FlushWrites();
  DropReadAhead();
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetLength() const
{
  const ULONGLONG onDisk = CFile::GetLength();
  if (m_writeLen == 0)
    return onDisk;
  // Pending bytes may overwrite or extend: with 100 bytes on disk, the descriptor at 90 and 30
  // pending, the length is 120; at 10 it stays 100.
  return std::max<ULONGLONG>(onDisk, CFile::GetPosition() + m_writeLen);
}

void CStdioFile::SetLength(ULONGLONG newLength)
{
  CheckOpen();
  FlushWrites();
  DropReadAhead();
  CFile::SetLength(newLength);
}

ULONGLONG CStdioFile::GetPosition() const
{
  // The descriptor runs ahead of the reader and behind the writer. At 500 with 380 bytes unread
  // the position is 120; at 500 with 20 pending it is 520.
  return CFile::GetPosition() - (m_readEnd - m_readPos) + m_writeLen;
}

void CStdioFile::Flush()
{
  CheckOpen();
  FlushWrites();
  CFile::Flush();
}

void CStdioFile::WriteString(LPCTSTR text)
{
  if (!text)
    return;
  const std::size_t length = std::strlen(text);
  if (!m_textMode)
  {
    Write(text, static_cast<UINT>(length));
    return;
  }
  std::string converted;
  converted.reserve(length + length / 16);
  for (std::size_t i = 0; i < length; ++i)
  {
    // In text mode "a\nb" goes out as "a\r\nb". No line end is added after the text.
    if (text[i] == '\n')
      converted += '\r';
    converted += text[i];
  }
  Write(converted.data(), static_cast<UINT>(converted.size()));
}

BOOL CStdioFile::ReadString(CString& line)
{
  CheckOpen();
  FlushWrites();
  std::string text;
  bool any = false;
  for (;;)
  {
    if (m_readPos == m_readEnd && !Refill())
      break;
    const char* start = m_buffer.data() + m_readPos;
    const std::size_t available = m_readEnd - m_readPos;
    // Tells a last line without '\n', which returns TRUE, from end of file, which returns FALSE
    // with an empty line.
    any = true;
    if (const void* lf = std::memchr(start, '\n', available))
    {
      const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
      text.append(start, n);
      m_readPos += n + 1;
      // Tested on the collected text, not the buffer, because the '\r' may have been the last byte
      // of the previous refill.
      if (!text.empty() && text.back() == '\r')
        text.pop_back();
      line = CString(std::move(text));
      return TRUE;
    }
    text.append(start, available);
    m_readPos = m_readEnd;
  }
  line = CString(std::move(text));
  return any ? TRUE : FALSE;
}

void CStdioFile::FlushWrites()
{
  if (m_writeLen == 0)
    return;
  // Pending bytes are dropped even when the write fails, so a failure is reported once.
  const std::size_t n = m_writeLen;
  m_writeLen = 0;
  CFile::Write(m_buffer.data(), static_cast<UINT>(n));
}

// Must run before a write or seek; otherwise the descriptor would act beyond the point the caller
// has read to.
void CStdioFile::DropReadAhead()
{
  const std::size_t unread = m_readEnd - m_readPos;
  m_readPos = m_readEnd = 0;
  // The descriptor is ahead of the reader by the unread bytes; put it back where the reader is.
  if (unread > 0)
    CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

bool CStdioFile::Refill()
{
  if (m_buffer.size() < kBufferSize)
    m_buffer.resize(kBufferSize);
  // Cleared before reading, so a throw or end of file leaves an empty read buffer. Callers come
  // here only with every buffered byte consumed and no writes pending.
  m_readPos = m_readEnd = 0;
  for (;;)
  {
    const ssize_t n = ::read(m_hFile, m_buffer.data(), kBufferSize);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      ThrowOsError(errno);
    }
    m_readEnd = static_cast<std::size_t>(n);
    return n > 0;
  }
}
