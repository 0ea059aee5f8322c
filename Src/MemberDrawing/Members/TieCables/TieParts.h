// The pieces the tie-cable figures share: the tie record's sizes copied into locals (the wale and
// plate of its wale kind, the wale gap, the strand and type texts, the anchorage), the plain wall
// entries the figures read, and the call record of the figure log.
#pragma once

#include "Members/TieCables/TieAnchorage.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDBDrawStd;
class CKsarDBRetainingWall;
class CKsarDBTieRod;

namespace KsarDraw
{

// Every tie-cable loop and element count is capped by this.
inline constexpr int kMaxTieElements = 10000;
// The links of the wale passage and the loops of the projecting cable end.
inline constexpr int kTieLinks = 14;
inline constexpr int kTieLoops = 15;
// The nut face bulges this far outward (mm, never scaled).
inline constexpr double kTieBulge = 5.0;

struct STieSizes
{
  bool bChannel = false; // channel wales (else H sections)
  LONG nWaleId = 0;      // the wale's section-database id
  LONG nBracket = 0;     // its wale support bracket entry
  double H = 0.0, B = 0.0, t1 = 0.0, t2 = 0.0;
  CString strWale;
  double tp = 0.0, Wp = 0.0; // plate thickness and first side
  CString strPlate;
  double g = 0.0;    // the clear gap between the two wales
  CString strStrand; // the strand text
  STieAnchorage anchorage;
  LONG nSpacingMode = 0;   // 0: from the first wall's pile spacing
  double dUserSpacing = 0; // m
};

// The tie record at the index (an index past the list reads the first), or null for a negative
// index, an empty list or no catalogue.
const CKsarDBTieRod* FindTieRod(const CKsarDBDrawStd* pStd, LONG nTie);
// The sizes of that record, or false (nothing written) without one or with a non-finite size.
bool ReadTieSizes(const CKsarDBDrawStd* pStd, LONG nTie, STieSizes& out);
// The plain wall entry at the index, or null when the index is not below the count of plain
// wall entries.
const CKsarDBRetainingWall* FindPlainWall(const CKsarDBDrawStd* pStd, LONG nWall);
// The pitch of the projecting cable end's loops, (e − n − bulge) / 15; 0 when that length is not
// positive, and then no loop is drawn.
double TieLoopPitch(const STieAnchorage& a);

// Records the call in the entry object's figure log.
void LogTieCall(const CKsarDBDrawStd* pStd, const char* pszName, std::vector<double> numbers);

} // namespace KsarDraw
