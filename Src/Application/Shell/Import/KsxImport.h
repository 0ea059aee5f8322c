// The exchange-file import (command 4815): the save prompt, the file prompt, a new project, then the
// file's sites applied to it; a file that cannot be read whole applies nothing.
#pragma once

#include "Import/KsxFile.h"

#include "String.h"
#include "Types.h"

class CDocAppBase;
class CKsarDoc;
// The project texts, one site per record with its name, description, lines and boring, the input
// pages of the producer marked used and the input pane opened on the ground information page; the
// document is marked modified. A site the data root cannot give ends the sites there.
void ApplyKsxFile(CKsarDoc& doc, const CKsxFile& file);
// The whole command. Nothing happens when a prompt is cancelled, the file cannot be opened or no
// new project was made.
void RunKsxImport(CDocAppBase& app);
