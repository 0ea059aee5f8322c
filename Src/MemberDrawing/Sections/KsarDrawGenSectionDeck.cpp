// CKsarDrawGen: a regular deck on the cross section: its bearing beams cut across with their piece
// brackets and bolts, its main girders in side view with the deck plates, and its middle piles.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/DeckSectionGeometry.h"
#include "Sections/SectionGeometry.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Site/KsarObj.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"

#include "Plane/LineMatch.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

constexpr LONG kWallKindSlurry = 5;

// Drops the height and keeps the unit, so plan points taken from the records stay in metres.
CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// The flange thickness of the section, or 0 without one.
double FlangeOf(const CDBMatBeam* pSection)
{
  return pSection ? pSection->m_dT2 : 0.0;
}

// The side of a wall-borne bearing beam at Q (plan, m) on the line along u: 0 when its wall lies
// ahead along u, 1 when behind; empty when the line misses the wall's top line (moved off a slurry
// wall's face by the half side-pile width).
std::optional<int> WallSide(const CKsarRetainingWall& wall, const CDPoint& Q, const CDPoint& u)
{
  // The width is in mm and the plan in metres, so it is converted before it shifts the wall line.
  const double w = wall.GetWidthSidePile(1) / kMmPerM;
  CDPoint a = Plan(wall.GetIPUpper(1)), b = Plan(wall.GetIPUpper(0));
  const CKsarDBRetainingWall* pType = wall.GetDBDataBit(wall.GetBitKeyOfTopElev());
  if (pType && pType->m_nWallKind == kWallKindSlurry)
  {
    const CDPoint shift = wall.GetExcavateDir() * w;
    a = a - shift;
    b = b - shift;
  }
  CDPoint X;
  // The wall is tested as a segment but the section as an endless line, so a wall behind Q is
  // found as well as one ahead.
  if (!GetXyMatchSegAndLine(a, b, Q, u, &X))
    return std::nullopt;
  CDPoint m = X - Q;
  if (m.GetLength() != 0.0)
    m = m.GetUnitVector();
  // m is u or its opposite, so the difference is about 0 for a wall ahead and 2 for one behind. A
  // beam exactly on the wall line leaves m zero and counts as 1.
  return (m - u).GetLength() <= kSmallTol ? 0 : 1;
}

} // namespace

namespace KsarDraw
{

// Turns a girder's plan ends (m) into section points (mm), x being the distance from P0 and the
// nearer end coming first. When P0 lies between the ends, the nearer one gets a negative x. Ends 3
// m and 8 m away give -3000 and 8000 if they are 11 m apart, but 3000 and 8000 if they are 5 m
// apart.
CGirderEnds GirderSectionEnds(const CDPoint& P0, const CVector& G1, const CVector& G2)
{
  const double a = (P0 - Plan(G1)).GetLength() * kMmPerM;
  const double b = (P0 - Plan(G2)).GetLength() * kMmPerM;
  const double c = (Plan(G1) - Plan(G2)).GetLength() * kMmPerM;
  const bool bBetween = std::fabs(c - (a + b)) <= kSmallTol;
  const double z1 = G1.z * kMmPerM, z2 = G2.z * kMmPerM;
  if (a >= b)
    return {CDPoint(bBetween ? -b : b, z2), CDPoint(a, z1)};
  return {CDPoint(bBetween ? -a : a, z1), CDPoint(b, z2)};
}

// Returns the record's own array, valid as long as the record. The y of each vector tells whether
// the beam at the same index is borne by a wall.
const CVectorArray& BearingFlagVectors(const CKsarDanmyunRegularLinning& record)
{
  return record.m_arrPoint2;
}

// The first mark is one step past x1 and there is none at x1 itself: from -3000 with a step of
// 2000 the marks begin at -1000 and 1000. A zero step, which callers pass for a missing record,
// gives no marks.
std::vector<double> MarkPositions(double x1, double dLength, double dStep)
{
  std::vector<double> xs;
  if (!std::isfinite(dStep) || dStep <= 0.0 || !std::isfinite(dLength))
    return xs;
  const int n = CountOf(dLength / dStep);
  for (int k = 1; k <= n; ++k)
    xs.push_back(x1 + k * dStep);
  return xs;
}

} // namespace KsarDraw

