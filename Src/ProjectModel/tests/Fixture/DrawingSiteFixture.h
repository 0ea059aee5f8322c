// Opt-in fixture piece of the drawing tests: one site made geometrically consistent for drawing
// through the model's own default routines. Each drawing topic adds what its figures need in its own
// function here.
#pragma once

#include "Types.h"

class CKsarObj;
class CKsarSppStep;

namespace ksar::test
{

class CTinyProject;

// The level of the support level AddDrawingSite adds (m).
inline constexpr double kDrawingSiteLevel = 5.0;

// Site nSite of the project gets the default pit (20 m × 15 m, wall line from 7.0 m down to 0.0 m)
// with its four H-pile walls and their side piles at 2 m, each wall with a piece entity, and one
// support level at 5.0 m with the default wales of every wall, each with a beam entity referring to
// its wall's. Nothing without the site.
void AddDrawingSite(CTinyProject& project, LONG nSite);

// The default wales of every wall of the site at the support level, each with a beam entity at the
// level referring to its wall's entity (made when the wall has none).
void AddDrawingLevelWales(CTinyProject& project, CKsarObj& site, CKsarSppStep& step);

// A beam entity for every side pile of the site's walls, where its wall places it.
void AddDrawingSidePileBeams(CTinyProject& project, CKsarObj& site);

// The struts of the drawing site's level (after AddDrawingSite), each with a beam entity: three struts
// of the default single type with jacks (catalogue index 2) across the short side, between the wale
// faces of the two long walls, laid by SetDataDefaultStrut at a 6 m span; one corner strut of that
// type from the first long wall's face to the next wall's, 3 m from their corner; one double strut
// (index 3) across the short side 3 m from the other side wall. Nothing without the site or its level.
void AddDrawingStruts(CTinyProject& project, LONG nSite);

// The deck, middle piles and instruments of the drawing site (after AddDrawingSite), with beam
// entities where the plans read beam ends: one deck over the left part of the pit
// with five main girders across the pit at 1.5 m, girder bracing between the first two, a wall-placed
// bearing beam along each long wall and a position-placed double one across the pit carrying two
// deck middle piles, four lining boards and a three-point user area; three support middle piles on the
// pit's middle line in the other half; a second support level at 2.0 m and two instruments (types 0
// and 1, size 5) within the first level's band. Nothing without the site or its level.
void AddDrawingDeck(CTinyProject& project, LONG nSite);

// The members of the drawing site's level for its support-level plan (after AddDrawingStruts): every
// strut's entity refers to the wales its ends stand on; a lower strut of the single type 1.0 m below
// the level across the short side, 9.5 m from the side wall the double strut stands 3 m from; a tie
// cable (tie-rod type 0) across the short side 1.5 m from that wall, each linked to its wales; two
// horizontal stiffeners across the three struts at 6 m, at 35 % of their length 0.4 m above them and at
// 65 % level with them (below the struts in plan terms); ten vertical stiffeners 1 m apart along the
// middle strut; two bracing, one 0.4 m above the struts between the first two, one 0.2 m below them
// between the last two. Nothing without the site, its level or its struts.
void AddDrawingLevelMembers(CTinyProject& project, LONG nSite);

// The single-stand members of the drawing site's level (after AddDrawingStruts), each with an
// entity on its wale and level (beams along the rakers, anchors and nails), on the wale faces: on the
// side wall away from the double strut a raker (catalogue index 0) at 40 % of the face running 3 m
// into the pit with its base (raker-pile type 0) 1.5 m long across its foot; on the other side wall
// two earth anchors (type 0, free 5 m, bond 4 m, extra 1 m) at 30 % and 70 % and a rock bolt (type 0)
// at 50 %; a soil nail (type 0) at 40 % of each long wall's wale. Nothing without the site, its level
// or its struts.
void AddDrawingLevelSingleStands(CTinyProject& project, LONG nSite);

} // namespace ksar::test
