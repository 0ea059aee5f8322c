// The scale text of a drawing-list record: "1/%0.f" for a positive denominator, else "NONE".
#pragma once

#include "String.h"

CString ContentsScaleText(double dScale);