// Draws the deck from the section's record, whose arrays are matched by index, while the members
// themselves are looked up in the deck by key. Bearing beams come first, then main girders, then
// middle piles, all collected in C before the merge.
void CKsarDrawGen::DrawCrossSection_RegularLinning(CSkedra* pDom, LONG nSite, LONG nDesignSec,
                                                   CString strDeckKey)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  const CKsarLinning* pDeck = site.GetLining(strDeckKey);
  const CKsarDanmyunRegularLinning* pRec = danmyun.GetRegularLinning(strDeckKey);
  if (!pDeck || !pRec)
    return;
  const CStringArray& beams = pRec->m_arrText2;
  const CVectorArray& flags = BearingFlagVectors(*pRec);
  // A record whose flags do not pair with its bearing beams is not drawn at all.
  if (beams.GetSize() > 0 && flags.GetSize() != beams.GetSize())
    return;
  const CString strKey = pDeck->GetKey();
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  const CDPoint P0 = Plan(danmyun.m_vOrigin);

  double d1 = 0.0, d2 = 0.0; // a plan line the section misses keeps the distance of the previous beam
  for (INT_PTR i = 0; i < beams.GetSize(); ++i)
  {
    SelectEnv(m_pDBDrawStd, &C, 30);
    const CKsarBearingBeam* pBeam = pDeck->GetBearing(beams[i]);
    const CDBMatBeam* pSection = pBeam ? pBeam->GetBeam() : nullptr;
    if (!pSection || i >= pRec->m_arrPoint1.GetSize())
      continue;
    const CVector Q = pRec->m_arrPoint1[i];
    // The section's x is the plain distance from the origin, so it is not negative for beams on
    // either side of it.
    const double S = (Plan(Q) - P0).GetLength() * kMmPerM;
    const CDPoint u = UnitOrRaw(P0, Plan(Q));
    const double H = pSection->m_dH, B = pSection->m_dB;
    // Q is at the top of the beam and the drawing works from its centre: a level of 10 m and a
    // depth of 300 give 9850.
    const double cy = Q.z * kMmPerM - H / 2.0;
    // A flag of 1 means that the wall bears the beam. Any other value means a pile row, where each
    // of the beam's two plan lines can give a section.
    if (flags[i].y == 1.0)
    {
      const CKsarRetainingWall* pWall = site.GetRetainingWall(pBeam->GetKeyRetWall());
      const std::optional<int> side = pWall ? WallSide(*pWall, Plan(Q), u) : std::nullopt;
      if (!side)
        continue;
      // The centre is moved half a width away from the wall. With S 5000 and B 300 it is at 5150
      // when the wall is behind and at 4850 when it is ahead. The side is also passed as the label
      // flag, so only beams with the wall behind are labelled.
      const double s = *side == 1 ? 1.0 : -1.0;
      DrawCrossSection_BearingBeam(&C, nSite, nDesignSec, strKey, beams[i], CDPoint(S + s * B / 2.0, cy),
                                   pWall->GetThickSidePile(), *side, *side);
      continue;
    }
    // The pile key may belong to the site or to the deck, and the site's pile wins. Its flange
    // thickness places the bracket bolts, and is 0 when neither has the pile.
    const CKsarTMidPile* pSitePile = site.GetDataMidPile(pBeam->GetKeyLMidPile());
    const CKsarLMidPile* pDeckPile = pDeck->GetMidPile(pBeam->GetKeyLMidPile());
    const double t = pSitePile ? FlangeOf(pSitePile->GetDBMatBeam())
                               : (pDeckPile ? FlangeOf(pDeckPile->GetDBMatBeam()) : 0.0);
    CDPoint X1, X2;
    const bool b1 = GetXyMatchSegAndLine(Plan(pBeam->GetLine1Stt()), Plan(pBeam->GetLine1End()), P0, u, &X1);
    const bool b2 = GetXyMatchSegAndLine(Plan(pBeam->GetLine2Stt()), Plan(pBeam->GetLine2End()), P0, u, &X2);
    if (b1)
      d1 = (X1 - P0).GetLength() * kMmPerM;
    if (b2)
      d2 = (X2 - P0).GetLength() * kMmPerM;
    if (b1)
    {
      const int nSide = d1 > d2 ? 1 : 0;
      DrawCrossSection_BearingBeam(&C, nSite, nDesignSec, strKey, beams[i],
                                   CDPoint(nSide ? d1 + B / 2.0 : d1 - B / 2.0, cy), t, 0, nSide);
    }
    if (b2)
    {
      const int nSide = d1 <= d2 ? 1 : 0;
      DrawCrossSection_BearingBeam(&C, nSite, nDesignSec, strKey, beams[i],
                                   CDPoint(nSide ? d2 + B / 2.0 : d2 - B / 2.0, cy), t, 0, nSide);
    }
  }

  for (INT_PTR i = 0; i < pRec->m_arrMainGirderKey.GetSize(); ++i)
  {
    SelectEnv(m_pDBDrawStd, &C, 28);
    // The end points are matched to the keys by index, so the loop stops once either array has run
    // out.
    if (i >= pRec->m_arrMainGirderStt.GetSize() || i >= pRec->m_arrMainGirderEnd.GetSize())
      break;
    const CGirderEnds ends = GirderSectionEnds(P0, pRec->m_arrMainGirderStt[i], pRec->m_arrMainGirderEnd[i]);
    DrawCrossSection_MainGirder(&C, nSite, nDesignSec, strKey, pRec->m_arrMainGirderKey[i], ends.first,
                                ends.second);
  }
  DrawCrossSection_MidPile(&C, nSite, nDesignSec, strKey, 0);
  Merge(pDom, C);
}

