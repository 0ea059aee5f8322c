// The input pages' calls into the drawing library, which this build does not have yet: each call has
// the arguments the drawing entry object takes and draws nothing; a test log, when one is set, gets
// one line per call (name, numbers, texts), so tests see what a page asked for.
#pragma once

#include "SeamLog.h"

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDataStd;
class CKsarDBDataStd;
class CSkedra;
class CPelmoOptionStd;
class CVxRenderWnd;

using CDrawingEntryCall = CSeamCall;

namespace drawing_entry
{
// Null (the default): calls are not recorded. The log is not owned.
void SetTestLog(std::vector<CDrawingEntryCall>* pLog);

// The project's members of a site drawn into the 3-D scene of the render window (a drawing entry
// object for option, data and site with the flags 1, 0, 1, then its Draw3D(0)).
void Draw3D(const CPelmoOptionStd* pOption, CKsarDataStd* pData, LONG nSite, CVxRenderWnd* pRenderWnd);
// A catalogue section's dimensioned figure into a child of the canvas, merged back (a drawing entry
// object for option, data and catalogue, site -1, flags 1, 0, 1): kind 0 and 1 an H-section of
// "HSteel" or "HSteelPile", 2 and 3 an equal or unequal angle, 4 a channel; nRow is the table row.
void DrawCatalogueSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                          CSkedra* pCanvas, int nKind, LONG nRow);
// A steel pipe of "HighSteelPile" (the catalogue figure's table 1) with scale 1.0; nRow is the row.
void DrawPipeSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                     LONG nRow);
// The fixed bolt figure: base point (0, 0), index 0, the points (100, 0) and (-100, 0), the direction
// (0, 1), diameter 20.0, 0.0 and scale 1.0.
void DrawBolt(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas);
} // namespace drawing_entry
