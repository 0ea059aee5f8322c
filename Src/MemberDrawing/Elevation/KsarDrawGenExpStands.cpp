// CKsarDrawGen: the supports where they meet the walls on the developed elevation: raker and strut
// sections, anchor, tie-cable, nail and rock-bolt plates at the developed x of their heads.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatPlate.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <vector>

using namespace KsarDraw;

namespace
{

constexpr LONG kAnchorEnv = 38;
constexpr LONG kRockBoltEnv = 41;
constexpr LONG kTieCableEnv = 42;
constexpr LONG kSoilNailEnv = 44;
constexpr LONG kStrutEnv = 58;
// The view choices of the catalogue H section: rakers and struts.
constexpr LONG kRakerView = 2;
constexpr LONG kStrutView = 1;
constexpr LONG kDoubleRaker = 1;

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Whether the member's plan line, through its head towards its far end, crosses the wall segment.
bool CrossesWallLine(const CVector& head, const CVector& far, const CVector& a, const CVector& b)
{
  CDPoint crossing;
  return GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(head), UnitOrRaw(Plan(head), Plan(far)), &crossing) != 0;
}

// A square of side a and a filled circle of radius r centred on the point.
void SquareAndCircle(CSkedra& child, const CDPoint& c, double a, double r)
{
  child.Rectangle(c.x - a / 2.0, c.y - a / 2.0, c.x + a / 2.0, c.y + a / 2.0);
  child.Circle(c, r, 1, 0.0);
}

// The head and far end of a member seen from the wall at its start (bStart) or at its end.
bool MemberEnds(const CKsarSmartData& member, bool bStart, CVector& head, CVector& far)
{
  CVector S, E;
  if (!member.GetBeamPosStt(S) || !member.GetBeamPosEnd(E))
    return false;
  head = bStart ? S : E;
  far = bStart ? E : S;
  return true;
}

} // namespace

void CKsarDrawGen::DrawSingleStand_Exp(CSkedra* pDom, LONG nGroup, int bFlag)
{
  DrawRaker_Exp(pDom, nGroup, bFlag);
  DrawEarthAnchor_Exp(pDom, nGroup);
  DrawRockBolt_Exp(pDom, nGroup);
  DrawSoilNail_Exp(pDom, nGroup);
}

void CKsarDrawGen::DrawDoubleStand_Exp(CSkedra* pDom, LONG nGroup, int bFlag)
{
  SelectEnv(m_pDBDrawStd, pDom, kStrutEnv);
  DrawStrut_Exp(pDom, nGroup, bFlag);
  DrawTieCable_Exp(pDom, nGroup);
}

void CKsarDrawGen::DrawRaker_Exp(CSkedra* pDom, LONG, int)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  const CKsarDBDefault* pDB = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pSite || !pDB || !m_pDBDrawStd->m_pDrawDBData)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
    for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
      for (const CKsarRaker* pRaker : ksar::site::MapMembers<CKsarRaker>(pStep->m_mapRaker))
      {
        const CKsarWale* pWale = pStep->GetWale(pRaker->GetKeyDataWale());
        const CKsarDBRaker* pRecord = pDB->GetRaker(pRaker->GetIdxDB());
        CVector head;
        if (!pWale || pWale->GetKeyRWall() != w.strKey || !pRecord || !pRecord->m_pBeam ||
            !pRaker->GetBeamPosStt(head))
          continue;
        const CDPoint centre = w.Point(head);
        const int nTimes = pRecord->m_nRakerType == kDoubleRaker ? 2 : 1;
        for (int k = 0; k < nTimes; ++k)
          m_pDBDrawStd->m_pDrawDBData->DrawDataBaseHSteel(&child, 0, pRecord->m_pBeam->m_nID, centre, 0.0, 1,
                                                          1.0, 1, kRakerView);
      }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawEarthAnchor_Exp(CSkedra* pDom, LONG)
{
  // The list belongs to this drawing: emptied also when nothing can be drawn.
  m_arrDistAnchor.RemoveAll();
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kAnchorEnv);
  std::vector<double> xs;
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
    for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
      for (const CKsarEarthAnchor* pAnchor :
           ksar::site::MapMembers<CKsarEarthAnchor>(pStep->m_mapEarthAnchor))
      {
        const CKsarWale* pWale = pStep->GetWale(pAnchor->GetKeyDataWale());
        CVector head;
        if (pAnchor->GetKeyDataRWall() != w.strKey || !pWale || !pAnchor->GetBeamPosStt(head))
          continue;
        const double B = pWale->GetDBMatBeam()->m_dB;
        SquareAndCircle(child, w.Point(head), B, B / 4.0);
        xs.push_back(w.X(head));
      }
  std::sort(xs.begin(), xs.end());
  for (const double x : xs)
    m_arrDistAnchor.Add(x);
  Merge(pDom, child);
}

