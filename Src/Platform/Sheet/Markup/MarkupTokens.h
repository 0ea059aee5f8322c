// The tokens of the calculation-text mark-up: "$" codes and the text between them.
#pragma once

#include "String.h"

#include <cstdint>
#include <vector>

enum class EMarkup : std::uint8_t
{
  Text = 0,  // literal text (escaped characters included)
  RowStart,  // $h
  RowEnd,    // $n
  Move,      // $m+NN: nValue columns right
  Right,     // $r
  Tab,       // $t
  Up,        // $u
  Merge,     // $meN: nValue cells to the right
  Decimals,  // $fN
  Centre,    // $c
  Left,      // $l
  Bold,      // $a, $co
  Italic,    // $i
  Emphasis,  // $e, $j
  TitleSize, // $tbNN
  Colour,    // $#NN: palette index
  PageCheck, // $s+N: rows needed on the page
  Picture,   // $p[NAME]
  Malformed, // a code without its number or end: written as text
};

struct CMarkupToken
{
  EMarkup kind = EMarkup::Text;
  CString strText; // Text, Malformed (the text written), Picture (the name)
  int nValue = 0;
};

// Splits a text into tokens; adjacent literal text is joined into one Text token.
std::vector<CMarkupToken> TokenizeMarkup(const CString& text);

// The colour of an index of the 56-entry legacy palette (1 black ... 56); black outside it.
COLORREF GetLegacyPaletteColour(int index);
