// What a wall-bit check reads of the analysed side: the links from the owner to the bit's
// catalogue record, and the depth range of the bit below the top of the wall's top bit, m.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarAnalysisSoilInfo;
class CKsarCalcStd;
class CKsarDBRetainingWall;
class CKsarObj;
class CKsarRetainingWall;

// The site, side record, wall and bit record of a check; each null where the chain ends.
struct CWallBitLinks
{
  const CKsarObj* pSite = nullptr;
  const CKsarAnalysisSoilInfo* pSide = nullptr;
  const CKsarRetainingWall* pWall = nullptr;
  const CKsarDBRetainingWall* pRecord = nullptr;
};

// The links of bit strBitKey at the owner's analysed side (all null without an owner or root).
CWallBitLinks FindWallBitLinks(const CKsarCalcStd* pCalcStd, const CString& strBitKey);

// From and to (m below the wall top) of bit strBitKey at the side's station; FALSE when the bit or
// the wall's top bit does not cross the station.
BOOL GetWallBitDepthRange(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                          const CString& strBitKey, double& dFrom, double& dTo);
// The same, with the elevations (m) of the bit's upper and lower end at the station.
BOOL GetWallBitDepthRange(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                          const CString& strBitKey, double& dFrom, double& dTo, double& dTopEL,
                          double& dBottomEL);
