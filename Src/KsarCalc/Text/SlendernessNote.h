// The note after a compression member's slenderness ℓ/r: whether it keeps the limit of 100.
#pragma once

#include "String.h"

// " (ℓ/r ≤ 100 ∴O.K)" within the limit, " (ℓ/r > 100 ∴N.G)" beyond it. A text only: the limit
// decides no verdict of the check.
CString SlendernessNote(double dLambda);
