// The texts the member detail figures write beside their parts: the angle of an inclined member and
// the bar mark of a bar by its steel grade. All of them are formatted without the process locale.
#pragma once

#include "String.h"
#include "Types.h"

namespace KsarDraw
{

// "%g˚" of |dDegrees| with the ring above U+02DA, as the angle marks write it: "30˚", never "-0˚".
CString AngleText(double dDegrees);
// The bar mark of a diameter (mm): "D%.0f" for steel grade 0 ("SD30"), "H%.0f" for any other grade.
CString BarMark(LONG nGrade, double dDiameter);

} // namespace KsarDraw
