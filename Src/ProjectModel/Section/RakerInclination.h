// Inclination, length and projections of a raker in the plane of a design section: from its wale
// point down to its base on the section's designed ground line. Lengths are mm (the unit of the
// catalogue sections and of the designed line), angles degrees.
#pragma once

#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"

class CKsarRaker;

// Section sizes the raker geometry takes, mm: raker beam depth Hr and width Br, raker-pile depth
// Hp, base width w (horizontal distance from the wale point to the base).
struct RakerSizes
{
  double dHr = 0.0;
  double dBr = 0.0;
  double dHp = 0.0;
  double dWidth = 0.0;
};

// Inclination (bLength 0) or length (bLength non-zero) of a raker from the wale point pt to its base
// on the designed line. The base lies where the vertical w ahead of pt meets the line (else w
// behind, else at the origin). The inclination is refined until two passes agree within 0.001
// degrees (31 passes at most); an inclination of 90 degrees ends the refinement.
double GetRakerAngleOnSurface(const CDPointArray& surface, const CDPoint& pt, const RakerSizes& sizes,
                              int bLength);
// Horizontal (bVertical 0) or vertical projection of the raker line from the wale face (pt moved by
// the wale depth) at the inclination down to the vertical w ahead of pt; 0 where they do not meet.
double GetRakerProjection(const CDPoint& pt, double dAngle, double dWaleDepth, double dWidth, int bVertical);

// The raker's inclination or length for the design section of analysed side nAna, at the wale
// point pt (mm) of level strStepKey: 0 without the level; without the design section or its
// cross-section 3000.0 as length and the catalogue installation angle as inclination (0 without
// the catalogue type). The stored base width is metres (default 3.0 m) and enters as mm.
double GetRakerAngAndLen(const CKsarRaker& raker, LONG nAna, const CString& strStepKey, const CDPoint& pt,
                         int bLength);
// The raker's horizontal or vertical projection there, with the wale found by the raker's distance
// along the wall (section id 26 without it); 0 without the raker-pile type, the level or the design
// section.
double GetRakerHorOrVerLength(const CKsarRaker& raker, LONG nAna, const CString& strStepKey,
                              const CDPoint& pt, int bVertical);
