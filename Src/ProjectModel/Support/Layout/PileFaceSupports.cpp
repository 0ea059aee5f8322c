// The wales of a wall set back on its side piles' face by the default wale layout's offset, their
// ends at the wall's corners with the corners, the struts, tie cables, anchors, rock bolts and soil
// nails on those wales moved with them, and the design sections' strut stands with their struts.
#include "Support/Layout/PileFaceSupports.h"

#include "Member/SmartContainers.h"
#include "Records/Wall/WallKinds.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarWallOffsetLine.h"

#include <cmath>
#include <map>

namespace
{
// clang-format off
constexpr double kOnFace = 1e-9;   // m: an offset this close to the layout's is on the pile face
constexpr double kAtCorner = 1e-3; // m: a wale end this close to a corner was stopped there
constexpr double kSkew = 1e-6;     // the cosine below which two walls' lines make no corner
// clang-format on

// The ends of a member between two wales moved with them: the start with the first wale, the end
// with the second. TRUE when either end moved.
template <class TMember> BOOL MoveEnds(TMember& member, const std::map<CString, CVector>& moves)
{
  const auto stt = moves.find(member.GetKeyDataWale1());
  const auto end = moves.find(member.GetKeyDataWale2());
  if (stt != moves.end())
    member.SetPositionStt(member.GetPositionStt() + stt->second);
  if (end != moves.end())
    member.SetPositionEnd(member.GetPositionEnd() + end->second);
  return stt != moves.end() || end != moves.end();
}

// The members of the map standing on one moved wale (anchors, rock bolts, soil nails) moved whole
// with it, head and tip alike, and listed in moved.
template <class TMember>
void MoveAllWithWale(const CMapStringToPtr& map, const std::map<CString, CVector>& moves,
                     std::vector<CKsarSmartData*>& moved)
{
  for (TMember& member : SmartItems<TMember>(map))
    if (const auto found = moves.find(member.GetKeyDataWale()); found != moves.end())
    {
      member.SetPositionStt(member.GetPositionStt() + found->second);
      member.SetPositionEnd(member.GetPositionEnd() + found->second);
      moved.push_back(&member);
    }
}

// The design sections' stands of the moved struts take their new ends and length, as a section
// cut through the members gives them, so the analysis has the struts' new length.
void SetStrutStandsToStruts(CKsarObj& site, const std::map<CString, const CKsarStrut*>& struts)
{
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (LONG k = 0; pDanmyun && k < static_cast<LONG>(pDanmyun->GetDanmyunStandSize()); ++k)
    {
      CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(k);
      const auto found = pStand && pStand->GetType() == static_cast<LONG>(EDanmyunStandType::Strut)
                             ? struts.find(pStand->GetKey())
                             : struts.end();
      if (found == struts.end())
        continue;
      const CVector vStt = found->second->GetPositionStt();
      const CVector vEnd = found->second->GetPositionEnd();
      pStand->SetVPosStt(vStt);
      pStand->SetVPosEnd(vEnd);
      pStand->SetWidth((vEnd - vStt).GetLength() * kMmPerM);
    }
  }
}
// The wall's offset line, or null.
const CKsarWallOffsetLine* LineOf(const CKsarWallOffsetLineArray& lines, const CString& strWall)
{
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    if (lines[i].m_strKeyWall == strWall)
      return &lines[i];
  return nullptr;
}

// The along-wall distance (m) of a plan point, as the default wale layout measures a wale's ends.
double AlongWall(const CKsarRetainingWall& wall, const CVector& point)
{
  CVector v;
  wall.GetDistDataAxisRetWFrStt(v, point);
  return v.x;
}

// The wale ends of the two walls at a corner that the default layout stopped at the corner of their
// offset lines: an end at the corner's old place goes to its new one (the length with it).
void MoveWaleEndsAtCorner(CKsarObj& site, const CKsarRetainingWall& a, const CKsarRetainingWall& b,
                          const CVector& vOld, const CVector& vNew, std::vector<CKsarSmartData*>& moved)
{
  for (const CKsarRetainingWall* pWall : {&a, &b})
  {
    const double xOld = AlongWall(*pWall, vOld);
    const double xNew = AlongWall(*pWall, vNew);
    if (std::fabs(xNew - xOld) <= kOnFace)
      continue;
    for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
      for (CKsarWale& wale : SmartItems<CKsarWale>(site.GetDataSppStep(i)->m_mapWale))
      {
        if (wale.GetKeyRWall() != pWall->GetKey())
          continue;
        CVector vStt = wale.GetDistStt();
        CVector vEnd = wale.GetDistEnd();
        const bool bStt = std::fabs(vStt.x - xOld) <= kAtCorner;
        const bool bEnd = std::fabs(vEnd.x - xOld) <= kAtCorner;
        if (!bStt && !bEnd)
          continue;
        (bStt ? vStt : vEnd).x = xNew;
        wale.SetDistStt(vStt);
        wale.SetDistEnd(vEnd);
        wale.SetLength(vEnd.x - vStt.x);
        moved.push_back(&wale);
      }
  }
}

