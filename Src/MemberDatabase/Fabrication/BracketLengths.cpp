// Bracket cutting and welding lengths.
#include "Fabrication/BracketLengths.h"

#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// Works out bracket lengths in metres from section sizes in mm, treating a zero depth or width as
// no section.
bool IsMissing(const CDBMatBeam& section)
{
  return section.m_dH == 0.0 || section.m_dB == 0.0;
}

} // namespace

double BracketCutLength(const CDBMatBeam& section)
{
  if (IsMissing(section))
    return 0;
  const double b = (section.m_dB - section.m_dT1) / 2;
  const double d = section.m_dH / 2;
  // For H 300, B 300 and t1 10, b is 145, d is 150 and the root about 195.3, giving about 1.110 m.
  return (b + d + std::sqrt((b - 20) * (b - 20) + d * d) + section.m_dB + section.m_dH + 20) * kMPerMm;
}

double BracketWeldLength(const CDBMatBeam& section)
{
  if (IsMissing(section))
    return 0;
  const double h = section.m_dH, b = section.m_dB, t1 = section.m_dT1, t2 = section.m_dT2;
  return (4 * (b - t1) + 2 * (b + h) + 2 * (h - 2 * t2 - t1)) * kMPerMm;
}
