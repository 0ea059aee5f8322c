// Bounded loading of result files and their split into lines.
#include "Results/ResultLineReader.h"

#include "Exceptions.h"
#include "File.h"

#include <algorithm>

// Loads a whole file into one byte buffer and indexes its lines as offset and length pairs. Open
// reads the bytes and passes them to SetText, which builds the index; ReadString then walks from
// m_nPos up to m_nLimit, and callers can move both to confine a reader to one block.
TDMReadStatus CResultLineReader::Open(const CString& path, CString& strError)
{
  Clear();
  strError.Empty();
  if (path.IsEmpty())
  {
    strError = "결과 파일의 경로가 없습니다.";
    return TDMReadStatus::MissingFile;
  }
  CFile file;
  CFileException error;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone, &error))
  {
    strError.Format("결과 파일을 열 수 없습니다: %s (%s)", path, error.GetMessageText());
    return TDMReadStatus::MissingFile;
  }
  std::string bytes;
  try
  {
    const ULONGLONG length = file.GetLength();
    // Tested before the resize, so the reported length cannot drive a larger allocation.
    if (length > MAX_FILE_BYTES)
    {
      strError.Format("결과 파일이 너무 큽니다: %s (%llu bytes)", path, length);
      return TDMReadStatus::Malformed;
    }
    bytes.resize(static_cast<std::size_t>(length));
    std::size_t got = 0;
    while (got < bytes.size())
    {
      const UINT n = file.Read(bytes.data() + got, static_cast<UINT>(bytes.size() - got));
      // A zero read means the data ended before the reported length; the buffer is then trimmed to
      // got.
      if (n == 0)
        break;
      got += n;
    }
    bytes.resize(got);
    file.Close();
  }
  catch (const CException& e)
  {
    strError.Format("결과 파일을 읽을 수 없습니다: %s (%s)", path, e.GetMessageText());
    return TDMReadStatus::Malformed;
  }
  if (!SetText(std::move(bytes)))
  {
    strError.Format("결과 파일의 줄이 너무 많습니다: %s", path);
    return TDMReadStatus::Malformed;
  }
  return TDMReadStatus::Read;
}

void CResultLineReader::Clear()
{
  m_bytes.clear();
  m_lines.clear();
  m_nPos = 0;
  m_nLimit = 0;
  m_nCutLines = 0;
}

BOOL CResultLineReader::SetText(std::string bytes)
{
  Clear();
  if (bytes.size() > MAX_FILE_BYTES)
    return FALSE;
  m_bytes = std::move(bytes);
  std::size_t start = 0;
  while (start < m_bytes.size())
  {
    if (m_lines.size() == MAX_LINES)
    {
      Clear();
      return FALSE;
    }
    std::size_t end = m_bytes.find('\n', start);
    // Fixed before the line is shortened, so the tail of a cut line is skipped, not handed out as
    // another line. "ab\r\ncd" gives offsets 0 and 4, both of length 2.
    const std::size_t next = end == std::string::npos ? m_bytes.size() : end + 1;
    if (end == std::string::npos)
      end = m_bytes.size();
    std::size_t length = end - start;
    if (length > 0 && m_bytes[start + length - 1] == '\r')
      --length;
    if (length > MAX_LINE_BYTES)
    {
      length = MAX_LINE_BYTES;
      ++m_nCutLines;
    }
    // The 32-bit fields suffice because MAX_FILE_BYTES was checked above.
    m_lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
    start = next;
  }
  m_nLimit = GetLineCount();
  return TRUE;
}

std::string_view CResultLineReader::GetLine(int index) const
{
  const Line& line = m_lines[static_cast<std::size_t>(index)];
  // The view points into m_bytes, so it is valid only until the next Open or SetText.
  return std::string_view(m_bytes).substr(line.offset, line.length);
}

BOOL CResultLineReader::ReadString(std::string& line)
{
  if (m_nPos >= m_nLimit)
    return FALSE;
  line.assign(GetLine(m_nPos++));
  return TRUE;
}

void CResultLineReader::SetPosition(int index)
{
  // The limit stays as it is; a position at or past it makes ReadString return FALSE.
  m_nPos = std::clamp(index, 0, GetLineCount());
}

void CResultLineReader::SetLimit(int index)
{
  m_nLimit = std::clamp(index, 0, GetLineCount());
}
