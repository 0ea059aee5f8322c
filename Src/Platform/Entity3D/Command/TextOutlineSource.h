// The source of the glyph outlines the 3-D texts are drawn with. The display layer installs one
// (the program a font renderer's); without one a text shows as its box.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

#include <functional>
#include <vector>

// One closed outline of a glyph, in units of the text height: x along the baseline from the text's
// start, y up from the baseline (a capital's top near 1).
using CTextOutline = std::vector<CDPoint>;
using TextOutlineSource = std::function<std::vector<CTextOutline>(const CString& strText)>;

// Installs the source (an empty one removes it) and returns the previous one.
TextOutlineSource InstallTextOutlineSource(TextOutlineSource source);
// The installed source; empty when none is.
const TextOutlineSource& GetTextOutlineSource();
