// The message of a refused deck: line, card, problem and the offending line as printable UTF-8.
#include "Deck/WallDeckException.h"

#include "Deck/DeckText.h"

namespace
{

// Lines are shown in full up to this many bytes; longer ones are cut with "...".
constexpr std::size_t kShownBytes = 160;

CString MakeMessage(int nLine, const CString& card, const CString& problem, std::string_view rawLine)
{
  CString message;
  if (nLine > 0)
    message.Format("line %d: ", nLine);
  if (!card.IsEmpty())
    message.AppendFormat("%s: ", GetShownDeckText(card.str()));
  message += problem;
  if (!rawLine.empty())
  {
    const bool cut = rawLine.size() > kShownBytes;
    message.AppendFormat(": \"%s%s\"",
                         GetShownDeckText(rawLine.substr(0, cut ? kShownBytes : rawLine.size())),
                         cut ? "..." : "");
  }
  return message;
}

} // namespace

CWallDeckException::CWallDeckException(int nLine, CString card, const CString& problem,
                                       std::string_view rawLine)
    : CException(MakeMessage(nLine, card, problem, rawLine)), m_nLine(nLine), m_strCard(std::move(card)),
      m_strRawLine(rawLine)
{
}
