// CArchive: buffering over the file, the little-endian number and string layouts, MFC counts and
// the bounds that keep loading safe on damaged or hostile data.
#include "Archive.h"

#include "Cp949.h"
#include "File.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Moves numbers and texts between memory and a CFile through one buffer, low byte first. Stores go
// through PutLE and WriteBytes, and Flush empties the buffer to the file; loads go through GetLE
// or ReadText down to ReadExact, ReadBytes and Refill. When loading, m_cur and m_end enclose the
// bytes read ahead but not yet used, and m_fileLeft is what the file still holds, or kUnbounded if
// unknown. That bound lets damaged lengths and counts be refused early. Close must be called to
// learn whether the last write failed.
constexpr std::size_t kTextChunk = 64 * 1024; // read size for texts of unknown-length streams

std::string Offset(ULONGLONG at)
{
  return " at byte offset " + std::to_string(at);
}

// UTF-16LE text of MFC's Unicode strings to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes)
{
  std::string out;
  out.reserve(bytes.size());
  // Puts unit i together from two bytes, low byte first. The casts to BYTE keep a char of 0x80 or
  // more from being sign-extended into the upper bits.
  auto unit = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<BYTE>(bytes[2 * i])) |
           (static_cast<std::uint32_t>(static_cast<BYTE>(bytes[2 * i + 1])) << 8);
  };
  const std::size_t count = bytes.size() / 2;
  for (std::size_t i = 0; i < count; ++i)
  {
    const std::uint32_t u = unit(i);
    // A high surrogate counts only when a low one follows, and the index is tested before that
    // unit is read. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the second unit
    // is then skipped.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000)
    {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    }
    else if (u >= 0xD800 && u < 0xE000)
      AppendUtf8(out, 0xFFFD);
    else
      AppendUtf8(out, u);
  }
  return out;
}

} // namespace

// The file is borrowed: Close and Abort drop the pointer without deleting the file, so the file
// must stay alive until then.
CArchive::CArchive(CFile* file, UINT mode, int bufSize) : m_pFile(file), m_nMode(mode)
{
  if (!file)
    throw CInvalidArgException("CArchive: no file given");
  // A size of zero or less falls back to 4096, since Refill takes a request for no bytes as the
  // end of the data.
  m_buffer.resize(bufSize > 0 ? static_cast<std::size_t>(bufSize) : 4096);
  m_strFileName = file->GetFilePath();
  try
  {
    m_startOffset = file->GetPosition();
    if (IsLoading())
    {
      const ULONGLONG length = file->GetLength();
      // A position beyond the end counts as nothing left; the unsigned subtraction would otherwise
      // wrap to a huge bound.
      m_fileLeft = length > m_startOffset ? length - m_startOffset : 0;
    }
  }
  catch (const CFileException&)
  {
    // A stream without a position or length (a pipe): offsets count from here, no bound is known.
    m_startOffset = 0;
    m_fileLeft = kUnbounded;
  }
}

CArchive::~CArchive()
{
  // With bNoFlushOnDelete the buffered bytes are dropped, and after Close or Abort there is no
  // file left to write to.
  if (!m_pFile || (m_nMode & bNoFlushOnDelete))
    return;
  try
  {
    Close();
  }
  catch (...)
  {
    // A destructor cannot report; Close is the path that reports write errors.
  }
}

UINT CArchive::Read(void* buffer, UINT maxBytes)
{
  CheckLoading();
  // A short read is no error here: the caller gets the number of bytes that arrived, and 0 at the
  // end of the data.
  return static_cast<UINT>(ReadBytes(buffer, maxBytes));
}

void CArchive::Write(const void* buffer, UINT count)
{
  CheckStoring();
  WriteBytes(buffer, count);
}

void CArchive::Flush()
{
  if (!m_pFile)
    return;
  if (IsStoring())
  {
    const std::size_t n = m_cur;
    m_cur = 0; // dropped even when the write fails, so a failure is reported once
    if (n > 0)
      m_pFile->Write(m_buffer.data(), static_cast<UINT>(n));
    return;
  }
  // When loading, the file stands ahead of the reader by the unread bytes. With 4096 read and 100
  // used it goes back 3996, so the next user of the file continues where the reader stopped, and
  // those bytes count as left in the file again.
  const std::size_t unread = m_end - m_cur;
  if (unread > 0 && m_fileLeft != kUnbounded)
  {
    m_pFile->Seek(-static_cast<LONGLONG>(unread), CFile::current);
    m_fileLeft += unread;
    m_cur = m_end = 0;
  }
}

