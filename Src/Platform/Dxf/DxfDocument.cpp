// Lookups in a read DXF document and its entities.
#include "DxfDocument.h"

#include "Numbers.h"

// Lookups scan the groups in file order, so the first one wins when a code repeats, and the typed
// getters built on this return the caller's default for a missing code. The pointer leads into
// m_groups and is valid only until that vector changes.
const CDxfGroup* CDxfEntity::Find(int nCode) const
{
  for (const CDxfGroup& g : m_groups)
    if (g.nCode == nCode)
      return &g;
  return nullptr;
}

CString CDxfEntity::GetString(int nCode, const CString& strDefault) const
{
  const CDxfGroup* g = Find(nCode);
  return g ? g->strValue : strDefault;
}

double CDxfEntity::GetDouble(int nCode, double dDefault) const
{
  const CDxfGroup* g = Find(nCode);
  return g ? _ttof(g->strValue) : dDefault;
}

int CDxfEntity::GetInt(int nCode, int nDefault) const
{
  const CDxfGroup* g = Find(nCode);
  return g ? _ttoi(g->strValue) : nDefault;
}

CDxfPoint CDxfEntity::GetPoint(int nBase) const
{
  return CDxfPoint{GetDouble(nBase), GetDouble(nBase + 10), GetDouble(nBase + 20)};
}

CString CDxfDocument::GetHeaderString(const char* name, const CString& strDefault) const
{
  const auto it = m_header.find(name);
  // A variable may be present without groups; it then counts as missing.
  if (it == m_header.end() || it->second.empty())
    return strDefault;
  return it->second.front().strValue;
}
