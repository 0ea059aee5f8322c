// The reader of a wall-analysis deck: every card the analysis interface's deck writer emits, and
// the cards it never writes accepted with a warning. The content is read, not yet checked for
// engineering sense (see DeckCheck.h).
#pragma once

#include "Deck/WallDeck.h"

#include <cstddef>
#include <functional>
#include <string_view>

// Decks larger than this, or with more lines or longer lines, are refused (real decks have a few
// hundred short lines).
inline constexpr std::size_t MAX_WALL_DECK_BYTES = 8u * 1024u * 1024u;
inline constexpr std::size_t MAX_WALL_DECK_LINES = 200000;
inline constexpr std::size_t MAX_WALL_DECK_LINE_BYTES = 4096;
// Entries of one table (soils, layers, wall sections, struts, anchors, slabs, walls) and stages.
inline constexpr int MAX_WALL_DECK_ENTRIES = 999;
inline constexpr int MAX_WALL_DECK_STAGES = 500;

// Reads the bytes of a deck (CP949 text, CR LF or LF line ends, ending with "END"). Throws
// CWallDeckException naming the line and card for anything it cannot read: an unknown card, a
// wrong number of values, a value that is not a finite decimal number, entries out of sequence, a
// model card after the first STEP, a stage card before it, a repeated card, a deck without "END".
// isCancelled, when given, is polled now and then; when it answers true the read stops with
// CWallCancelledException.
CWallDeck ReadWallDeck(std::string_view bytes, const std::function<bool()>& isCancelled = {});
