// Where a file prompt opens: the folder and the bare file name of a request whose initial file came
// with its folder.
#pragma once

#include "FileDialogService.h"

// The request as a prompt shows it: an initial file given with its folder opens the prompt in that
// folder with the bare file name (the toolkit takes a name only); other requests are unchanged.
CFileDialogRequest WithBareInitialFile(CFileDialogRequest request);
