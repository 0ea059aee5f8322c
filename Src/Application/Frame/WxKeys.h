// Toolkit key codes as the program's virtual keys.
#pragma once

#include "Types.h"

// The virtual key (VK_...) of a toolkit key code: letters upper case, digits, the keys the frame
// routes; 0 for a key without one.
UINT VkFromWxKey(int nWxKey);
// The toolkit key code of a virtual key (the inverse of VkFromWxKey); 0 for a key without one.
int WxKeyFromVk(UINT nVk);
