// The level list of a raker-block chapter's heading: "( 지보단수 : 2단,3단 )" for the support
// levels whose rakers share the block, "( 지보단수 :4단 )" for one, empty for none.
#pragma once

#include "String.h"

#include <vector>

CString RakerBlockLevelText(const std::vector<double>& arrLevel);
