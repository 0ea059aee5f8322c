// The entity side of a site copy: after the site's members and its entity tree were copied, every
// member of the copy is pointed at the copy of its entity.
#pragma once

class CKsarObj;
class CVxEttManage;

// Every member of the copy (the site's nine keyed maps; the numbered member maps of each support
// level but the side-pile bracing; the nine member maps of each deck; the two of each retaining wall)
// gets the copy as its site and, as its entity, the copy that the tree copy made of its old entity
// below the copy's tree item. A member whose entity was not copied there gets an empty entity key, so
// the copy never shares an entity with its source. Copied smart entities are linked back to their
// members, and those of support levels take their level's key. Ends with the copy's InitSmartData
// (site, levels, decks, walls).
void RelinkCopiedSite(CKsarObj& copy, const CVxEttManage& manage);
