// The shared pieces of the earthwork-section figures: the site and section of one call, the pairs of
// facing walls, (0, 1), (2, 3) … of the section's wall list, each wall line standing for its inner
// face, and the cut of a ground line to the part between them.
#pragma once

#include "String.h"
#include "TwinVector.h"
#include "Types.h"

#include <vector>

class CKsarDBDrawStd;
class CKsarObj;
class CKsarTogongDanmyun;

namespace KsarDraw
{

// The ground-information lines the figures read: the existing ground and the designed excavation
// surface.
inline constexpr LONG kExistingGround = 4;
inline constexpr LONG kDesignedSurface = 5;

// The site nSite of the entry object's data root and its earthwork section of the key, both owned by
// the project; both null when either is missing.
struct CEarthworkRefs
{
  CKsarObj* pSite = nullptr;
  CKsarTogongDanmyun* pSection = nullptr;
};
CEarthworkRefs FindEarthworkSection(const CKsarDBDrawStd* pStd, LONG nSite, const CString& strKey);

// One pair's inner faces (section mm): the left wall's line from its toe to its top moved by half
// its side pile's width to +x, the right wall's moved to −x (no move for a width of 0).
struct CEarthworkWallPair
{
  CTwinVector left;
  CTwinVector right;
};

// Whether a text scale of the earthwork figures can size texts: finite and above 0.
bool IsUsableTextScale(double dScale);

// The pairs of the section's wall list whose two side records exist; an unpaired last wall is left
// out.
std::vector<CEarthworkWallPair> EarthworkWallPairs(const CKsarTogongDanmyun& section);

// The line cut to the part between the pair's inner faces (right of the left face, left of the right).
void TrimBetween(CTwinVectorArray& line, const CEarthworkWallPair& pair);

} // namespace KsarDraw
