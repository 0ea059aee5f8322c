// The analysis files a project's runs left beside its file (decks, listings and logs named after the
// project), copied to the names of the project's new path when it is saved under another name, so
// that the results stay with the project.
#pragma once

#include "String.h"

#include <vector>

// Copies "<old path without extension>_…_단면….{dat,out,tot,log}" from the old project's folder to
// "<new path without extension>_…" in the new one, replacing files of those names. Returns the names
// of the files that could not be copied (empty when all were, or when the paths are the same or the
// old one is empty).
std::vector<CString> CopyAnalysisFiles(const CString& strOldProject, const CString& strNewProject);
