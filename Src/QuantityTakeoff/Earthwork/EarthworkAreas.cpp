// The earthwork areas of a section: the excavation polygon between each pair of walls (or in front of
// the one wall of a one-sided pit), its depth bands, the pieces of each band by stratum and ground water, and
// their area shapes.
#include "Site/KsarOutBMObj.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"

#include "ObjectContainers.h"
#include "RebarPlacing.h"
#include "Text/Rounding.h"
#include "TwinVectorAreaShape.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace
{
constexpr double kSortTol = 0.001;
constexpr double kMinArea = 1e-5; // m²
constexpr double kFirstBandDepth = 4000.0;
constexpr double kBandDepth = 2000.0;
constexpr LONG kGroundSurface = 4;
constexpr LONG kDesignedSurface = 5;

bool IsUsableLine(const CTwinVectorArray& line)
{
  bool bLength = false;
  for (INT_PTR i = 0; i < line.GetSize(); ++i)
  {
    for (const CVector* v : {&line[i].m_v1, &line[i].m_v2})
      if (!std::isfinite(v->x) || !std::isfinite(v->y))
        return false;
    bLength = bLength || line[i].GetLength(TRUE) > 0.0;
  }
  return bLength;
}

// A wall's line from its toe to its top (mm, plane of the cut), moved sideways by dInset.
CTwinVector WallLine(const CKsarAnalysisSoilInfo& info, double dInset)
{
  CTwinVector line(CVector(info.m_ptWallBottom.x, info.m_ptWallBottom.y, 0.0),
                   CVector(info.m_ptWallTop.x, info.m_ptWallTop.y, 0.0));
  // Upward, whatever way the record holds it: its right-hand side then faces +x.
  if (line.m_v1.y > line.m_v2.y)
    std::swap(line.m_v1, line.m_v2);
  if (dInset > 0.0)
    CRebarPlacing::Offset(line, dInset, dInset);
  return line;
}

// The part of the line to the right of pLeft and to the left of pRight; a missing wall leaves that
// side open, so a one-sided cut runs on to the section's end or to where its excavation line meets
// the ground.
void TrimBetween(CTwinVectorArray& line, const CTwinVector* pLeft, const CTwinVector* pRight)
{
  if (pLeft)
    CRebarPlacing::TrimTvArrayByLine(line, CDPoint(pLeft->m_v1), CDPoint(pLeft->m_v2), TRUE, TRUE, TRUE,
                                     FALSE);
  if (pRight)
    CRebarPlacing::TrimTvArrayByLine(line, CDPoint(pRight->m_v1), CDPoint(pRight->m_v2), FALSE, TRUE, TRUE,
                                     FALSE);
}

// The cut between the ground and the excavation line within the walls given (see TrimBetween), closed
// into one polygon; empty when the two lines do not both reach into it.
CTwinVectorArray CutPolygon(const CTwinVectorArray& ground, const CTwinVectorArray& designed,
                            const CTwinVector* pLeft, const CTwinVector* pRight)
{
  CTwinVectorArray upper(ground);
  CTwinVectorArray lower(designed);
  TrimBetween(upper, pLeft, pRight);
  TrimBetween(lower, pLeft, pRight);
  CTwinVectorArray polygon;
  if (upper.GetSize() > 0 && lower.GetSize() > 0)
  {
    CKsarTogongDanmyun::GetCloseTvArray(polygon, upper, lower);
    CRebarPlacing::RemoveMinLengthLine(polygon, 0.0);
    CRebarPlacing::Sort(polygon, kSortTol);
    CKsarTogongDanmyun::RemoveOverlapShortTwinVector(polygon);
  }
  return polygon;
}

// TRUE when the excavation of the wall lies toward +x of the section (from m_vTop[0] to m_vTop[1]).
bool IsPitAhead(const CKsarTogongDanmyun& section, const CKsarRetainingWall& wall)
{
  const CDPoint e = wall.GetExcavateDir();
  const CVector d = section.m_vTop[1] - section.m_vTop[0];
  return e.x * d.x + e.y * d.y > 0.0;
}

void DeleteAreas(CObArray& areas)
{
  DeleteObArrayEntries<CKsarEarthWorkArea>(areas);
}
} // namespace