void CArchive::Close()
{
  if (!m_pFile)
    return;
  Flush();
  m_pFile = nullptr;
}

// Drops buffered bytes without writing them or moving the file back. A later Close or the
// destructor finds no file and does nothing.
void CArchive::Abort()
{
  m_pFile = nullptr;
  m_cur = m_end = 0;
}

// The largest value of each width announces the next wider one. 65534 is stored as FE FF, while
// 65535 needs the marker and a DWORD: FF FF FF FF 00 00.
void CArchive::WriteCount(DWORD_PTR count)
{
  if (count < 0xFFFF)
  {
    PutLE(static_cast<WORD>(count));
    return;
  }
  PutLE(static_cast<WORD>(0xFFFF));
  if (count < 0xFFFFFFFF)
  {
    PutLE(static_cast<DWORD>(count));
    return;
  }
  PutLE(static_cast<DWORD>(0xFFFFFFFF));
  PutLE(static_cast<ULONGLONG>(count));
}

// Reads the form written by WriteCount. The argument is the smallest stored size of one element,
// so a count that the remaining bytes cannot hold is refused before the caller makes room for it;
// 0 turns this check off.
DWORD_PTR CArchive::ReadCount(std::size_t minBytesPerElement)
{
  CheckLoading();
  // Taken before the read, so that an error names the place where the count starts.
  const ULONGLONG at = GetOffset();
  ULONGLONG count = GetLE<WORD>("a count");
  if (count == 0xFFFF)
  {
    count = GetLE<DWORD>("a count");
    if (count == 0xFFFFFFFF)
      count = GetLE<ULONGLONG>("a count");
  }
  CheckFits(count, minBytesPerElement, at);
  return static_cast<DWORD_PTR>(count);
}

// This count is a plain signed 4-byte number without wider forms, so it cannot be swapped with
// ReadCount: FF FF FF FF is -1 here and is refused.
LONG CArchive::ReadObjectCount(std::size_t minBytesPerElement)
{
  CheckLoading();
  const ULONGLONG at = GetOffset();
  const LONG count = static_cast<LONG>(GetLE<DWORD>("a count"));
  if (count < 0)
    throw CArchiveException(CArchiveException::badIndex,
                            "negative count " + std::to_string(count) + Offset(at), m_strFileName);
  CheckFits(static_cast<ULONGLONG>(count), minBytesPerElement, at);
  return count;
}

ULONGLONG CArchive::GetBytesLeft() const
{
  if (IsStoring())
    return 0;
  if (m_fileLeft == kUnbounded)
    return kUnbounded;
  // Bytes read ahead are added to those still in the file, so the result does not depend on how
  // far the buffer was filled. Callers have to test for kUnbounded before they compare with it.
  return (m_end - m_cur) + m_fileLeft;
}

void CArchive::ThrowError(int cause, const CString& detail) const
{
  // The offset is that of the present position, so after a value was read it points behind that
  // value.
  throw CArchiveException(cause, detail + CString(Offset(GetOffset())), m_strFileName);
}

// ---- numbers -----------------------------------------------------------------------------------

template <class U>
void CArchive::PutLE(U v)
{
  BYTE bytes[sizeof(U)];
  // Shifting, unlike a copy of the memory, gives the low byte first on any machine: the WORD
  // 0x1234 becomes 34 12.
  for (std::size_t i = 0; i < sizeof(U); ++i)
    bytes[i] = static_cast<BYTE>(v >> (8 * i));
  CheckStoring();
  WriteBytes(bytes, sizeof(U));
}

// The text in what names the value in the error thrown when the data ends inside it.
template <class U>
U CArchive::GetLE(const char* what)
{
  CheckLoading();
  BYTE bytes[sizeof(U)];
  ReadExact(bytes, sizeof(U), what);
  U v = 0;
  // BYTE and WORD are widened to int by the shift and the or, so the outer cast brings the result
  // back to U.
  for (std::size_t i = 0; i < sizeof(U); ++i)
    v = static_cast<U>(v | (static_cast<U>(bytes[i]) << (8 * i)));
  return v;
}

