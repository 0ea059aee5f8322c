// The deck and middle-pile details drawn from a tiny project whose selected deck types are set up
// (deck plate 1990 × 750 × 200, girder H-588x300x12x20 with L-75x75x9x9 angles, bearing beam
// H-400x400x13x21, piece brackets of 3 rows at 100 in 500 and of 1 row, middle piles of
// H-300x300x10x15) and whose site 1 holds the drawing section with its regular deck and two U-bolt
// details: the one list
// behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

#include "String.h"

namespace ksar::test
{

class CTinyProject;

// The site of the deck-mode figures.
inline constexpr LONG kDeckDetailSite = 1;
// The detail kind of the U-bolt detail sheets.
inline constexpr int kUBoltDetailKind = 14;

const std::vector<CEntryFigure>& DeckDetailFigures();
// The entry object on that project (made once).
CKsarDBDrawStd& DeckDetailDrawStd();
// That tiny project.
CTinyProject& DeckDetailProject();
// The key of the section's deck in the site.
CString DeckDetailDeckKey();
// The index of the site's U-bolt detail (large stiffener H-200x200x8x12 or small one; U-bolt d 20
// with an L-75x75x9x9 angle, strut type 2).
LONG DeckDetailUBolt(bool bSmall);

} // namespace ksar::test
