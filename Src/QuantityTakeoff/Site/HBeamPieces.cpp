// SplitHBeamPieces: the piece count of a long member in the chosen H-beam length class.
#include "Site/HBeamPieces.h"

#include "Site/KsarOptBMData.h"

#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

CHBeamPieces SplitHBeamPieces(double dLength, const CKsarOptBMData& options)
{
  CHBeamPieces p;
  p.nClass = options.GetTypeMaxLenHBeam(dLength);
  if (p.nClass != -1)
    return p;
  p.nClass = options.m_nTypeMaxLenHBeam;
  const int nMax = TruncToInt(options.GetMaxLenHBeam());
  if (nMax < 1)
    return p;
  p.nCount = TruncToInt(dLength / nMax);
  p.dRemainder = dLength - p.nCount * static_cast<double>(nMax);
  return p;
}

bool HasRemainder(const CHBeamPieces& pieces)
{
  return CompareValue(pieces.dRemainder, 0.0, ">", 0.00001);
}
