// The road deck of a sample over its pit, made on the deck pages as a user makes it, and its design
// data on the deck design page. Samples without a deck pass through unchanged.
#pragma once

#include "Types.h"

class CCmdInputRouter;
class CKsarInputStd;
class CKsarObj;

namespace samples
{

struct CSampleSite;

// Whether the sample carries a road deck.
BOOL HasSampleDeck(const CSampleSite& sample);

// The deck over the sample's pit, before its design sections are placed (they take the deck's
// members they cut): the zone over the wall tops on the deck-zone page, the bearing beams along the
// walls (the page's recommendation by offset) and inside the pit (its manual command, two typed
// points each), the main girders with their deck plates between each neighbouring pair of beams (the
// girder page's multiple-selection command, the beams picked across the pit), their bracing (the
// girder-bracing page's command) and the deck middle piles under the inner beams (the deck
// middle-pile page's command, points picked on the beams).
// The picks go through the router as the 3-D view gives them. FALSE when a step made nothing.
BOOL PlaceSampleDeck(CKsarInputStd& input, CCmdInputRouter& router, CKsarObj& site,
                     const CSampleSite& sample);

// The deck's design data, after the design sections: the deck design page opened, which gives the
// sections' unset decks the recommended loads (the DB-24 truck) and members. FALSE when the page
// cannot be opened or a section lost the deck.
BOOL DesignSampleDeck(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample);

} // namespace samples
