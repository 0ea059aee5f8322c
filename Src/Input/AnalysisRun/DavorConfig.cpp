// Rewriting the ninth line of "davor.cfg".
#include "DavorConfig.h"

#include "AnalysisProgramLocator.h"

#include "Exceptions.h"
#include "SaveFile.h"

#include <fstream>
#include <iterator>
#include <vector>

std::string MakeDavorConfigText(const std::string& strOld, const CString& strDeckPath)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Takes at most eight lines, so an old ninth line is never copied. For "a\nb" the lines are cut
  // at 0..1 and 2..3, and start becomes 4, past the end.
  while (start < strOld.size() && static_cast<int>(lines.size()) < kDavorConfigLines - 1)
  {
    std::size_t end = strOld.find('\n', start);
    if (end == std::string::npos)
      end = strOld.size();
    std::string line = strOld.substr(start, end - start);
    // The CR of a CRLF ending is dropped here, since the text is put together again with LF alone.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  // Fills a short file with empty lines so the path lands on line nine: two old lines are followed
  // by six empty ones.
  lines.resize(kDavorConfigLines - 1);
  lines.push_back(strDeckPath.str());
  std::string text;
  for (const std::string& line : lines)
    text += line + '\n';
  return text;
}

BOOL WriteDavorConfig(const CString& strFolder, const CString& strDeckPath, CString& strError)
{
  strError.Empty();
  const CString strPath = CAnalysisProgramLocator::FindFileNoCase(strFolder, kDavorConfigName, FALSE);
  if (strPath.IsEmpty())
    return TRUE;
  std::ifstream in(strPath.GetString(), std::ios::binary);
  if (!in)
  {
    strError.Format("cannot read %s", strPath.GetString());
    return FALSE;
  }
  // The old text is read in full before the save object is opened on the same path.
  const std::string strOld((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string strNew = MakeDavorConfigText(strOld, strDeckPath);
  try
  {
    CSaveFile file(strPath);
    file.Write(strNew.data(), static_cast<UINT>(strNew.size()));
    file.Commit();
  }
  catch (const CException& e)
  {
    strError.Format("cannot write %s: %s", strPath.GetString(), e.GetMessageText().GetString());
    return FALSE;
  }
  return TRUE;
}
