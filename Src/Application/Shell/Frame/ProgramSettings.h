// The program-settings command (50288) and the drawing-environment commands (50163, 50165-50167).
#pragma once

#include "EntryLinks/ViewLinks.h"

class CEnvRegist;
class IFrameSurface;

// The 2-D view's settings from the stored program settings for a frame client width.
CProgramViewSettings ReadProgramViewSettings(const CEnvRegist& env, int nClientWidth);
// The program folders first when they were never set up (setting 0 is 0), then the sheet "설정",
// then the stored settings go to the 2-D view, which redraws.
void RunProgramSettings(IFrameSurface& surface);
// The drawing-environment sheet of the active document's option object for the command, with the
// command's caption and first page; after OK the drawing set marks every page modified.
void RunDrawingEnvironmentSheet(IFrameSurface& surface, UINT nCommand);
