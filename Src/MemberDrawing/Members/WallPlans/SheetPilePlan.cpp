// CKsarDrawDBData: the sheet-pile wall in plan (U piles turned up and down alternately, or the
// box-type wall) and the outline of one U sheet pile.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/SectionFields.h"
#include "Shapes/SheetPileProfile.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"

#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

using namespace KsarDraw;

namespace
{

// The root's input option (flag 20) that draws each pile from its row values.
constexpr int kSheetPileDrawOption = 19;
// A rest of more than this part of a width past the whole piles gets one pile more.
constexpr double kExtraPileRest = 0.2;
// The detail form shows this many widths.
constexpr double kDetailWidths = 8.0;

} // namespace

void CKsarDrawDBData::DrawSoilWallSheetPilePlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall,
                                                CDPoint start, CDPoint end, CDPoint dir, int bDetail,
                                                double dScale, int, int nBoxOption)
{
  if (!pWall)
    return;
  CSkedra member = MakeChild(m_pDBDrawStd, pDom, 20);
  CSkedra notes = MakeChild(m_pDBDrawStd, pDom, 40);
  const CDBMatSheetPile& pile = *pWall->m_pSheetPile;
  // A negative box type counts as 0, the ordinary wall of single piles.
  const LONG nBox = std::max<LONG>(pWall->m_nSheetBoxType, 0);
  if (nBox != 0)
  {
    // The box figure works from the unscaled points and does its own layout, so this branch merges
    // and returns without the frame or FinishWallPlan.
    DrawSheetPileAnthorType(&member, nBox, pile.m_nID, start, end, dir, bDetail, nBoxOption);
    Merge(pDom, member);
    return;
  }
  const double c = bDetail ? dScale : 1.0;
  const double leader = 250.0 * c;
  const double W = c * pile.m_dB;
  const double H = c * pile.m_dH;
  // The detail form has a fixed length of eight widths, whatever the distance to the end point.
  const double L = bDetail ? kDetailWidths * W : c * (end - start).GetLength();
  int n = 0;
  if (IsUsableDivisor(W) && W > 0.0)
  {
    n = CountOf(L / W, kMaxWallPlanCount);
    // With W = 400, a run of 1900 has four whole piles and a rest of 300, more than 80, so a fifth
    // is added and passes the end by 100. A run of 1660 leaves 60 and stays at four.
    if (Beyond(L - n * W, kExtraPileRest * W) && n < kMaxWallPlanCount)
      ++n;
  }
  const CWallPlanFrame frame = MakeWallPlanFrame(start, dir, bDetail != 0, 0);
  const CDPoint E = frame.At(L);

  CKsarDataStd* pData = m_pDBDrawStd ? m_pDBDrawStd->m_pDataStd : nullptr;
  const double f4 = SectionNumber(m_pDBDrawStd, "SheetPile", pile.m_nID, "Field4");
  const double f5 = SectionNumber(m_pDBDrawStd, "SheetPile", pile.m_nID, "Field5");
  const double f6 = SectionNumber(m_pDBDrawStd, "SheetPile", pile.m_nID, "Field6");
  const bool bRowValues = pData && pData->m_nInputOption[kSheetPileDrawOption] != 0;
  // Must come before the loop: DrawSheetPileDom takes its outline from arrays held in this same
  // root object. One call is enough, as all the piles share one id.
  if (pData)
    pData->SetCalcSheetPileData(pile.m_nID, 0, bRowValues ? 1 : 0);

  for (int i = 0; i < n; ++i)
  {
    // Piles are placed by their centres, so the first stands half a width in: 200, 600, 1000 for W
    // = 400.
    const CDPoint centre = frame.At((i + 0.5) * W);
    // Turning every second pile by half a turn makes the open sides alternate along the wall.
    const double angle = i % 2 == 0 ? 0.0 : 180.0;
    if (bRowValues)
      DrawSheetPileDom(&member, f4, f5, f6, centre, angle);
    else
      DrawSheetPile(&member, pile.m_nID, centre, angle);
    // One label is enough; it goes to the second pile, the first of the turned ones.
    if (bDetail && i == 1)
      GiSiArrowExtend(&notes, centre.x, frame.base.y - H, leader, pile.m_strName, "", 7, 0);
  }
  if (bDetail)
  {
    // These two lines span the length L, not the piles, which may stop short of it or pass it.
    member.LineTo(frame.base.x, frame.base.y + H, E.x, frame.base.y + H);
    member.LineTo(frame.base.x, frame.base.y + 3.0 * H, E.x, frame.base.y + 3.0 * H);
  }
  FinishWallPlan(pDom, member, &notes, frame, dir, !bDetail);
}

// Builds half the profile, mirrors it and turns the whole about its centre. The size comes from
// the section's row, so the caller's scale has no part in it.
void CKsarDrawDBData::DrawSheetPile(CSkedra* pDom, LONG nSection, CDPoint centre, double dAngle)
{
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 20);
  const double W = SectionNumber(m_pDBDrawStd, "SheetPile", nSection, "Field4");
  const double H = SectionNumber(m_pDBDrawStd, "SheetPile", nSection, "Field5");
  DrawSheetPileHalfProfile(A, W, H);
  // The move comes before the mirroring, since the mirror axis is the vertical through centre.x,
  // and the turn comes last, while that axis is still the pile's own.
  A.Move(centre.x, centre.y);
  CSkedra B = A;
  B.Mirror(centre.x, 1);
  A << B;
  if (dAngle != 0.0)
  {
    // Rotate takes the direction as a unit vector: 180 degrees becomes (-1, 0) but for rounding.
    const double a = dAngle * kRadiansPerDegree;
    A.Rotate(centre, CDPoint(std::cos(a), std::sin(a)));
  }
  Merge(pDom, A);
}
