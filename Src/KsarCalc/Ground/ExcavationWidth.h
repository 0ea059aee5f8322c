// The width of the pit a design section cuts, as the heaving and settlement checks take it.
#pragma once

class CKsarDanmyun;
class CKsarRetainingWall;

// The clear width (mm) between the faces of the section's two walls: the distance of the wall tops
// less half the side pile's depth of the given wall at each side; 0 for a section that meets one
// wall only (a one-sided pit).
double GetExcavationWidth(const CKsarDanmyun& section, const CKsarRetainingWall& wall);
