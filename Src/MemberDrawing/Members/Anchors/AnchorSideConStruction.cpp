// CKsarDrawDBData: the earth anchor in side view on a single wale (construction style): bore hole,
// tendons, the bond units with looped strand ends, the wale box on its hatched wedge bracket, the head
// extension and the P.C cone.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorSideParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Sections/DBMatBeam.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// The wedge bracket's hatch: lines 17 apart at (A + 100)° through the triangle, from a segment reaching
// 5000 to either side of its top corner.
constexpr double kHatchPitch = 17.0;
constexpr double kHatchReach = 5000.0;

// The hatch lines of the triangle a–b–c: each moved segment is cut with the three sides and joined when
// exactly two points are found; the walk ends at the first segment that meets no side, and after at
// most the triangle's extent over the pitch plus two steps.
void HatchWedge(CSkedra& F, const CSideFrame& f, double dAngle, const CDPoint& a, const CDPoint& b,
                const CDPoint& c)
{
  const double extent = std::max({(a - b).GetLength(), (b - c).GetLength(), (c - a).GetLength()});
  if (!std::isfinite(extent))
    return;
  const int cap = CountOf(extent / kHatchPitch) + 2;
  const double r = f.Angle(dAngle + 100.0) * kRadiansPerDegree;
  const CDPoint d(std::cos(r), std::sin(r));
  CDPoint p = a - d * kHatchReach;
  CDPoint q = a + d * kHatchReach;
  const CDPoint sides[3][2] = {{a, b}, {b, c}, {c, a}};
  for (int step = 0; step < cap; ++step)
  {
    // Moved into the triangle: the right-pointing figure moves to the segment's left, its mirror to
    // the right.
    GetXyOffsetSegment(&p, &q, -kHatchPitch * f.dSide);
    std::vector<CDPoint> hits;
    for (const auto& s : sides)
    {
      CDPoint x;
      if (GetXyMatchSegAndSeg(p, q, s[0], s[1], &x, 0.001))
        hits.push_back(x);
    }
    if (hits.empty())
      break;
    if (hits.size() == 2)
      F.LineTo(hits[0], hits[1], -1);
  }
}

} // namespace

void CKsarDrawDBData::DrawAnchorSideConStruction(CSkedra* pDom, CDPoint pt, LONG nAnchor, double dBond,
                                                 double dFree, double dHead, int bLengthDim, int bRight,
                                                 double, int bDetail, double dWall, int bStage, int bScaled,
                                                 int bLarge, int bKeepDimScale, CDBMatBeam*)
{
  const CKsarDBAnchor* pAnchor = FindAnchor(m_pDBDrawStd, nAnchor);
  if (!pAnchor || !m_pDBDrawStd || !IsDrawableAnchor(*pAnchor, {pt.x, pt.y, dBond, dFree, dHead, dWall}))
    return;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 38);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
  const SAnchorSide side = MakeAnchorSide(*pAnchor, pt, bRight, bScaled, bLarge, bKeepDimScale, F, L);
  const CSideFrame& f = side.frame;
  const CDBMatBeam wale = m_pDBDrawStd->DetailSectionById("HSteel", pAnchor->m_pWale->m_nID);
  const double H = wale.m_dH;
  const double B = wale.m_dB;
  const double SZ = side.dSZ;
  const auto leader = [&](const CDPoint& p, double len, const CString& text, LONG right, LONG left)
  { GiSiArrowExtend(&L, p.x, p.y, len, text, "", side.Code(right, left), 0); };

  DrawBoreBand(F, side, dBond + dFree, bStage != 0);
  if ((bDetail || bLengthDim) && side.bSloped)
  {
    const double D = 360.0 - side.dAngle;
    DrawAngleMark(L, f, side.WallPoint(100.0), side.dSL, D > 180.0 ? D - 360.0 : 0.0);
    Merge(&F, L);
  }
  if (bDetail)
    DrawDetailWall(m_pDBDrawStd, F, f, dBond / 3.0, dWall, side.dCUT);
  if (bDetail)
    DrawLengthChain(F, L, f, dFree, "FREE LENGTH", dBond, "BOND LENGTH");
  else if (bLengthDim)
    DrawLengthChain(F, L, f, dFree, CProgramSettingMng::Comma(dFree), dBond,
                    CProgramSettingMng::Comma(dBond));
  if (!bStage)
  {
    DrawFreeTendons(F, side, dFree);
    DrawBondZone(*this, m_pDBDrawStd, F, L, side, dFree, dBond, bDetail != 0, EBondStyle::Construction);
  }
  if (!side.bSloped)
  {
    Merge(&F, L);
    Merge(pDom, F);
    return;
  }

  // The wale box: its face C1–C4 square to the axis on the wall line, H deep towards the excavation.
  const CDPoint C1 = side.WallPoint(B / 2.0);
  const CDPoint C4 = C1 - f.w * B;
  const CDPoint C2 = C1 - f.u * H;
  const CDPoint C3 = C4 - f.u * H;
  const CDPoint centre = (C1 + C3) * 0.5;
  // The section's depth lies along the axis: 90 − |A| turns it so for a right-pointing anchor, and the
  // mirrored angle for a left-pointing one.
  DrawMemberHSteel(&F, kEnvWale, 0, wale.m_nID, centre, f.dSide * (90.0 - std::fabs(side.dAngle)), 1.0);
  CString label;
  if (!bScaled && (bDetail || bLengthDim))
  {
    if (bDetail)
      label.Format("WALE %s", wale.m_strName.GetString());
    else
      label = wale.m_strName;
    leader(centre, SZ, label, 5, 7);
    Merge(&F, L);
  }
  else if (bScaled)
  {
    label.Format("WALE %s", wale.m_strName.GetString());
    leader(centre, 2.0 * SZ, label, 3, 1);
    leader(pt, 2.0 * SZ, "ANCHOR", 1, 3);
    Merge(&F, L);
  }

  DrawHeadStrands(F, side, dHead);
  DrawAnchorPcCone(&F, (C2 + C3) * 0.5, f.u, 200.0);
  if (!bStage)
    F.HatchRect(C1, C2, C3, C4, "KHAT02", 1000.0);
  F.LineTo(C1, C2, -1);
  F.LineTo(C2, C3, -1);
  F.LineTo(C3, C4, -1);
  F.LineTo(C4, C1, -1);

  if (bDetail)
  {
    const double r45 = 45.0 * kRadiansPerDegree;
    const double r100 = f.Angle(100.0) * kRadiansPerDegree;
    leader(C1, SZ, " ②  ", 1, 3);
    leader(C2 + CDPoint(f.dSide * std::cos(r45), -std::sin(r45)) * 50.0, SZ, " ①  ", 1, 3);
    leader(C3 + UnitOrRaw(C3, C2) * 50.0, 1.5 * SZ, " ④  ", 3, 1);
    leader(pt + CDPoint(std::cos(r100), std::sin(r100)) * 50.0, SZ, " ③  ", 1, 3);
    Merge(&F, L);
  }

  // The wedge bracket under the wale, hatched.
  SelectEnv(m_pDBDrawStd, &F, 38);
  const CDPoint C5 = side.WallPoint(-B / 2.0);
  F.LineTo(C1, C4, -1);
  F.LineTo(C4, C5, -1);
  F.LineTo(C5, C1, -1);
  HatchWedge(F, f, side.dAngle, C1, C4, C5);

  DrawBogeoli(&F, wale.m_nBogeoliIndex, C5, f.IsRight() ? 1 : 0, side.dAngle, 0, 1.0, bLarge, bLarge);
  Merge(&F, L);
  Merge(pDom, F);
}
