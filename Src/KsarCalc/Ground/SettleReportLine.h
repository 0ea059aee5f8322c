// The settlement chapter's Korean for the lines of the wall engine's settlement report.
#pragma once

#include "String.h"

// The line as the chapter prints it: the engine's English phrases (the heading, the settlement at
// the wall with its deflection area and influence distance, the distance and settlement rows) in
// the chapter's Korean with their numbers kept, the settlement at the wall broken in two by a "\n";
// any other line as it stands.
CString GetSettleReportLine(const CString& strLine);
// TRUE for the line that opens what follows the settlement in the wall engine's listing: the stage
// note or the embedment check.
BOOL IsSettleReportEnd(const CString& strLine);
