// The display switches of the developed elevation among the data root's input options.
#pragma once

#include "Types.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// "측면파일" and "띠장" of the elevation group of the display options.
inline constexpr int kElevationSidePileOption = 3;
inline constexpr int kElevationWaleOption = 4;

// Whether the input option is on; on without a data root.
bool IsElevationOptionOn(const CKsarDBDrawStd* pStd, int nOption);

} // namespace KsarDraw
