// Files: CFile over a POSIX file descriptor, the buffered text/binary CStdioFile and the in-memory
// CMemFile. Failures throw CFileException with the cause and the file name.
#pragma once

#include "Exceptions.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <cstddef>
#include <vector>

// An unbuffered file. Paths may use '\' as separator (stored project texts hold Windows paths);
// it is read as '/'. Share modes are accepted and not enforced. Files are never inherited by
// processes the program starts.
class CFile : public CObject
{
public:
  // clang-format off
  static constexpr UINT modeRead       = 0x0000;
  static constexpr UINT modeWrite      = 0x0001;
  static constexpr UINT modeReadWrite  = 0x0002;
  static constexpr UINT shareCompat    = 0x0000;
  static constexpr UINT shareExclusive = 0x0010;
  static constexpr UINT shareDenyWrite = 0x0020;
  static constexpr UINT shareDenyRead  = 0x0030;
  static constexpr UINT shareDenyNone  = 0x0040;
  static constexpr UINT modeNoInherit  = 0x0080;
  static constexpr UINT modeCreate     = 0x1000;
  static constexpr UINT modeNoTruncate = 0x2000;
  static constexpr UINT typeText       = 0x4000;
  static constexpr UINT typeBinary     = 0x8000;

  // Seek origins.
  static constexpr UINT begin   = 0;
  static constexpr UINT current = 1;
  static constexpr UINT end     = 2;

  static constexpr int hFileNull = -1;
  // clang-format on

  CFile() = default;
  // Opens the file or throws CFileException.
  CFile(LPCTSTR fileName, UINT openFlags);
  // Closes an open file; errors on this path are not reported (call Close to see them).
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens fileName. On failure returns FALSE and fills *error when given. modeCreate without
  // modeNoTruncate empties an existing file. Opening a folder fails with accessDenied.
  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  // Closes the file; a failure (for example delayed write errors) throws CFileException.
  virtual void Close();
  // Closes the file, ignoring any error.
  virtual void Abort();

  // Reads up to count bytes; fewer only at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  // Writes all count bytes or throws (diskFull when the disk takes no more).
  virtual void Write(const void* buffer, UINT count);
  // Moves the position (begin, current or end); returns the new position. A position before the
  // start throws badSeek.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  // Cuts or extends (with zero bytes) the file to newLength bytes.
  virtual void SetLength(ULONGLONG newLength);
  virtual ULONGLONG GetPosition() const;
  // Writes buffered data and asks the system to put it on the disk.
  virtual void Flush();

  // The path as opened ('\' read as '/'), the last part of it, and that part without extension.
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(LPCTSTR newName);

  // Removes a file; a missing file or a folder throws CFileException.
  static void Remove(LPCTSTR fileName);
  // Renames a file; an existing newName is replaced in one step (the save path relies on it).
  static void Rename(LPCTSTR oldName, LPCTSTR newName);

  // The descriptor, hFileNull when closed.
  int m_hFile = hFileNull;

protected:
  // Throws CFileException for the system error err on this file.
  [[noreturn]] void ThrowOsError(int err) const;
  // Throws when the file is not open.
  void CheckOpen() const;

  CString m_strFileName;
};

// A buffered file. In text mode (the default; typeBinary turns it off) WriteString writes every
// "\n" as "\r\n"; ReadString takes CR LF or LF as the end of a line in either mode. Read and Write
// move bytes unchanged, with no code-page conversion.
class CStdioFile : public CFile
{
public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR fileName, UINT openFlags);
  // Writes buffered data and closes; errors on this path are not reported (call Close to see them).
  ~CStdioFile() override;

  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  void Close() override;
  void Abort() override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG newLength) override;
  ULONGLONG GetPosition() const override;
  void Flush() override;

  // Writes the text (no line end is added).
  virtual void WriteString(LPCTSTR text);
  // Reads the next line without its line end. FALSE at the end of the file when nothing is left;
  // a last line without a line end is still returned.
  virtual BOOL ReadString(CString& line);

private:
  void FlushWrites();
  void DropReadAhead();
  bool Refill();

  static constexpr std::size_t kBufferSize = 64 * 1024;
  std::vector<char> m_buffer;  // read-ahead or pending writes, never both at once
  std::size_t m_readPos = 0;   // next unread byte of the read-ahead
  std::size_t m_readEnd = 0;   // end of the read-ahead
  std::size_t m_writeLen = 0;  // pending bytes not yet written to the descriptor
  bool m_textMode = true;
};

// A growable file in memory. Reading past the end returns a short count; writing past the end,
// also after a Seek beyond it, fills the gap with zero bytes.
class CMemFile : public CFile
{
public:
  // growBytes is accepted for compatibility; the file always grows as needed.
  explicit CMemFile(UINT growBytes = 1024);
  // A file holding a copy of size bytes, positioned at the start.
  CMemFile(const BYTE* data, UINT size, UINT growBytes = 0);
  explicit CMemFile(std::vector<BYTE> data);

  // A memory file has no path: Open throws CInvalidArgException.
  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // Frees the contents.
  void Close() override;
  void Abort() override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG newLength) override;
  ULONGLONG GetPosition() const override;
  void Flush() override {}

  // A copy of the contents.
  std::vector<BYTE> GetBytes() const { return m_data; }

private:
  std::vector<BYTE> m_data;
  std::size_t m_position = 0;
};

// The last part of a '/'-separated path, and that part without its extension (a leading dot is no
// extension), as CFile::GetFileName and GetFileTitle give them.
CString GetPathFileName(const CString& path);
CString GetPathFileTitle(const CString& path);
