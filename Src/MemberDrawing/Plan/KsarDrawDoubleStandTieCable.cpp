// CKsarDrawDoubleStand: the tie cables of a level in plan, from each wall they join and all of them
// from their stored positions, each through the tie-cable figure with its wale lines and wall
// thickness, the first one labelled.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Plan/StandWales.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{

// The project option that draws tie cables in their simplified figure.
constexpr int kTieCableSimpleOption = 10;

// Thickness (mm) of a wall-section record; 0 without one.
double ThickInMm(const CKsarDBRetainingWall* pRecord)
{
  // Section thickness is stored in metres and the figures work in millimetres, so 0.6 becomes 600.
  // Callers can pass the result of a record lookup straight in, because null gives 0.
  return pRecord ? pRecord->m_dThick * kMmPerM : 0.0;
}

// Lines the two wales up as one run of points in the order w1.a, w1.b, w2.a, w2.b. Open, the row
// has four points; closed, it has five, the last repeating w1.a so that the outline returns to its
// start. The per-wall plan asks for the open row and the whole-level plan for the closed one.
CDPointArray WaleRow(const SWaleLine& w1, const SWaleLine& w2, bool bClosed)
{
  CDPointArray row;
  row.Add(w1.a);
  row.Add(w1.b);
  row.Add(w2.a);
  row.Add(w2.b);
  if (bClosed)
    row.Add(w1.a);
  return row;
}

} // namespace

bool CKsarDrawDoubleStand::IsSimpleTieCable() const
{
  // Either switch is enough: the drawing-wide one or the project option. The project data may be
  // absent, so it is tested before its option array is read. The entry object itself is not
  // tested, which is why both callers ask only after they have obtained the site and the level.
  return m_pDBDrawStd->m_bSimpleSupport == 1 ||
         (m_pDBDrawStd->m_pDataStd && m_pDBDrawStd->m_pDataStd->m_nInputOption[kTieCableSimpleOption] == 1);
}

void CKsarDrawDoubleStand::LabelTieCable(CSkedra& M, CSkedra& L, LONG nTieRod, const CDPoint& S,
                                         const CDPoint& E) const
{
  SelectEnv(m_pDBDrawStd, &L, 40);
  // The catalogue is used without a test here; both callers have already returned if it is null. A
  // missing tie-rod record is allowed and leaves the lower text empty.
  const CKsarDBTieRod* pRecord = m_pDBDrawStd->GetDBDefault()->GetTieRod(nTieRod);
  // The leader starts at the middle of the cable: for S = (0, 0) and E = (8000, 0) that is (4000,
  // 0).
  const CDPoint P = S + (E - S) * 0.5;
  // The leader is sized by the member canvas's dimension scale. With a scale of 50 the factors 7
  // and 25 give 350 and 1250.
  const double s = M.GetScaleDim();
  L.GiSiArrowExtend(P.x, P.y, 7.0 * s, 25.0 * s, 1, "TIECABLE", pRecord ? pRecord->m_strName : CString(), 0);
  M << L;
}

void CKsarDrawDoubleStand::DrawTieCable_Plane_SoilWall(CSkedra* pDom, CString strWallKey, CString strLevelKey,
                                                       int bLabel)
{
  CKsarObj* pSite = GetPlanSite();
  // The catalogue is checked together with the site, so a null pWall stands for a missing site,
  // catalogue or wall, and the single test of pStep below covers the whole chain.
  const CKsarRetainingWall* pWall =
      pSite && m_pDBDrawStd->GetDBDefault() ? pSite->GetRetainingWall(strWallKey) : nullptr;
  const CKsarSppStep* pStep = pWall ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || !m_pDBDrawStd->m_pDrawDBData || pStep->GetSizeDataTieCable() == 0)
    return;
  const int bSimplified = IsSimpleTieCable() ? 1 : 0;
  CSkedra M(pDom);
  CSkedra L(pDom);
  int nDrawn = 0;
  for (const CKsarTieCable* pCable : MapMembers<CKsarTieCable>(pStep->m_mapTieCable))
  {
    const CString strWall1 = pCable->GetKeyDataRWall1();
    const CString strWall2 = pCable->GetKeyDataRWall2();
    CVector stt, end;
    // The wall test comes first, so positions are looked up only for cables that have this wall at
    // one of their two ends. The lookup also fills stt and end, which are not to be read when it
    // fails.
    if ((strWall1 != strWallKey && strWall2 != strWallKey) ||
        !pStep->GetVPosTieCable(pCable->GetKey(), stt, end))
      continue;
    const CDPoint S = GetPointInMm(stt);
    const CDPoint E = GetPointInMm(end);
    const CKsarRetainingWall* pWall1 = pSite->GetRetainingWall(strWall1);
    const CKsarRetainingWall* pWall2 = pSite->GetRetainingWall(strWall2);
    SWaleLine w1, w2;
    // Both walls must be known before their wale lines are asked for; the order of the conditions
    // keeps a null wall from being dereferenced. A cable lacking either wale line is dropped
    // before it is counted, so it does not use up the leader.
    if (!pWall1 || !pWall2 ||
        !GetWaleLine(*pWall1, strLevelKey, pCable->GetKeyDataWale1(), kWaleFaceExcavation, w1) ||
        !GetWaleLine(*pWall2, strLevelKey, pCable->GetKeyDataWale2(), kWaleFaceExcavation, w2))
      continue;
    // The thickness is that of the first wall's section at this level's elevation, whichever of
    // the two walls is being drawn. DrawTieCable_Plane reads the section at the top elevation
    // instead.
    const double dThick = ThickInMm(pWall1->GetDBDataBit(pWall1->GetBitKeyByElev(pStep->GetElevation())));
    // A cable joining two walls is drawn by the later of them; the first one met still takes the leader.
    if (IsDrawnAtWall(*pSite, strWallKey, strWall1, strWall2))
      m_pDBDrawStd->m_pDrawDBData->DrawTiePlanCable(&M, WaleRow(w1, w2, false), pCable->GetIdxDB(), 0.0, S, E,
                                                    bSimplified, dThick);
    // The counter rises outside the test above, so the leader depends on the first usable cable
    // and not on the first one this wall draws.
    if (nDrawn++ == 0 && bLabel)
      LabelTieCable(M, L, pCable->GetIdxDB(), S, E);
  }
  Merge(pDom, M);
}

