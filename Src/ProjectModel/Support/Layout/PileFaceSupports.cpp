// The wales of a wall set back on its side piles' face by the default wale layout's offset, the
// struts, tie cables, anchors, rock bolts and soil nails on those wales moved with them, and the
// design sections' strut stands with their struts.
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

#include <cmath>
#include <map>

namespace
{
// An offset within this of the layout's (m) is already on the pile face.
constexpr double kOnFace = 1e-9;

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
} // namespace

std::vector<CKsarSmartData*> SetSupportsOnSidePileFace(CKsarObj& site, const CKsarRetainingWall& wall)
{
  std::vector<CKsarSmartData*> moved;
  const LONG nKind = wall.GetSidePileBeamType();
  if (nKind != kSidePileH && nKind != kSidePileSheet)
    return moved;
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
  if (moves.empty())
    return moved;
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
  return moved;
}
