// The default excavation stages of an analysed side: its embedment, final excavation depth and the
// depth of each support and of the digging below it. The design section's elastic defaults and the
// excavation-stage page both take them from here.
#pragma once

#include "Types.h"

// An excavation stage digs this far below its support (mm).
inline constexpr double kDigBelowSupport = 500.0;

class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarObj;
class CKsarSoilElasticAnalySis;

// Sets, for side record nSide of the section (side is that record):
// - the embedment: the side pile's when the wall's side piles are H-sections, else the wall's
//   extension below the bottom (mm);
// - the final excavation depth, mm below the ground at the side: down to the section's designed
//   surface at the wall where that lies below the ground there, else down to the wall's bottom less
//   its extension; 500 mm deeper when the site digs a drain ditch at the bottom;
// - the rounded depth (whole metres, in mm);
// - one support depth and one digging depth (500 mm below it) per support of the wall's chain, in
//   digging order, down to the final depth.
// FALSE, and the input unchanged, when the side has no wall.
BOOL SetDefaultStageDepths(const CKsarObj& site, CKsarDanmyun& section, LONG nSide,
                           const CKsarAnalysisSoilInfo& side, CKsarSoilElasticAnalySis& input);

// The boiling water-level choice "최종굴착위치": the water stands at the final excavation.
inline constexpr LONG kBoilingWaterAtExcavation = 1;
// The elevation (m) of the final excavation of the side: its ground less the final depth.
double GetFinalExcavationLevel(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input);
