// The section and size text a stiffener takes from its catalogue type: the large section of the
// group when the group's size flag is set, else its small section; "대형" / "소형" likewise.
#pragma once

#include "String.h"

class CDBMatBeam;
class CKsarDBStiffener;

enum class EStiffenerGroup : std::int32_t
{
  First = 0,  // horizontal strut and middle-pile stiffeners
  Second = 1, // vertical strut stiffeners
};

// Null for a null type.
CDBMatBeam* GetStiffenerSection(const CKsarDBStiffener* pType, EStiffenerGroup eGroup);
// Empty for a null type.
CString GetStiffenerSizeText(const CKsarDBStiffener* pType, EStiffenerGroup eGroup);
// The group's size flag (1 large); 0 for a null type.
int GetStiffenerSizeFlag(const CKsarDBStiffener* pType, EStiffenerGroup eGroup);
