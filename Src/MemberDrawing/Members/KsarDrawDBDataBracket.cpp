// CKsarDrawDBData: the knee braces (brackets) between a wale and a strut side in plan, with their
// flange plates, bolts and corner braces.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"

#include "RebarPlacing.h"

#include "Arrays/DPointArray.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// A bracket reaching farther than this from its wale point is a damaged record: the strut's
// brackets stop there.
constexpr double kMaxReach = 100000.0;
// The flange plate reaches this far beyond the bracket's sides along the strut, drawing units.
constexpr double kPlateOverhang = 60.0;
// The bolts keep this much of the plate's length free at its ends together.
constexpr double kBoltFreeLength = 120.0;
// The wedge is drawn against the side line through the face point and a point this far along the side,
// drawing units: only the line's direction counts.
constexpr double kSideLineReach = 1000.0;

// Distance of p from the infinite line through a and b (from a when they coincide).
double DistanceToLine(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
  const CDPoint u = UnitOrRaw(a, b);
  if (u.GetLength() == 0.0)
    return (p - a).GetLength();
  const CDPoint q = p - a;
  return std::fabs(q.x * u.y - q.y * u.x);
}

// The index (0 or 2) of the pair of points whose line or middle lies nearer the point.
int NearerPair(const CDPointArray& pts, const CDPoint& p, bool bByLine)
{
  if (bByLine)
    return DistanceToLine(p, pts[0], pts[1]) <= DistanceToLine(p, pts[2], pts[3]) ? 0 : 2;
  const CDPoint m0 = (pts[0] + pts[1]) * 0.5;
  const CDPoint m1 = (pts[2] + pts[3]) * 0.5;
  return (m0 - p).GetLength() <= (m1 - p).GetLength() ? 0 : 2;
}

double Dot(const CDPoint& a, const CDPoint& b)
{
  return a.x * b.x + a.y * b.y;
}

} // namespace

