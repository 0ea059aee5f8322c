// Fixture pieces of the walls and decks: a wall with two segments, two side piles and a soil
// record, and a deck with one member in each of its ten maps, every field off its default.
#pragma once

#include "ArchiveBytes.h"
#include "KsarMessages.h"
#include "MessageBus.h"

#include <vector>

class CKsarLinning;
class CKsarSmartData;
class CKsarObj;
class CKsarRetainingWall;
class CKsarRetainingWallBit;
class CKsarSidePile;

namespace ksar::test
{

// A segment of the wall with catalogue record nIdxDB from level zTop down to zBottom (m), 10 m long
// along the x axis, with every other field off its default.
CKsarRetainingWallBit* AddSampleSegment(CKsarRetainingWall& wall, LONG nIdxDB, double zTop, double zBottom);
// A side pile of the wall at distance dDist (mm) along it: spacing 2000 mm, embedment 1500 mm, an
// H-300x300x10x15 section, every other field off its default.
CKsarSidePile* AddSampleSidePile(CKsarRetainingWall& wall, double dDist, double dAngle);
// A wall of the site between its wall-line points 0 and 1 (the site gets two upper and two lower
// points when it has none), with two segments, two side piles and one soil record.
CKsarRetainingWall* AddSampleWall(CKsarObj& site);
// A deck of the site with one member in each of its ten maps, an excavation record included.
CKsarLinning* AddSampleDeck(CKsarObj& site);
// One sample wall and one sample deck.
void FillWallsAndDecks(CKsarObj& site);

// Overwrites the member's own version word in its stored bytes (the word right after the base
// record), to make the record of an older or newer version.
void SetStoredVersion(Bytes& bytes, CKsarSmartData& member, int nVersion);

class CTinyProject;

// The shell's side of an entity deletion request, for the removal tests: it becomes the main window,
// records every request, and (with bTakeMembers) takes the member of every named entity out of its
// owner map and deletes it, as the shell's undo step does.
class CRecordingShell
{
public:
  CRecordingShell(CTinyProject& project, bool bTakeMembers);
  ~CRecordingShell();
  CRecordingShell(const CRecordingShell&) = delete;
  CRecordingShell& operator=(const CRecordingShell&) = delete;

  std::vector<CDeleteEntitiesPayload> m_requests;

private:
  CTinyProject& m_project;
  bool m_bTakeMembers;
  CBusTarget m_target;
};

} // namespace ksar::test
