// CKsarDrawGen: the walls, side piles and ground-information lines of an earthwork section, the
// earth symbols beyond its outer walls and the outlines of its earthwork areas.
#include "Sections/KsarDrawGen.h"

#include "Earthwork/EarthworkGeometry.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/VectorArray.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

constexpr LONG kSectionEnv = 58;
constexpr LONG kAreaEnv = 40;
constexpr LONG kEarthEnv = 45;
// The ground line beyond an outer wall runs this far (mm) from it, with the earth symbol at its middle.
constexpr double kGroundLineLength = 1800.0;

// The segment's upper and lower levels (mm) at the section point, upper first; empty when either
// outline does not reach it.
std::optional<std::pair<double, double>> SegmentLevels(const CKsarRetainingWallBit& bit, const CDPoint& P)
{
  // The outlines are read separately, and a level is needed from both, since one alone gives no
  // height to draw.
  CVectorArray upper, lower;
  bit.GetVecArrUpperApplyDepth(upper);
  bit.GetVecArrLowerApplyDepth(lower);
  const std::optional<double> zu = SegmentLevelAtPoint(upper, P);
  const std::optional<double> zl = SegmentLevelAtPoint(lower, P);
  if (!zu || !zl)
    return std::nullopt;
  // Sorting the two levels keeps the upper-first promise even if the outlines are stored the other
  // way round: −3000 and 0 come back as (0, −3000).
  return std::make_pair(std::max(*zu, *zl), std::min(*zu, *zl));
}

} // namespace

// Besides drawing, this writes each drawn wall's top and toe back into its side record. The bottom
// line, the lifts and the dimensions take their positions from those records, so this has to run
// before they can match the section.
void CKsarDrawGen::DrawTogongSection(CSkedra* pDom, LONG nSite, const CString& strKey, BOOL bGroundInfo)
{
  const CEarthworkRefs refs = FindEarthworkSection(m_pDBDrawStd, nSite, strKey);
  if (!pDom || !refs.pSection || refs.pSection->GetAnalysisSoilInfoSize() == 0)
    return;
  CStringArray keys;
  CVectorArray positions;
  if (refs.pSection->GetDataInfo(keys, positions) == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kSectionEnv);
  CKsarDrawMaterial* pMaterial = m_pDBDrawStd->m_pDrawMaterial.get();
  const CKsarAnalysisSoilInfo* pFirst = nullptr;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarAnalysisSoilInfo* pSide = refs.pSection->GetAnalysisSoilInfo(keys[i]);
    if (!pSide)
      continue;
    // The origin for the section's x is the first record found, set before the wall and pile
    // tests. A first side that is not drawn therefore still fixes the position of the others.
    if (!pFirst)
      pFirst = pSide;
    // P is the side's place in plan, used to read segment levels from the outlines; X is its place
    // across the section, used for drawing.
    const CDPoint P = SidePlanPoint(*pSide);
    const double X = SideSectionX(*pSide, *pFirst);
    const CKsarRetainingWall* pWall = refs.pSite->GetRetainingWall(keys[i]);
    if (!pWall)
      continue;
    // The pile the record names, once per wall: without it neither material nor section points.
    CKsarSidePile* pPile = FindSidePileOfSide(*pWall, *pSide, true);
    const LONG nPileKind = pWall->GetSidePileBeamType();
    const std::optional<CSidePileView> pile = pPile ? SidePileView(*pWall, *pPile, nPileKind) : std::nullopt;
    if (!pile)
      continue;
    const CSectionPoints points = ComputeSectionPoints(X, pile->vTop, pile->vToe);
    pMaterial->DrawSidePile_Vert(&child, nPileKind, &pPile->GetMatBeam(), &pPile->GetMatOBeam(), points.top,
                                 points.toe);
    // Stored before the segments are drawn, so a wall without usable segments still has its line.
    // A side skipped above keeps the values it had.
    pSide->m_ptWallTop = points.top;
    pSide->m_ptWallBottom = points.toe;

    // Behind the pile's inner face while the wall's first segment is lagging or shotcrete (and always
    // for the first segment); a CIP segment stands on the wall line.
    const bool bPlus = IsSideFacingPlus(*pSide);
    // The inset follows the facing: with X = 12000 and an inset of 150, the material stands at
    // 12150 when the side faces plus and at 11850 otherwise.
    const double xm = bPlus ? X + pile->dInset : X - pile->dInset;
    bool bFirstSegment = true;
    LONG nFirstKind = kWallKindLagging;
    for (const CKsarRetainingWallBit* pBit :
         ksar::site::MapMembers<CKsarRetainingWallBit>(pWall->GetMapBit()))
    {
      // A segment without a record is skipped before the first-segment flag is touched, so the
      // first segment is the first one in the map that has a record.
      const CKsarDBRetainingWall* pRecord = pWall->GetDBDataBit(pBit->GetKey());
      if (!pRecord)
        continue;
      const LONG k = pRecord->m_nWallKind;
      if (bFirstSegment)
        nFirstKind = k;
      // If the first kind is lagging or shotcrete, each later segment is inset as well; after any
      // other first kind, the later ones return to the wall line.
      const bool bInset = bFirstSegment || nFirstKind == kWallKindLagging || nFirstKind == kWallKindShotcrete;
      // Cleared before the level test, so a first segment that does not reach P still decides how
      // the later ones are placed.
      bFirstSegment = false;
      const std::optional<std::pair<double, double>> levels = SegmentLevels(*pBit, P);
      if (!levels)
        continue;
      // The CIP test comes first and so overrides the inset even for a first segment. The record's
      // thickness is in metres and is passed on in mm: 0.08 becomes 80.
      const double x = k == kWallKindCIP ? X : bInset ? xm : X;
      DrawSoilDanmyun_Matrial(&child, k, pRecord->m_dThick * kMmPerM, CDPoint(x, levels->first),
                              CDPoint(x, levels->second), bPlus);
    }
  }
  if (bGroundInfo)
    DrawTogongSection_GroundInfo(&child, nSite, strKey);
  // Has to follow the loop over the sides, because the bottom is cut between inner faces built
  // from the tops and toes stored there.
  DrawTogongSection_LowerSoil(&child, nSite, strKey);
  Merge(pDom, child);
}

