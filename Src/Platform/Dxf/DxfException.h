// CDxfException: a DXF file that cannot be read, with the file, the line, what was expected, what was
// found and the raw bytes of the bad line.
#pragma once

#include "Exceptions.h"

#include <string>

class CDxfException : public CException
{
public:
  // nLine counts from 1; 0 when the fault concerns the whole file (size, kind).
  CDxfException(const CString& strFileName, int nLine, const CString& strExpected, const CString& strFound,
                std::string rawLine = std::string());

  CString m_strFileName;
  int m_nLine;
  CString m_strExpected;
  CString m_strFound;
  // The bad line as it was in the file (without its line end), cut to 256 bytes.
  std::string m_rawLine;
};
