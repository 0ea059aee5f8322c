// Fixture piece of the quantity take-off: a site with two walls along a wall line, a level with a
// single and a double wale, single and double struts, a corner brace, jacks of both kinds, and a
// horizontal H stiffener and an angle stiffener, a deck and middle piles, wall 1 as an H-pile wall
// with lagging and three bored side piles, two rakers, and two earth anchors, a rock bolt, a tie
// cable and a soil nail in use (each kind with one not in use), wall 3 as a C.I.P wall and wall 4
// as an S.C.W wall, linked through beam entities as the shell links them.
#pragma once

class CKsarDBDefault;

namespace ksar::test
{

class CTinyProject;

// Fills site nSite of the project (its catalogue types are changed or added where a member needs a
// kind the defaults lack: a double strut type, a corner-brace type with wedges, a preload jack type,
// raker, tie-rod and rock-bolt types, C.I.P and S.C.W wall types).
void AddQuantitySite(CTinyProject& project, int nSite);
// Tie-rod type 0 of the catalogue (made when missing) as an F100T with bearing plates of
// 240 x 240 x 19 mm.
void SetF100TieRod(CKsarDBDefault& catalogue);

} // namespace ksar::test