CArchive& CArchive::operator<<(BYTE v) { PutLE(v); return *this; }
CArchive& CArchive::operator<<(char v) { PutLE(static_cast<BYTE>(v)); return *this; }
CArchive& CArchive::operator<<(bool v) { PutLE(static_cast<BYTE>(v ? 1 : 0)); return *this; }
CArchive& CArchive::operator<<(WORD v) { PutLE(v); return *this; }
// Signed values are cast to the unsigned type of the same width, which keeps their bits: the short
// -1 is stored as FF FF.
CArchive& CArchive::operator<<(short v) { PutLE(static_cast<WORD>(v)); return *this; }
CArchive& CArchive::operator<<(int v) { PutLE(static_cast<DWORD>(v)); return *this; }
CArchive& CArchive::operator<<(UINT v) { PutLE(static_cast<DWORD>(v)); return *this; }
CArchive& CArchive::operator<<(LONGLONG v) { PutLE(static_cast<ULONGLONG>(v)); return *this; }
CArchive& CArchive::operator<<(ULONGLONG v) { PutLE(v); return *this; }
// The bit pattern is stored, not the converted number, so fractions and negative zero come back
// exactly.
CArchive& CArchive::operator<<(float v) { PutLE(std::bit_cast<DWORD>(v)); return *this; }
CArchive& CArchive::operator<<(double v) { PutLE(std::bit_cast<ULONGLONG>(v)); return *this; }

CArchive& CArchive::operator>>(BYTE& v) { v = GetLE<BYTE>("a byte"); return *this; }
CArchive& CArchive::operator>>(char& v) { v = static_cast<char>(GetLE<BYTE>("a char")); return *this; }
// Stores write 0 or 1, but any other nonzero byte also loads as true.
CArchive& CArchive::operator>>(bool& v) { v = GetLE<BYTE>("a bool") != 0; return *this; }
CArchive& CArchive::operator>>(WORD& v) { v = GetLE<WORD>("a WORD"); return *this; }
CArchive& CArchive::operator>>(short& v) { v = static_cast<short>(GetLE<WORD>("a short")); return *this; }
CArchive& CArchive::operator>>(int& v) { v = static_cast<int>(GetLE<DWORD>("a 4-byte integer")); return *this; }
CArchive& CArchive::operator>>(UINT& v) { v = GetLE<DWORD>("a 4-byte integer"); return *this; }
CArchive& CArchive::operator>>(LONGLONG& v) { v = static_cast<LONGLONG>(GetLE<ULONGLONG>("an 8-byte integer")); return *this; }
CArchive& CArchive::operator>>(ULONGLONG& v) { v = GetLE<ULONGLONG>("an 8-byte integer"); return *this; }
CArchive& CArchive::operator>>(float& v) { v = std::bit_cast<float>(GetLE<DWORD>("a float")); return *this; }
CArchive& CArchive::operator>>(double& v) { v = std::bit_cast<double>(GetLE<ULONGLONG>("a double")); return *this; }

// ---- strings -----------------------------------------------------------------------------------

CArchive& CArchive::operator<<(const CString& v)
{
  // The length prefix counts code page 949 bytes, not UTF-8 ones, so the text is converted first.
  // Up to 254 bytes take a single length byte; 300 bytes are announced as FF 2C 01.
  const std::string bytes = Utf8ToCp949(v.str());
  const ULONGLONG length = bytes.size();
  if (length < 0xFF)
    PutLE(static_cast<BYTE>(length));
  else
  {
    PutLE(static_cast<BYTE>(0xFF));
    // 0xFFFE is excluded because the reader takes it in this place for the UTF-16 marker; a text
    // of 65534 bytes already uses the DWORD form.
    if (length < 0xFFFE)
      PutLE(static_cast<WORD>(length));
    else
    {
      PutLE(static_cast<WORD>(0xFFFF));
      if (length < 0xFFFFFFFF)
        PutLE(static_cast<DWORD>(length));
      else
      {
        PutLE(static_cast<DWORD>(0xFFFFFFFF));
        PutLE(length);
      }
    }
  }
  WriteBytes(bytes.data(), bytes.size());
  return *this;
}

CArchive& CArchive::operator<<(const char* v)
{
  return *this << CString(v);
}

