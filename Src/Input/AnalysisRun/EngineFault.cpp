// The engine's faults in the user's terms.
#include "AnalysisRun/EngineFault.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace
{

// The warning prefix begins with this one, so FaultLine tests for a warning before it strips the
// shorter prefix.
constexpr std::string_view kEnginePrefix = "sxr: ";
constexpr std::string_view kWarningPrefix = "sxr: warning: ";

// The support as the construction-stage pages name it, from the engine's word for its kind.
const char* PageName(std::string_view word)
{
  // The match is exact and in capitals; any other word gives null, which the callers turn into an
  // empty message.
  if (word == "STRUT")
    return "Strut";
  if (word == "ANCHOR")
    return "Anchor";
  if (word == "SLAB")
    return "Slab";
  if (word == "WALL")
    return "Wall";
  return nullptr;
}

// Reads a whole number at the front of text and drops it; FALSE when there is none.
bool TakeNumber(std::string_view& text, int& n)
{
  // A minus sign is accepted, leading spaces are not. From "12: x" n becomes 12 and ": x" is left;
  // a number too large for int fails with text and n unchanged.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end == text.data())
    return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// On false the view is left as it was, so the caller can go on to try something else with it.
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
  if (!text.starts_with(prefix))
    return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The first line that is no warning, without "sxr: " and the deck's path.
std::string FaultLine(const CString& strLines, const CString& strDeckPath)
{
  // The views below point into this local string, so it must outlive them, and the line found is
  // returned as a copy.
  const std::string lines = WithoutDeckPath(strLines, strDeckPath).GetString();
  std::size_t start = 0;
  while (start < lines.size())
  {
    // A last line without LF gives npos, which the minimum turns into the end of the text.
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    std::string_view line(lines.data() + start, end - start);
    if (!line.starts_with(kWarningPrefix))
    {
      TakePrefix(line, kEnginePrefix);
      return std::string(line);
    }
    start = end + 1;
  }
  return std::string();
}

// The number of the STEP card above deck line nLine (1-based); 0 when there is none.
int StepAtLine(const CString& strDeckPath, int nLine)
{
  std::ifstream in(strDeckPath.GetString(), std::ios::binary);
  std::string line;
  int nStep = 0;
  for (int i = 1; i < nLine && std::getline(in, line); ++i)
  {
    std::string_view card(line);
    while (!card.empty() && card.front() == ' ')
      card.remove_prefix(1);
    if (!TakePrefix(card, "STEP"))
      continue;
    while (!card.empty() && card.front() == ' ')
      card.remove_prefix(1);
    int n = 0;
    // A STEP card without a readable number leaves the earlier step in force.
    if (TakeNumber(card, n))
      nStep = n;
  }
  return nStep;
}

// A stage's refusal of one of its CONSTRUCTION or REMOVE entries.
CString DescribeStageEntry(std::string_view card, std::string_view problem, int nStep)
{
  CString strStage;
  if (nStep > 0)
    strStage.Format("STEP %d", nStep);
  else
    strStage = "시공단계";
  // The caller lets only CONSTRUCTION and REMOVE through, so anything else here is a removal.
  const bool bInstall = card == "CONSTRUCTION";
  CString strText;
  // "no such STRUT entry (found 3)"
  if (std::string_view rest = problem; TakePrefix(rest, "no such "))
  {
    // What remains is "STRUT entry (found 3)": the word before the space gives the page name, and
    // the text after "(found " gives 3.
    const std::size_t nSpace = rest.find(' ');
    const char* pszName = PageName(rest.substr(0, nSpace));
    const std::size_t nFound = rest.find("(found ");
    int n = 0;
    std::string_view number = nFound == std::string_view::npos ? std::string_view() : rest.substr(nFound + 7);
    if (!pszName || !TakeNumber(number, n))
      return CString();
    strText.Format(
        "%s에서 %s하는 %s%d이(가) 해석할 지보재에 없습니다.\n지보재입력 탭에서 지보재를 추가하거나, "
        "시공단계 탭에서 그 항목을 지우십시오.",
        strStage.GetString(), bInstall ? "설치" : "해체", pszName, n);
    return strText;
  }
  // "STRUT 2 is installed already", "ANCHOR 1 is not installed"
  std::string_view rest = problem;
  // "STRUT 2 is installed already" splits at 5; taking the 2 leaves " is installed already", which
  // is why the texts compared below start with a space.
  const std::size_t nSpace = rest.find(' ');
  const char* pszName = nSpace == std::string_view::npos ? nullptr : PageName(rest.substr(0, nSpace));
  rest.remove_prefix(nSpace == std::string_view::npos ? rest.size() : nSpace + 1);
  int n = 0;
  if (!pszName || !TakeNumber(rest, n))
    return CString();
  if (rest == " is installed already")
    strText.Format("%s에서 설치하는 %s%d은(는) 이미 설치되어 있습니다.\n시공단계 탭에서 두 번째 설치 항목을 "
                   "지우십시오.",
                   strStage.GetString(), pszName, n);
  else if (rest == " is not installed")
    strText.Format("%s에서 해체하는 %s%d은(는) 설치되어 있지 않습니다.\n시공단계 탭에서 해체보다 앞선 단계에 "
                   "설치하십시오.",
                   strStage.GetString(), pszName, n);
  // Still empty when the wording is neither of the two, which tells the caller there is no message
  // of its own.
  return strText;
}

// A stage the analysis could not carry.
CString DescribeStageFailure(int nStage, std::string_view problem)
{
  CString strText;
  // Only the start of the problem is compared, so details the engine adds after it do not matter;
  // an unknown start leaves the text empty.
  if (problem.starts_with("the wall is not held"))
    strText.Format("%d단계에서 벽체가 지지되지 않습니다: 벽체 주변 지반이 한계 상태라 하중을 받지 못합니다.\n"
                   "지보재를 추가하거나 근입장을 늘리십시오.",
                   nStage);
  else if (problem.starts_with("the wall moves more than"))
    strText.Format("%d단계에서 벽체 변위가 1 m를 넘습니다: 지보재가 부족하거나 강성이 작습니다.\n"
                   "지보재를 추가하거나 벽체와 지보재의 단면을 키우십시오.",
                   nStage);
  else if (problem.starts_with("the soil and support states do not settle"))
    strText.Format(
        "%d단계의 해석이 수렴하지 않았습니다.\n그 단계의 굴착깊이, 지보재와 지반정수를 확인하십시오.",
        nStage);
  return strText;
}

} // namespace

CString WithoutDeckPath(const CString& strEngineLines, const CString& strDeckPath)
{
  // With an empty path the search text would be just ": ", and every separator the parsing relies
  // on would be removed.
  if (strDeckPath.IsEmpty())
    return strEngineLines;
  CString strText = strEngineLines;
  strText.Replace(strDeckPath + ": ", "");
  return strText;
}

CString DescribeEngineFault(const CString& strEngineLines, const CString& strDeckPath)
{
  const std::string line = FaultLine(strEngineLines, strDeckPath);
  std::string_view rest(line);
  int n = 0;
  if (TakePrefix(rest, "stage ") && TakeNumber(rest, n) && TakePrefix(rest, ": "))
    return DescribeStageFailure(n, rest);
  // A failed attempt at the stage form may already have dropped part of the view, so the line form
  // starts again from the whole line.
  rest = line;
  if (!TakePrefix(rest, "line ") || !TakeNumber(rest, n) || !TakePrefix(rest, ": "))
    return CString();
  const std::size_t nColon = rest.find(": ");
  if (nColon == std::string_view::npos)
    return CString();
  const std::string_view card = rest.substr(0, nColon);
  std::string_view problem = rest.substr(nColon + 2);
  // The offending line follows the problem: ": \"...\"".
  if (const std::size_t nQuote = problem.find(": \""); nQuote != std::string_view::npos)
    problem = problem.substr(0, nQuote);
  if (card != "CONSTRUCTION" && card != "REMOVE")
    return CString();
  // The deck is opened only for these two cards, and it must still be the text the engine ran on,
  // or line n falls under another STEP.
  return DescribeStageEntry(card, problem, StepAtLine(strDeckPath, n));
}
