// Section properties of rolled H shapes and channels with their root fillets.
#include "ProjectSetup/SectionProperties.h"

#include "ProjectSetup/SectionName.h"

#include "Text/Rounding.h"
#include "Units/CentimetreUnits.h"

#include <cmath>

namespace
{
constexpr double kSteelWeightPerArea = 0.7848; // kg/m per cm² (7850 kg/m³)
constexpr double kFilletArea = 0.2146;         // area of one root fillet per r²
constexpr double kFilletCentroid = 0.2234;     // its centroid's distance from the corner per r

double Round3(double d)
{
  return RoundHalfUp(d, 3);
}

// The second moment of one root fillet of radius r about an axis at distance d from its centroid.
double Fillet(double r, double d)
{
  return r * r * (0.0075 * r * r + kFilletArea * d * d);
}

double Ratio(double num, double den)
{
  return den != 0.0 ? num / den : 0.0;
}

double Radius(double dI, double dA)
{
  return dA > 0.0 && dI >= 0.0 ? std::sqrt(dI / dA) : 0.0;
}
} // namespace

BOOL HasSectionFormulas(int nKind)
{
  return nKind == 0 || nKind == 1 || nKind == 5;
}

BOOL IsSectionConsistent(int nKind, const CSectionValues& v)
{
  if (!HasSectionFormulas(nKind))
    return TRUE;
  if (v.m_dH == 0 && v.m_dB == 0 && v.m_dT1 == 0 && v.m_dT2 == 0)
    return TRUE;
  return 2.0 * v.m_dT2 < v.m_dH && v.m_dT1 < v.m_dB;
}

void ComputeSectionProperties(int nKind, CSectionValues& v)
{
  if (!HasSectionFormulas(nKind))
    return;
  v.m_dA = v.m_dW = v.m_dIx = v.m_dIy = v.m_dix = v.m_diy = v.m_dSx = v.m_dSy = 0;
  if (!IsSectionConsistent(nKind, v))
    return;
  const double h = v.m_dH * kCmPerMm, b = v.m_dB * kCmPerMm, w = v.m_dT1 * kCmPerMm, f = v.m_dT2 * kCmPerMm;
  const double r = v.m_dR1 * kCmPerMm;
  const double hw = h - 2.0 * f;
  const BOOL bChannel = nKind == 5;
  // A channel has two root fillets, an H shape four.
  const double nFillets = bChannel ? 2.0 : 4.0;
  v.m_dA = Round3(h * b - (b - w) * hw + nFillets * kFilletArea * r * r);
  v.m_dW = Round3(v.m_dA * kSteelWeightPerArea);
  v.m_dIx = Round3((b * h * h * h - (b - w) * hw * hw * hw) / 12.0 +
                   nFillets * Fillet(r, h / 2.0 - f - kFilletCentroid * r));
  if (!bChannel)
    v.m_dIy = Round3((hw * w * w * w + 2.0 * f * b * b * b) / 12.0 +
                     4.0 * Fillet(r, w / 2.0 + kFilletCentroid * r));
  else if (w != 0.0 || f != 0.0)
  {
    // About the axis through the centroid, c from the back of the web.
    const double c = Ratio(hw * w * w + 2.0 * f * b * b, 2.0 * (hw * w + 2.0 * f * b));
    v.m_dIy = Round3((h * c * c * c - hw * std::pow(c - w, 3) + 2.0 * f * std::pow(b - c, 3)) / 3.0 +
                     2.0 * Fillet(r, c - w - kFilletCentroid * r));
  }
  v.m_dix = Round3(Radius(v.m_dIx, v.m_dA));
  v.m_diy = Round3(Radius(v.m_dIy, v.m_dA));
  if (0.4292 * r * r + 0.5 * w * hw + f * b != 0.0)
  {
    v.m_dSx = Round3(Ratio(v.m_dIx, h / 2.0));
    v.m_dSy = Round3(Ratio(v.m_dIy, b / 2.0));
  }
}

CString MakeNominalSize(int nKind, const CSectionValues& v)
{
  if (nKind == 6)
    return v.m_dD != 0 ? MakeSectionName("O", {v.m_dD}) : CString();
  if (nKind < 0 || nKind > 5 || v.m_dH == 0 || v.m_dB == 0)
    return CString();
  const char* kPrefixes[] = {"H", "H", "I", "L", "L", "ㄷ"};
  // An equal angle has one thickness, written twice.
  const double dLast = nKind == 3 ? v.m_dT1 : v.m_dT2;
  return MakeSectionName(kPrefixes[nKind], {v.m_dH, v.m_dB, v.m_dT1, dLast});
}