void CKsarDrawDBData::DrawBracket(CSkedra* pDom, LONG nStrut, CDPoint A, CDPoint B, CDPointArray waleLines,
                                  CDPointArray strutFeet, int bDetailOff, int nSide, LONG nEnd, double s)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const auto Finish = [&]
  {
    waleLines.RemoveAll();
    strutFeet.RemoveAll();
  };
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize() || waleLines.GetSize() < 4 ||
      strutFeet.GetSize() < 4)
    return Finish();
  const CKsarDBStrut& strut = *pCatalogue->GetStrut(nStrut);
  const CKsarDBBracket& bracket = *strut.m_pBracket;
  const double alpha = bracket.m_dAngle;
  const double sinA = std::sin(alpha * kRadiansPerDegree);
  const double wk = s * bracket.m_pBeam->m_dB;
  const double t1 = s * bracket.m_pBeam->m_dT1;
  const CDBMatBeam* pMain = strut.GetBeam(0);
  const double tp =
      s * (strut.m_pEndPlate->m_dT != 0 ? strut.m_pEndPlate->m_dT : (pMain ? pMain->m_dT1 : 0.0));
  // A bracket along the wale never meets the strut side.
  if (!IsUsableDivisor(sinA))
    return Finish();
  CSkedra c = MakeChild(m_pDBDrawStd, pDom, 32);

  // This end's wale line and the strut's long sides where they meet it.
  const int w = NearerPair(waleLines, A, true);
  const CDPoint wale0 = waleLines[w];
  const CDPoint u = UnitOrRaw(wale0, waleLines[w + 1]);
  const int x = NearerPair(strutFeet, A, false);
  CDPoint feet[2] = {strutFeet[x], strutFeet[x + 1]};
  // The first foot is the one right of B for side 1, left of it for side 0.
  const CDPoint right = B.GetRotateCW90();
  if ((Dot(feet[0] - A, right) < Dot(feet[1] - A, right)) == (nSide != 0))
    std::swap(feet[0], feet[1]);

  const double reach = kMmPerM * s * bracket.m_dBraceLength;
  for (int k = 0; k < 2; ++k)
  {
    if ((nEnd == 0 && k == 1) || (nEnd == 1 && k == 0))
      continue;
    const CDPoint foot = feet[k];
    // Outward along the wale, away from the strut.
    const CDPoint out = Dot(foot - A, u) >= 0 ? u : -u;
    // The bracket meets its strut side at the bracket length from the wale.
    const CDPoint J = foot + B * reach;
    // Its direction from the wale point: the way back along the wale turned by the angle towards
    // the strut; the side argument picks the sense tried first.
    const double first = nSide != 0 ? alpha : -alpha;
    CDPoint e = CRebarPlacing::RotateXy(-out, CDPoint(), first);
    if (Dot(e, B) <= 0)
      e = CRebarPlacing::RotateXy(-out, CDPoint(), -first);
    CDPoint W = J;
    if (!GetXyMatchLineAndLine(J, e, wale0, u, &W) || (W - J).GetLength() > kMaxReach)
      break;
    e = UnitOrRaw(W, J);

    // The strut-side plate: between the side line and the side line moved out by tp.
    const CDPoint sideDir = B;
    const CDPoint outN = Dot(out, right) >= 0 ? right : -right; // from the strut towards the bracket
    const CDPoint faceP = foot + outN * tp;
    // The bracket's sides, wk apart, from the wale to the plate face.
    const CDPoint n = e.GetRotateCCW90();
    CDPoint sideW[2], sideS[2];
    for (int i = 0; i < 2; ++i)
    {
      const CDPoint p = W + n * ((i == 0 ? -wk : wk) / 2.0);
      sideW[i] = p;
      sideS[i] = p;
      GetXyMatchLineAndLine(p, e, wale0, u, &sideW[i]);
      GetXyMatchLineAndLine(p, e, faceP, sideDir, &sideS[i]);
    }
    const CDPoint v = UnitOrRaw(sideS[0], sideS[1]);
    const CDPoint k1 = sideS[0] - v * kPlateOverhang;
    const CDPoint k2 = sideS[1] + v * kPlateOverhang;
    const CDPoint k1f = k1 - outN * tp;
    const CDPoint k2f = k2 - outN * tp;
    c.LineTo(k1, k2, -1);
    c.LineTo(k1f, k2f, -1);
    c.LineTo(k1, k1f, -1);
    c.LineTo(k2, k2f, -1);

    if (!bDetailOff)
    {
      // Four bolts about the plate's middle; a plate shorter than the free length mirrors their order.
      const double half = ((k2 - k1).GetLength() - kBoltFreeLength) / 2.0;
      const CDPoint mid = (k1 + k2) * 0.5;
      for (const double q : {-0.75, -0.25, 0.25, 0.75})
        DrawBolt(&c, mid + v * (q * half), 1, k1, k2, outN, tp, pMain ? pMain->m_dT2 : 0.0, s);
      SelectEnv(m_pDBDrawStd, &c, 32);

      // The corner brace at the strut end unless the bracket's angle there lies in the omit band.
      double at = std::fabs(GetXyAngleAtPoint(W, J, A)) * kDegreesPerRadian;
      if (at > 180.0)
        at = 360.0 - at;
      at = RoundHalfUp(at, 2);
      const double omit = bracket.m_pHwata->m_dOmitAngle;
      if (at < omit || at > 180.0 - omit)
      {
        CDPointArray bracePoints, walePoints;
        DrawHwata_R(&c, nStrut, -e, J + outN * tp, faceP, faceP + sideDir * kSideLineReach, bracePoints,
                    walePoints, 0, 0.0, 1, 0, s);
        SelectEnv(m_pDBDrawStd, &c, 32);
        if (bracePoints.GetSize() >= 2)
        {
          sideS[1] = bracePoints[0];
          sideS[0] = bracePoints[1];
        }
      }
    }

    // The body: its sides from the wale to the strut end and the end line; the web hidden.
    c.LineTo(sideW[0], sideS[0], -1);
    c.LineTo(sideW[1], sideS[1], -1);
    c.LineTo(sideS[0], sideS[1], -1);
    SelectEnv(m_pDBDrawStd, &c, 59);
    for (const double q : {-t1 / 2.0, t1 / 2.0})
    {
      const CDPoint p = W + n * q;
      CDPoint a = p, b = p;
      GetXyMatchLineAndLine(p, e, wale0, u, &a);
      GetXyMatchLineAndLine(p, e, sideS[0], sideS[1] - sideS[0], &b);
      c.LineTo(a, b, -1);
    }
    SelectEnv(m_pDBDrawStd, &c, 32);
  }
  Merge(pDom, c);
  Finish();
}
