// CCmdActModifyMembers: the modify action (10078, also the sub-action "Modify Wale") on the entities
// listed for it: each smart entity is rebuilt from its member, and the step keeps the member's
// stored bytes before and after, so undo and redo return member and entity together; an entity
// without a member is kept as the 3-D view's modify keeps it (its display and geometry).
#pragma once

#include "Command/Actions/CmdActEdit.h"

#include "Types.h"

#include <vector>

class CObject;
class CSmartMemberEntity;

// The stored bytes of a member (its Serialize).
std::vector<BYTE> StoreMemberBytes(CObject& member);
// Loads stored bytes into the member; FALSE (the member as it was read so far) on a damaged image.
BOOL LoadMemberBytes(CObject& member, const std::vector<BYTE>& bytes);

class CCmdActModifyMembers : public CCmdActModify
{
protected:
  // A smart entity whose member changed since it was last shown adds one companion to the step;
  // its first modification only remembers what it shows, as there is no earlier state to return
  // to. Any other entity goes to the view's modify.
  void ModifyOperand(CVxEntityObj& ett) override;
};

// Rebuilds the entity from its member (Modify, then its display lists) and remembers the member's
// bytes as shown.
void RebuildFromMember(CSmartMemberEntity& ett);
