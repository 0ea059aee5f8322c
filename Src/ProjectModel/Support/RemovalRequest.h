// Removing members through the shell: the entity keys of the members go to the main window in one
// synchronous WM_KSAR_DELETE_3D_ENTITIES request with its undo caption (the shell deletes the
// entities as one undo step and takes each synced member out of its owner map); afterwards every
// requested member still in its map is removed and deleted here, so members without an entity
// leave as well.
#pragma once

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
#include "String.h"
#include "Types.h"

// Which entity keys of a member the request carries.
enum class ERemovalKeys : std::int32_t
{
  Entity = 0,         // the member's own entity
  EntityAndGroup = 1, // its own entity and its group entity (the first entity reference)
};

// For every key naming a member of the map (in key order) its entity keys (empty ones left out)
// go into the request, which is sent also when it names nothing; then the named members still in
// the map are removed and deleted. Keys that name no member are ignored.
void RemoveMembersThroughShell(CMapStringToPtr& map, const CStringArray& arrKeys, const CString& strCaption,
                               ERemovalKeys eKeys = ERemovalKeys::Entity);
void RemoveMembersThroughShell(CMapStringToPtr& map, const CStringList& listKeys, const CString& strCaption,
                               ERemovalKeys eKeys = ERemovalKeys::Entity);
