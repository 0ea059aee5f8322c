// CWallDeckException: a deck the engine refuses, naming the deck line, the card and what was
// expected, and keeping the raw bytes of the offending line.
#pragma once

#include "Exceptions.h"
#include "String.h"

#include <string>
#include <string_view>

class CWallDeckException : public CException
{
public:
  // nLine is 1-based (0 when the fault is not on one line, for example a missing card); card is the
  // keyword the fault belongs to; rawLine the line's CP949 bytes. The message reads
  // "line <n>: <card>: <problem>: \"<line>\"".
  CWallDeckException(int nLine, CString card, const CString& problem, std::string_view rawLine = {});

  int m_nLine;
  CString m_strCard;
  std::string m_strRawLine;
};
