// The command line's alias lookup and log.
#include "Frame/CmdLineModel.h"

#include "CommandNames/CommandNameTable.h"

#include <algorithm>

namespace
{

bool StartsWithNoCase(const CString& strText, const CString& strPrefix)
{
  return strText.GetLength() >= strPrefix.GetLength() &&
         strText.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0;
}

} // namespace

UINT CCmdLineModel::FindNamedCommand(const CString& strText) const
{
  if (strText.IsEmpty())
    return 0;
  if (const CAccelAliasEntry* pEntry = m_aliases.FindByAlias(strText))
    return pEntry->m_nID;
  for (const CAccelAliasEntry& entry : m_aliases.GetEntries())
    if (entry.m_strCommand.CompareNoCase(strText) == 0)
      return entry.m_nID;
  return 0;
}

UINT CCmdLineModel::FindCommand(const CString& strText) const
{
  if (const UINT nId = FindNamedCommand(strText))
    return nId;
  const std::vector<CString> candidates = Complete(strText);
  const CAccelAliasEntry* pOnly =
      candidates.size() == 1 ? m_aliases.FindByAlias(candidates.front()) : nullptr;
  return pOnly ? pOnly->m_nID : 0;
}

std::vector<CString> CCmdLineModel::Complete(const CString& strText) const
{
  std::vector<CString> found;
  if (strText.IsEmpty())
    return found;
  for (const CAccelAliasEntry& entry : m_aliases.GetEntries())
    if (!entry.m_strAlias.IsEmpty() && StartsWithNoCase(entry.m_strAlias, strText) &&
        std::none_of(found.begin(), found.end(),
                     [&](const CString& s) { return s.CompareNoCase(entry.m_strAlias) == 0; }))
      found.push_back(entry.m_strAlias);
  return found;
}

std::vector<CString> CCmdLineModel::CompletionList(const CString& strText) const
{
  return FindNamedCommand(strText) ? std::vector<CString>() : Complete(strText);
}

UINT CCmdLineModel::Submit(const CString& strText)
{
  const UINT nId = FindCommand(strText);
  if (nId != 0)
    return nId;
  AddLog(strText);
  if (strText.IsEmpty())
    return 0;
  const std::vector<CString> candidates = Complete(strText);
  CString strReason;
  if (candidates.size() > 1)
  {
    CString strList;
    for (const CString& s : candidates)
      strList += (strList.IsEmpty() ? "" : ", ") + s;
    strReason.Format("여러 명령이 해당됩니다: %s", strList.GetString());
  }
  else
    strReason.Format("알 수 없는 명령입니다: %s", strText.GetString());
  AddLog(strReason);
  return 0;
}

void CCmdLineModel::Remember(const CString& strText)
{
  if (!strText.IsEmpty() && (m_history.empty() || m_history.back() != strText))
  {
    m_history.push_back(strText);
    if (m_history.size() > kHistorySize)
      m_history.erase(m_history.begin());
  }
  m_nRecall = m_history.size();
}

CString CCmdLineModel::Recall(int nDirection)
{
  if (m_history.empty())
    return CString();
  if (nDirection < 0)
    m_nRecall = m_nRecall > 0 ? m_nRecall - 1 : 0;
  else if (m_nRecall < m_history.size())
    ++m_nRecall;
  return m_nRecall < m_history.size() ? m_history[m_nRecall] : CString();
}

void CCmdLineModel::LogStatusLine(int nKind, const CString& strText, UINT nCommandId)
{
  if (nKind == 0)
    AddLog(strText == "*cancel*" ? m_strPrompt + strText : strText);
  else if (nKind == 1)
    AddLog(GetOriginText() + " " + CommandName(nCommandId));
  else
    AddLog(CString());
}

void CCmdLineModel::ApplyPromptPrefix(const CString& strPrefix)
{
  if (strPrefix.IsEmpty())
    return;
  const CString strPrompt = strPrefix == "*end*" ? CString() : strPrefix;
  if (!strPrompt.IsEmpty() && m_strPrompt != kInitialPrompt)
    AddLog(m_strPrompt);
  m_strPrompt = strPrompt;
}
