// The width of the pit a design section cuts, as the heaving and settlement checks take it.
#pragma once

class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarDBDefault;
class CKsarRetainingWall;

// The clear width (mm) between the faces of the section's two walls: the distance of the wall tops
// less half the depth of the side's own pile (GetSidePileHalfDepth) at each side; 0 for a section
// that meets one wall only (a one-sided pit). The heaving check's width.
double GetExcavationWidth(const CKsarDanmyun& section, const CKsarAnalysisSoilInfo& side,
                          const CKsarRetainingWall& wall, CKsarDBDefault* pDB);

// The width (mm) of the pit in front of the side's wall, as the settlement's influence distance
// takes it. Between two walls the clear width above; a section that meets one wall measures along
// its designed ground line from the wall's face (the wall top less half the depth of the side's
// own pile into the pit) to where the excavated bottom ends: the line's last point, or where the
// line rises to the side's ground level. 0 without a designed line in front of the face.
double GetSettlementWidth(const CKsarDanmyun& section, const CKsarAnalysisSoilInfo& side,
                          const CKsarRetainingWall& wall, CKsarDBDefault* pDB);
