// What the analysis model and the checks both read of an analysed side's members: the support
// chain with its depths below the wall top, the analysed wall's length, an anchor's failure plane
// and the section and spacing of the side's pile. The model writes these values into the deck and
// the checks print them, so both take them from here.
#pragma once

#include "Arrays/DPointArray.h"
#include "Types.h"

class CDBMatBeam;
class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarDBDefault;
class CKsarDBRetainingWall;
class CKsarRetainingWall;
class CKsarSoilElasticAnalySis;

// One point per support of the side's wall in digging order: x the stand index (-1 the deck), y
// its depth below the wall top (mm). The stands' depths are kept below the ground at the side; the
// deck's is already below the wall top.
CDPointArray GetSupportChain(CKsarDanmyun& section, const CKsarAnalysisSoilInfo& side,
                             const CKsarSoilElasticAnalySis& input);
// The depth (m below the wall top) of stand nStand in the chain; FALSE when the chain lacks it.
BOOL GetStandDepth(const CDPointArray& chain, LONG nStand, double& dDepth);
// The final excavation level at the side's wall, mm below the wall top (the chain's reference).
double GetFinalExcavationDepth(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input);
// The unbraced length of the side pile (m): the largest gap of the wall's chain from its top
// through every support of the chain down to the final excavation level dFinal (mm below the wall
// top). Only the embedment below that level is not counted; without a final level (dFinal ≤ 0) the
// chain's supports alone.
double GetLargestSupportGap(const CDPointArray& chain, double dFinal);

// The analysed wall's tip, mm below the ground at the side: the final excavation depth and the
// embedment below it, as the excavation-stage page gives them (the laid-out wall only gives their
// defaults).
double GetAnalysedToeDepth(const CKsarSoilElasticAnalySis& input);
// The analysed wall from the side's wall top to its tip, embedment included (mm).
double GetAnalysedWallLength(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input);

// Failure-plane length (mm) of an anchor of the analysed side: the failure zone of the input's
// soil layers behind the analysed wall, from its tip to its top, met by the anchor from its depth
// dDepth (m below the wall top) at dAngle degrees below the horizontal; 0 when not met.
double GetSideAnchorFailureLength(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input,
                                  double dDepth, double dAngle);

// The rolled section of the side's pile: the section entered for that pile (found in the section
// tables by its id, else by its name), else the wall type's side-pile section. FALSE when the wall
// type has no rolled side pile and the pile names no section the catalogue knows.
BOOL GetSidePileSection(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                        const CKsarDBRetainingWall& record, CKsarDBDefault& db, CDBMatBeam& section);

// The spacing (m) of the side's piles: the spacing entered for the side, else that of the side's own
// pile to its nearest neighbour as built (CKsarRetainingWall::GetCtcSidePile). Never the wall type's:
// walls on one type may be built at different spacings.
double GetSidePileSpacing(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side);

// Half the depth (mm) of the side's own pile, the distance from the wall's line to its face: half
// the H of GetSidePileSection with the wall's catalogue record, so that a pile entered as H-350 on
// a wall type of H-250 gives 175; a wall whose piles are not rolled sections (pipes, sheet piles,
// slurry walls) or without a catalogue keeps the wall type's width (GetWidthSidePile).
double GetSidePileHalfDepth(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                            CKsarDBDefault* pDB);
