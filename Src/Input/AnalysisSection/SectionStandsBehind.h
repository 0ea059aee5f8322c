// Whether the supports a design section holds are still those 단면 설정 would give it now from the
// placed support levels and members.
#pragma once

#include "Types.h"

class CKsarDataStd;
class CKsarMapSoilAnalysis;
class CKsarObj;

// TRUE when the section sync, run on the section's own rectangle, would give the section other
// stands than it holds (another number, or a stand of another member, level, kind or wall), or
// would put a side's supports at other elevations or in another order. FALSE when the section has no
// rectangle or the site cannot be synced.
BOOL AreSectionStandsBehindSite(CKsarDataStd& root, CKsarObj& site, CKsarMapSoilAnalysis& section);
