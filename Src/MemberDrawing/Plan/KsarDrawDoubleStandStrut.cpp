// CKsarDrawDoubleStand: the struts of a level in plan: from each wall they meet, with the outlines
// that hide later members and the list of lower struts; the lower struts under the level's outlines;
// and every strut of the level between its wale axes, each labelled.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Plan/StandWales.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

#include <vector>

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{

// The project option that draws struts in their simplified figure.
constexpr int kStrutSimpleOption = 9;
// The leader: rise and shelf per unit of dimension scale, and its code.
constexpr double kLeaderRise = 7.0;
constexpr double kLeaderShelf = 25.0;
constexpr int kLeaderCode = 1;

bool Contains(const CStringArray& keys, const CString& strKey)
{
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (keys[i] == strKey)
      return true;
  return false;
}

double PlanAngleDeg(const CVector& v)
{
  return GetDirAngleDeg(v.x, v.y);
}

// The outlines (mm) of the strut's beams between S and E: one between ±B/2 for a single beam, for
// twin beams one each side of the gap. Each runs start, end on its first side, end, start on its other.
std::vector<CDPointArray> StrutOutlines(const CKsarDBStrut& record, const CDBMatBeam& main, const CDPoint& S,
                                        const CDPoint& E)
{
  const auto Quad = [&](double o1, double o2) { return GetBandOutline(S, E, o1, o2); };
  const double B = main.m_dB;
  if (record.m_nStrutType == 0)
    return {Quad(B / 2.0, -B / 2.0)};
  const double g = record.m_dStrutSpace;
  return {Quad(g / 2.0, g / 2.0 + B), Quad(-g / 2.0, -(g / 2.0 + B))};
}

// The side points of the two wale segments and the angle (degrees) of the strut to the first side;
// false when the side points cannot be formed.
bool SidePoints(const SWaleLine& w1, const SWaleLine& w2, double dStrutAngle, CDPointArray& side,
                double& dAngle)
{
  CDPointArray points;
  points.Add(w1.a);
  points.Add(w1.b);
  points.Add(w2.a);
  points.Add(w2.b);
  CKsarDataStd::GetSoilWallSideArray(points, side);
  if (side.GetSize() < 4)
    return false;
  const CDPoint d = side[1] - side[0];
  dAngle = dStrutAngle - GetDirAngleDeg(d.x, d.y);
  return true;
}

} // namespace

bool CKsarDrawDoubleStand::IsSimpleStrut() const
{
  return m_pDBDrawStd->m_bSimpleSupport == 1 ||
         (m_pDBDrawStd->m_pDataStd && m_pDBDrawStd->m_pDataStd->m_nInputOption[kStrutSimpleOption] == 1);
}

void CKsarDrawDoubleStand::DrawStrut_Plane_SoilWall(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                                    int bLabel, int bSimplified)
{
  DrawWallStruts(pDom, strWallKey, strLevelKey, bLabel, bSimplified, false);
}

void CKsarDrawDoubleStand::DrawStrut_Plane_SoilWall_Low(CSkedra* pDom, CString strWallKey,
                                                        CString strLevelKey, int bLabel, int bSimplified)
{
  DrawWallStruts(pDom, strWallKey, strLevelKey, bLabel, bSimplified, true);
}

