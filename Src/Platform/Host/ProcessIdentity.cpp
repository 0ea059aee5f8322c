// Process identities read from /proc: the name and start of a process, the host's boot time.
#include "ProcessIdentity.h"

#include <charconv>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// A file that cannot be opened gives empty text, which callers treat as nothing found. The stream
// is copied to its end because /proc files report a size of zero.
std::string ReadSmallFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Accepts only text that is digits from end to end: "12x", " 12", "-1" and an overflowing number
// all fail. After "12x" value already holds 12, so it counts only when the result is true.
bool ParseNumber(const std::string& text, unsigned long long& value)
{
  if (text.empty())
    return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The host's boot as seconds since the epoch; 0 when unknown.
long long BootTime()
{
  std::istringstream in(ReadSmallFile("/proc/stat"));
  std::string key;
  long long value = 0;
  while (in >> key)
  {
    if (key == "btime" && in >> value)
      return value;
    // Skips the rest of the line, so key is the first word of each line.
    in.ignore(1 << 20, '\n');
  }
  return 0;
}

CString LocalTimeText(long long nSeconds)
{
  const std::time_t time = static_cast<std::time_t>(nSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return CString(text);
}

std::vector<std::string> Lines(const std::string& text)
{
  // Blank lines are kept, so an empty field does not shift the ones after it.
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

} // namespace

CString CProcessIdentity::HostName()
{
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 ? CString(name) : CString();
}

CProcessIdentity CProcessIdentity::Current()
{
  // When /proc cannot be read the result is an empty identity with id 0, which IsRunning reports
  // as not running.
  CProcessIdentity identity;
  Of(getpid(), identity);
  return identity;
}

BOOL CProcessIdentity::Of(pid_t nPid, CProcessIdentity& identity)
{
  // Cleared first, so a FALSE return leaves no fields of an earlier process.
  identity = CProcessIdentity();
  if (nPid <= 0)
    return FALSE;
  // "<pid> (<name>) <state> ...": the name may hold blanks and parentheses, so the fields are
  // counted from the last ')'; the start is field 22.
  CString strStatPath;
  strStatPath.Format("/proc/%d/stat", static_cast<int>(nPid));
  const std::string stat = ReadSmallFile(strStatPath.str());
  const std::size_t open = stat.find('(');
  const std::size_t close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open)
    return FALSE;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  unsigned long long nStart = 0;
  // The text after ')' begins at field 3, hence the first i. With fewer than 22 fields nStart
  // stays 0 and is refused below.
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22 && !ParseNumber(field, nStart))
      return FALSE;
  if (nStart == 0)
    return FALSE;
  identity.nPid = nPid;
  identity.strHost = HostName();
  identity.strProgram = stat.substr(open + 1, close - open - 1).c_str();
  identity.nStart = nStart;
  const long nTicks = sysconf(_SC_CLK_TCK);
  // With boot at 1000, 250 ticks and 100 ticks a second, the start is 1002. Without a boot time
  // only the display text stays empty.
  if (const long long nBoot = BootTime(); nBoot > 0 && nTicks > 0)
    identity.strStarted =
        LocalTimeText(nBoot + static_cast<long long>(nStart / static_cast<unsigned long long>(nTicks)));
  return TRUE;
}

BOOL CProcessIdentity::IsRunning(const char* pszFallbackProgram) const
{
  if (nPid <= 0 || strHost.IsEmpty())
    return FALSE;
  // Must precede the /proc lookup, where another host's id would match an unrelated local process.
  if (strHost != HostName())
    return TRUE;
  CProcessIdentity now;
  if (!Of(nPid, now))
    return FALSE;
  if (strProgram.IsEmpty() || nStart == 0)
    return pszFallbackProgram && now.strProgram == pszFallbackProgram ? TRUE : FALSE;
  // strStarted is left out: it is display text derived from nStart.
  return now.strProgram == strProgram && now.nStart == nStart ? TRUE : FALSE;
}

CString CProcessIdentity::ToText() const
{
  CString text;
  // FromText reads these lines by position, so their order is the format.
  text.Format("%d\n%s\n%s\n%llu\n%s\n", static_cast<int>(nPid), strHost.GetString(), strProgram.GetString(),
              nStart, strStarted.GetString());
  return text;
}

BOOL CProcessIdentity::FromText(const CString& strText, CProcessIdentity& identity)
{
  identity = CProcessIdentity();
  const std::vector<std::string> lines = Lines(strText.str());
  unsigned long long nPid = 0;
  // At most 9 digits, so the value fits pid_t in the cast below.
  if (lines.empty() || lines[0].size() > 9 || !ParseNumber(lines[0], nPid) || nPid == 0)
    return FALSE;
  identity.nPid = static_cast<pid_t>(nPid);
  if (lines.size() > 1)
    identity.strHost = lines[1].c_str();
  if (lines.size() > 2)
    identity.strProgram = lines[2].c_str();
  // A failed parse may leave leading digits behind; 0 marks the start as unknown, which sends
  // IsRunning to its fallback name.
  if (lines.size() > 3 && !ParseNumber(lines[3], identity.nStart))
    identity.nStart = 0;
  if (lines.size() > 4)
    identity.strStarted = lines[4].c_str();
  return TRUE;
}

CString CProcessIdentity::Describe() const
{
  CString text;
  if (!strProgram.IsEmpty())
    text = strProgram + " ";
  CString strPart;
  strPart.Format("프로세스 %d, %s", static_cast<int>(nPid), strHost.GetString());
  text += strPart;
  if (!strStarted.IsEmpty())
    text += ", " + strStarted + " 시작";
  return text;
}
