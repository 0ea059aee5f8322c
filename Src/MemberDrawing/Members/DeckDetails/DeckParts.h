// What the deck and middle-pile details share: the girder outline by its section kind, the scale
// check and the dimension texts.
#pragma once

#include "Types.h"
#include "String.h"
#include "Values/DPoint.h"

class CDBMatBeam;
class CKsarDrawDBData;
class CSkedra;

namespace KsarDraw
{

// A figure scale that is finite and positive.
bool IsUsableScale(double s);
// CProgramSettingMng::Comma of the value.
CString DeckComma(double v);
// The girder's outline about its centre, sizes × s: an H section (kind 0, "HSteel" table 0) or an I
// section (kind 1); any other kind draws no outline.
void DrawGirderOutline(CKsarDrawDBData& data, CSkedra* pDom, const CDBMatBeam& girder, CDPoint centre,
                       double s);

} // namespace KsarDraw