void CKsarDrawDoubleStand::DrawWallStruts(CSkedra* pDom, const CString& strWallKey,
                                          const CString& strLevelKey, int bLabel, int bSimplified,
                                          bool bLowerList)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarDBDefault* pDB = pSite ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarRetainingWall* pWall = pDB ? pSite->GetRetainingWall(strWallKey) : nullptr;
  const CKsarSppStep* pStep = pWall ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || !m_pDBDrawStd->m_pDrawDBData || pStep->GetSizeDataStrut() == 0)
    return;
  CKsarPlanContext& context = m_pDBDrawStd->m_PlanContext;
  const CStringArray& lowerKeys = context.GetLowerStruts(strLevelKey);
  if (bLowerList && lowerKeys.GetSize() == 0)
    return;
  const std::vector<const CKsarStrut*> struts =
      GetLevelMembers<CKsarStrut>(pStep->m_mapStrut, bLowerList ? &lowerKeys : nullptr,
                                  [pStep](const CString& k) { return pStep->GetDataStrut(k); });
  CSkedra M(pDom);
  CSkedra L(pDom);
  bool bLabelled = false;
  CStringArray drawnLower;
  for (const CKsarStrut* pStrut : struts)
  {
    const CString strWall1 = pStrut->GetKeyDataRWall1();
    const CString strWall2 = pStrut->GetKeyDataRWall2();
    if (strWall1 != strWallKey && strWall2 != strWallKey)
      continue;
    // A lower strut is drawn on a canvas once: at the first call, whose outlines are the fewest.
    if (bLowerList && context.IsLowerStrutDrawn(strLevelKey, pStrut->GetKey(), pDom))
      continue;
    const CKsarDBStrut* pRecord = pDB->GetStrut(pStrut->GetIdxDB());
    const CDBMatBeam* pMain = pRecord ? pRecord->GetBeam(0) : nullptr;
    CVector stt, end;
    if (!pMain || !pStrut->GetBeamPosStt(stt) || !pStrut->GetBeamPosEnd(end))
      continue;
    const CDPoint S = GetPointInMm(stt);
    const CDPoint E = GetPointInMm(end);
    if (!bLowerList)
    {
      const double dRefLevel = pStep->GetElevation() - pMain->m_dH * kMPerMm;
      const bool bLower = stt.z < dRefLevel && end.z < dRefLevel;
      for (const CDPointArray& outline : StrutOutlines(*pRecord, *pMain, S, E))
        context.AddLevelOutline(strLevelKey, bLower ? 1 : 0, outline);
      if (bLower)
      {
        // Listed once, though both of its walls meet it: the _Low routine draws each listed strut.
        if (!Contains(context.GetLowerStruts(strLevelKey), pStrut->GetKey()))
          context.GetLowerStruts(strLevelKey).Add(pStrut->GetKey());
        continue;
      }
    }
    // The extended axis finds the wales a corner strut meets.
    CDPoint S1, E1;
    GetExtendedAxis(S, E, S1, E1);
    const CKsarRetainingWall* pWall1 = pSite->GetRetainingWall(strWall1);
    const CKsarRetainingWall* pWall2 = pSite->GetRetainingWall(strWall2);
    if (!pWall1 || !pWall2)
      continue;
    const double dStrutAngle = PlanAngleDeg(pStep->GetVDirStrut(pStrut->GetKey(), 0));
    SWaleLine w1, w2;
    bool bW1 = GetWaleLine(*pWall1, strLevelKey, pStrut->GetKeyDataWale1(), kWaleFaceExcavation, w1);
    bool bW2 = GetWaleLine(*pWall2, strLevelKey, pStrut->GetKeyDataWale2(), kWaleFaceExcavation, w2);
    MeetWaleAtEnd(*pSite, *pStep, strLevelKey, S1, E1, 1, w1, bW1);
    MeetWaleAtEnd(*pSite, *pStep, strLevelKey, S1, E1, 0, w2, bW2);
    CDPointArray side;
    double dAngle = 0.0;
    if (!bW1 || !bW2 || !SidePoints(w1, w2, dStrutAngle, side, dAngle))
      continue;
    // A level strut the other wall's call drew under the same outlines is that drawing line for line:
    // it is not drawn again (a lower one is drawn on a canvas once); it is drawn aside only to
    // learn whether the figure draws it while the leader is still to be placed.
    const CString& strOther = strWall1 == strWallKey ? strWall2 : strWall1;
    const bool bDrawHere =
        bLowerList || strOther == strWallKey || !context.IsDrawnWithSameCut(strLevelKey, strOther, pDom);
    if (!bDrawHere && (!bLabel || bLabelled))
      continue;
    CSkedra aside(pDom);
    CSkedra& figure = bDrawHere ? M : aside;
    const int nBefore = figure.GetObjCount();
    m_pDBDrawStd->m_pDrawDBData->DrawPlan_Strut(&figure, side, S, dAngle, pStrut->GetIdxDB(), 0,
                                                pStrut->GetPosJack(), bSimplified != 0, 0, E, 0, 0);
    if (bLowerList)
      drawnLower.Add(pStrut->GetKey());
    // Only a strut the figure drew takes the leader.
    if (!bLabel || bLabelled || figure.GetObjCount() == nBefore)
      continue;
    bLabelled = true;
    SelectEnv(m_pDBDrawStd, &L, 40);
    // A twin strut's leader stands on its first beam, beside the record's own gap.
    CDPoint A = S, B = E;
    if (pRecord->m_nStrutType != 0)
    {
      const CDPoint n = UnitOrRaw(S, E).GetRotateCW90() * (pRecord->m_dStrutSpace / 2.0 + pMain->m_dB);
      A = A + n;
      B = B + n;
    }
    const CDPoint P = A + UnitOrRaw(A, B) * ((B - A).GetLength() / 3.0);
    const double s = M.GetScaleDim();
    L.GiSiArrowExtend(P.x, P.y, kLeaderRise * s, kLeaderShelf * s, kLeaderCode, "STRUT", pMain->m_strName, 0);
  }
  if (bLowerList)
    context.TrimByOutlines(&M, strLevelKey, {2, 3, 0});
  else
    context.TrimByOutlines(&M, strLevelKey, {2, 3});
  M << L;
  Merge(pDom, M);
  if (!bLowerList)
    context.SetStrutWallCut(strLevelKey, strWallKey, pDom);
  for (INT_PTR i = 0; i < drawnLower.GetSize(); ++i)
    context.SetLowerStrutDrawn(strLevelKey, drawnLower[i], pDom);
}

