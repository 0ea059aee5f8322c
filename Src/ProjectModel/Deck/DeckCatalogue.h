// The catalogue types the deck layouts share: the deck middle-pile type chosen for new piles and for
// the piles that double bearing beams straddle.
#pragma once

#include "Types.h"

class CDBMatBeam;
class CKsarDBDefault;
class CKsarDBMidPile;
class CKsarObj;

// Index of the deck middle-pile type chosen on the catalogue's deck middle-pile page; 0 without a
// catalogue.
LONG GetSelectedLMidPileIndex(const CKsarDBDefault* pDB);
// The chosen deck middle-pile type of the site's catalogue, or null.
CKsarDBMidPile* GetSelectedLMidPile(const CKsarObj* pSite);
// Its section, or null.
CDBMatBeam* GetSelectedLMidPileBeam(const CKsarObj* pSite);
