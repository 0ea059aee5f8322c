// The walls of a site that take part in the side-pile take-off, and their section texts.
#pragma once

#include "String.h"

#include <vector>

class CDBMatBeam;
class CKsarObj;
class CKsarRetainingWall;
class CStringArray;

namespace bm
{

struct SidePileWall
{
  CKsarRetainingWall* pWall;
  const CDBMatBeam* pSection;
  CString strSection;
};

// The walls of the sorted wall keys with H side piles and a side-pile section, in that order, each
// with the section its piles are built with (CKsarRetainingWall::GetSidePileBeamBuilt).
std::vector<SidePileWall> SidePileWalls(const CKsarObj& site, const CStringArray& sortedKeys);

} // namespace bm
