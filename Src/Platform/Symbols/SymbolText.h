// Texts of the symbol routines: the canvas's current text style at the context's text scale.
#pragma once

#include "Model/Entity.h"
#include "String.h"

class CSkedraBase;

// The height (drawing units) the symbol texts take on the canvas at the text scale.
double GetSymbolTextHeight(const CSkedraBase& canvas, double textScale);
// Writes the text at the point with the alignments (nAlignH 0 left, 1 centre, 2 right; nAlignV 0
// baseline, 1 bottom, 2 middle, 3 top), angle 0, at the symbol text height.
void WriteSymbolText(CSkedraBase& canvas, const CDPoint& p, const CString& text, double textScale, int alignH,
                     int alignV);
// The width (drawing units) of the text as WriteSymbolText writes it.
double GetSymbolTextWidth(const CSkedraBase& canvas, const CString& text, double textScale);
