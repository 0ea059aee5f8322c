// The shared pieces of the section figures: the design section a routine draws, a side's position in
// the section, the level of a wall segment's outline at the section point, a side's side pile and its
// section points.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <optional>
#include <vector>

class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarDBDrawStd;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarRetainingWall;
class CKsarSidePile;
class CKsarSppStep;
class CKsarWale;
class CVectorArray;

namespace KsarDraw
{

// The site, design section and cross section of one drawing call, all owned by the project.
struct CCrossSectionRefs
{
  CKsarObj* pSite = nullptr;
  CKsarMapSoilAnalysis* pSection = nullptr;
  CKsarDanmyun* pDanmyun = nullptr;
};

// The site nSite of the entry object's data root, its design section nDesignSec and that section's
// cross section; empty when any of them is missing.
std::optional<CCrossSectionRefs> FindCrossSection(const CKsarDBDrawStd* pStd, LONG nSite, LONG nDesignSec);

// A side's plan point (mm).
CDPoint SidePlanPoint(const CKsarAnalysisSoilInfo& side);
// The section x (mm) of a side: its plan distance from the first side's point.
double SideSectionX(const CKsarAnalysisSoilInfo& side, const CKsarAnalysisSoilInfo& first);
// Whether the side faces +x (its facing value is exactly 1.0).
bool IsSideFacingPlus(const CKsarAnalysisSoilInfo& side);

// The level (mm) of a wall segment's outline (m) at the section point P (plan, mm): each edge is cut
// with the line through P square to that edge, and the first edge that line meets gives the level,
// interpolated along the edge. Empty when no edge is met (or for fewer than two points).
std::optional<double> SegmentLevelAtPoint(const CVectorArray& outline, const CDPoint& P);
// The same test on every edge of a closed outline (m, the first point closing it): the levels (mm)
// of all crossings, in edge order.
std::vector<double> OutlineLevelsAtPoint(const CVectorArray& boundary, const CDPoint& P);

// The side pile of a side: the side record's key, else (unless bKeyOnly) the wall's pile at the
// side's plan point. Null when the wall has no such pile.
CKsarSidePile* FindSidePileOfSide(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                                  bool bKeyOnly = false);

// The top and toe section points of a side: (X, top level) and (X, toe level) in mm from the built
// pile ends (m).
struct CSectionPoints
{
  CDPoint top;
  CDPoint toe;
};
CSectionPoints ComputeSectionPoints(double X, const CVector& pileTop, const CVector& pileToe);

// The model keeps no length of a soil nail: the sections draw every nail this long (m).
inline constexpr double kSectionSoilNailLength = 10.0;

// What a side pile shows on a section.
struct CSidePileView
{
  CVector vTop;        // built top (m)
  CVector vToe;        // built toe (m)
  double dH = 0.0;     // section height, or pipe diameter (mm)
  double dInset = 0.0; // from the wall line to the inner face the lagging stands behind (mm)
};
// The side pile's built ends and, for an H pile (H/2 − tf) or a pipe (D/2), its section; empty
// without the pile's built ends.
std::optional<CSidePileView> SidePileView(const CKsarRetainingWall& wall, CKsarSidePile& pile, LONG nKind);

// The wale a support bears on, tried in this order until one is found: the level's wale under key 1,
// under key 2, the level's wale at distance 0, the site's wale under key 1, under key 2. nAttempts
// (1-5) says how many of these a caller tries. Null when none is found or without a level.
CKsarWale* FindStandWale(const CKsarSppStep* pStep, const CKsarObj* pSite, const CString& strKey1,
                         const CString& strKey2, int nAttempts = 5);

// The letter of the section of index nIndex on the plan: 'A'-'Z' for 0-25, 'a'-'z' for 26-51, '#'
// for 52; empty for any other index.
CString GetSectionLetter(LONG nIndex);

// The drawing environment of a rock line by the layer's soil name: 13 for "연암" (tested first), 14
// for "경암", 11 for "풍화암", 9 for any other name.
LONG RockLayerEnv(const CString& strSoilName);

} // namespace KsarDraw
