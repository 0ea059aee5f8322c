// The walls of a site that take part in the side-pile take-off, split by the sections their piles
// are built with, and their section texts.
#pragma once

#include "String.h"

#include <vector>

class CDBMatBeam;
class CKsarObj;
class CKsarRetainingWall;
class CStringArray;

namespace bm
{

// The piles in use of one wall that are built in one section.
struct SidePileWall
{
  CKsarRetainingWall* pWall;
  const CDBMatBeam* pSection;
  CString strSection;
  std::vector<CString> pileKeys; // in the wall's order
};

// The walls of the sorted wall keys with H side piles and a side-pile section, in that order; each
// wall once per section its piles in use are built with (a pile's own, else the wall's,
// CKsarRetainingWall::GetSidePileBeamBuilt), in the order of each section's first pile. A wall with
// no pile in use is one entry without piles, in the wall's section.
std::vector<SidePileWall> SidePileWalls(const CKsarObj& site, const CStringArray& sortedKeys);

} // namespace bm
