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
  void SetAliases(const CAccelAliasTable& table) { m_aliases = table; }

  // The command of the text: the row whose alias equals it (ASCII case-insensitive), else the only
  // alias that begins with it; 0 for none, an empty text or several candidates.
  UINT FindCommand(const CString& strText) const;
  // The aliases that begin with the text (ASCII case-insensitive), each once, in table order.
  std::vector<CString> Complete(const CString& strText) const;
  // Enter on the text: its command (0 for none); a text without a command is logged as typed.
  UINT Submit(const CString& strText);

  void AddLog(const CString& strLine) { m_log.push_back(strLine); }
  const std::vector<CString>& GetLog() const { return m_log; }
  const CString& GetPrompt() const { return m_strPrompt; }
  void SetPrompt(const CString& strPrompt) { m_strPrompt = strPrompt; }

private:
  CAccelAliasTable m_aliases;
  std::vector<CString> m_log;
  CString m_strPrompt = kInitialPrompt;
};