CArchive& CArchive::operator>>(CString& v)
{
  CheckLoading();
  const char* what = "a string length";
  bool utf16 = false;
  ULONGLONG length = GetLE<BYTE>(what);
  if (length == 0xFF)
  {
    // Tells that the length was read as a WORD, the one form in which 0xFFFF leads on to a DWORD.
    bool wide = true;
    length = GetLE<WORD>(what);
    if (length == 0xFFFE)
    {
      // MFC's marker of a UTF-16 text; its length prefix follows again.
      utf16 = true;
      // A UTF-16 text of 5 units thus starts FF FE FF 05, followed by 10 bytes of text.
      length = GetLE<BYTE>(what);
      wide = length == 0xFF;
      if (wide)
        length = GetLE<WORD>(what);
    }
    if (wide && length == 0xFFFF)
    {
      length = GetLE<DWORD>(what);
      if (length == 0xFFFFFFFF)
        length = GetLE<ULONGLONG>(what);
    }
  }
  if (utf16)
  {
    // The length counts 16-bit units. Doubling a larger one would wrap round to a small number and
    // slip past the bound in ReadText.
    if (length > std::numeric_limits<ULONGLONG>::max() / 2)
      ThrowError(CArchiveException::badIndex, "impossible string length " + std::to_string(length));
    // The target is assigned only after the text was read and converted, so a failed load leaves
    // the caller's string as it was.
    v = CString(Utf16LeToUtf8(ReadText(length * 2, "UTF-16 string text")));
  }
  else
    v = CString(Cp949ToUtf8(ReadText(length, "string text")));
  return *this;
}

std::string CArchive::ReadText(ULONGLONG byteCount, const char* what)
{
  const ULONGLONG at = GetOffset();
  const ULONGLONG left = GetBytesLeft();
  // Tested before the string is sized, so a damaged length of billions in a small file costs no
  // memory.
  if (left != kUnbounded && byteCount > left)
    throw CArchiveException(CArchiveException::endOfFile,
                            "string length larger than the bytes left: " + std::string(what) + " of " +
                              std::to_string(byteCount) + " bytes" + Offset(at) + ", " +
                              std::to_string(left) + " bytes left",
                            m_strFileName);
  // This also limits how far a text may grow when the stream has no known length and the check
  // above cannot work.
  if (byteCount > static_cast<ULONGLONG>(std::numeric_limits<int>::max()))
    throw CArchiveException(CArchiveException::badIndex,
                            "string too long: " + std::to_string(byteCount) + " bytes" + Offset(at),
                            m_strFileName);
  std::string text;
  if (left != kUnbounded)
  {
    text.resize(static_cast<std::size_t>(byteCount));
    ReadExact(text.data(), text.size(), what);
    return text;
  }
  // Unknown length: grow only with the bytes that actually arrive.
  while (text.size() < byteCount)
  {
    const std::size_t done = text.size();
    // A text of 150000 bytes arrives in pieces of 65536, 65536 and 18928. If its length was false,
    // the read fails with at most one piece allocated in vain.
    const std::size_t chunk = static_cast<std::size_t>(std::min<ULONGLONG>(byteCount - done, kTextChunk));
    text.resize(done + chunk);
    ReadExact(text.data() + done, chunk, what);
  }
  return text;
}

// ---- buffering ---------------------------------------------------------------------------------

void CArchive::CheckStoring() const
{
  // Close and Abort leave a null pointer behind, so this test comes before the code that would use
  // the file.
  if (!m_pFile)
    throw CArchiveException(CArchiveException::genericException, "the archive is closed", m_strFileName);
  if (IsLoading())
    throw CArchiveException(CArchiveException::readOnly, "cannot store into an archive opened for loading",
                            m_strFileName);
}

void CArchive::CheckLoading() const
{
  if (!m_pFile)
    throw CArchiveException(CArchiveException::genericException, "the archive is closed", m_strFileName);
  if (IsStoring())
    throw CArchiveException(CArchiveException::writeOnly, "cannot load from an archive opened for storing",
                            m_strFileName);
}

void CArchive::WriteBytes(const void* data, std::size_t count)
{
  const BYTE* in = static_cast<const BYTE*>(data);
  m_transferred += count;
  // A block that fits exactly stays in the buffer; writing waits until the next bytes find no
  // room.
  if (m_cur + count <= m_buffer.size())
  {
    if (count > 0)
      std::memcpy(m_buffer.data() + m_cur, in, count);
    m_cur += count;
    return;
  }
  // The buffered bytes precede this block in the file, so they must go out before it, whichever
  // way it is written.
  Flush();
  if (count < m_buffer.size())
  {
    std::memcpy(m_buffer.data(), in, count);
    m_cur = count;
    return;
  }
  // Large blocks go straight to the file.
  while (count > 0)
  {
    // CFile takes a UINT count, so a larger block is written in pieces of at most 1 GiB.
    const std::size_t chunk = std::min<std::size_t>(count, 1u << 30);
    m_pFile->Write(in, static_cast<UINT>(chunk));
    in += chunk;
    count -= chunk;
  }
}