// The corners of the wall's offset line with its neighbours', where its piles' face moved dShift
// (m) toward the excavation: a corner slides along the neighbour's offset line, and the wale ends
// stopped at it follow.
void MoveWaleEndsAtCorners(CKsarObj& site, const CKsarRetainingWall& wall, double dShift,
                           std::vector<CKsarSmartData*>& moved)
{
  CKsarWallOffsetLineArray lines;
  site.GetOffsetLineRetWall(lines);
  const CKsarWallOffsetLine* pLine = LineOf(lines, wall.GetKey());
  const CVector e = wall.GetVDirExcave();
  for (const int bEnd : {FALSE, TRUE})
  {
    const CKsarRetainingWall* pNeighbour = site.GetNeighborRetainingWall(&wall, bEnd);
    const CKsarWallOffsetLine* pOther = pNeighbour ? LineOf(lines, pNeighbour->GetKey()) : nullptr;
    if (!pLine || !pOther)
      continue;
    CVector d = pOther->m_vEnd - pOther->m_vStt;
    d.z = 0.0;
    if (!(d.GetLength() > 0.0))
      continue;
    d = d.Normalized();
    // Along the neighbour's line the distance from this wall's line grows by d.e a metre.
    const double c = d.x * e.x + d.y * e.y;
    if (std::fabs(c) < kSkew)
      continue;
    const CVector vNew = bEnd ? pLine->m_vEnd : pLine->m_vStt;
    MoveWaleEndsAtCorner(site, wall, *pNeighbour, vNew - d * (dShift / c), vNew, moved);
  }
}

// Walls whose wales the default layout sets off their side piles' face: H-piles and sheet piles.
bool IsOffsetFromPileFace(const CKsarRetainingWall& wall)
{
  const LONG nKind = wall.GetSidePileBeamType();
  return nKind == kSidePileH || nKind == kSidePileSheet;
}

// The struts and tie cables with an end on a moved wale, that end moved with it, the anchors, rock
// bolts and soil nails on one moved whole, and the design sections' stands of the moved struts;
// each moved member is listed in moved.
void MoveMembersOnWales(CKsarObj& site, const std::map<CString, CVector>& moves,
                        std::vector<CKsarSmartData*>& moved)
{
  if (moves.empty())
    return;
  std::map<CString, const CKsarStrut*> movedStruts;
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
  {
    CKsarSppStep* pStep = site.GetDataSppStep(i);
    if (!pStep)
      continue;
    for (CKsarStrut& strut : SmartItems<CKsarStrut>(pStep->m_mapStrut))
      if (MoveEnds(strut, moves))
      {
        moved.push_back(&strut);
        movedStruts[strut.GetKey()] = &strut;
      }
    for (CKsarTieCable& cable : SmartItems<CKsarTieCable>(pStep->m_mapTieCable))
      if (MoveEnds(cable, moves))
        moved.push_back(&cable);
    MoveAllWithWale<CKsarEarthAnchor>(pStep->m_mapEarthAnchor, moves, moved);
    MoveAllWithWale<CKsarRockBolt>(pStep->m_mapRockBolt, moves, moved);
    MoveAllWithWale<CKsarSoilNail>(pStep->m_mapSoilNail, moves, moved);
  }
  SetStrutStandsToStruts(site, movedStruts);
}
} // namespace

std::vector<CKsarSmartData*> SetSupportsOnSidePileFace(CKsarObj& site, const CKsarRetainingWall& wall,
                                                       double dLaidHalfDepth)
{
  std::vector<CKsarSmartData*> moved;
  if (!IsOffsetFromPileFace(wall))
    return moved;
  const double dFaceShift = (wall.GetWidthSidePile(1) - dLaidHalfDepth) * kMPerMm;
  if (std::fabs(dFaceShift) > kOnFace)
    MoveWaleEndsAtCorners(site, wall, dFaceShift, moved);
  const CString strWall = wall.GetKey();
  const CVector e = wall.GetVDirExcave();
  // The plan move of each moved wale, by its key.
  std::map<CString, CVector> moves;
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
  {
    CKsarSppStep* pStep = site.GetDataSppStep(i);
    if (!pStep)
      continue;
    for (CKsarWale& wale : SmartItems<CKsarWale>(pStep->m_mapWale))
    {
      if (wale.GetKeyRWall() != strWall)
        continue;
      const double y = pStep->GetDefaultWaleOffset(strWall, wale.GetKey());
      CVector vStt = wale.GetDistStt();
      CVector vEnd = wale.GetDistEnd();
      const double dShift = y - vStt.y;
      if (std::fabs(dShift) <= kOnFace && std::fabs(y - vEnd.y) <= kOnFace)
        continue;
      vStt.y = y;
      vEnd.y = y;
      wale.SetDistStt(vStt);
      wale.SetDistEnd(vEnd);
      moves[wale.GetKey()] = e * dShift;
      moved.push_back(&wale);
    }
  }
  MoveMembersOnWales(site, moves, moved);
  return moved;
}

std::vector<CKsarSmartData*> SetWalesOnFaceAfterSectionChange(CKsarObj& site,
                                                              const std::vector<CWaleSectionChange>& changes)
{
  std::vector<CKsarSmartData*> moved;
  std::map<CString, CVector> moves;
  for (const CWaleSectionChange& change : changes)
  {
    CKsarWale* pWale = change.pWale;
    const CKsarRetainingWall* pWall = pWale ? site.GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
    if (!pWall || !IsOffsetFromPileFace(*pWall))
      continue;
    const double dShift = 0.5 * (pWale->GetDBMatBeam()->m_dH - change.dOldDepth) * kMPerMm;
    if (std::fabs(dShift) <= kOnFace)
      continue;
    CVector vStt = pWale->GetDistStt();
    CVector vEnd = pWale->GetDistEnd();
    vStt.y += dShift;
    vEnd.y += dShift;
    pWale->SetDistStt(vStt);
    pWale->SetDistEnd(vEnd);
    moves[pWale->GetKey()] = pWall->GetVDirExcave() * dShift;
    moved.push_back(pWale);
  }
  MoveMembersOnWales(site, moves, moved);
  return moved;
}
