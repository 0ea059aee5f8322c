// Group names of keyed members: the distinct group names of a map in the order of their first
// occurrence, and a new group name counted up from a first number until no member carries it.
// The support level, the site and the deck share these.
#pragma once

#include "Arrays.h"
#include "Maps.h"
#include "String.h"

#include <functional>

// Empties out, then lists the group name of every member of the map once, in the order of its
// first occurrence (the empty text is a group like any other). Nothing for a null out.
void GetGroupNameData(const CMapStringToPtr& map, CStringArray* pOut);
// Number of members of the map whose group name equals the group.
int CountGroupMembers(const CMapStringToPtr& map, const CString& strGroup);
// The first of format(nFirst), format(nFirst + 1), ... that equals none of the names.
CString MakeFreeGroupName(const CStringArray& arrNames, int nFirst,
                          const std::function<CString(int)>& format);
// "%s-%d" with the prefix, counted from the number of distinct groups of the map plus one.
CString GetGroupNameData(const CMapStringToPtr& map, const CString& strPrefix);
