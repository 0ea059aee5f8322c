// The message of a DXF reading error.
#include "DxfException.h"

#include "Cp949.h"

namespace
{

// Reading errors become a Korean message naming the file, what was expected and what was found;
// the line number appears only when it is above 0. The exception passes this text to its base
// class and keeps the parts as separate members.
CString MakeMessage(const CString& file, int line, const CString& expected, const CString& found)
{
  CString text;
  if (line > 0)
    text.Format("DXF 파일을 읽을 수 없습니다: %s\n%d번째 줄: %s이(가) 있어야 하는데 %s입니다.", file, line,
                expected, found);
  else
    text.Format("DXF 파일을 읽을 수 없습니다: %s\n%s이(가) 있어야 하는데 %s입니다.", file, expected, found);
  return text;
}

} // namespace

CDxfException::CDxfException(const CString& strFileName, int nLine, const CString& strExpected,
                             const CString& strFound, std::string rawLine)
    : CException(MakeMessage(strFileName, nLine, strExpected, strFound)), m_strFileName(strFileName),
      m_nLine(nLine), m_strExpected(strExpected), m_strFound(strFound), m_rawLine(std::move(rawLine))
{
  // Limits the kept raw line to its first 256 bytes.
  if (m_rawLine.size() > 256)
    m_rawLine.resize(256);
}
