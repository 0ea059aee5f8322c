// How a deck middle pile is braced in a design section: the strut levels tied to it and its
// buckling length. The deck design defaults and the deck middle-pile check take it from here.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarObj;

struct CDeckPileBracing
{
  BOOL bFound = FALSE;           // the design section, the deck and the pile exist
  double dTop = 0.0;             // the pile's top, under the deck (elevation, m)
  double dEmbedTop = 0.0;        // the top of its embedment: its tip raised by its embedded length (m)
  std::vector<double> arrLevels; // elevations (m) of the strut levels that brace it, top down
  double dLength = 0.0;          // the buckling length (m), about both axes
};

// A strut level of design section nSec braces the deck middle pile only where the model ties them:
// one of the level's struts passes through the pile in plan (the pile's centre within half the
// pile's depth and half the strut's flange width of the strut's axis). The buckling length, the same
// for both axes, is the longest segment between the pile's top, those levels and the top of its
// embedment; without a bracing level it is the pile's free length, top to embedment.
CDeckPileBracing GetDeckPileBracing(const CKsarObj& site, LONG nSec, const CString& strDeckKey,
                                    const CString& strPileKey);
