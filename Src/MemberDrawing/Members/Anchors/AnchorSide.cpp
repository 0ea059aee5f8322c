// CKsarDrawDBData: the one entry of the earth anchor's side view and the anchor in plan.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorSideParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Plane/LineMatch.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Sections/DBMatBeam.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// Does nothing when the drawing standard or its log is null, so callers need no check of their
// own. Both vectors come in by value and are moved into the record.
void Log(const CKsarDBDrawStd* pStd, const char* name, std::vector<double> numbers,
         std::vector<CString> texts)
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({name, std::move(numbers), std::move(texts)});
}

// A length argument of exactly 0 means the figure's default.
double OrDefault(double value, double fallback)
{
  return value == 0.0 ? fallback : value;
}

} // namespace

void CKsarDrawDBData::DrawAnchorSide(CSkedra* pDom, CDPoint pt, LONG nAnchor, double dBond, double dFree,
                                     double dHead, int bLengthDim, int bRight, double dAux, int bDetail,
                                     double dWall, int bStage, int bScaled, int bLarge, int bKeepDimScale,
                                     CDBMatBeam* pBeam)
{
  // Logged before the lookup and the defaults, so the record holds the arguments as passed, zeros
  // included, even when no figure follows.
  Log(m_pDBDrawStd, "DrawAnchorSide",
      {pt.x, pt.y, double(nAnchor), dBond, dFree, dHead, double(bLengthDim), double(bRight), dAux,
       double(bDetail), dWall, double(bStage), double(bScaled), double(bLarge), double(bKeepDimScale)},
      {pBeam ? pBeam->m_strName : CString()});
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  if (const CKsarDBAnchor* pAnchor = FindAnchor(m_pDBDrawStd, nAnchor))
  {
    // Replaced before the dispatch, so both styles receive the same lengths: zero bond and free
    // lengths give 3400 + 1260 = 4660 along the axis.
    dBond = OrDefault(dBond, 3400.0);
    dFree = OrDefault(dFree, 1260.0);
    dHead = OrDefault(dHead, 1000.0);
    // Any wale type other than 1 or 0 draws nothing; the child is then merged as it was made.
    if (pAnchor->m_nWaleType == 1)
      DrawAnchorSideCivil(&C, pt, nAnchor, dBond, dFree, dHead, bLengthDim, bRight, dAux, bDetail, dWall,
                          bStage, bScaled, bLarge, bKeepDimScale, pBeam);
    else if (pAnchor->m_nWaleType == 0)
      DrawAnchorSideConStruction(&C, pt, nAnchor, dBond, dFree, dHead, bLengthDim, bRight, dAux, bDetail,
                                 dWall, bStage, bScaled, bLarge, bKeepDimScale, pBeam);
  }
  Merge(pDom, C);
}

void CKsarDrawDBData::DrawAnchorPlan(CSkedra* pDom, CDPoint pt, CDPoint dir, LONG nAnchor, double dBond,
                                     double dFree, double dHead, int bAux, double dWaleGap, int bPlain)
{
  Log(m_pDBDrawStd, "DrawAnchorPlan",
      {pt.x, pt.y, dir.x, dir.y, double(nAnchor), dBond, dFree, dHead, double(bAux), dWaleGap,
       double(bPlain)},
      {});
  const CKsarDBAnchor* pAnchor = FindAnchor(m_pDBDrawStd, nAnchor);
  // Leaves pDom untouched on failure. Zero lengths are not replaced by defaults here, unlike in
  // the side view.
  if (!pAnchor || !IsDrawableAnchor(*pAnchor, {pt.x, pt.y, dir.x, dir.y, dBond, dFree, dHead, dWaleGap}))
    return;
  const CDBMatBeam wale = m_pDBDrawStd->DetailSectionById("HSteel", pAnchor->m_pWale->m_nID);
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 38);
  SelectEnv(m_pDBDrawStd, &F, 38);
  const CDPoint& v = dir;
  const CDPoint n = v.GetRotateCCW90();
  // Plan lengths are the inclined lengths projected on the horizontal: at 30 degrees, 4660 becomes
  // about 4036. The offsets across the axis keep their full size.
  const double cosA = std::cos(pAnchor->m_dAngle * kRadiansPerDegree);
  const double Lp = (dBond + dFree) * cosA;
  const double Lh = dHead * cosA;

  // The band is 200 wide. Lengths multiply dir directly, so dir must be a unit vector for them to
  // come out true.
  const CDPoint b1 = pt + n * 100.0;
  const CDPoint b2 = pt - n * 100.0;
  F.LineTo(b1, b2, -1);
  F.LineTo(b1, b1 + v * Lp, -1);
  F.LineTo(b2, b2 + v * Lp, -1);
  F.LineTo(b1 + v * Lp, b2 + v * Lp, -1);
  if (!bPlain)
    F.LineTo(pt, pt + v * Lp, -1);

  SelectEnv(m_pDBDrawStd, &F, 38);
  const CDPoint back = pt - v * Lh;
  for (int pair = 0; pair < 2; ++pair)
  {
    CDPoint ends[2];
    for (int i = 0; i < 2; ++i)
    {
      // Pair 0 takes offsets 0 and 1, pair 1 takes 2 and 3.
      const CDPoint start = pt + n * kStrandOffsets[2 * pair + i];
      ends[i] = start;
      // Runs the strand back from pt to the line across the axis at Lh, so both ends of a pair are
      // level for the closing line.
      GetXyMatchLineAndLine(start, v * -1.0, back, n, &ends[i]);
      F.LineTo(start, ends[i], -1);
    }
    F.LineTo(ends[0], ends[1], -1);
  }
  if (!bPlain)
  {
    // Distance of the cone behind pt, not reduced by cosA. With m_dH = m_dB = 300, no gap gives
    // 450 and a gap of 100 gives 400.
    const double g = dWaleGap != 0.0 ? dWaleGap + wale.m_dH : wale.m_dH + wale.m_dB / 2.0;
    DrawAnchorPcCone(&F, pt - v * g, v, 200.0);
  }
  Merge(pDom, F);
}
