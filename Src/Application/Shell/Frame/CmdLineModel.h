// CCmdLineModel: the command line pane without its windows: the log, the prompt, the completion
// of typed text over the 3-D command aliases and names, and the history of entered texts.
#pragma once

#include "Command/AccelAliasTable.h"

#include "String.h"
#include "Types.h"

#include <cstddef>
#include <vector>

class CCmdLineModel
{
public:
  static constexpr const char* kInitialPrompt = "Command: ";
  // The entered texts kept for recall.
  static constexpr std::size_t kHistorySize = 50;

  // The aliases of the 3-D command name table; the first of equal aliases wins.
  void SetAliases(const CAccelAliasTable& table)
  {
    m_aliases = table;
    ++m_nAliasesStamp;
  }
  const CAccelAliasTable& GetAliases() const { return m_aliases; }
  // Changes with every SetAliases, so a window can tell that its completion is stale.
  unsigned GetAliasesStamp() const { return m_nAliasesStamp; }

  // The command of the text: the row whose alias equals it (ASCII case-insensitive), else the row
  // whose command name equals it, else the only alias that begins with it; 0 for none, an empty text
  // or several candidates.
  UINT FindCommand(const CString& strText) const;
  // The aliases that begin with the text (ASCII case-insensitive), each once, in table order.
  std::vector<CString> Complete(const CString& strText) const;
  // The aliases the entry's completion list offers: none once the text is a command's alias or name,
  // so that the list is closed and Enter reaches the entry and runs the command.
  std::vector<CString> CompletionList(const CString& strText) const;
  // Enter on the text: its command (0 for none). A text without a command is logged as typed with
  // the reason below it: the candidates it begins, or that no command has that name. An empty text
  // logs an empty line.
  UINT Submit(const CString& strText);

  // An entered text joins the history (an empty one, or one equal to the newest, does not) and the
  // recall starts again from the newest.
  void Remember(const CString& strText);
  // The text one step older (nDirection < 0) or newer than the last recalled; past the newest the
  // empty text, and the oldest stays the oldest.
  CString Recall(int nDirection);
  const std::vector<CString>& GetHistory() const { return m_history; }

  // A status line of a running 3-D command. Kind 0 logs the text, with the current prompt in front
  // of "*cancel*"; kind 1 logs the origin text, a blank and the name of the command nCommandId (empty
  // for an id without a name); any other kind logs an empty line.
  void LogStatusLine(int nKind, const CString& strText, UINT nCommandId);
  // A new prompt from a running command: an empty one is ignored, "*end*" clears the prompt. A
  // non-empty prompt first logs the current one unless that is the initial prompt.
  void ApplyPromptPrefix(const CString& strPrefix);
  // The running command ended or was cancelled: the prompt returns to the origin text, nothing is
  // logged.
  void EndPrompt() { m_strPrompt = kInitialPrompt; }
  // The text the edit returns to between commands.
  static CString GetOriginText() { return kInitialPrompt; }

  void AddLog(const CString& strLine) { m_log.push_back(strLine); }
  const std::vector<CString>& GetLog() const { return m_log; }
  const CString& GetPrompt() const { return m_strPrompt; }
  void SetPrompt(const CString& strPrompt) { m_strPrompt = strPrompt; }

private:
  // The command whose alias or name equals the text (ASCII case-insensitive); 0 for none.
  UINT FindNamedCommand(const CString& strText) const;

  CAccelAliasTable m_aliases;
  unsigned m_nAliasesStamp = 0;
  std::vector<CString> m_log;
  CString m_strPrompt = kInitialPrompt;
  std::vector<CString> m_history;
  std::size_t m_nRecall = 0; // the recalled entry; m_history.size() past the newest
};
