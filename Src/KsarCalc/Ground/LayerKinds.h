// The kind of a layer of the analysis input, read from its name as the analysis model reads it,
// for the ground checks of the analysed side.
#pragma once

#include "String.h"
#include "Types.h"

// Clay: a name the analysis takes for clay ("점성토") or a clay name ("점토").
BOOL IsClayLayer(const CString& strName);
// Rock: a name with "암".
BOOL IsRockLayer(const CString& strName);
// Sand: a soil that is neither clay, rock nor gravel (fill, weathered and sandy soils).
BOOL IsSandLayer(const CString& strName);
