// The H-beam pieces of a member length in the length classes of the site's quantity options:
// struts, corner braces, horizontal H stiffeners and wales.
#pragma once

#include "Types.h"

class CKsarOptBMData;

struct CHBeamPieces
{
  LONG nClass = -1;        // length class of the pieces
  int nCount = 1;          // pieces of that class
  double dRemainder = 0.0; // m; a remainder record is added when it exceeds 1e-5
};

// The class of the length; a length longer than the chosen class allows takes the chosen class
// with count = ⌊L / M⌋ (M the class's maximum length in whole metres) and the remainder L − count · M.
CHBeamPieces SplitHBeamPieces(double dLength, const CKsarOptBMData& options);
// TRUE when the remainder asks for a record of its own.
bool HasRemainder(const CHBeamPieces& pieces);
