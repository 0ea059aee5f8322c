// The depth range of a wall bit at the analysed section: below the top of the wall's top bit, m.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarAnalysisSoilInfo;
class CKsarRetainingWall;

// From and to (m below the wall top) of bit strBitKey at the side's station; FALSE when the bit or
// the wall's top bit does not cross the station.
BOOL GetWallBitDepthRange(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                          const CString& strBitKey, double& dFrom, double& dTo);
// The same, with the elevations (m) of the bit's upper and lower end at the station.
BOOL GetWallBitDepthRange(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                          const CString& strBitKey, double& dFrom, double& dTo, double& dTopEL,
                          double& dBottomEL);
