// CCmdActModifyMembers: the modify action (10078, also the sub-action "Modify Wale") on the smart
// entities listed for it: each entity is rebuilt from its member, and the step keeps the member's
// stored bytes before and after, so undo and redo return member and entity together.
#pragma once

#include "Command/CmdActBase.h"

#include "Types.h"

#include <vector>

class CObject;
class CSmartMemberEntity;

// The stored bytes of a member (its Serialize).
std::vector<BYTE> StoreMemberBytes(CObject& member);
// Loads stored bytes into the member; FALSE (the member as it was read so far) on a damaged image.
BOOL LoadMemberBytes(CObject& member, const std::vector<BYTE>& bytes);

class CCmdActModifyMembers : public CCmdActBase
{
public:
  // Page operands and entities without a member are skipped. An entity whose member changed since
  // it was last shown adds one companion to the step; the first modification of an entity only
  // remembers what it shows, as there is no earlier state to return to.
  void OnStart() override;
};

// Rebuilds the entity from its member (Modify, then its display lists) and remembers the member's
// bytes as shown.
void RebuildFromMember(CSmartMemberEntity& ett);
