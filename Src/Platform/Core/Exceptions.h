// The exception classes of the platform core. They are thrown by value and caught by reference;
// every one carries a readable message (Korean or English) for the message box of the shell.
#pragma once

#include "String.h"

#include <exception>

class CException : public std::exception
{
public:
  explicit CException(CString message = CString()) : m_strMessage(std::move(message)) {}
  ~CException() override = default;

  const char* what() const noexcept override { return m_strMessage.GetString(); }
  const CString& GetMessageText() const { return m_strMessage; }
  // Copies at most maxLength - 1 bytes of the message and a terminating zero; FALSE when empty.
  BOOL GetErrorMessage(char* buffer, UINT maxLength, UINT* helpContext = nullptr) const;

protected:
  CString m_strMessage;
};

// A file could not be opened, read, written or removed.
class CFileException : public CException
{
public:
  // clang-format off
  static constexpr int none = 0, genericException = 1, fileNotFound = 2, badPath = 3,
                       tooManyOpenFiles = 4, accessDenied = 5, invalidFile = 6, removeCurrentDir = 7,
                       directoryFull = 8, badSeek = 9, hardIO = 10, sharingViolation = 11,
                       lockViolation = 12, diskFull = 13, endOfFile = 14;
  // clang-format on

  CFileException(int cause = none, int osError = 0, CString fileName = CString(), CString message = CString());

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

// An archive stream is damaged, truncated, hostile or of a newer version than this build reads.
class CArchiveException : public CException
{
public:
  // clang-format off
  static constexpr int none = 0, genericException = 1, readOnly = 2, endOfFile = 3, writeOnly = 4,
                       badIndex = 5, badClass = 6, badSchema = 7;
  // clang-format on

  CArchiveException(int cause, CString message, CString fileName = CString());

  int m_cause;
  CString m_strFileName;
};

// A caller passed an argument the operation cannot take (for example a format that does not fit).
class CInvalidArgException : public CException
{
public:
  explicit CInvalidArgException(CString message) : CException(std::move(message)) {}
};

class CMemoryException : public CException
{
public:
  CMemoryException() : CException("메모리가 부족합니다.") {}
};
