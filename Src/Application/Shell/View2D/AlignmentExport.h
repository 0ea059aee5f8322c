// Hands one alignment of the project to the outside alignment program: written to a ".lin" file the
// user picks, the program (setting "Program Option"/"AlignmentProgram") run on that file under the
// modal wait, and the file read back into the project when the user asks for it.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>

class CKsarDoc;

// Exports the alignment of the index and waits for the program. A failure (no alignment, a cancelled
// prompt, a file that cannot be written or read back, a program that is not configured or does not
// start) ends the export without a message box; its reason goes to status. A cancelled wait leaves
// the program running and reads nothing back. TRUE when the edited file was taken into the project.
BOOL RunAlignmentExport(CKsarDoc& doc, int nIndex, const std::function<void(const CString&)>& status);
