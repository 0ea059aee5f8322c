// A stored stress (base system, kgf/cm²) as the figures print it: the value converted to the
// project's current unit system, without decimals, followed by the current stress unit text.
#pragma once

#include "String.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// "210kgf/cm²" in the base system, "21MPa" in SI; the bare number without a project root.
CString StressText(const CKsarDBDrawStd* pStd, double dStored);

} // namespace KsarDraw
