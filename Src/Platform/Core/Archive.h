// CArchive: MFC's little-endian binary stream over a CFile, with its string and count layouts,
// and defensive loading that throws CArchiveException on truncated or hostile data.
#pragma once

#include "Exceptions.h"
#include "String.h"
#include "Types.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

class CFile;

// Numbers are fixed-width little-endian: BYTE, char and bool 1 byte, WORD and short 2, int (LONG,
// BOOL) and UINT (DWORD) 4, LONGLONG and ULONGLONG 8, float and double IEEE 4 and 8. C++ long has
// no operator, so a stray one does not compile.
//
// A CString is stored as CP949 bytes after MFC's length prefix: one byte below 255; else 0xFF and
// a WORD below 0xFFFE; else 0xFF, 0xFFFF and a DWORD. Loading also takes MFC's UTF-16 form (0xFF,
// 0xFFFE, then the length prefix again, counted in UTF-16 units).
//
// Loading never reads past what the file holds: a short stream throws CArchiveException(endOfFile)
// naming what was being read and the byte offset, and a length or count larger than the bytes left
// throws before anything is allocated. When the file cannot tell its length (a pipe), the bytes
// left are unbounded and texts are read in chunks, so memory grows only with bytes actually read.
class CArchive
{
public:
  static constexpr UINT store = 0;
  static constexpr UINT load = 1;
  static constexpr UINT bNoFlushOnDelete = 2;

  // mode is store or load (optionally with bNoFlushOnDelete). The file must outlive the archive.
  CArchive(CFile* file, UINT mode, int bufSize = 4096);
  // A storing archive that was not closed is flushed; errors on this path are not reported.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsBufferEmpty() const { return m_cur == m_end; }
  // The file, nullptr after Close.
  CFile* GetFile() const { return m_pFile; }

  // Reads up to maxBytes; fewer only at the end of the data.
  UINT Read(void* buffer, UINT maxBytes);
  void Write(const void* buffer, UINT count);
  // Storing: writes the buffer to the file. Loading: gives unread buffered bytes back to the file
  // (when it can seek), so the file position is where the archive stopped.
  void Flush();
  // Flushes and detaches from the file (which stays open).
  void Close();
  // Detaches without writing the buffer.
  void Abort();

  // MFC's collection count: a WORD below 0xFFFF, else 0xFFFF and a DWORD (and beyond that
  // 0xFFFFFFFF and a ULONGLONG).
  void WriteCount(DWORD_PTR count);
  // Reads such a count. Each element takes at least minBytesPerElement bytes, so a count whose
  // elements cannot fit in the bytes left throws ("count larger than the bytes left").
  DWORD_PTR ReadCount(std::size_t minBytesPerElement = 1);
  // Reads the plain 32-bit count of the program's own object arrays and maps; a negative count or
  // one whose elements cannot fit in the bytes left throws.
  LONG ReadObjectCount(std::size_t minBytesPerElement = 1);

  // Loading: bytes that can still be read (buffered plus the rest of the file), or the largest
  // ULONGLONG when the file cannot tell its length.
  ULONGLONG GetBytesLeft() const;
  // File offset of the next byte read or written.
  ULONGLONG GetOffset() const { return m_startOffset + m_transferred; }
  // Throws CArchiveException(cause) with the detail, the current byte offset and the file name;
  // for classes that find a loaded value impossible.
  [[noreturn]] void ThrowError(int cause, const CString& detail) const;

  // clang-format off
  CArchive& operator<<(BYTE v);
  CArchive& operator<<(char v);
  CArchive& operator<<(bool v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(short v);
  CArchive& operator<<(int v);
  CArchive& operator<<(UINT v);
  CArchive& operator<<(LONGLONG v);
  CArchive& operator<<(ULONGLONG v);
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& v);
  CArchive& operator<<(const char* v); // as a CString (without it a literal would store a bool)
  CArchive& operator<<(long) = delete;
  CArchive& operator<<(unsigned long) = delete;
  template <class T> CArchive& operator<<(const T*) = delete; // pointers would store a bool

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(char& v);
  CArchive& operator>>(bool& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(short& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(UINT& v);
  CArchive& operator>>(LONGLONG& v);
  CArchive& operator>>(ULONGLONG& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& v);
  CArchive& operator>>(long&) = delete;
  CArchive& operator>>(unsigned long&) = delete;
  // clang-format on

private:
  static constexpr ULONGLONG kUnbounded = std::numeric_limits<ULONGLONG>::max();

  void CheckStoring() const;
  void CheckLoading() const;
  void WriteBytes(const void* data, std::size_t count);
  std::size_t ReadBytes(void* data, std::size_t count);
  // Reads exactly count bytes or throws endOfFile naming what.
  void ReadExact(void* data, std::size_t count, const char* what);
  // Throws when count elements of minBytes each cannot fit in the bytes left; at is the count's offset.
  void CheckFits(ULONGLONG count, std::size_t minBytes, ULONGLONG at) const;
  template <class U>
  void PutLE(U v);
  template <class U>
  U GetLE(const char* what);
  bool Refill();
  std::string ReadText(ULONGLONG byteCount, const char* what);

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  std::size_t m_cur = 0;          // next byte to hand out (load) or first free byte (store)
  std::size_t m_end = 0;          // end of the loaded bytes (load)
  ULONGLONG m_fileLeft = kUnbounded; // bytes of the file not yet in the buffer (load)
  ULONGLONG m_startOffset = 0;    // file position when the archive started
  ULONGLONG m_transferred = 0;    // bytes handed out or taken in so far
  CString m_strFileName;
};

// Throws CArchiveException(badSchema) when a class's stored version is newer than this build reads
// ("saved by a newer version") or negative. className names the class in the message.
void CheckStoredVersion(const CArchive& ar, LONG stored, LONG current, const char* className);
