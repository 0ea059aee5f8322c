// CKsarDrawDBData: one end connection of a strut in plan: the corner brace or the end plate against
// the wale, the push-prevention angle, the bolts and, in detail mode, the leaders, the bolt chain and
// the section mark.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/StrutParts.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"

#include "ConcSymbol.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace KsarDraw;

namespace
{

// Tolerance of the test that the strut meets the wale square, degrees.
constexpr double kSquareTol = 0.00001;
// An end plate outside 80°–90° overhangs the strut face by this much on each side.
constexpr double kPlateOverhang = 60.0;

// The brace angles between which no push-prevention angle is needed, degrees.
bool NeedsPushAngle(double dBraceAngle)
{
  // Both limits count as not needing one: 80 and 110 give false, 79.9 and 110.1 give true.
  return dBraceAngle < 80.0 || dBraceAngle > 110.0;
}

// The sign is dropped so that two points on opposite sides of the strut axis can be compared by
// size alone.
double AbsAngleDegrees(const CDPoint& first, const CDPoint& vertex, const CDPoint& third)
{
  return std::fabs(GetXyAngleAtPoint(first, vertex, third)) * kDegreesPerRadian;
}

} // namespace

// Takes one of four paths: corner brace, square jack end, skewed jack end or ordinary end plate;
// the first three return early. P gathers the linework, T the annotations and Q the
// push-prevention angle, and P is merged into pDom at the end of each path. corner1 and corner2
// are results for the caller, while marker is written only on the skewed jack end.
void CKsarDrawDBData::DrawStrutHWataPlan(CSkedra* pDom, int bStart, LONG nStrut, LONG nJackEnd, int bBrace,
                                         CDPoint thisPoint, CDPoint otherPoint, CDPoint waleA, CDPoint waleB,
                                         CDPoint inward, CDPoint /*inward2*/, double dAngleOffset,
                                         double dBraceAngle, double dAlpha, double dBeta, CDPoint& corner1,
                                         CDPoint& corner2, CDPoint& marker, int bDetail, int bSimplified,
                                         double f, int bDisplayZero, int bBraceElsewhere)
{
  SStrutParts parts;
  // On this return the caller's corner1, corner2 and marker keep the values they came in with.
  if (!StrutPartsOf(m_pDBDrawStd, nStrut, parts))
    return;
  const CKsarDBStrut& strut = *parts.pStrut;
  const CKsarDBHwata* pBrace = parts.pBrace;
  const double t1 = parts.t1;
  const double t2 = parts.t2;
  const double tp = parts.tp;
  const double W = f * parts.B;
  const double L = 200.0 * f;
  const CDBMatBeam& push = *strut.m_pPushAngle;
  CSkedra P = MakeChild(m_pDBDrawStd, pDom, 37);
  CSkedra Q = MakeChild(m_pDBDrawStd, pDom, 37);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  CString text;

  if (bBrace)
  {
    CDPointArray outline, braceLine;
    // With bBraceElsewhere set, the brace goes into this scratch drawing, which is not merged. The
    // call is still needed, because outline and braceLine supply the corners, the plate ends and
    // the bolt position below.
    CSkedra aside(pDom);
    // The brace's bolts follow the display option as the end plates' do.
    DrawHwata_R(bBraceElsewhere ? &aside : &P, nStrut, inward, thisPoint, waleA, waleB, outline, braceLine,
                strut.m_nStrutType == 1 ? 1 : 0, f * strut.m_dStrutSpace, 0, bDisplayZero ? 0 : 1, f);
    SelectEnv(m_pDBDrawStd, &P, 37);
    // The code below reads points 0, 1, 2 and the last one. With a shorter outline the corners
    // stay unset, but whatever P holds is still merged.
    if (outline.GetSize() < 4)
    {
      Merge(pDom, P);
      return;
    }
    corner1 = outline[0];
    corner2 = outline[1];
    // Points 0 and 1 are the corners; point 2 and the last point are the two ends of the plate,
    // and the dimension chain runs between them.
    const CDPoint plate0 = outline[2];
    const CDPoint plate1 = outline[outline.GetSize() - 1];
    if (!bStart && bDetail)
    {
      const CDBMatBolt* pBolt = pBrace ? pBrace->GetBolt(0) : nullptr;
      if (braceLine.GetSize() >= 2)
      {
        const CDPoint at = braceLine[braceLine.GetSize() - 2];
        GiSiArrowExtend(&T, at.x, at.y, L, "BOLT,NUT", pBolt ? pBolt->m_strName : CString(), 3, 0);
      }
      const CDPoint third = plate0 + (plate1 - plate0) / 3.0;
      text.Format("PL-%.0f", tp);
      GiSiArrowExtend(&T, third.x, third.y, L, CString(), text, 7, 0);
      // The chain over the bolts from the plate's far end.
      CVectorArray row;
      // Runs backwards and stops at 2, so the chain starts at plate1, where DimMoveTo puts the
      // pen, and leaves out the two corners.
      for (INT_PTR i = outline.GetSize() - 1; i >= 2; --i)
        row.Add(CVector(outline[i]));
      CDPointArray groups;
      m_pDBDrawStd->GetSameValueCnt(&row, &groups, 1);
      T.SetDirection("TOP");
      T.DimMoveTo(plate1.x, plate1.y, 0);
      for (INT_PTR i = 0; i < groups.GetSize(); ++i)
      {
        // Each group holds a step in x and its number of repeats in y. Three steps of 100 become
        // one dimension of 300, with 3@100 above and =300 below; a single step gets its plain
        // length.
        const double s = groups[i].x;
        const int n = static_cast<int>(groups[i].y);
        if (n <= 1)
          T.DimLineToOver(s, 0, CProgramSettingMng::Comma(s));
        else
        {
          CString upper, lower;
          upper.Format("%d@%s", n, CProgramSettingMng::Comma(s).GetString());
          lower.Format("=%s", CProgramSettingMng::Comma(n * s).GetString());
          T.DimLineToExtend(n * s, 0, upper, lower);
        }
      }
      Merge(&P, T);
    }
    if (bStart && bDetail)
    {
      text.Format("%c", 'B');
      symbol.ArrowSection(&T, text, plate1, (plate0 - plate1).GetLength(), CDPoint(-1, 0), 0);
      Merge(&P, T);
    }
    if (NeedsPushAngle(dBraceAngle))
    {
      // The angle goes to the plate end that makes the larger angle with the strut axis at
      // thisPoint; on a tie it goes to plate1.
      const double a0 = AbsAngleDegrees(otherPoint, thisPoint, plate0);
      const double a1 = AbsAngleDegrees(otherPoint, thisPoint, plate1);
      const CDPoint at = a0 > a1 ? plate0 : plate1;
      const double dir = (plate1 - plate0).GetAngleInDegrees();
      DrawDataBaseLSteel(&Q, 0, push.m_nID, at, dir, 0, f, bSimplified == 0 ? 1 : 0, t2);
      // Mirroring at at.x keeps the anchor on plate0 while the section changes sides.
      if (a0 > a1)
        Q.Mirror(at.x, 1);
      if (bStart && bDetail)
        GiSiArrowExtend(&T, at.x, at.y, L, "PUSH PREVENTION L-STEEL", push.m_strName, 7, 0);
      Merge(&P, T);
      Merge(&P, Q);
    }
    Merge(pDom, P);
    return;
  }

  // m is 0 when the offset, rounded to whole degrees, is a multiple of 90: 180.3 gives 0 and 45
  // gives 45. Only a non-zero m can lead to the skewed jack end below.
  const double m = std::fmod(RoundHalfUp(dAngleOffset, 0), 90.0);
  // nJackEnd 0 puts the jack at the start and 1 at the other end; with another value neither end
  // counts as a jack end.
  const bool bJackEnd = (bStart && nJackEnd == 0) || (!bStart && nJackEnd == 1);
  const CDPoint u = UnitOrRaw(waleA, waleB);
  if (bJackEnd && std::fabs(dAlpha - 90.0) <= kSquareTol)
  {
    // A square jack end: the jack-end plate belongs to the jack.
    corner1 = thisPoint + u * (W / 2.0);
    corner2 = thisPoint - u * (W / 2.0);
    Merge(pDom, P);
    return;
  }
  // Rounding to three decimals keeps tiny differences from deciding which of the two angles is
  // larger, and with it the side v points to.
  const double alpha = RoundHalfUp(dAlpha, 3);
  const double beta = RoundHalfUp(dBeta, 3);

  // F: the axis on the inner face of the end plate.
  CDPoint s0 = waleA, s1 = waleB;
  // Which side of the wale this offset lands on depends on the order of waleA and waleB. If the
  // strut axis does not cross the shifted line, the other side is tried, starting again from the
  // wale's own points because the offset changes s0 and s1 in place.
  GetXyOffsetSegment(s0, s1, f * tp);
  CDPoint F = thisPoint;
  if (!GetXyMatchSegAndSeg(s0, s1, thisPoint, otherPoint, &F, 0.001))
  {
    s0 = waleA;
    s1 = waleB;
    GetXyOffsetSegment(s0, s1, -f * tp);
    GetXyMatchSegAndSeg(s0, s1, thisPoint, otherPoint, &F, 0.001);
  }
  const double gamma = alpha < beta ? alpha : beta;
  const double sinG = std::sin(gamma * kRadiansPerDegree);
  // A strut along the wale (no usable sine) keeps the square face's half length.
  const bool bUsableSin = IsUsableDivisor(sinG);
  // Half the length of the strut's cut along the wale: with W = 300 and gamma = 60, 150 / 0.866 is
  // about 173; at 90 it is the plain 150.
  const double h = bUsableSin ? (W / 2.0) / sinG : W / 2.0;
  const CDPoint v = UnitOrRaw(F, alpha >= beta ? s0 : s1);

  if (m != 0 && bJackEnd && strut.m_dJackPosition == 0)
  {
    marker = bStart ? CDPoint(1, 1) : CDPoint(0, 0);
    const CDPoint cA = F + v * h;
    const CDPoint cB = F - v * h;
    // The shift is the slanted cut's extent along the strut: W = 300 and gamma = 60 give about
    // 173. At 90 it would vanish, as the cosine is 0.
    corner1 = bUsableSin ? cA + inward * (W * std::cos(gamma * kRadiansPerDegree) / sinG) : cA;
    corner2 = cB;
    P.LineTo(cA, corner1, -1);
    SelectEnv(m_pDBDrawStd, &P, 59);
    const CDPoint side = inward.GetRotateCCW90();
    // Two lines t1 apart stand for the web inside the wedge, each running from the slanted face
    // cA–cB to the face corner1–corner2.
    for (const double q : {-f * t1 / 2.0, f * t1 / 2.0})
    {
      const CDPoint p = thisPoint + side * q;
      CDPoint a = p, b = p;
      GetXyMatchSegAndLine(cA, cB, p, inward, &a);
      GetXyMatchSegAndLine(corner1, corner2, p, inward, &b);
      P.LineTo(a, b, -1);
    }
    SelectEnv(m_pDBDrawStd, &P, 37);
    Merge(pDom, P);
    return;
  }

  // An ordinary end plate between the wale face and its inner face.
  const double e = alpha > 80.0 && alpha <= 90.0 ? 0.0 : kPlateOverhang;
  // The overhang lengthens the plate only; the corners handed back stay at the strut's own width.
  // An alpha of exactly 80 gets the overhang, 90 does not.
  const CDPoint P1 = F + v * (h + e);
  const CDPoint P2 = F - v * (h + e);
  corner1 = F + v * h;
  corner2 = F - v * h;
  const CDPoint normal(-u.y, u.x);
  CDPoint X1 = P1, X2 = P2;
  // The plate's end may project past the end of the wale segment. The wale is then treated as an
  // endless line, so that the side of the plate still reaches it.
  if (!GetXyMatchSegAndLine(waleA, waleB, P1, normal, &X1))
    GetXyMatchLineAndLine(waleA, u, P1, normal, &X1);
  if (!GetXyMatchSegAndLine(waleA, waleB, P2, normal, &X2))
    GetXyMatchLineAndLine(waleA, u, P2, normal, &X2);
  P.LineTo(P1, P2, -1);
  P.LineTo(P1, X1, -1);
  P.LineTo(P2, X2, -1);
  if (bStart && bDetail)
  {
    text.Format("%c", 'B');
    symbol.ArrowSection(&T, text, X1, (X1 - X2).GetLength(), CDPoint(-1, 0), 0);
    Merge(&P, T);
  }
  if (NeedsPushAngle(dBraceAngle))
  {
    // An m_nType of 2 selects the equal angles, other values the unequal ones. The bolt flag is 0
    // here, unlike in the brace path.
    DrawDataBaseLSteel(&Q, push.m_nType != 2 ? 1 : 0, push.m_nID, X1, 0.0, 0, f, 0, t2);
    if (dBraceAngle > 110.0)
      Q.Mirror(X1.y, 0);
    if (bStart && bDetail)
      GiSiArrowExtend(&T, X1.x, X1.y, L, "PUSH PREVENTION L-STEEL", push.m_strName, 7, 0);
    Merge(&P, T);
    Merge(&P, Q);
  }
  // This flag governs the bolts, and with them the bolt leader, the plate text and the dimension
  // chain, which all depend on the list built here.
  if (bDisplayZero)
  {
    const double k = (P1 - P2).GetLength() / 2.0;
    // If P1 and X1 coincide they give no direction, so the reverse of inward is used.
    const CDPoint toWale = (X1 - P1).GetLength() > 0 ? UnitOrRaw(P1, X1) : -inward;
    CDPointArray list;
    list.Add(X1);
    // The factors apply to half the plate length: on a plate of 400 the bolts sit at -150, -50, 50
    // and 150 from F, 100 apart and 50 from the ends.
    for (const double q : {-0.75, -0.25, 0.25, 0.75})
    {
      const CDPoint centre = F + v * (q * k);
      DrawBolt(&P, centre, 1, P1, P2, toWale, tp, t2, f);
      list.Add(centre);
    }
    list.Add(X2);
    SelectEnv(m_pDBDrawStd, &P, 37);
    if (!bStart && bDetail)
    {
      const CDBMatBolt* pBolt = strut.GetBolt(0);
      const CDPoint at = list[list.GetSize() - 2];
      GiSiArrowExtend(&T, at.x, at.y, L, "BOLT,NUT", pBolt ? pBolt->m_strName : CString(), 3, 0);
      const CDPoint third = X1 + (X2 - X1) / 3.0;
      text.Format("PL-%.0f", tp);
      GiSiArrowExtend(&T, third.x, third.y, L, CString(), text, 7, 0);
      // The chain from X2 back to X1: the first step's text before its start, the last's beyond.
      T.SetDirection("TOP");
      T.DimMoveTo(X2.x, X2.y, 0);
      std::vector<std::pair<double, CDPoint>> steps;
      for (INT_PTR i = list.GetSize() - 1; i > 0; --i)
      {
        // Coinciding neighbours are dropped, so no dimension of zero length is drawn and the first
        // and last steps are real ones.
        const double dist = (list[i] - list[i - 1]).GetLength();
        if (dist > 0)
          steps.emplace_back(dist, list[i - 1]);
      }
      for (std::size_t i = 0; i < steps.size(); ++i)
      {
        const CString label = CProgramSettingMng::Comma(steps[i].first);
        if (i == 0)
        {
          T.DimLineToOver(steps[i].first, 0, label, 2);
          T.DimMoveTo(steps[i].second.x, steps[i].second.y, 0);
        }
        else if (i + 1 == steps.size())
          T.DimLineToOver(steps[i].first, 0, label, 1);
        else
          T.DimLineTo(steps[i].first, 0, label, 1);
      }
      Merge(&P, T);
    }
  }
  Merge(pDom, P);
}
