// The check that governs a failing side: the one the analysis list names beside "NG".
#pragma once

#include "String.h"

class CKsarCalcStd;

// "<block> <item>" of the failing row of the result summary with the smallest safety factor,
// walls tab first, then supports (on equal factors the earlier row); a row without a factor
// counts as the smallest. Empty when every row passes. The driver's checks must have run.
CString GetGoverningCheck(const CKsarCalcStd& calc);
