// The exit status and stderr lines of a wall-analysis run as a read status and its message.
#include "Results/EngineExit.h"

#include <string>
#include <string_view>

namespace
{

constexpr std::string_view kPrefix = "sxr: ";
constexpr std::string_view kWarning = "warning: ";

// The program's last line that is not a warning, without its prefix; empty when there is none.
std::string FailureLine(const std::string& text)
{
  std::string found;
  std::size_t start = 0;
  while (start < text.size())
  {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.substr(0, kPrefix.size()) == kPrefix)
      line.remove_prefix(kPrefix.size());
    if (!line.empty() && line.substr(0, kWarning.size()) != kWarning)
      found = std::string(line);
    start = end + 1;
  }
  return found;
}

} // namespace

TDMReadStatus NoteEngineExit(CTDM_ReadReport& report, int exitStatus, const CString& stderrText,
                             const CString& listingPath, const CString& summaryPath)
{
  report.Reset(listingPath, summaryPath);
  if (exitStatus == 0)
    return TDMReadStatus::Read;
  CString message(FailureLine(stderrText.str()));
  if (message.IsEmpty())
    message.Format("the analysis program ended with exit status %d and no message", exitStatus);
  report.Note(FALSE, TDMReadStatus::AnalysisFailed, message);
  report.Note(TRUE, TDMReadStatus::AnalysisFailed, CString());
  return report.GetStatus();
}
