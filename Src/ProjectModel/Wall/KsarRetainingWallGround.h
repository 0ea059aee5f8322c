// The ground a retaining wall passes through: the soil and water records its band cuts from the
// ground model, face points sorted along the wall, the soil layer named at a point of the wall, the
// stratum type of a segment, and the label of the wall's take-off rows.
#pragma once

#include "String.h"
#include "Types.h"

#include "Arrays/VectorArray.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include <memory>
#include <vector>

class CBoringDataEx;
class CStringList;
class CKsarRetainingWall;

// Points sorted by plan distance from the wall's upper start point (bFromStart non-zero) or upper
// end point (0); repeats (closer than 1e-10 in 3-D) dropped, equal distances keep their order.
void GetArraySort(const CKsarRetainingWall& wall, CVectorArray points, CVectorArray& out, int bFromStart);

// Rebuilds the wall's records of one kind by cutting the ground model with the wall's vertical band
// (the segments' upper rows, 1000 m up and down): nKind 0 one soil record per stratum met, 1 empties
// the earth-pressure records, any other the water records per ground-water level met; each record's
// points are the crossings sorted along the wall from bFromStart's end. FALSE, leaving every record
// as it was, when the segments give no top points.
BOOL GetRetaingWallSoilOrWater(CKsarRetainingWall& wall, LONG nKind, int bFromStart);

// Records built by BuildRetaingWallSoilOrWater, owned by the caller.
using CWallGroundRecords = std::vector<std::unique_ptr<CKsarSoilInformatinAtRet>>;

// The records GetRetaingWallSoilOrWater would store, built into the caller's list (emptied first)
// and nothing of the wall changed: a drawing reads the ground along a wall this way. The list stays
// empty for nKind 1 and without a data root; FALSE when the segments give no top points.
BOOL BuildRetaingWallSoilOrWater(const CKsarRetainingWall& wall, LONG nKind, int bFromStart,
                                 CWallGroundRecords& out);

// The boring layer whose top elevation is nearest to dEL (the first on a tie): its soil name and
// top elevation. FALSE, leaving both unchanged, for a boring without layers.
BOOL GetSoilLayerNearestTop(const CBoringDataEx& boring, double dEL, CString& strName, double& dElevation);

// The soil layer of the geological column at the point (built from its enclosing group, topped by
// the terrain) whose top is nearest to the point's elevation. FALSE, leaving both unchanged, without
// a site, a data root, a column at the point or layers in it.
BOOL GetSoilInformationAtPoint(const CKsarRetainingWall& wall, const CVector& vPoint, CString& strName,
                               double& dElevation);

// The keys of the stratum cells of the column group that the wall's segment crosses, between the
// segment's top line (depths applied) and its excavation-side outline; a segment with a protrusion or
// an under depth is searched over its top line alone. Empty without a data root or the segment.
void GetCrossStratumCellWithBit(const CKsarRetainingWall& wall, CStringList& listCell, const CString& strKeyGroup,
                                const CString& strKeyBit);

// The stratum type the segment stands in: -1 when none is found (no site, data root, segment or
// outline), 0 when it meets cells of more than one stratum type, else that one type.
LONG GetStratumTypeAmongRetWallBit(const CKsarRetainingWall& wall, const CString& strKeyBit);

// The wall's name followed by ":", the label of its take-off rows.
CString GetSoilNameBM(const CKsarRetainingWall& wall);
