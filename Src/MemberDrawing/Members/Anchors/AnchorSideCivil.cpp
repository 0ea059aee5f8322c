// CKsarDrawDBData: the earth anchor in side view through a wall carrying a double wale (civil style):
// bore hole, tendons and grouting hose, the bond units, both wales on their bracket, the bearing plate
// with its wedge face, filler, bolts and block, the strand ends and the P.C cone.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorSideParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Sections/DBMatBeam.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The wedge apex is square to the axis only when the axis crosses the plate's face within this reach
// of the wale axis point (mm).
constexpr double kWedgeReach = 247.0;
// The bearing plate's thickness, the block's width and height (mm).
constexpr double kPlate = 30.0;
constexpr double kBlockHalf = 35.0;
constexpr double kBlockHeight = 126.0;

// "WALE 2%s" (bLong) or "2%s" of the section name.
CString WaleLabel(bool bLong, const CString& name)
{
  CString text;
  if (bLong)
    text.Format("WALE 2%s", name.GetString());
  else
    text.Format("2%s", name.GetString());
  return text;
}

} // namespace

void CKsarDrawDBData::DrawAnchorSideCivil(CSkedra* pDom, CDPoint pt, LONG nAnchor, double dBond, double dFree,
                                          double dHead, int bLengthDim, int bRight, double dAux, int bDetail,
                                          double dWall, int bStage, int bScaled, int bLarge,
                                          int bKeepDimScale, CDBMatBeam* pBeam)
{
  const CKsarDBAnchor* pAnchor = FindAnchor(m_pDBDrawStd, nAnchor);
  if (!pAnchor || !m_pDBDrawStd ||
      !IsDrawableAnchor(*pAnchor, {pt.x, pt.y, dBond, dFree, dHead, dAux, dWall}))
    return;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 38);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
  const SAnchorSide side = MakeAnchorSide(*pAnchor, pt, bRight, bScaled, bLarge, bKeepDimScale, F, L);
  const CSideFrame& f = side.frame;
  // The record's wale is looked up in any case; a section the caller gives wins.
  const CDBMatBeam recordWale = m_pDBDrawStd->DetailSectionById("HSteel", pAnchor->m_pWale->m_nID);
  const CDBMatBeam& wale = pBeam ? *pBeam : recordWale;
  const double H = wale.m_dH;
  const double B = wale.m_dB;
  const double tf = wale.m_dT2;
  const double SZ = side.dSZ;
  const double La = dBond + dFree;
  const auto leader = [&](const CDPoint& p, double len, const CString& text, LONG right, LONG left)
  { GiSiArrowExtend(&L, p.x, p.y, len, text, "", side.Code(right, left), 0); };

  DrawBoreBand(F, side, La, bStage != 0);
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

  if (!bStage && side.bSloped)
  {
    DrawFreeTendons(F, side, dFree);
    // The hose runs along the upper tendon for half the free length, then reaches the axis.
    const CDPoint Mh = (side.WallPoint(35.0) + f.Point(dFree, 35.0)) * 0.5;
    F.LineTo(side.WallPoint(35.0), Mh, -1);
    F.LineTo(Mh, f.Point(dFree, 5.0), -1);
    F.LineTo(side.WallPoint(25.0), Mh - CDPoint(0.0, 10.0), -1);
    F.LineTo(Mh - CDPoint(0.0, 10.0), f.Point(dFree, -5.0), -1);

    DrawBondZone(*this, m_pDBDrawStd, F, L, side, dFree, dBond, bDetail != 0, EBondStyle::Civil);

    // The hose outside the wall bends up towards the excavation.
    for (const double th : {35.0, 25.0})
    {
      const CDPoint Hs = side.WallPoint(th);
      const CDPoint Hm = Hs + f.Turned(175.0) * (dHead / 2.0);
      const CDPoint He = Hm + f.Turned(145.0) * (dHead / 2.0);
      F.Arc(He, Hm, Hs);
      if (bDetail && th == 25.0)
        leader(He, SZ, "GROUTING HOSE", 1, 3);
    }
  }

  // C: where the axis meets the plate's back face, the wale's front line plus the filler.
  const CDPoint C = pt + f.Horz(-(B + tf)) + CDPoint(0.0, (B + tf) * side.dTan);
  const double Xw = C.x;
  const CDPoint upper(pt.x - f.dSide * B / 2.0, C.y + dAux / 3.0);
  const CDPoint lower(pt.x - f.dSide * B / 2.0, C.y - dAux / 2.0);
  // Both wales lie with their depth along x; the left figure turns them the other way round, which
  // draws the same outline mirrored point for point.
  const double waleAngle = f.dSide * 90.0;
  DrawMemberHSteel(&F, kEnvWale, 0, wale.m_nID, upper, waleAngle, 1.0);
  if ((bDetail || bLengthDim) && !bScaled)
  {
    leader(upper, 2.0 * SZ, WaleLabel(bDetail != 0, wale.m_strName), 1, 7);
    Merge(&F, L);
  }
  else if (bScaled)
  {
    leader(upper, 2.0 * SZ, WaleLabel(true, wale.m_strName), 3, 1);
    leader(pt, 3.0 * SZ, "ANCHOR", 4, 0);
    Merge(&F, L);
  }
  DrawMemberHSteel(&F, kEnvWale, 0, wale.m_nID, lower, waleAngle, 1.0);
  DrawBogeoli(&F, wale.m_nBogeoliIndex, CDPoint(pt.x, C.y - dAux / 2.0 - H / 2.0), f.IsRight() ? 1 : 0, 0.0,
              0, 1.0, bLarge, bLarge);

  // Bearing plate ② with its wedge face ④.
  SelectEnv(m_pDBDrawStd, &F, 25);
  const double Tp = (5.0 / 6.0) * dAux + H - 30.0;
  const CDPoint e = f.Horz(-1.0);
  const CDPoint Pt(Xw, C.y + 0.4 * Tp);
  const CDPoint Pb(Xw, C.y - 0.5 * Tp);
  const CDPoint Ft = Pt + e * kPlate;
  const CDPoint Fb = Pb + e * kPlate;
  if (bDetail)
  {
    const double a = f.Angle(250.0) * kRadiansPerDegree;
    leader(Ft + CDPoint(std::cos(a), std::sin(a)) * F.Always(10.0), SZ, " ②  ", 1, 3);
  }
  F.LineTo(Pt, Ft, -1);
  F.LineTo(Pb, Fb, -1);
  // The face piece Ft–M stands square to the axis where the axis crosses the plate's upper part.
  CDPoint meet;
  const double k = GetXyMatchSegAndLine(Ft, C + e * kWedgeReach, pt, f.u, &meet) ? 1.0 : -1.0;
  const CDPoint M = Ft - f.w * (k * Tp * std::sin(std::fabs(side.dAngle) * kRadiansPerDegree));
  if (bDetail)
    leader(M, SZ, " ④  ", 4, 7);
  F.LineTo(Ft, M, -1);
  F.LineTo(M, Fb, -1);
  F.LineTo(Pt, Pb, -1);

  // Filler plate ③ between the plate and the wale's face.
  const CDPoint toWall = f.Horz(tf);
  const double yTop = C.y + dAux / 2.0 - B / 2.0;
  const double yBottom = C.y - dAux / 2.0 + B / 2.0;
  F.LineTo(Pt, Pt + toWall, -1);
  F.LineTo(Pb, Pb + toWall, -1);
  F.LineTo(CDPoint(Xw, yTop), CDPoint(Xw, yTop) + toWall, -1);
  F.LineTo(CDPoint(Xw, yBottom), CDPoint(Xw, yBottom) + toWall, -1);
  if (bDetail)
    leader(CDPoint(Xw, yBottom - F.Always(5.0)), SZ, " ③  ", 4, 7);

  if (!bStage)
  {
    // The bolts' direction arguments are fixed; the left figure swaps their end points instead.
    const CDPoint a1(Xw, yTop), b1(Xw, Pt.y);
    const CDPoint a2(Xw, Pb.y), b2(Xw, yBottom);
    DrawBolt(&F, CDPoint(Xw, C.y + dAux / 2.0 - B / 4.0), 0, f.IsRight() ? a1 : b1, f.IsRight() ? b1 : a1,
             CDPoint(1.0, 0.0), tf, tf, 1.0);
    DrawBolt(&F, CDPoint(Xw, C.y - dAux / 2.0 + B / 4.0), 0, f.IsRight() ? a2 : b2, f.IsRight() ? b2 : a2,
             CDPoint(-1.0, 0.0), tf, tf, 1.0);
  }

  // Block ①.
  SelectEnv(m_pDBDrawStd, &F, 38);
  const double y0 = yBottom;
  const double xNear = Xw + f.dSide * kBlockHalf; // the side towards the wall
  const double xFar = Xw - f.dSide * kBlockHalf;
  F.LineTo(xNear, y0, xNear, y0 + kBlockHeight, -1);
  F.LineTo(xFar, y0, xFar, y0 + kBlockHeight, -1);
  F.LineTo(Xw - kBlockHalf, y0 + kBlockHeight, Xw + kBlockHalf, y0 + kBlockHeight, -1);
  F.LineTo(Xw - kBlockHalf, y0, Xw + kBlockHalf, y0, -1);
  if (bDetail)
    leader(CDPoint(xFar, y0), SZ, " ①  ", 3, 1);

  DrawHeadStrands(F, side, dHead);

  // The cone stands where the axis crosses the wedge face; the middle of the face when it does not.
  CDPoint O = (Ft + Fb) * 0.5;
  if (!GetXyMatchSegAndLine(Ft, M, pt, f.u, &O) && !GetXyMatchSegAndLine(M, Fb, pt, f.u, &O))
    O = (Ft + Fb) * 0.5;
  DrawAnchorPcCone(&F, O, f.u, 200.0);
  if (bDetail)
  {
    leader(O, 2.0 * SZ, "P.C CONE", 3, 1);
    leader(O + f.w * 100.0, SZ, "⑤", 1, 3);
  }
  Merge(&F, L);
  Merge(pDom, F);
}
