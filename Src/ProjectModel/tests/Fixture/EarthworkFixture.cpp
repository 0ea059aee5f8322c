// The opt-in earthwork and grouting pieces of the tiny project.
#include "Fixture/EarthworkFixture.h"
#include "Fixture/PointRows.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Fixture/WallDeckFixture.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "Wall/KsarRetainingWall.h"

#include "BoringData.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ksar::test {

namespace
{
// Plan positions and elevations are in metres, section coordinates in mm; this factor converts
// between them.
constexpr double kMm = 1000.0;
constexpr double kStrataMargin = 3000.0; // mm the stratum lines reach beyond the cut

// Both rows run from a to b, so each lower point lies straight below the upper point of the same
// index and the wall is vertical.
void SetWall(CKsarRetainingWall* pWall, const CDPoint& a, const CDPoint& b)
{
  SetWallUpper(pWall, CVector(a.x, a.y, kExcavationTop), CVector(b.x, b.y, kExcavationTop));
  pWall->SetArrBasicPosLower(
      Points({CVector(a.x, a.y, kExcavationBottom), CVector(b.x, b.y, kExcavationBottom)}));
}

// Wall keys in map order, as the slicing numbers the walls.
std::vector<CString> WallKeys(const CKsarObj& site)
{
  // CutEarthworkSections uses the wall numbers from the slicing as indices into this list, so it
  // must not be sorted or filtered.
  std::vector<CString> keys;
  for (const CKsarRetainingWall& w : SmartItems<const CKsarRetainingWall>(site.m_mapRetainingWall))
  {
    keys.push_back(w.GetKey());
  }
  return keys;
}

// Null when the site has no standard data or the data holds no column.
const CKsarGeologicColSec* FirstColumn(const CKsarObj& site)
{
  const CKsarDataStd* pStd = site.GetDataStd();
  const CKsarGeologicColSec* pFound = nullptr;
  if (pStd)
    for (const CKsarGeologicColSec& c : SmartItems<const CKsarGeologicColSec>(pStd->m_mapGeoColSec))
    {
      if (!pFound)
        pFound = &c;
    }
  return pFound;
}

// The distance serves as x for both top and toe, which makes the wall a vertical line in the
// section. The plan position stays in metres while the section points and ground level are in mm:
// a top of 7.0 m is stored as 7000. The index stored is nSide itself, so call this for side 0 and
// then side 1 on a new section.
void AddSide(CKsarTogongDanmyun& sec, int nSide, const CString& strWall, const CDPoint& p, double dDistMM,
             const CEarthworkCut& cut)
{
  sec.m_nSideIndex[nSide] = nSide;
  CKsarAnalysisSoilInfo* pInfo = sec.AddAnalysisSoilInfo(-1);
  pInfo->SetGUID(strWall);
  pInfo->m_vPos = CVector(p.x, p.y, cut.dTop);
  pInfo->m_ptWallTop = CDPoint(dDistMM, cut.dTop * kMm);
  pInfo->m_ptWallBottom = CDPoint(dDistMM, cut.dBottom * kMm);
  pInfo->m_dGroundLevel = cut.dTop * kMm;
}

// Ground lines of the cut (mm, distance from the first wall): the column's layer bottoms as the
// stratum lines (soil class = layer), its top as the ground, the excavation level and the water.
void FillGroundLines(CKsarTogongDanmyun& sec, const CKsarGeologicColSec& col, double dWidth, double dWaterEL,
                     double dBottom)
{
  // The column must have boring data, as it is read without a check.
  const CBoringDataEx* pBoring = col.GetBoringDataEx();
  const double dTop = pBoring->m_dELTop;
  // Slots 0 to 3 hold the strata, 4 to 6 the ground, excavation and water lines. The limit of four
  // keeps a fifth layer out of the ground's slot.
  for (INT_PTR i = 0; i < std::min<INT_PTR>(pBoring->GetBoringSize(), 4); ++i)
  {
    // Depths count down from the column's top: with the top at 7.0 m, a depth of 2.5 m gives a
    // line at 4500 mm.
    const double dLayerBottom = (dTop - pBoring->GetBoringByIndex(i)->m_dDepth) * kMm;
    *sec.GetTvArrGroundInfo(static_cast<LONG>(i)) =
        LevelLine(-kStrataMargin, dWidth + kStrataMargin, dLayerBottom);
  }
  *sec.GetTvArrGroundInfo(4) = LevelLine(0, dWidth, dTop * kMm);
  *sec.GetTvArrGroundInfo(5) = LevelLine(0, dWidth, dBottom * kMm);
  *sec.GetTvArrGroundInfo(6) = LevelLine(0, dWidth, dWaterEL * kMm);
  // Called once all the lines are in place; no value is taken from it.
  sec.GetDesignedSurface();
}

// Extent of a piece along the zone (plan distance from the zone's start) and its height at both ends.
void MeasurePiece(const CVectorArray& piece, const CVector& vStt, const CDPoint& u, double& dLength,
                  double& dHeightStt, double& dHeightEnd)
{
  // Dot product with u, which must be a unit vector for the distances to come out in metres.
  std::vector<double> dist;
  for (INT_PTR i = 0; i < piece.GetSize(); ++i)
    dist.push_back((piece[i].x - vStt.x) * u.x + (piece[i].y - vStt.y) * u.y);
  // The piece needs at least one point, or the iterator dereferenced here is the end;
  // AddSplitGroutingWithQuantities skips empty pieces.
  const double dMin = *std::min_element(dist.begin(), dist.end());
  const double dMax = *std::max_element(dist.begin(), dist.end());
  // Height between the highest and lowest points at distance d. Since d is taken from dist, at
  // least one point matches and the start values of 1e300 never reach the result. Points at 7 m
  // and 4 m give 3; a single point gives 0.
  auto height = [&](double d) {
    double zTop = -1e300;
    double zBottom = 1e300;
    for (INT_PTR i = 0; i < piece.GetSize(); ++i)
      if (std::fabs(dist[static_cast<std::size_t>(i)] - d) < 1e-6)
      {
        zTop = std::max(zTop, piece[i].z);
        zBottom = std::min(zBottom, piece[i].z);
      }
    return zTop - zBottom;
  };
  dLength = dMax - dMin;
  dHeightStt = height(dMin);
  dHeightEnd = height(dMax);
}
} // namespace

