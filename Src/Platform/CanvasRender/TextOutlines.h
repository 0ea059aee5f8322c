// The glyph outlines of a line of text in the renderer's gothic font, for drawings that have no
// fonts of their own (the 3-D texts).
#pragma once

#include "String.h"
#include "Values/DPoint.h"

#include <vector>

// The closed outlines of the text's glyphs, curves flattened, in units of the font's ascent (the
// height the renderer gives a text): x from the text's start along its baseline, y up from the
// baseline. Empty for an empty text or one without visible glyphs.
std::vector<std::vector<CDPoint>> GetTextGlyphOutlines(const CString& strText);
