// The end of a run of the wall-analysis program as the analysis pages see it: its exit status and
// the lines it wrote to stderr, turned into the status of a read report.
#pragma once

#include "Results/ReadReport.h"

// Records how the run ended in report (emptied first for the listing and summary paths). Exit 0:
// nothing is noted and Read is returned, the results are then read by ReadOutput. Any other exit
// (3: the analysis failed at a stage; the program leaves no results then) notes AnalysisFailed
// with the program's message: its last line that is not a warning, without the "sxr: " prefix,
// or the exit status when it wrote none.
TDMReadStatus NoteEngineExit(CTDM_ReadReport& report, int exitStatus, const CString& stderrText,
                             const CString& listingPath, const CString& summaryPath);
