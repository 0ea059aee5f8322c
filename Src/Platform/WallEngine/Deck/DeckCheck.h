// The engineering check of a deck that has been read: every value within its physical range,
// every table present and ordered, the stage sequence possible (supports installed once, removed
// only when installed; excavation never shallower than before).
#pragma once

#include "Deck/WallDeck.h"

// Throws CWallDeckException naming the line and card of the first fault. Appends to the deck's
// warnings the cards that are read but not yet evaluated by this version of the engine (depth
// check, ground settlement, apparent pressure, permanent slabs and walls, gaps).
void CheckWallDeck(CWallDeck& deck);
