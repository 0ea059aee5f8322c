// Small pieces the type-list row tables are written with.
#pragma once

#include "MemberType/Frame/TypeListDefs.h"

namespace type_list_rows
{
// The name field of entry n of a list, through its getter; null outside the list. The clamping
// getters answer entry 0 past the end, so the range is checked first.
template <class T> CString* NameAt(T* pRecord, LONG n, LONG nSize)
{
  return pRecord && n >= 0 && n < nSize ? &pRecord->m_strName : nullptr;
}

constexpr std::array<VxEttKind, 3> Kinds(VxEttKind a, VxEttKind b = VxEttKind{}, VxEttKind c = VxEttKind{})
{
  return {a, b, c};
}
} // namespace type_list_rows
