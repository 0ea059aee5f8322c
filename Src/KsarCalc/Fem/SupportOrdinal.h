// The one rule that places a support of a design section among the supports of its kind in the
// analysis model: the bridge writes the records in this order and the force getters read the
// results by it, so a force always belongs to the support it is read for.
#pragma once

#include "Types.h"

#include "Arrays/DPointArray.h"

class CKsarDanmyun;
class CKsarMainGirder;

// The main girder of the deck that the analysis model carries as its first strut, or null. The
// section carries a deck strut when its first digging point (stand index -1) is the deck, its deck
// marker is not negative, its first regular-deck record crosses at least one main girder, that
// deck exists in the section's site and its first girder exists there with a catalogue section.
// arrDigging is the digging data of the analysed wall (CKsarDanmyun::GetDiggingDataAtRtWall).
const CKsarMainGirder* FindDeckStrutGirder(const CKsarDanmyun& section, const CDPointArray& arrDigging);

// Position (0-based) of stand nStand among the model's supports of its kind on the analysed wall:
// the digging points are walked in order, the deck point skipped, and every earlier stand of type
// nStandType counted; for struts (type 0) the deck strut, when the section carries one, comes
// first. Stand types: 0 strut, 1 tie cable, 2 earth anchor, 3 raker, 4 soil nail, 5 rock bolt.
// -1 when the stand is not a support of that type on the wall (no reading belongs to it).
LONG GetModelSupportOrdinal(const CKsarDanmyun& section, const CDPointArray& arrDigging, LONG nStand,
                            LONG nStandType);
