// CCmdLineModel: the command line pane without its windows: the log, the prompt and the completion
// of typed text over the 3-D command aliases.
#pragma once

#include "Command/AccelAliasTable.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CCmdLineModel
{
public:
  static constexpr const char* kInitialPrompt = "Command: ";

  // The aliases of the 3-D command name table; the first of equal aliases wins.
  void SetAliases(const CAccelAliasTable& table)
  {
    m_aliases = table;
    ++m_nAliasesStamp;
  }
  const CAccelAliasTable& GetAliases() const { return m_aliases; }
  // Changes with every SetAliases, so a window can tell that its completion is stale.
  unsigned GetAliasesStamp() const { return m_nAliasesStamp; }

  // The command of the text: the row whose alias equals it (ASCII case-insensitive), else the only
  // alias that begins with it; 0 for none, an empty text or several candidates.
  UINT FindCommand(const CString& strText) const;
  // The aliases that begin with the text (ASCII case-insensitive), each once, in table order.
  std::vector<CString> Complete(const CString& strText) const;
  // Enter on the text: its command (0 for none); a text without a command is logged as typed.
  UINT Submit(const CString& strText);

  // A status line of a running 3-D command. Kind 0 logs the text, with the current prompt in front
  // of "*cancel*"; kind 1 logs the origin text, a blank and the name of the command nCommandId (empty
  // for an id without a name); any other kind logs an empty line.
  void LogStatusLine(int nKind, const CString& strText, UINT nCommandId);
  // A new prompt from a running command: an empty one is ignored, "*end*" clears the prompt. A
  // non-empty prompt first logs the current one unless that is the initial prompt.
  void ApplyPromptPrefix(const CString& strPrefix);
  // The text the edit returns to between commands.
  static CString GetOriginText() { return kInitialPrompt; }

  void AddLog(const CString& strLine) { m_log.push_back(strLine); }
  const std::vector<CString>& GetLog() const { return m_log; }
  const CString& GetPrompt() const { return m_strPrompt; }
  void SetPrompt(const CString& strPrompt) { m_strPrompt = strPrompt; }

private:
  CAccelAliasTable m_aliases;
  unsigned m_nAliasesStamp = 0;
  std::vector<CString> m_log;
  CString m_strPrompt = kInitialPrompt;
};