void CKsarDrawDoubleStand::DrawStrut_Plane(CSkedra* pDom, const CString& strLevelKey,
                                           const CString& strStrutKey, int bLabel, int bCorner, int)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarDBDefault* pDB = pSite ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarSppStep* pStep = pDB ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || !m_pDBDrawStd->m_pDrawDBData || pStep->GetSizeDataStrut() == 0)
    return;
  const int bSimplified = IsSimpleStrut() ? 1 : 0;
  const CString strFirst = pStep->GetFirstKeyDataStrut();
  CSkedra M(pDom);
  CSkedra L(pDom);
  CString strPrevious;
  for (const CKsarStrut* pStrut : MapMembers<CKsarStrut>(pStep->m_mapStrut))
  {
    const CString strKey = pStrut->GetKey();
    CVector stt, end;
    if ((!strStrutKey.IsEmpty() && strKey != strStrutKey) || pStrut->GetUse() == 0 ||
        !pStep->GetVPosStrut(strKey, stt, end, 0, 0))
      continue;
    const CDPoint S = GetPointInMm(stt);
    const CDPoint E = GetPointInMm(end);
    const CKsarRetainingWall* pWall1 = pSite->GetRetainingWall(pStrut->GetKeyDataRWall1());
    const CKsarRetainingWall* pWall2 = pSite->GetRetainingWall(pStrut->GetKeyDataRWall2());
    if (!pWall1 || !pWall2)
      continue;
    if (bCorner)
    {
      const LONG a0 = pWall1->GetSoilIP(0), a1 = pWall1->GetSoilIP(1);
      const LONG b0 = pWall2->GetSoilIP(0), b1 = pWall2->GetSoilIP(1);
      if (a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1)
        continue;
    }
    SWaleLine w1, w2;
    CDPointArray side;
    double dAngle = 0.0;
    const double dStrutAngle = PlanAngleDeg(pStep->GetVDirStrut(strKey, 0));
    if (!GetWaleLine(*pWall1, strLevelKey, pStrut->GetKeyDataWale1(), kWaleFaceAxis, w1) ||
        !GetWaleLine(*pWall2, strLevelKey, pStrut->GetKeyDataWale2(), kWaleFaceAxis, w2) ||
        !SidePoints(w1, w2, dStrutAngle, side, dAngle))
      continue;
    const int nBefore = M.GetObjCount();
    m_pDBDrawStd->m_pDrawDBData->DrawPlan_Strut(
        &M, side, S, dAngle, pStrut->GetIdxDB(), pSite->GetDBIdxMidPile(strLevelKey, strKey),
        pStrut->GetPosJack(), bSimplified, 0, CDPoint(0.0, 0.0), 1, 1);
    const CKsarDBStrut* pRecord = pDB->GetStrut(pStrut->GetIdxDB());
    const CDBMatBeam* pMain = pRecord ? pRecord->GetBeam(0) : nullptr;
    // A double strut without a middle pile at it has no figure and no leader.
    if (!bLabel || !pMain || M.GetObjCount() == nBefore)
      continue;
    // A run of struts of one section names it once; the level's first strut always names it.
    CString strText = pMain->m_strName;
    if (strKey != strFirst && strText == strPrevious)
      strText = "H-D0";
    else
      strPrevious = strText;
    SelectEnv(m_pDBDrawStd, &L, 40);
    const CDPoint u = UnitOrRaw(S, E);
    const CDPoint P = S + u * ((E - S).GetLength() / 3.0);
    const double s = M.GetScaleDim();
    L.GiSiArrowExtend(P.x, P.y, kLeaderRise * s, kLeaderShelf * s, kLeaderCode, "STRUT", strText, 0);
    L.Rotate(ToRadian(dStrutAngle - 90.0), P.x, P.y);
    M << L;
  }
  Merge(pDom, M);
}