void CKsarOutBMObj::CalcEarthWorkAreaData(const CString& strKey)
{
  CKsarTogongDanmyun* pSection = m_pTempObj && !strKey.IsEmpty() ? m_pTempObj->GetTogong(strKey) : nullptr;
  if (!pSection)
    return;
  CObArray fresh;
  bool bSkipped = false;
  try
  {
    CStringArray keys;
    CVectorArray pos;
    pSection->GetDataInfo(keys, pos);
    CTwinVectorArray& ground = *pSection->GetTvArrGroundInfo(kGroundSurface);
    CTwinVectorArray& designed = *pSection->GetTvArrGroundInfo(kDesignedSurface);
    if (keys.GetSize() == 0 || ground.GetSize() == 0 || designed.GetSize() == 0)
    {
      DeleteAreas(*pSection->GetPtrArrEarthWorkArea());
      return;
    }
    if (!IsUsableLine(ground) || !IsUsableLine(designed))
    {
      AddNote(pSection->m_strName, "지표선 또는 굴착선이 올바르지 않아 토공 면적을 계산하지 않았습니다");
      return;
    }
    // A section that crosses one wall only cuts a one-sided pit: from the wall's pile face on its
    // excavation side to the section's end there (or to where the excavation line meets the ground).
    if (keys.GetSize() == 1)
    {
      const CKsarAnalysisSoilInfo* pSide = pSection->GetAnalysisSoilInfo(keys[0]);
      const CKsarRetainingWall* pWall = m_pTempObj->GetRetainingWall(keys[0]);
      if (!pSide || !pWall)
        return;
      const double dInset = pSection->GetDiaSidePileforSection(pSide, CString()) / 2.0;
      const bool bAhead = IsPitAhead(*pSection, *pWall);
      CTwinVector face = WallLine(*pSide, 0.0);
      if (dInset > 0.0)
        CRebarPlacing::Offset(face, bAhead ? dInset : -dInset, bAhead ? dInset : -dInset);
      const CTwinVectorArray polygon =
          CutPolygon(ground, designed, bAhead ? &face : nullptr, bAhead ? nullptr : &face);
      if (!(CRebarPlacing::GetRegionArea(polygon) > 0.0))
      {
        AddNote(pSection->m_strName, "벽체 앞의 굴착 단면이 닫히지 않아 토공 면적에서 제외합니다");
        return;
      }
      CalcEarthWorkAreaData(pSection, polygon, fresh);
    }
    // A wall left over beside a pair is named.
    if (keys.GetSize() % 2 != 0 && keys.GetSize() > 1)
    {
      const CKsarRetainingWall* pWall = m_pTempObj->GetRetainingWall(keys[keys.GetUpperBound()]);
      AddNote(pSection->m_strName, CString("짝이 없는 벽체(") + (pWall ? pWall->GetWallName() : keys[keys.GetUpperBound()]) +
                                       ")는 토공 면적에서 제외합니다");
    }
    for (INT_PTR n = 0; n + 1 < keys.GetSize(); n += 2)
    {
      const CKsarAnalysisSoilInfo* pA = pSection->GetAnalysisSoilInfo(keys[n]);
      const CKsarAnalysisSoilInfo* pB = pSection->GetAnalysisSoilInfo(keys[n + 1]);
      if (!pA || !pB)
        continue;
      // The pair as (left, right) by the x of the walls' midpoints, so that the insets and the kept
      // sides face the excavation whichever way the walls were entered.
      const double xA = (pA->m_ptWallTop.x + pA->m_ptWallBottom.x) / 2.0;
      const double xB = (pB->m_ptWallTop.x + pB->m_ptWallBottom.x) / 2.0;
      if (xB < xA)
        std::swap(pA, pB);
      const double dInsetLeft = pSection->GetDiaSidePileforSection(pA, CString()) / 2.0;
      const double dInsetRight = pSection->GetDiaSidePileforSection(pB, CString()) / 2.0;
      const CTwinVector left = WallLine(*pA, dInsetLeft);
      CTwinVector right = WallLine(*pB, 0.0);
      if (dInsetRight > 0.0)
        CRebarPlacing::Offset(right, -dInsetRight, -dInsetRight);
      const CTwinVectorArray polygon = CutPolygon(ground, designed, &left, &right);
      if (!(CRebarPlacing::GetRegionArea(polygon) > 0.0))
      {
        AddNote(pSection->m_strName, "벽체 사이의 굴착 단면이 닫히지 않아 토공 면적에서 제외합니다");
        bSkipped = true;
        continue;
      }
      CalcEarthWorkAreaData(pSection, polygon, fresh);
    }
  }
  catch (const std::exception&)
  {
    DeleteAreas(fresh);
    AddNote(pSection->m_strName, "토공 면적을 계산하지 못했습니다");
    return;
  }
  // A section none of whose pairs could be used keeps the areas it had.
  if (bSkipped && fresh.GetSize() == 0)
    return;
  CObArray& areas = *pSection->GetPtrArrEarthWorkArea();
  DeleteAreas(areas);
  areas.Append(fresh);
}

