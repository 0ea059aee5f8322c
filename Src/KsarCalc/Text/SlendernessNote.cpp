// The slenderness note of the strut and raker chapters.
#include "Text/SlendernessNote.h"

namespace
{
constexpr double kSlendernessLimit = 100.0;
} // namespace

CString SlendernessNote(double dLambda)
{
  return dLambda <= kSlendernessLimit ? CString(" (ℓ/r ≤ 100 ∴O.K)") : CString(" (ℓ/r > 100 ∴N.G)");
}
