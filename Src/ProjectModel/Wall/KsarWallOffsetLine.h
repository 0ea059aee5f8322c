// CKsarWallOffsetLine: the plan line of a wall moved towards the excavation by half the side-pile
// width, with the key of its wall; the site gives one per wall as the seed of its default wales.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Values/Vector.h"

struct CKsarWallOffsetLine
{
  CString m_strKeyWall; // the wall the line belongs to
  CVector m_vStt;       // m, at the wall's start (trimmed to the neighbour's line at a corner)
  CVector m_vEnd;       // m, at the wall's end
};

// The offset lines of a site's walls, in the order of the site's wall map.
class CKsarWallOffsetLineArray : public CArray<CKsarWallOffsetLine>
{
};