void CKsarOutBMObj::CalcEarthWorkAreaData(CKsarTogongDanmyun* pSection, const CTwinVectorArray& polygon,
                                          CObArray& areas)
{
  if (!m_pTempObj || !pSection || polygon.GetSize() == 0)
    return;
  CTwinVectorArray water;
  const bool bWater = pSection->GetTvArrAreaGroundWater(water) != 0;
  CTwinVectorArrayArray bands;
  GetTvArrArrMeterArea(polygon, bands);
  LONG nShape = 1;
  for (std::size_t b = 0; b < bands.size(); ++b)
  {
    CTwinVectorArray band;
    CRebarPlacing::SubTractTvArrAndTvArr(polygon, bands[b], band);
    if (band.GetSize() == 0)
      continue;
    for (LONG j = 0; j <= kGroundSurface; ++j)
    {
      CTwinVectorArray stratum;
      if (pSection->GetTvArrGroundInfo(j)->GetSize() == 0 || !pSection->GetTvArrAreaGroundInfo(stratum, j))
        continue;
      CTwinVectorArray piece;
      CRebarPlacing::SubTractTvArrAndTvArr(band, stratum, piece);
      if (piece.GetSize() == 0)
        continue;
      CRebarPlacing::Sort(piece, kSortTol);
      LONG nClass = pSection->GetColserBoringInfo(j, 1);
      if (nClass < 0 || nClass > 3)
        nClass = 0;
      for (LONG nInWater = 0; nInWater <= (bWater ? 1 : 0); ++nInWater)
      {
        CTwinVectorArray part;
        if (nInWater == 0)
          CRebarPlacing::RelativeTvArrAndTvArr(piece, water, part);
        else
          CRebarPlacing::SubTractTvArrAndTvArr(piece, water, part);
        if (part.GetSize() == 0)
          continue;
        CAreaShapeList shapes;
        CalAreaConc(shapes, &part, nShape, FALSE, TRUE);
        if (shapes.GetSize() == 0)
          continue;
        double dArea = 0.0;
        for (INT_PTR k = 0; k < shapes.GetSize(); ++k)
        {
          CBMData record;
          GetBMDataTupagi(&record, shapes[k]);
          if (record.GetResult() > kMinArea)
            dArea += record.GetResult();
        }
        auto pArea = std::make_unique<CKsarEarthWorkArea>();
        pArea->SetTvArrEarthWork(&part);
        pArea->SetPtrArrAreaShape(&shapes);
        pArea->SetStratumTypeLt(nClass);
        pArea->SetInnerGroundWater(nInWater);
        pArea->SetMeterIdx(static_cast<LONG>(b));
        pArea->SetAreaBM(dArea);
        nShape += static_cast<LONG>(shapes.GetSize());
        for (INT_PTR k = 0; k < shapes.GetSize(); ++k)
          delete shapes[k];
        areas.Add(pArea.release());
      }
    }
  }
}