void CKsarDrawGen::DrawRockBolt_Exp(CSkedra* pDom, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || !m_pDBDrawStd->m_pDrawMaterial)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kRockBoltEnv);
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
    for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
      for (const CKsarRockBolt* pBolt : ksar::site::MapMembers<CKsarRockBolt>(pStep->m_mapRockBolt))
      {
        CVector head, far;
        if (pBolt->GetKeyDataRWall() != w.strKey || !MemberEnds(*pBolt, true, head, far) ||
            !CrossesWallLine(head, far, w.U1, w.U0))
          continue;
        m_pDBDrawStd->m_pDrawMaterial->DrawPlate_Section(&child, pBolt->GetDBMatPlate(), w.Point(head));
      }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawSoilNail_Exp(CSkedra* pDom, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kSoilNailEnv);
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
    for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
      for (const CKsarSoilNail* pNail : ksar::site::MapMembers<CKsarSoilNail>(pStep->m_mapSoilNail))
      {
        const CKsarDBSoilNail* pRecord = pNail->GetDBSoilNail();
        CVector head, far;
        if (!pStep->GetWale(pNail->GetKeyDataWale()) || !pRecord || !MemberEnds(*pNail, true, head, far) ||
            !CrossesWallLine(head, far, w.U1, w.L0))
          continue;
        const double side = pRecord->m_pPlate ? pRecord->m_pPlate->m_dB : 0.0;
        SquareAndCircle(child, w.Point(head), side, pRecord->m_dDiameter / 2.0);
      }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawStrut_Exp(CSkedra* pDom, LONG, int)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || !m_pDBDrawStd->m_pDrawDBData)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
    for (const CKsarStrut* pStrut : ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut))
    {
      const CKsarDBStrut* pRecord = pStrut->GetDBStrut();
      const CDBMatBeam* pBeam = pStrut->GetDBMatBeam();
      if (!pRecord || !pBeam)
        continue;
      const CString strWall1 = pStrut->GetKeyDataRWall1();
      // Each end at its own wall, with that wall's offset.
      for (const CString& strKey : {strWall1, pStrut->GetKeyDataRWall2()})
      {
        const auto it = std::find_if(walls.begin(), walls.end(),
                                     [&](const CDevelopedWall& w) { return w.strKey == strKey; });
        CVector head, far;
        if (strKey.IsEmpty() || it == walls.end() || !MemberEnds(*pStrut, strKey == strWall1, head, far) ||
            !CrossesWallLine(head, far, it->U1, it->L0))
          continue;
        const CDPoint c = it->Point(head);
        const double B = pBeam->m_dB;
        const double g = pRecord->m_dStrutSpace;
        std::vector<CDPoint> centres{c};
        if (pRecord->m_nStrutType != 0)
          centres = {CDPoint(c.x - g / 2.0 - B / 2.0, c.y), CDPoint(c.x + g / 2.0 + B / 2.0, c.y)};
        for (const CDPoint& p : centres)
          m_pDBDrawStd->m_pDrawDBData->DrawDataBaseHSteel(&child, 0, pBeam->m_nID, p, 0.0, 1, 1.0, 1,
                                                          kStrutView);
      }
    }
  Merge(pDom, child);
}

void CKsarDrawGen::DrawTieCable_Exp(CSkedra* pDom, LONG)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kTieCableEnv);
  const CDevelopedWalls walls(*pSite, m_arrKeyRetWall);
  for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
    for (const CKsarTieCable* pTie : ksar::site::MapMembers<CKsarTieCable>(pStep->m_mapTieCable))
    {
      const CKsarDBTieRod* pRecord = pTie->GetDBTieCable();
      const CDBMatPlate* pPlate = pTie->GetDBMatPlate();
      if (!pRecord || !pPlate)
        continue;
      const CString strWall1 = pTie->GetKeyDataRWall1();
      const CString strWall2 = pTie->GetKeyDataRWall2();
      // Only at the first wall of the list that the cable uses.
      const auto it =
          std::find_if(walls.begin(), walls.end(),
                       [&](const CDevelopedWall& w)
                       { return !w.strKey.IsEmpty() && (w.strKey == strWall1 || w.strKey == strWall2); });
      CVector head, far;
      if (it == walls.end() || !MemberEnds(*pTie, it->strKey == strWall1, head, far) ||
          !CrossesWallLine(head, far, it->U1, it->L0))
        continue;
      const CDPoint c = it->Point(head);
      child.Rectangle(c.x - pPlate->m_dB / 2.0, c.y - pPlate->m_dH / 2.0, c.x + pPlate->m_dB / 2.0,
                      c.y + pPlate->m_dH / 2.0);
      child.Circle(c, pRecord->m_dDia, 0, 0.0);
    }
  Merge(pDom, child);
}
