// Deck pieces for the deck-page tests: the site's entity tree with its deck item, a straight wall
// whose excavation face carries bearing beams, a deck along it, and catalogue records of known
// names for the bearing beams and piece brackets.
#pragma once

#include "String.h"

class CInputTestProject;
class CKsarLinning;
class CKsarObj;
class CKsarRetainingWall;

namespace ksar::test
{

// The site's item "가시설1" under the manager's root and its deck item "복공" under it.
void AddSiteTree(CInputTestProject& project, CKsarObj& site);
// A wall along (0, 0)-(10, 0), top 10, bottom 0, excavation toward +y, its body cut at x = 4, with a
// side pile of section height 300 mm.
CKsarRetainingWall* AddBearingWall(CKsarObj& site);
// A deck whose outline runs 0.1 m from that wall and past both its ends, with its tree items.
CKsarLinning* AddDeckAlongWall(CKsarObj& site);
// Two bearing-beam records "받침보-A", "받침보-B" (H-300x300x10x15), two piece brackets "브라켓-A",
// "브라켓-B", and at least two deck-plate records.
void NameDeckCatalogue(CInputTestProject& project);

} // namespace ksar::test
