// Bearing capacity of a deck middle pile from its section, its tip and the soil layers.
#include "Section/MidPileBearing.h"

#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

double GetMidPileLoadCoefficient(double dSpacing)
{
  // Piles closer than 4.0 m share a wheel's reaction three ways, wider ones two ways: the wider the
  // spacing, the more each pile carries. A pile without a neighbour (no spacing) shares it with none
  // nearer, so it takes the larger share.
  constexpr double kWideSpacing = 4.0; // m
  return dSpacing > 0.0 && dSpacing < kWideSpacing ? 3.0 : 2.0;
}

double GetFrictionLengthM(double dValue)
{
  return dValue >= 10.0 ? dValue * kMPerMm : dValue;
}

double GetLayerOverlap(double p, double c, double d1, double d2)
{
  return std::max(0.0, std::min(c, d2) - std::max(p, d1));
}

double ComputeMidPileQu(const SMidPileQuInput& in, CDoubleArray& values, CDPointArray& layers)
{
  values.RemoveAll();
  layers.RemoveAll();
  const double e = GetFrictionLengthM(in.dFrictionLength);
  // The interval runs from e above the tip down to the tip, as depths below the reference.
  const double d1 = in.dRefEL - (in.dEndZ + e);
  const double d2 = in.dRefEL - in.dEndZ;
  const double dAp = in.dB * in.dH * kM2PerMm2;
  const double dU = (in.dB + in.dH) * 0.002;
  double dRt = 0.0;
  if (in.bSkinFriction && in.pLayerDepth && in.pFriction)
  {
    const INT_PTR n = std::min({in.nLayers, in.pLayerDepth->GetSize(), in.pFriction->GetSize()});
    double p = 0.0;
    for (INT_PTR k = 0; k < n; ++k)
    {
      const double c = (*in.pLayerDepth)[k];
      const double f = (*in.pFriction)[k];
      const double dLen = GetLayerOverlap(p, c, d1, d2);
      if (dLen > 0.0)
      {
        layers.Add(CDPoint(dLen, f));
        dRt += f * dU * dLen;
      }
      p = c;
    }
  }
  if (in.nTipFormula == 0)
  {
    values.Add(in.dN);
    values.Add(dAp);
    values.Add(dU);
    values.Add(dRt);
    return dAp * in.dN * in.dQdFactor + dRt;
  }
  const double dAt = in.dA * kM2PerCm2;
  const double dAi = dAp - dAt;
  const double dPu = (dAi <= 0.0 || in.dQu < 0.0 || dAt <= 0.0)
                         ? 0.0
                         : 140.0 * std::sqrt(in.dQu) * std::pow(dAt, 0.4) * std::cbrt(dAi);
  values.Add(dAt);
  values.Add(dAi);
  values.Add(dPu);
  values.Add(dRt);
  return dPu + dRt;
}
