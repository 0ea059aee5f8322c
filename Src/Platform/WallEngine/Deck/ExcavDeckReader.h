// The reader of an EXCAV deck (the fixed-column deck of the second analysis program): its cards
// mapped onto the same CWallDeck a DAVOR deck gives for the same wall, so that one analysis serves
// both. The deck is always in tonf and m with section values in mm, cm², cm⁴ and kgf/cm²; depths
// ("z") are written negative downward and taken by their magnitude.
#pragma once

#include "Deck/WallDeck.h"

#include <functional>
#include <string_view>

// An EXCAV deck: its second line begins with "TITLE/" (its first line is the deck's file name).
bool IsExcavDeck(std::string_view bytes);
// Reads an EXCAV deck (CP949, CR LF or LF line ends) within the limits of the DAVOR reader. Throws
// CWallDeckException naming the line and card for a card out of order, a wrong count, a value
// that is not a finite decimal number, layers that do not follow each other, a support row naming
// a member that does not exist, a stage out of sequence or a tip above the deepest stage;
// CWallCancelledException when isCancelled answers true.
CWallDeck ReadExcavDeck(std::string_view bytes, const std::function<bool()>& isCancelled = {});
