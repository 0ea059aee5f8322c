// The listing of an analysis the user picks when the site does not run the analysis program itself.
#pragma once

#include "String.h"
#include "Types.h"

// Asks for a "*.out" listing; FALSE when the user picked none.
BOOL PickAnalysisListing(CString& strPath);
