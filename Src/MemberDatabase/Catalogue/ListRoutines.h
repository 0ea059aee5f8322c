// The uniform routines behind the catalogue's list operations: counting, the two index rules,
// removing, finding by name, and giving a new record the owner its class expects.
#pragma once

#include "Catalogue/OwnedObArray.h"
#include "Records/Anchor/KsarDBTieRod.h"

#include "String.h"
#include "Types.h"

#include <memory>

class CKsarDBDataStd;
class CKsarDBDefault;

namespace ksar::catalogue {

// The routines as static members, so that the catalogue's list class inherits them.
struct ListRoutines
{
  template <class T>
  static LONG Size(const COwnedObArray<T>& list)
  {
    return static_cast<LONG>(list.GetSize());
  }

  // Clamping rule: nullptr for a negative index or an empty list, the first record for an index
  // at or past the end.
  template <class T>
  static T* Clamped(const COwnedObArray<T>& list, LONG nIndex)
  {
    if (nIndex < 0 || list.GetSize() == 0)
      return nullptr;
    return list.GetAt(nIndex < list.GetSize() ? nIndex : 0);
  }

  // Strict rule: nullptr outside 0 ... count - 1.
  template <class T>
  static T* Strict(const COwnedObArray<T>& list, LONG nIndex)
  {
    return list.GetAtOrNull(nIndex);
  }

  // The name a record is listed, found and copied under: the entry name (a tie cable's m_sName;
  // its m_strName is the key of its section-database row).
  template <class T>
  static CString& EntryName(T& record) { return record.m_strName; }
  static CString& EntryName(CKsarDBTieRod& record) { return record.m_sName; }
  template <class T>
  static const CString& EntryName(const T& record)
  {
    return EntryName(const_cast<T&>(record));
  }

  // Index of the first record whose name equals the text byte for byte; -1 when none does.
  template <class T>
  static LONG IndexOfName(const COwnedObArray<T>& list, const CString& strName)
  {
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
      if (EntryName(*list.GetAt(i)) == strName)
        return static_cast<LONG>(i);
    }
    return -1;
  }

  // Takes the record at the index out of the list and deletes it; nothing outside the list.
  template <class T>
  static void RemoveEntry(COwnedObArray<T>& list, LONG nIndex)
  {
    T* record = list.GetAtOrNull(nIndex);
    if (!record)
      return;
    list.RemoveAt(nIndex);
    delete record;
  }

  // Appends a copy (a record from make(), assigned from the source) of the record at the index,
  // named "%s_copy"; nothing outside the list. Returns the copy, owned by the list.
  template <class T, class Make>
  static T* CopyAt(COwnedObArray<T>& list, LONG nIndex, Make make)
  {
    const T* from = list.GetAtOrNull(nIndex);
    if (!from)
      return nullptr;
    std::unique_ptr<T> copy(make());
    *copy = *from;
    CString name;
    name.Format("%s_copy", EntryName(*from).GetString());
    EntryName(*copy) = name;
    list.Add(copy.get());
    return copy.release();
  }

  // CopyAt of the first record of the name; without a record of the name entry 0 is copied when
  // bFirst is set, else nothing. Nothing for an empty list or name.
  template <class T, class Make>
  static T* CopyByName(COwnedObArray<T>& list, const CString& strName, BOOL bFirst, Make make)
  {
    if (list.GetSize() == 0 || strName.IsEmpty())
      return nullptr;
    const LONG source = IndexOfName(list, strName);
    if (source < 0 && !bFirst)
      return nullptr;
    return CopyAt(list, source < 0 ? 0 : source, make);
  }

  // Sets the owner a record class keeps: the member-database root for most, the catalogue itself
  // for the grouting, mixed-wall and PS wale records; records without an owner are left alone.
  template <class T>
  static void Adopt(T& record, CKsarDBDataStd* pRoot, CKsarDBDefault* pCatalogue)
  {
    if constexpr (requires { record.m_pOwner = pRoot; })
      record.m_pOwner = pRoot;
    else if constexpr (requires { record.m_pOwner = pCatalogue; })
      record.m_pOwner = pCatalogue;
  }
};

} // namespace ksar::catalogue