CTwinVectorArray LevelLine(double x0, double x1, double y)
{
  CTwinVectorArray arr;
  arr.Add(CTwinVector(CVector(x0, y, 0), CVector(x1, y, 0)));
  return arr;
}

// Sets the upper row only; the lower row stays as it was.
void SetWallUpper(CKsarRetainingWall* pWall, const CVector& a, const CVector& b)
{
  pWall->SetArrBasicPosUpper(Points({a, b}));
}

// A cut 10 m wide and 5 m deep, in mm with the ground at 0. The strata end at -2000, -8000 and
// -9000, so the excavation bottom at -5000 falls inside the second layer and the third lies wholly
// below it. The stratum lines reach 2000 past each wall.
void FillLayeredCut(CKsarTogongDanmyun& sec)
{
  *sec.GetTvArrGroundInfo(4) = LevelLine(0, 10000, 0);
  *sec.GetTvArrGroundInfo(5) = LevelLine(0, 10000, -5000);
  *sec.GetTvArrGroundInfo(0) = LevelLine(-2000, 12000, -2000);
  *sec.GetTvArrGroundInfo(1) = LevelLine(-2000, 12000, -8000);
  *sec.GetTvArrGroundInfo(2) = LevelLine(-2000, 12000, -9000);
}

// Sets just the wall key and the two section points, in mm with the top at 0; unlike AddSide it
// gives no plan position or ground level.
void AddWallSide(CKsarTogongDanmyun& sec, const char* strKey, double x, double dToe)
{
  CKsarAnalysisSoilInfo* p = sec.AddAnalysisSoilInfo(-1);
  p->SetGUID(strKey);
  p->m_ptWallTop = CDPoint(x, 0.0);
  p->m_ptWallBottom = CDPoint(x, dToe);
}

// Numbers count from 1: n = 1 gives the name "S1" and link order 0. Reversing swaps the order in
// which the sides are added, but each wall keeps its place, W1 at 0 and W2 at 10000.
CKsarTogongDanmyun* AddLayeredCutSection(CKsarObj& site, LONG n, bool bReversed)
{
  CKsarTogongDanmyun* p = site.AddTogongDanmyun();
  p->m_strName.Format("S%d", static_cast<int>(n));
  p->SetIndex(n);
  p->m_dInterval = 20.0;
  p->m_nLinkOrder = n - 1;
  FillLayeredCut(*p);
  AddWallSide(*p, bReversed ? "W2" : "W1", bReversed ? 10000.0 : 0.0);
  AddWallSide(*p, bReversed ? "W1" : "W2", bReversed ? 0.0 : 10000.0);
  return p;
}

