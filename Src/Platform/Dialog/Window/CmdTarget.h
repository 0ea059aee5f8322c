// CCmdTarget, the base of every object with a message map: it finds the entry of a message, a
// command or a notification in its class's table and then in the tables of its bases.
#pragma once

#include "Types.h"
#include "Window/MessageMap.h"

class CCmdTarget
{
public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // The table of the object's class, chained to its bases' tables.
  virtual const CMessageMap* GetMessageMap() const { return GetThisMessageMap(); }
  static const CMessageMap* GetThisMessageMap();

  // Runs the command or control notification (code) of id when the map has an entry for it.
  // TRUE when an entry handled it.
  virtual BOOL OnCmdMsg(UINT nID, int nCode);

protected:
  // The first entry, most derived table first, that takes the call; nullptr when none.
  const CMessageEntry* FindMessageEntry(MessageEntryKind kind, UINT message, UINT code, UINT id) const;
  // Runs the entry found for the call. FALSE when there is none.
  BOOL RunMessageEntry(MessageEntryKind kind, const CMessageCall& call);
};
