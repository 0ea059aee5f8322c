// The texts the member detail figures write beside their parts: the angle of an inclined member, the
// bar mark of a bar by its steel grade and the sizes of plates. All of them are formatted without the
// process locale.
#pragma once

#include "String.h"
#include "Types.h"

#include <initializer_list>

namespace KsarDraw
{

// "%g˚" of |dDegrees| with the ring above U+02DA, as the angle marks write it: "30˚", never "-0˚".
CString AngleText(double dDegrees);
// The bar mark of a diameter (mm): "D%.0f" for steel grade 0 ("SD30"), "H%.0f" for any other grade.
CString BarMark(LONG nGrade, double dDiameter);

// The separators of size texts: each figure keeps the one its sheets have always shown.
inline constexpr const char kSizeTimes[] = "×";
inline constexpr const char kSizeX[] = "x";
// The sizes (mm), each "%.0f", joined by the separator: "300×450×19".
CString SizeText(std::initializer_list<double> sizes, const char* pszSeparator);
// A plate's name, "PL-" and its sizes: "PL-300x450x19".
CString PlateText(std::initializer_list<double> sizes, const char* pszSeparator);

} // namespace KsarDraw