BOOL CKsarOutBMObj::GetTvArrArrMeterArea(const CTwinVectorArray& polygon, CTwinVectorArrayArray& bands) const
{
  bands.clear();
  if (!m_pTempObj || polygon.GetSize() == 0)
    return FALSE;
  const CDRect r = CRebarPlacing::GetRect(polygon);
  const double top = r.top;
  const double bottom = r.bottom;
  if (!(top > bottom))
    return FALSE;
  const bool bActual = m_pTempObj->GetPtrTmpOptBMData()->m_nTypeTogongCalc == 1;
  double dStart = top;
  double dEnd = top - kFirstBandDepth;
  for (;;)
  {
    CTwinVectorArray band;
    CRebarPlacing::SetFromRect(band, CDRect(r.left, dStart, r.right, dEnd));
    bands.push_back(std::move(band));
    dStart = dEnd;
    if (!(dStart > bottom))
      break;
    dEnd = bActual ? dStart - kBandDepth : bottom - kBandDepth;
  }
  return bands.empty() ? FALSE : TRUE;
}

CString CKsarOutBMObj::GetMeterText(LONG nBand) const
{
  if (nBand == 0)
    return "0∼4m";
  if (m_pTempObj && m_pTempObj->GetPtrTmpOptBMData()->m_nTypeTogongCalc == 1)
  {
    CString s;
    s.Format("%d∼%dm", static_cast<int>(2 * nBand + 2), static_cast<int>(2 * nBand + 4));
    return s;
  }
  return "4m초과";
}

void CKsarOutBMObj::CalAreaConc(CAreaShapeList& shapes, const CTwinVectorArray* pPolygon, LONG nFirst, BOOL,
                                BOOL bClear)
{
  if (bClear)
  {
    for (INT_PTR k = 0; k < shapes.GetSize(); ++k)
      delete shapes[k];
    shapes.RemoveAll();
  }
  if (!pPolygon)
    return;
  CTwinVectorArray parts;
  CLongArray counts;
  CRebarPlacing::SeperatorTwinVectorArea(*pPolygon, parts, counts, 0.0, FALSE, TRUE);
  INT_PTR next = 0;
  for (INT_PTR i = 0; i < counts.GetSize(); ++i)
  {
    auto pShape = std::make_unique<CTwinVectorAreaShape>(nFirst + static_cast<LONG>(i));
    for (LONG k = 0; k < counts[i]; ++k)
      pShape->AddTwinVector(parts[next++]);
    pShape->Calculate();
    shapes.Add(pShape.release());
  }
}

void CKsarOutBMObj::GetBMDataTupagi(CBMData* pRecord, const CTwinVectorAreaShape* pShape)
{
  if (!pRecord || !pShape)
    return;
  CBMData& r = *pRecord;
  r.m_nShapeNo = static_cast<int>(pShape->m_nNum);
  r.m_nLevelTotal = static_cast<int>(GetLevelTotal(r.m_nCode));
  r.m_strBigClass = GetStringBigClass(r.m_nCode);
  r.m_nIdxHead = 0;
  r.m_nUnitCode = 1;
  r.m_strUnit = "㎡";
  r.m_nShapeKind = static_cast<int>(pShape->m_nTypeShape);
  const auto meters = [](double dMm) { return RoundHalfUp(dMm * kMPerMm, 3); };
  for (int k = 0; k < CBMData::kShapeDimensions; ++k)
    r.m_dShapeDim[k] = meters(pShape->m_dDim[k]);
  // The left edge: its bottom is the lower left corner, its top that plus the left height.
  r.m_dElevLeftBottom = meters(pShape->m_dDim[4]);
  r.m_dElevLeftTop = meters(pShape->m_dDim[4] + pShape->m_dDim[1]);
  // The record's triangle rule reads its height from dimension 1: a triangle standing on its right
  // side hands that height over.
  if (pShape->m_nTypeShape == CTwinVectorAreaShape::kTriangle && pShape->m_dDim[1] == 0.0)
  {
    r.m_dShapeDim[1] = r.m_dShapeDim[2];
    r.m_dShapeDim[2] = 0.0;
  }
  r.m_strCalcFormula.Empty();
  r.m_nCalcKind = CBMData::kCalcAreaShape;
  r.CalculateResult();
}
