// CCatalogueRefs: the reference guard of the member catalogue. It answers which stored indexes of
// the project name an entry of a catalogue list (the members of every site, the construction-stage
// stands, the cross-section records and the catalogue's own records) and renumbers them all in one
// step when an entry is removed or inserted, so that no placed member silently changes its type.
#pragma once

#include "Catalogue/CatalogueList.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDataStd;

// One line of the users of a type: a site (or "부재 형식" for the catalogue's own records), the
// kind of the holder in Korean and how many of them use the type.
struct CCatalogueUser
{
  CString strSite;
  CString strKind;
  LONG nCount = 0;
  bool operator==(const CCatalogueUser&) const = default;
};

class CCatalogueRefs
{
public:
  // Over the project root (not owned); its catalogue is reached through the root.
  explicit CCatalogueRefs(CKsarDataStd& root) : m_root(root) {}

  // TRUE when the list has holder rows: only such a list may be removed from or reset.
  static BOOL IsCovered(ECatalogueList list);
  // How many stored indexes name entry nIndex of the list.
  LONG Count(ECatalogueList list, LONG nIndex) const;
  // The users of entry nIndex per site and holder kind, in site and row order; at most nMaxRows
  // lines (the rest is not listed).
  std::vector<CCatalogueUser> Users(ECatalogueList list, LONG nIndex, LONG nMaxRows) const;
  // The number of lines Users would give without a limit.
  LONG CountUserLines(ECatalogueList list, LONG nIndex) const;
  // The largest stored index into the list; -1 when nothing uses it.
  LONG MaxIndexUsed(ECatalogueList list) const;
  // Every stored index above nRemoved decreases by one (call after the entry was removed).
  void ShiftAfterRemove(ECatalogueList list, LONG nRemoved);
  // Every stored index at or above nAt increases by one (call after an entry was inserted at nAt).
  void ShiftAfterInsert(ECatalogueList list, LONG nAt);
  // After entry strOld of the list was renamed strNew: every reference by name follows (for the
  // wall types the grouting zones' wall type and the catalogue's, CKsarDBDefault::RenameTypeRefs).
  void MoveNameRefs(ECatalogueList list, const CString& strOld, const CString& strNew);
  // How many stored indexes lie outside 0 ... count - 1 of the list (a damaged or edited project).
  LONG CountOutOfRange(ECatalogueList list) const;

private:
  CKsarDataStd& m_root;
};