void CKsarDrawDoubleStand::DrawTieCable_Plane(CSkedra* pDom, const CString& strLevelKey,
                                              const CString& strCableKey, int bLabel)
{
  CKsarObj* pSite = GetPlanSite();
  // Each pointer is looked up only when the one before it was found, so testing pStep also covers
  // the site and the catalogue.
  const CKsarDBDefault* pDB = pSite ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarSppStep* pStep = pDB ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const int bSimplified = IsSimpleTieCable() ? 1 : 0;
  // The leader is tied to the level's first key. When strCableKey names another cable, that cable
  // is drawn without one.
  const CString strFirst = pStep->GetFirstKeyDataTieCable();
  CSkedra M(pDom);
  CSkedra L(pDom);
  for (const CKsarTieCable* pCable : MapMembers<CKsarTieCable>(pStep->m_mapTieCable))
  {
    const CString strKey = pCable->GetKey();
    CVector stt, end;
    // A cable without its positions is left out (the stored ends alone would place it nowhere).
    if ((!strCableKey.IsEmpty() && strKey != strCableKey) || pCable->GetUse() == 0 ||
        !pStep->GetVPosTieCable(strKey, stt, end))
      continue;
    // The ends are fetched again one at a time, 1 for the start and 0 for the end; stt and end
    // above serve only to show that the positions exist.
    const CDPoint S = GetPointInMm(pStep->GetVPosTieCable(strKey, 1));
    const CDPoint E = GetPointInMm(pStep->GetVPosTieCable(strKey, 0));
    const CKsarRetainingWall* pWall1 = pSite->GetRetainingWall(pCable->GetKeyDataRWall1());
    const CKsarRetainingWall* pWall2 = pSite->GetRetainingWall(pCable->GetKeyDataRWall2());
    if (!pWall1 || !pWall2)
      continue;
    CDPoint S1, E1;
    // The lengthened axis S1–E1 is used only to find the wales at the ends. The cable itself is
    // still drawn from S to E.
    GetExtendedAxis(S, E, S1, E1);
    SWaleLine w1, w2;
    bool bW1 = GetWaleLine(*pWall1, strLevelKey, pCable->GetKeyDataWale1(), kWaleFaceAxis, w1);
    bool bW2 = GetWaleLine(*pWall2, strLevelKey, pCable->GetKeyDataWale2(), kWaleFaceAxis, w2);
    // A wall returned for the start replaces pWall1, and the thickness below is then read from
    // that wall. At the other end only the wale line and its flag matter, so the result is not
    // kept.
    if (const CKsarRetainingWall* pMet = MeetWaleAtEnd(*pSite, *pStep, strLevelKey, S1, E1, 1, w1, bW1))
      pWall1 = pMet;
    MeetWaleAtEnd(*pSite, *pStep, strLevelKey, S1, E1, 0, w2, bW2);
    if (!bW1 || !bW2)
      continue;
    const double dThick =
        ThickInMm(pDB->GetRetainingWall(pWall1->GetBitDBIndex(pWall1->GetBitKeyOfTopElev()), 0));
    m_pDBDrawStd->m_pDrawDBData->DrawTiePlanCable(&M, WaleRow(w1, w2, true), pCable->GetIdxDB(), 0.0, S, E,
                                                  bSimplified, dThick);
    // A plain line from S to E is added to the figure here, which the per-wall plan does not do.
    M.MoveTo(S.x, S.y);
    M.LineTo(E.x, E.y);
    if (bLabel && strKey == strFirst)
      LabelTieCable(M, L, pCable->GetIdxDB(), S, E);
  }
  Merge(pDom, M);
}
