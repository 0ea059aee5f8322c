// What the analysis-section page and its sync share: the two direction flags of a cross-section and
// the bottom line's sampling step.
#pragma once

#include "Types.h"

class CKsarDanmyun;

// The cross-section's reverse flag (1: the section runs from its last corner to its first) and its
// drawing deck-direction flag (0 "복공방향", 1 "복공직각방향"), kept in its stored spare and
// option 46.
LONG& ReverseFlag(CKsarDanmyun& danmyun);
LONG ReverseFlag(const CKsarDanmyun& danmyun);
LONG& DeckDirectionFlag(CKsarDanmyun& danmyun);
LONG DeckDirectionFlag(const CKsarDanmyun& danmyun);

// The sampling step (m) of the excavation-bottom line by the number of designed surfaces: 0.005
// below 200, 0.1 to 999, 0.01 to 1499, 0.05 to 1999, 0.1 from 2000 (the program's own table, not
// monotonic).
double GetBottomSamplingStep(INT_PTR nSurfaces);