// Two facing walls 2 m apart, drawn in opposite directions so that the pit lies to the left of
// both. A slice along y therefore gives a section 2000 mm wide.
void AddExcavationWalls(CKsarObj& site)
{
  SetWall(AddSampleWall(site), CDPoint(1, 1), CDPoint(7, 1));
  SetWall(AddSampleWall(site), CDPoint(7, 3), CDPoint(1, 3));
}

LONG CutEarthworkSections(CKsarObj& site, double dStep, double dWaterEL)
{
  // The first slice line crosses the excavation at x = 1.5 m, running from the north (+y) down.
  return CutEarthworkSections(site, dStep, dWaterEL,
                              {CDPoint(1.5, 10), CDPoint(1.5, -10), kExcavationTop, kExcavationBottom});
}

// Returns the number of sections made, which is 0 without a column, a first slice line or any
// slice points. Sections are added to those the site already has, with indices starting at 0 on
// each call.
LONG CutEarthworkSections(CKsarObj& site, double dStep, double dWaterEL, const CEarthworkCut& cut)
{
  const CKsarGeologicColSec* pCol = FirstColumn(site);
  if (!pCol)
    return 0;
  CVector v1, v2;
  if (!site.GetSoilWallFirstSliceLine(cut.a, cut.b, v1, v2))
    return 0;
  const CDPoint u = (CDPoint(v1) - CDPoint(v2)).GetUnitVector();
  CDPointArray first, second;
  const CDRect r = site.GetSoilWallRange();
  if (site.GetTogongRectSlicePoints(r, u, CDPoint(v1), CDPoint(v2), first, second, dStep) == 0)
    return 0;
  // The points come in pairs, one pair per segment: walls has an entry per point, slices an entry
  // per segment. Points 4 and 5 thus both look up slices[2].
  CDPointArray segs;
  CLongArray walls, slices;
  double dMaxLen = 0.0;
  site.GetTogongSlicePointsSeg(first, second, segs, walls, slices, dMaxLen);
  const std::vector<CString> keys = WallKeys(site);
  LONG nMade = 0;
  for (LONG nSlice = 1; nSlice <= static_cast<LONG>(first.GetSize()); ++nSlice)
  {
    // The wall points of this slice, in their order along it.
    std::vector<std::pair<CDPoint, LONG>> ends;
    for (INT_PTR i = 0; i < segs.GetSize(); ++i)
      if (slices[i / 2] == nSlice && walls[i] >= 0)
        ends.emplace_back(segs[i], walls[i]);
    // A section needs exactly two wall points. Skipped slices do not advance nMade, so names and
    // indices have no gaps.
    if (ends.size() != 2)
      continue;
    const CDPoint p0 = ends[0].first;
    const CDPoint p1 = ends[1].first;
    const double dWidth = (p1 - p0).GetLength() * kMm;
    CKsarTogongDanmyun* pSec = site.AddTogongDanmyun();
    // The name counts from 1 and the index from 0.
    pSec->m_strName.Format("단면-%d", nMade + 1);
    pSec->SetIndex(nMade);
    // The station is the plan x of the first wall point, 1.5 for the default first slice, so it
    // tells sections apart only where the slice lines differ in x.
    pSec->m_dStation = p0.x;
    pSec->m_dInterval = dStep;
    pSec->m_vBasePoint = CVector(p0.x, p0.y, cut.dTop);
    pSec->SetSliceDirection((p1 - p0).GetUnitVector());
    // The points go top then bottom at the first wall, then top then bottom at the second; they
    // are not in order round the outline.
    pSec->SetBoundary(Points({CVector(p0.x, p0.y, cut.dTop), CVector(p0.x, p0.y, cut.dBottom),
                              CVector(p1.x, p1.y, cut.dTop), CVector(p1.x, p1.y, cut.dBottom)}));
    AddSide(*pSec, 0, keys[static_cast<std::size_t>(ends[0].second)], p0, 0.0, cut);
    AddSide(*pSec, 1, keys[static_cast<std::size_t>(ends[1].second)], p1, dWidth, cut);
    FillGroundLines(*pSec, *pCol, dWidth, dWaterEL, cut.dBottom);
    ++nMade;
  }
  return nMade;
}

