// The bounded reader of the analysis listings.
#include "Listing/ListingReader.h"

#include "Cp949.h"

#include <algorithm>
#include <fstream>

std::string CListingReader::ExpandTabs(const std::string& line)
{
  std::string out;
  out.reserve(line.size());
  for (const char ch : line)
  {
    if (ch == '\t')
      out.append(kTabStop - out.size() % kTabStop, ' ');
    else
      out += ch;
  }
  return out;
}

void CListingReader::Split(const std::string& bytes, CListingLines& lines)
{
  lines.arrLine.clear();
  lines.bCut = FALSE;
  std::size_t start = 0;
  while (start < bytes.size())
  {
    if (lines.arrLine.size() >= kMaxLines)
    {
      lines.bCut = TRUE;
      return;
    }
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos)
      end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.arrLine.emplace_back(Cp949ToUtf8(ExpandTabs(line)));
    start = end + 1;
  }
}

BOOL CListingReader::Read(const CString& strPath, CListingLines& lines, CString& strError)
{
  lines = CListingLines();
  std::ifstream in(strPath.str(), std::ios::binary);
  if (!in)
  {
    strError = "파일을 열 수 없습니다.";
    return FALSE;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in)
  {
    strError = "파일을 읽을 수 없습니다.";
    return FALSE;
  }
  std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(size), kMaxBytes + 1), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad())
  {
    strError = "파일을 읽을 수 없습니다.";
    return FALSE;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  const BOOL bTooLarge = bytes.size() > kMaxBytes;
  if (bTooLarge)
  {
    // The last line may be cut by the bound: it is left out.
    bytes.resize(kMaxBytes);
    bytes.erase(bytes.find_last_of('\n') == std::string::npos ? 0 : bytes.find_last_of('\n') + 1);
  }
  Split(bytes, lines);
  lines.bCut = lines.bCut || bTooLarge;
  return TRUE;
}
