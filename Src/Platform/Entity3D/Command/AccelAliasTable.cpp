// The rows of the 3-D command name table and the byte limit of an alias.
#include "Command/AccelAliasTable.h"

#include "Cp949.h"

#include <cstdint>
#include <string>
#include <string_view>

// Keeps the command rows in the order they were added and looks them up by linear scan, so the
// first match wins. Add and SetAlias both pass the alias through ClampAlias, which keeps every
// stored alias within the byte limit.
void CAccelAliasTable::Add(const CString& strCommand, const CString& strAlias, UINT nID)
{
  CAccelAliasEntry entry{strCommand, strAlias, nID};
  ClampAlias(entry.m_strAlias);
  m_arrEntry.push_back(std::move(entry));
}

void CAccelAliasTable::SetAlias(int nIndex, const CString& strAlias)
{
  if (nIndex < 0 || nIndex >= GetSize())
    return;
  // Works on a copy because ClampAlias cuts its argument in place.
  CString alias = strAlias;
  ClampAlias(alias);
  m_arrEntry[static_cast<std::size_t>(nIndex)].m_strAlias = alias;
}

const CAccelAliasEntry* CAccelAliasTable::FindById(UINT nID) const
{
  for (const CAccelAliasEntry& entry : m_arrEntry)
    if (entry.m_nID == nID)
      return &entry;
  return nullptr;
}

const CAccelAliasEntry* CAccelAliasTable::FindByAlias(const CString& strAlias) const
{
  for (const CAccelAliasEntry& entry : m_arrEntry)
    if (entry.m_strAlias.CompareNoCase(strAlias.GetString()) == 0)
      return &entry;
  return nullptr;
}

void CAccelAliasTable::ClampAlias(CString& strAlias)
{
  const std::string_view text(strAlias.GetString(), static_cast<std::size_t>(strAlias.GetLength()));
  std::size_t bytes = 0;
  std::size_t end = 0;
  while (end < text.size())
  {
    std::uint32_t codePoint = 0;
    std::size_t length = DecodeUtf8At(text, end, codePoint);
    if (length == 0)
      length = 1; // a byte that is not UTF-8 is stored as it is: one character of one byte
    // The limit counts CP949 bytes while the cut is made in UTF-8 bytes. Fourteen Hangul syllables
    // take 28; a fifteenth would make 30, over 29, so the cut falls after 42 UTF-8 bytes.
    const std::size_t charBytes = Cp949ByteCount(text.substr(end, length));
    if (bytes + charBytes > MAX_ALIAS_BYTES)
      break;
    bytes += charBytes;
    end += length;
  }
  if (end < text.size())
    strAlias = CString(std::string(text.substr(0, end)));
}