// Run this after the sections have their ground lines. Areas are appended without clearing earlier
// ones, so a second call adds them again.
void ComputeEarthworkAreas(CKsarObj& site)
{
  // Names a test has already set are kept; the four defaults match the classes 0 to 3 used below.
  if (site.m_arrTogongSoilName.GetSize() == 0)
    for (const char* name : {"토사", "풍화암", "연암", "경암"})
      site.m_arrTogongSoilName.Add(name);
  CStringArray keys;
  site.GetArrKeyEarthWorkByIdx(keys);
  for (INT_PTR n = 0; n < keys.GetSize(); ++n)
  {
    CKsarTogongDanmyun* pSec = site.GetTogong(keys[n]);
    if (!pSec)
      continue;
    // The ground (4) and every stratum line: the material below it down to the next line.
    const LONG kLines[] = {4, 0, 1, 2, 3};
    for (LONG k : kLines)
    {
      CTwinVectorArray outline;
      if (!pSec->GetTvArrAreaGroundInfo(outline, k))
        continue;
      // A class outside 0 to 3 becomes 0, which keeps it within the four default names.
      LONG nClass = pSec->GetColserBoringInfo(k, 1);
      if (nClass < 0 || nClass > 3)
        nClass = 0;
      CVectorArray pts;
      outline.GetToVectorArray(pts);
      auto pArea = std::make_unique<CKsarEarthWorkArea>();
      pArea->SetTvArrEarthWork(&outline);
      pArea->SetStratumTypeLt(nClass);
      // The outline is in mm, so the area is divided by 1,000,000: 2000 by 3000 mm gives 6 square
      // metres.
      pArea->SetAreaBM(pts.GetPolygonArea(TRUE) / (kMm * kMm));
      pArea->SetInnerGroundWater(0);
      pArea->SetMeterIdx(0);
      // The section's array takes over the pointer, so the area must not be deleted here.
      pSec->GetPtrArrEarthWorkArea()->Add(pArea.release());
    }
    // Runs once per section, after the areas of all its lines have been added.
    pSec->CalcEarthWorkLowerSoilData();
  }
}

// The zone is 6 m long and runs parallel to the first wall of AddExcavationWalls, 0.5 m outside
// it. Without catalogue type 0 the result is null and the site is left unchanged, because the type
// is checked before the zone is added.
CKsarGrouting* AddSplitGroutingWithQuantities(CKsarObj& site, double dLowerEL)
{
  const CKsarDataStd* pStd = site.GetDataStd();
  const CKsarDBDefault* pCat = pStd && pStd->m_pDBDataStd ? pStd->m_pDBDataStd->m_pDBDefault.get() : nullptr;
  const CKsarDBGrouting* pType = pCat ? pCat->GetGrouting(static_cast<LONG>(0)) : nullptr;
  if (!pType)
    return nullptr;
  CKsarGrouting* pZone = site.AddGrouting();
  pZone->SetIdxDB(0);
  pZone->SetDBNameRWallBit(pType->m_strSoilWall);
  const CVector vStt(1, 0.5, kExcavationTop);
  const CVector vEnd(7, 0.5, kExcavationTop);
  pZone->SetVecArrayUpper(Points({vStt, vEnd}));
  pZone->SetVecArrayLower(Points({CVector(1, 0.5, dLowerEL), CVector(7, 0.5, dLowerEL)}));
  pZone->SetSpanArrayRow1(CString());
  // The type, both rows and the span are set before this call; the pieces read below are fetched
  // after it.
  pZone->CalcGroutingPosByStratum();

  const CDPoint u = (CDPoint(vEnd) - CDPoint(vStt)).GetUnitVector();
  for (INT_PTR i = 0; i < pZone->GetPieceByStratumSize(); ++i)
  {
    const CVectorArray* pPiece = pZone->GetPieceByStratum(i);
    if (!pPiece || pPiece->GetSize() == 0)
      continue;
    double dLength = 0.0;
    double dStt = 0.0;
    double dEnd = 0.0;
    MeasurePiece(*pPiece, vStt, u, dLength, dStt, dEnd);
    auto pLine = std::make_unique<CGroutingSortBM>();
    pLine->m_nIdxDB = pZone->GetIdxDB();
    pLine->m_strWallBitName = pZone->GetDBNameRWallBit();
    // Each piece gets one length and two heights, start before end. SetGroutingBMCalc comes after
    // all the inputs are filled in.
    pLine->m_dArrLength.Add(dLength);
    pLine->m_dArrHeight.Add(dStt);
    pLine->m_dArrHeight.Add(dEnd);
    pLine->m_dCTC = pType->GetSpan(pZone->GetDBNameRWallBit());
    pLine->m_strGroutingName = pType->m_strName;
    pLine->SetGroutingBMCalc();
    // The site's list receives the raw pointer, and the unique_ptr gives up the line here.
    site.m_arrWorkObj.Add(pLine.release());
  }
  return pZone;
}

} // namespace ksar::test
