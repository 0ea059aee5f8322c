// The stiffeners and bracing between middle piles: placing them between neighbouring piles on the
// levels the piles share, and the drops of their types into the 3-D view onto the selected piles.
#pragma once

#include "Types.h"

#include <vector>

class CCmdManage;
class CKsarObj;
class CSmartMemberEntity;
class CVxEntityObj;

enum class EMidPileMember
{
  Stiffener, // CKsarMidPileStiffner, entity 162
  Bracing,   // CKsarMidPileBracing, entity 173
};

// Between each two of the middle piles (strut and deck middle piles; other entities are left out) next to
// each other in plan order (by x, then by y), at every level of the site whose elevation lies on both piles,
// one member of the kind and of type nIdxDB, with its entity filed under the site's support item and built; a
// level that has such a member between the two piles gets no second one. The new entities, in placing order.
std::vector<CSmartMemberEntity*> PlaceBetweenMidPiles(CCmdManage& manage, CKsarObj& site,
                                                      std::vector<const CVxEntityObj*> etts,
                                                      EMidPileMember kind, LONG nIdxDB);

// Registers the drop handlers of CSmartBeamMidPileStiffner and CSmartBeamMidPileBracing
// (RegisterInputCommands): the dropped type placed between the selected piles, all as one undo step.
void RegisterMidPileMemberDragDropHandlers();
