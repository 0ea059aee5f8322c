// The help family of the frame's commands: the help documents of the resource folder's "Help/"
// (a PDF of the same base name when one is installed, else the program's HTML page), the sample
// projects, the support pages on the host of the "HomePage" setting, the update tool and the
// program information. Documents and pages open through the Host shell service.
#pragma once

#include "String.h"
#include "Types.h"

struct CCommandUpdate;
class IFrameSurface;

// The document a help command opens: "<resource folder>/Help/<base>.pdf" when that file exists,
// else the ".html" of the same base name; empty for another command.
CString HelpDocumentPath(UINT nId);
// The sample project of commands 50338-50341 ("<resource folder>/Sample/SampleN.nvk"); empty for
// another command.
CString SampleProjectPath(UINT nId);
// The address of a support page (1270/50294 the home page, 1271/50295 the questions and answers);
// empty while the "HomePage" setting is empty, and for another command.
CString SupportPageUrl(UINT nId);

void RunHelpCommand(UINT nId, IFrameSurface& surface);
// Web pages are disabled while the home page is not set; the rest is always enabled.
void UpdateHelpCommand(UINT nId, CCommandUpdate& update);
