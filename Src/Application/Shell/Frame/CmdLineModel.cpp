// The command line's alias lookup and log.
#include "Frame/CmdLineModel.h"

#include <algorithm>

namespace {

bool StartsWithNoCase(const CString& strText, const CString& strPrefix)
{
  return strText.GetLength() >= strPrefix.GetLength() && strText.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0;
}

} // namespace

UINT CCmdLineModel::FindCommand(const CString& strText) const
{
  if (strText.IsEmpty())
    return 0;
  for (const CCmdAlias& alias : m_aliases)
    if (!alias.strAlias.IsEmpty() && alias.strAlias.CompareNoCase(strText) == 0)
      return alias.nId;
  const std::vector<CString> candidates = Complete(strText);
  if (candidates.size() != 1)
    return 0;
  for (const CCmdAlias& alias : m_aliases)
    if (alias.strAlias == candidates.front())
      return alias.nId;
  return 0;
}

std::vector<CString> CCmdLineModel::Complete(const CString& strText) const
{
  std::vector<CString> found;
  if (strText.IsEmpty())
    return found;
  for (const CCmdAlias& alias : m_aliases)
    if (!alias.strAlias.IsEmpty() && StartsWithNoCase(alias.strAlias, strText) &&
        std::none_of(found.begin(), found.end(), [&](const CString& s) { return s.CompareNoCase(alias.strAlias) == 0; }))
      found.push_back(alias.strAlias);
  return found;
}

UINT CCmdLineModel::Submit(const CString& strText)
{
  const UINT nId = FindCommand(strText);
  if (nId == 0)
    AddLog(strText);
  return nId;
}
