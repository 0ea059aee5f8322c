// The plan of a quick-input pit: its outline lines at the excavation bottom, the side of its ground
// surfaces and the places of its columns, as the generation lays them and a repeated Apply compares
// them with the site.
#pragma once

#include "Arrays/VectorArray.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <vector>

class CKsarEasyBaseTempConst;

// The site kinds of the quick-input record.
inline constexpr LONG kEasySiteOneSided = 0, kEasySiteTwoSided = 1, kEasySitePier = 2;

struct CEasyOutline
{
  CVectorArray points; // m, at the excavation bottom
  BOOL bClosed = FALSE;
};

// The outline lines around the plan origin (x across the pit, y along it; L, W, D, T the record's
// length, width, depth and top): a one-sided pit one line (0, L/2)-(0, -L/2) with the excavation on
// its -x side; a two-sided pit the lines x = -W/2 upwards and x = W/2 downwards; a pier one closed
// outline of the W by L rectangle. All at z = T - D.
std::vector<CEasyOutline> GetEasyInputOutlines(const CKsarEasyBaseTempConst& record);

// The side of the square ground surfaces, centred on the plan origin: the pit's larger side and a
// metre round it. A one-sided pit's wall stands on the origin with the excavation to one side, so the
// square reaches its width and a metre beyond from the wall (and as far behind it): max(L, 2 W) + 2.
double GetEasyInputGroundSide(const CKsarEasyBaseTempConst& record);
// The plan points of the two columns, a metre beyond either end of the pit: (0, L/2 + 1) and
// (0, -(L/2 + 1)).
std::vector<CDPoint> GetEasyInputColumnPoints(const CKsarEasyBaseTempConst& record);
