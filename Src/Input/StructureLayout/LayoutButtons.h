// The button ids the structure-layout pages share beside the standard bar.
#pragma once

#include "Types.h"

// The second recommendation or placement button ("권고안(BB)" and its variants).
inline constexpr UINT IDC_INPUT_BUTTON_BB = 17505;