// Draws one bearing beam cut across about centre, then its bracket. nSide 1 means that the support
// is on the left and the bracket extends to the right from it; 0 mirrors this. dThick is the
// support thickness that the bracket's back bolts pass through.
void CKsarDrawGen::DrawCrossSection_BearingBeam(CSkedra* pDom, LONG nSite, LONG nDesignSec,
                                                CString strDeckKey, CString strBearingKey, CDPoint centre,
                                                double dThick, int bLabel, int nSide)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  const CKsarLinning* pDeck = refs ? refs->pSite->GetLining(strDeckKey) : nullptr;
  CKsarDBDefault* pCatalogue = m_pDBDrawStd->GetDBDefault();
  CKsarBearingBeam* pBeam = pDeck ? pDeck->GetBearing(strBearingKey) : nullptr;
  const CDBMatBeam* pSection = pBeam ? pBeam->GetBeam() : nullptr;
  if (!pSection || !pCatalogue || !m_pDBDrawStd->m_pDrawDBData)
    return;
  CKsarDrawDBData& data = *m_pDBDrawStd->m_pDrawDBData;
  const CKsarDBMainGirder* pGirder = pCatalogue->GetJuhyeung(pDeck->GetIdxMainGirder());
  // The bolts through the top flange also pass through the main girder's flange; without a girder
  // record its thickness counts as 0.
  const double tfG = pGirder ? FlangeOf(pGirder->m_pBeam.get()) : 0.0;
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 30);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
  const double leader = 6.0 * F.GetScaleDim();
  // The shelf is made as long as the wider of the two texts written on it.
  const auto shelf = [&](const CString& a, const CString& b)
  { return std::max(pDom->GetTextWidth(a), pDom->GetTextWidth(b)); };
  const double s = nSide == 1 ? 1.0 : -1.0;
  const double H = pSection->m_dH, B = pSection->m_dB, tw = pSection->m_dT1, tf = pSection->m_dT2;
  // Type 0 is drawn as an H section and every other type as a channel.
  const bool bH = pSection->m_nType == 0;
  const double cx = centre.x, cy = centre.y;

  if (bH)
    data.DrawMemberHSteel(&F, kEnvBearingBeam, 0, pSection->m_nID, centre, 0.0, 1.0);
  else
    data.DrawMemberCSteel(&F, kEnvBearingBeam, pSection->m_nID, centre, 0.0, 1.0);
  if (bLabel == 1)
    L.GiSiArrowExtend(cx, cy - H / 4.0, leader, shelf("주형받침보", pSection->m_strName), 0, "주형받침보",
                      pSection->m_strName, 0);

  // The flange compartments beside the web: a channel's left one is only outlined.
  const double yB = cy - H / 2.0 + tf, yT = cy + H / 2.0 - tf;
  const auto box = [&](double xa, double xb)
  {
    F.LineTo(xa, yT, xb, yT);
    F.LineTo(xb, yT, xb, yB);
    F.LineTo(xb, yB, xa, yB);
    F.LineTo(xa, yB, xa, yT);
  };
  const double xL = cx - B / 2.0, xW = cx - tw / 2.0;
  if (bH)
  {
    F.HatchRect(CDPoint(xL, yT), CDPoint(xW, yT), CDPoint(xW, yB), CDPoint(xL, yB), "KHAT02", 1000);
    data.DrawBolt(&F, CDPoint((xL + xW) / 2.0, yT), 0, CDPoint(xW, yT), CDPoint(xL, yT), CDPoint(1, 0), tf,
                  tfG, 1.0);
  }
  box(xL, xW);
  const double xR = bH ? cx + B / 2.0 : cx + B, xWR = cx + tw / 2.0;
  F.HatchRect(CDPoint(xR, yT), CDPoint(xWR, yT), CDPoint(xWR, yB), CDPoint(xR, yB), "KHAT02", 1000);
  box(xR, xWR);
  const CDPoint topBolt =
      bH ? CDPoint((xWR + xR) / 2.0, yT) : CDPoint(nSide == 1 ? xWR + B / 2.0 : xR - B / 2.0, yT);
  data.DrawBolt(&F, topBolt, 0, CDPoint(xR, yT), CDPoint(xWR, yT), CDPoint(1, 0), tf, tfG, 1.0);

  // The piece bracket under the beam on the support's side.
  const CKsarDBPieceBracket* pBracket = pCatalogue->GetPieceBracketSize() > pBeam->GetIdxPieceBracket()
                                            ? pCatalogue->GetPieceBracket(pBeam->GetIdxPieceBracket())
                                            : nullptr;
  if (pBracket)
  {
    const double a = pBracket->m_dLength, p = pBracket->m_dBoltSpace, b = pBracket->m_dEndPlateT;
    const int n = CountOf(static_cast<double>(pBracket->m_nBoltRows), 100);
    const CDBMatBeam& own = pBeam->GetOwnBeam();
    // The bracket is as wide as the beam's own section, or as the drawn one when that width is
    // zero.
    const double W = own.m_dB != 0.0 ? own.m_dB : B;
    // For an H beam the bracket starts at the edge facing the support. This undoes the half-width
    // shift of the caller: a centre of 5150 with B 300 and side 1 gives 5000 again.
    const double ox = bH ? (nSide == 1 ? cx - B / 2.0 : cx + B / 2.0) : cx;
    const double oy = cy - H / 2.0;
    if (bLabel == 1)
      L.GiSiArrowExtend(ox + W * s, oy - H, leader, shelf("PieceBracket", own.m_strName), 7, "PieceBracket",
                        own.m_strName, 0);
    const double xs = ox + W * s;
    // The outline, with b as the plate thickness throughout and the top plate above a body of
    // height a. Only the corner at the support is bevelled, by 6 each way.
    F.LineTo(ox + 6 * s, oy, xs, oy);
    F.LineTo(ox + 6 * s, oy, ox, oy - 6);
    F.LineTo(xs, oy, xs, oy - 6);
    F.LineTo(ox, oy - 6, ox, oy - b - a);
    F.LineTo(xs, oy - 6, xs, oy - b - a);
    F.LineTo(ox, oy - b - a, xs, oy - b - a);
    F.LineTo(ox, oy - b, xs, oy - b);
    F.LineTo(ox + b * s, oy, ox + b * s, oy - b - a);
    F.LineTo(ox + (W - b) * s, oy, ox + (W - b) * s, oy - b - a);
    // The middle stiffener, b thick and centred on the width: for W 300 and b 12 its faces are 144
    // and 156 from ox.
    const double xm1 = ox + W * s / 2.0 - b * s / 2.0, xm2 = ox + W * s / 2.0 + b * s / 2.0;
    F.LineTo(xm1, oy - b, xm1, oy - b - 145);
    F.LineTo(xm2, oy - b, xm2, oy - b - 145);
    F.LineTo(xm1, oy - b - 145, xm2, oy - b - 145);

    // The top plate's bolts through the beam's bottom flange, then the back plate's row through the
    // support's flange.
    const CDPoint A = nSide == 1 ? CDPoint(ox, oy) : CDPoint(ox - W, oy);
    const CDPoint Bt = nSide == 1 ? CDPoint(ox + W, oy) : CDPoint(ox, oy);
    // Together with the 6 added below, this puts the two bolts at the quarter points: W 300 gives
    // q 69, hence 75 and 225 from ox.
    const double q = (W / 2.0 - 12.0) / 2.0;
    data.DrawBolt(&F, bH ? CDPoint(ox + (6 + q) * s, oy + tf) : CDPoint(ox + B / 2.0, oy + tf), 0, A, Bt,
                  CDPoint(1, 0), b, tf, 1.0);
    if (bH)
      data.DrawBolt(&F, CDPoint(ox + (W - 6 - q) * s, oy + tf), 0, A, Bt, CDPoint(1, 0), b, tf, 1.0);
    // The margin that centres the rows on the height a. Three rows 100 apart on a height of 300
    // leave 50, so the bolts are 50, 150 and 250 below the top plate.
    const double e = (a - (n - 1) * p) / 2.0;
    const CDPoint rowA = nSide == 1 ? CDPoint(ox, oy - b - a) : CDPoint(ox, oy);
    const CDPoint rowB = nSide == 1 ? CDPoint(ox, oy) : CDPoint(ox, oy - b - a);
    for (int k = 0; k < n; ++k)
      data.DrawBolt(&F, CDPoint(ox - s * dThick, oy - b - e - k * p), 0, rowA, rowB, CDPoint(1, 0), b, dThick,
                    1.0);
  }
  F << L;
  Merge(pDom, F);
}

