// Fonts of realised windows: the program's face names mapped to the Nanum faces, the dialog font of
// a template, and toolkit fonts made from a font description.
#pragma once

#include "Screen/FontDescription.h"
#include "String.h"

class wxFont;

// The installed face that stands for a face the program names: NanumGothic for the Windows UI faces,
// NanumGothicCoding for the fixed-pitch "체" faces, NanumMyeongjo for "바탕"; a face the system has
// is kept. When the mapped face is missing: "Noto Sans CJK KR", else empty (the toolkit's default),
// with one warning on stderr per face.
CString MapFontFace(const CString& face);
// The font of a dialog template: the mapped face at the template's point size.
wxFont MakeTemplateFont(const CString& face, int nPoints);
// The program's dialog font ("굴림" 9 mapped), used where a window names no font of its own.
const wxFont& GetDialogFont();
// A toolkit font from a description (pixel height, weight, italic, underline).
wxFont MakeWxFont(const CFontDescription& description);