// Call it only when the buffer is used up, since bytes still unread in it are discarded. False
// means that no more data came.
bool CArchive::Refill()
{
  m_cur = m_end = 0;
  std::size_t want = m_buffer.size();
  // Reading stops at the length the file had on opening, even if the file has grown since.
  if (m_fileLeft != kUnbounded)
    want = static_cast<std::size_t>(std::min<ULONGLONG>(want, m_fileLeft));
  if (want == 0)
    return false;
  const UINT got = m_pFile->Read(m_buffer.data(), static_cast<UINT>(want));
  // Limiting the subtraction keeps the unsigned bound from wrapping below zero, which would look
  // like a huge rest.
  if (m_fileLeft != kUnbounded)
    m_fileLeft -= std::min<ULONGLONG>(got, m_fileLeft);
  m_end = got;
  return got > 0;
}

// Uses up the buffered bytes before it turns to the file, which keeps the order, and returns less
// than count only when the data ends.
std::size_t CArchive::ReadBytes(void* data, std::size_t count)
{
  BYTE* out = static_cast<BYTE*>(data);
  std::size_t done = 0;
  while (done < count)
  {
    if (m_cur == m_end)
    {
      const std::size_t rest = count - done;
      // With a 4096-byte buffer and 10000 bytes wanted, all of them go straight to the caller's
      // memory. A rest of 100 goes through Refill instead, so the small reads after it find their
      // bytes in the buffer.
      if (rest >= m_buffer.size())
      {
        // Large blocks come straight from the file.
        std::size_t want = std::min<std::size_t>(rest, 1u << 30);
        if (m_fileLeft != kUnbounded)
          want = static_cast<std::size_t>(std::min<ULONGLONG>(want, m_fileLeft));
        const UINT got = want ? m_pFile->Read(out + done, static_cast<UINT>(want)) : 0;
        if (m_fileLeft != kUnbounded)
          m_fileLeft -= std::min<ULONGLONG>(got, m_fileLeft);
        done += got;
        m_transferred += got;
        if (got == 0)
          break;
        continue;
      }
      if (!Refill())
        break;
    }
    const std::size_t n = std::min(count - done, m_end - m_cur);
    std::memcpy(out + done, m_buffer.data() + m_cur, n);
    m_cur += n;
    done += n;
    m_transferred += n;
  }
  return done;
}

void CArchive::ReadExact(void* data, std::size_t count, const char* what)
{
  // Taken first because ReadBytes moves on even when it falls short. After a failure the target
  // may be partly filled, and the bytes read stay used up.
  const ULONGLONG at = GetOffset();
  const std::size_t got = ReadBytes(data, count);
  if (got < count)
    throw CArchiveException(CArchiveException::endOfFile,
                            "the data ends early: reading " + std::string(what) + Offset(at) + " needs " +
                              std::to_string(count) + " bytes, " + std::to_string(got) + " left",
                            m_strFileName);
}

void CArchive::CheckFits(ULONGLONG count, std::size_t minBytes, ULONGLONG at) const
{
  const ULONGLONG left = GetBytesLeft();
  // Dividing the bytes left avoids a product that could overflow: 100 bytes at 8 each allow 12
  // elements, so 13 are refused. With an unknown length the count passes unchecked, and only the
  // reads that follow can fail.
  if (minBytes == 0 || left == kUnbounded || count <= left / minBytes)
    return;
  throw CArchiveException(CArchiveException::badIndex,
                          "count larger than the bytes left: " + std::to_string(count) + " elements of at least " +
                            std::to_string(minBytes) + " bytes" + Offset(at) + ", " + std::to_string(left) +
                            " bytes left",
                          m_strFileName);
}

// ---- versions ----------------------------------------------------------------------------------

void CheckStoredVersion(const CArchive& ar, LONG stored, LONG current, const char* className)
{
  const std::string name = className ? className : "object";
  // Kept apart from the newer version, so damaged data is not reported as the work of a later
  // program. Versions from 0 to current pass, and the caller has to tell the older forms apart.
  if (stored < 0)
    ar.ThrowError(CArchiveException::badSchema, CString(name + " has an impossible stored version " +
                                                        std::to_string(stored)));
  if (stored > current)
    ar.ThrowError(CArchiveException::badSchema,
                  CString(name + " was saved by a newer version of the program (stored version " +
                          std::to_string(stored) + ", this version reads up to " + std::to_string(current) +
                          ")"));
}
