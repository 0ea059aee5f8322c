// What the deck's default bearing beams need from a retaining wall: whether the deck lies along the
// wall, and the top points of the wall's excavation face where the beams start and end.
#pragma once

class CKsarRetainingWall;
class CVectorArray;

// TRUE when an edge of the deck outline (closed, taken in plan) meets the wall's end lines along the
// excavation direction or the wall line itself, and more than one outline point lies within 1.25
// side-pile widths of the wall line.
bool IsDeckOutlineAlongWall(const CVectorArray& outline, const CKsarRetainingWall& wall);

// Empties points, then fills it with the outline points of the wall's segments (map order) that no
// outline edge of the wall passes above, repeats dropped, farthest along the wall first.
void GetWallFaceTopPoints(CVectorArray& points, const CKsarRetainingWall& wall);
