// Texts of the symbol routines.
#include "SymbolText.h"

#include "Model/TextMetrics.h"
#include "Skedra/SkedraBase.h"

// Sizes, writes and measures symbol texts in the canvas's own text style; writing and measuring
// share GetSymbolTextHeight and the canvas's width factor, so both work from the same size.
double GetSymbolTextHeight(const CSkedraBase& canvas, double textScale)
{
  return canvas.GetTextHeight(1) * textScale;
}

void WriteSymbolText(CSkedraBase& canvas, const CDPoint& p, const CString& text, double textScale, int alignH,
                     int alignV)
{
  // An empty text leaves no entity on the canvas.
  if (text.IsEmpty())
    return;
  CSkText t;
  t.p = p;
  t.strText = text;
  t.dHeight = GetSymbolTextHeight(canvas, textScale);
  t.dWidthFactor = canvas.GetTextWidthFactor();
  t.nAlignH = alignH;
  t.nAlignV = alignV;
  t.strFont = canvas.GetLook().text.strFontKey;
  canvas.TextOutEx(t);
}

double GetSymbolTextWidth(const CSkedraBase& canvas, const CString& text, double textScale)
{
  return CSkedraTextMetrics().GetWidth(text, GetSymbolTextHeight(canvas, textScale),
                                       canvas.GetTextWidthFactor());
}
