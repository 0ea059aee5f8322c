// The bitmap resources of the grouting method popup, by method position: the schematic of every
// built-in method and the feature picture of methods 3-13 (methods 0-2 show their feature text).
#pragma once

#include "Types.h"

inline constexpr int kGroutingMethodCount = 14;
inline constexpr int kGroutingFirstFeaturePicture = 3;
inline constexpr UINT kGroutingSchematicBitmaps[kGroutingMethodCount] = {
    14060, 14051, 14058, 14049, 14052, 14053, 14054, 14050, 14056, 14055, 14045, 14047, 14057, 14059};
inline constexpr UINT kGroutingFeatureBitmaps[kGroutingMethodCount] = {
    0, 0, 0, 14069, 14064, 14065, 14066, 14063, 14068, 14067, 14071, 14062, 14061, 14070};
