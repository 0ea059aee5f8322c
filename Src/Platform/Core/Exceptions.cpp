// Construction and message access of the core exceptions.
#include "Exceptions.h"

#include <algorithm>
#include <cstring>

BOOL CException::GetErrorMessage(char* buffer, UINT maxLength, UINT* helpContext) const
{
  if (helpContext)
    *helpContext = 0;
  if (!buffer || maxLength == 0)
    return FALSE;
  const std::size_t n = std::min<std::size_t>(m_strMessage.str().size(), maxLength - 1);
  std::memcpy(buffer, m_strMessage.GetString(), n);
  buffer[n] = '\0';
  return m_strMessage.IsEmpty() ? FALSE : TRUE;
}

namespace {

CString FileMessage(int cause, const CString& fileName)
{
  const char* what = "파일 오류가 발생했습니다";
  switch (cause)
  {
  case CFileException::fileNotFound: what = "파일을 찾을 수 없습니다"; break;
  case CFileException::badPath: what = "경로가 잘못되었습니다"; break;
  case CFileException::accessDenied: what = "파일에 접근할 수 없습니다"; break;
  case CFileException::sharingViolation: what = "파일이 다른 곳에서 사용 중입니다"; break;
  case CFileException::diskFull: what = "디스크 공간이 부족합니다"; break;
  case CFileException::endOfFile: what = "파일이 예상보다 일찍 끝났습니다"; break;
  case CFileException::badSeek: what = "파일 위치를 옮길 수 없습니다"; break;
  case CFileException::hardIO: what = "파일을 읽거나 쓰는 중 입출력 오류가 발생했습니다"; break;
  default: break;
  }
  CString text(what);
  if (!fileName.IsEmpty())
    text += CString(": ") + fileName;
  return text;
}

} // namespace

CFileException::CFileException(int cause, int osError, CString fileName, CString message)
  : CException(message.IsEmpty() ? FileMessage(cause, fileName) : std::move(message)),
    m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
{
}

CArchiveException::CArchiveException(int cause, CString message, CString fileName)
  : CException(fileName.IsEmpty() ? message : message + " (" + fileName + ")"),
    m_cause(cause), m_strFileName(std::move(fileName))
{
}