// Draws one main girder in side view between the centre points of its ends, with first as the left
// one because the marks are counted from x1 to the right. The girder's type record and the deck
// plate are optional and add the stiffeners and the plates.
void CKsarDrawGen::DrawCrossSection_MainGirder(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strDeckKey,
                                               CString strGirderKey, CDPoint first, CDPoint second)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  const CKsarLinning* pDeck = refs ? refs->pSite->GetLining(strDeckKey) : nullptr;
  CKsarDBDefault* pCatalogue = m_pDBDrawStd->GetDBDefault();
  const CKsarMainGirder* pGirder = pDeck ? pDeck->GetMainGirder(strGirderKey) : nullptr;
  const CDBMatBeam* pSection = pGirder ? pGirder->GetBeam() : nullptr;
  if (!pSection || !pCatalogue)
    return;
  const CKsarDBMainGirder* pType = pCatalogue->GetJuhyeung(pDeck->GetIdxMainGirder());
  const CKsarDBBokgong* pPlate = pCatalogue->GetBokgong(pDeck->GetIdxBokgong());
  CSkedra G = MakeChild(m_pDBDrawStd, pDom, 28);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  const double H = pSection->m_dH, tw = pSection->m_dT1, tf = pSection->m_dT2;
  const double x1 = first.x, y1 = first.y, x2 = second.x, y2 = second.y;
  // Each end keeps its own level and the end lines stay upright, so a girder with unequal ends is
  // drawn as a sloping parallelogram.
  const CDPoint P1(x1, y1 + H / 2.0), P2(x2, y2 + H / 2.0), P3(x1, y1 - H / 2.0), P4(x2, y2 - H / 2.0);
  G.LineTo(P1, P2);
  G.LineTo(P1, P3);
  G.LineTo(P3, P4);
  G.LineTo(P2, P4);
  const double length = (P2 - P1).GetLength();
  const double h = pDom->GetTextHeight(1);
  CString text;
  text.Format("주형보 %s", pSection->m_strName.GetString());
  T.TextOut(P1.x + length / 2.0, P1.y - (P3 - P1).GetLength() / 2.0 - h / 2.0, text);
  G << T;

  // The inner face of the bottom flange, from which the lower stiffener ticks rise.
  const CDPoint F1(x1, y1 - H / 2.0 + tf), F2(x2, y2 - H / 2.0 + tf);
  G.LineTo(F1, F2);
  // The stiffener marks: short ticks down from the top and up from the bottom flange at each face.
  for (double x : MarkPositions(x1, length, pType ? pType->m_dStiffSpace : 0.0))
    for (double xf : {x - tw / 2.0, x + tw / 2.0})
    {
      CDPoint top(xf, y1 + H / 2.0), bottom(xf, y1 - H / 2.0 + tf);
      CDPoint X;
      // Where the upright through xf meets the flange line, the tick starts on it and so follows
      // the slope; otherwise it keeps the level of the first end.
      if (GetXyMatchSegAndLine(P1, P2, CDPoint(xf, 0.0), CDPoint(0.0, 1.0), &X))
        top = X;
      if (GetXyMatchSegAndLine(F1, F2, CDPoint(xf, 0.0), CDPoint(0.0, 1.0), &X))
        bottom = X;
      G.LineTo(top, CDPoint(top.x, top.y - h / 4.0));
      G.LineTo(bottom, CDPoint(bottom.x, bottom.y + h / 4.0));
    }
  // Without a deck plate the drawing ends here, with the girder, its name and its stiffener marks.
  if (!pPlate)
  {
    Merge(pDom, G);
    return;
  }
  // The deck plates on the girder with their joints.
  const double dh = pPlate->m_dDim[2];
  // The plates follow the girder's top line at height dh, so they slope with it.
  const CDPoint Q1(x1, P1.y + dh), Q2(x2, P2.y + dh);
  G.LineTo(P1, P2);
  G.LineTo(P1, Q1);
  G.LineTo(Q1, Q2);
  G.LineTo(P2, Q2);
  for (double x : MarkPositions(x1, length, pPlate->m_dDim[0]))
  {
    CDPoint A, B;
    // A joint is drawn only where the upright meets both the lower and the upper line of the
    // plates.
    if (GetXyMatchSegAndLine(P1, P2, CDPoint(x, 0.0), CDPoint(0.0, 1.0), &A) &&
        GetXyMatchSegAndLine(Q1, Q2, CDPoint(x, 0.0), CDPoint(0.0, 1.0), &B))
      G.LineTo(A, B);
  }
  CSkedra T2 = MakeChild(m_pDBDrawStd, pDom, 40);
  // The level written is the top of the plates at the first end, in metres: 12850 is printed as
  // 12.850.
  text.Format("복공판 %.0f×%.0f×%.0f - EL.%.3f", pPlate->m_dDim[1], pPlate->m_dDim[0], dh, Q1.y / kMmPerM);
  T2.TextOut(P1.x + length / 2.0, Q1.y + T2.GetTextHeight(1) / 2.0, text);
  G << T2;
  Merge(pDom, G);
}
