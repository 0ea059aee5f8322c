// The earth anchors of a site as the standard sheet's anchor tables read them: one entry per support
// level (and per distinct type and lengths on it) with its lengths, count, forces, strands and
// elongation, and the strand list merged by strand size.
#pragma once

#include "Types.h"

#include <vector>

class CKsarObj;
class CKsarOutDrawStd;

// One anchor entry of a site.
struct CStandardAnchorEntry
{
  LONG nLevel = 0;          // the support level's number + 1 ("%d단")
  double dFree = 0;         // free length, m
  double dBond = 0;         // bond length, m
  double dExtra = 0;        // extra length, m (0 stored shows the constant extra length)
  double dCount = 0;        // anchors
  double dAxialForce = 0;   // largest design axial force, the project's force unit
  double dJackForce = 0;    // largest jacking force, the project's force unit
  double dStrands = 0;      // strands of the type
  double dElongation = 0;   // mm; 0 when an input is missing
  double dStrandDia = 0;    // strand size: diameter (mm) ...
  double dStrandCount = 0;  // ... and strands
};

// One strand size with its anchor count.
struct CStandardStrand
{
  double dDia = 0;
  double dStrands = 0;
  double dCount = 0;
};

// The entries of the site's anchors on anchored walls in level-number order; without bForces the
// forces and the elongation stay 0 (no anchor check is run).
std::vector<CStandardAnchorEntry> GatherAnchorData(const CKsarOutDrawStd& set, LONG nSite, BOOL bForces);
// The entries' strand sizes in order, equal ones merged into the first with their counts added.
std::vector<CStandardStrand> MergeAnchorStrands(const std::vector<CStandardAnchorEntry>& entries);
// The elongation (mm) of a jacking force in the project's force unit over the free length (mm) of
// n strands of the area (mm²); 0 when an input is missing.
double AnchorElongationMm(double dJackForce, BOOL bSI, double dFreeMm, double dStrands, double dAreaMm2);
