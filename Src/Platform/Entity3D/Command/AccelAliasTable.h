// The 3-D command name table's type: each 3-D command's fixed name, the short alias the user types
// for it in the command line, and its command id. The frame owns the program's table; the command
// setup sheet edits the same type.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstddef>
#include <vector>

// One row: the fixed command name (also the action name and the profile value name), the alias and
// the command id.
struct CAccelAliasEntry
{
  CString m_strCommand;
  CString m_strAlias;
  UINT m_nID = 0;

  bool operator==(const CAccelAliasEntry&) const = default;
};

// The rows in table order.
class CAccelAliasTable
{
public:
  // The longest alias, in CP949 bytes (the stored buffer holds 29 and a terminator).
  static constexpr std::size_t MAX_ALIAS_BYTES = 29;

  // Appends a row; its alias is clamped (ClampAlias).
  void Add(const CString& strCommand, const CString& strAlias, UINT nID);
  int GetSize() const { return static_cast<int>(m_arrEntry.size()); }
  const CAccelAliasEntry& GetAt(int nIndex) const { return m_arrEntry.at(static_cast<std::size_t>(nIndex)); }
  const std::vector<CAccelAliasEntry>& GetEntries() const { return m_arrEntry; }
  // Sets the alias of row nIndex, clamped; nothing for an index out of range.
  void SetAlias(int nIndex, const CString& strAlias);

  // The first row with the id, or nullptr.
  const CAccelAliasEntry* FindById(UINT nID) const;
  // The first row whose alias equals the text (ASCII letters folded), or nullptr: when two rows
  // share an alias, the first one wins.
  const CAccelAliasEntry* FindByAlias(const CString& strAlias) const;

  // Cuts an alias to at most MAX_ALIAS_BYTES CP949 bytes, at a character boundary.
  static void ClampAlias(CString& strAlias);

  bool operator==(const CAccelAliasTable&) const = default;

private:
  std::vector<CAccelAliasEntry> m_arrEntry;
};