void CKsarDrawGen::DrawTogongSection_GroundInfo(CSkedra* pDom, LONG nSite, const CString& strKey)
{
  const CEarthworkRefs refs = FindEarthworkSection(m_pDBDrawStd, nSite, strKey);
  if (!pDom || !refs.pSection)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kSectionEnv);
  CLongArray lines;
  refs.pSection->GetTypeLT(lines);
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
  {
    const CTwinVectorArray* pLine = refs.pSection->GetTvArrGroundInfo(lines[i]);
    if (!pLine || pLine->GetSize() == 0)
      continue;
    // The ground line's type number also serves as its drawing environment number, so each type is
    // drawn in its own settings.
    SelectEnv(m_pDBDrawStd, &child, lines[i]);
    for (INT_PTR j = 0; j < pLine->GetSize(); ++j)
    {
      const CTwinVector& tv = pLine->ElementAt(j);
      child.LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y);
    }
    // Merging inside the loop hands over each line and empties the child before the next
    // environment is selected.
    Merge(pDom, child);
  }
}

// Works outward from the two ends of the existing ground line, pairing the left end with the first
// wall key and the right end with the last. With one key, both ends use the same wall.
void CKsarDrawGen::DrawMivarBlockTogongTopographic(CSkedra* pDom, CKsarObj* pSite,
                                                   CKsarTogongDanmyun* pSection)
{
  if (!pDom || !pSite || !pSection)
    return;
  const CTwinVectorArray* pGround = pSection->GetTvArrGroundInfo(kExistingGround);
  if (!pGround || pGround->GetSize() == 0)
    return;
  CStringArray keys;
  CVectorArray positions;
  if (pSection->GetDataInfo(keys, positions) == 0)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kEarthEnv);
  const struct
  {
    // The outward direction, −1 to the left and 1 to the right, so that one set of formulas serves
    // both ends.
    double e;
    CString strWall;
    CDPoint end;
  } ends[] = {{-1.0, keys[0], pGround->GetXyLeft()}, {1.0, keys[keys.GetSize() - 1], pGround->GetXyRight()}};
  for (const auto& end : ends)
  {
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(end.strWall);
    if (!pWall)
      continue;
    const double w = pWall->GetWidthSidePile(1);
    const double x = end.end.x, y = end.end.y;
    // The line leaves a gap of the pile's width. With w = 300 and the right end at x = 12000, it
    // runs from 12300 to 13800 and the symbol stands at 12900, the middle of the full 1800.
    child.LineTo(x + end.e * w, y, x + end.e * kGroundLineLength, y);
    CQnBaseDrawStd::InsertMivarBlock(&child, "CGEARTH", CDPoint(x + end.e * kGroundLineLength / 2.0, y),
                                     child.GetScaleDim(), 0, 0, m_pDBDrawStd->m_pPelmoOptionStd);
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawTogongSection_GroundInfoArea(CSkedra* pDom, CKsarTogongDanmyun* pSection,
                                                    double dScaleText)
{
  if (!pDom || !pSection || pSection->GetEarthWorkAreaSize() == 0 || !IsUsableTextScale(dScaleText))
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  if (dScaleText != 1.0)
    child.SetTextHeight(dScaleText * child.GetTextHeight(0));
  for (INT_PTR i = 0; i < pSection->GetEarthWorkAreaSize(); ++i)
  {
    const CKsarEarthWorkArea* pArea = pSection->GetEarthWorkArea(static_cast<LONG>(i));
    if (!pArea)
      continue;
    const CTwinVectorArray& outline = pArea->GetTvArrEarthWork();
    // Selected again on each pass, because the previous area may have left the text environment
    // active.
    SelectEnv(m_pDBDrawStd, &child, kAreaEnv);
    CQnBaseDrawStd::DrawTvArray(&child, outline, 0, 0, 0);
    SelectEnv(m_pDBDrawStd, &child, kSectionEnv);
    const CString strText = pArea->GetBMAreaForEarthWork(m_pDBDrawStd->m_pDataStd);
    // The outline is already drawn here, so an area without text still shows its shape. The size
    // test keeps the centre from being taken of an empty outline.
    if (strText.IsEmpty() || outline.GetSize() == 0)
      continue;
    const CDPoint C = outline.GetXyCenter();
    child.SetTextAlignHorz(1);
    // The text is lowered by half its height to sit about the centre: with a height of 200, a
    // centre at y = 5000 gives 4900.
    child.TextOut(C.x, C.y - child.GetTextHeight(1) / 2.0, strText);
  }
  Merge(pDom, child);
}
