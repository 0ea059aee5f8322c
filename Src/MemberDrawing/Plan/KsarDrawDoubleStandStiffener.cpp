// CKsarDrawDoubleStand: the stiffeners and horizontal bracing of a level in plan: the upper ones with
// their outlines and the lists of the lower ones, the lower ones under the level's outlines, and the
// vertical stiffeners seen from above. Whether a member lies under the struts comes from the level's
// non-storing queries, so a plan writes nothing into the model.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"
#include "Plan/StandWales.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Skedra/Skedra.h"

#include <cmath>
#include <vector>

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{

// Section type codes of the catalogue.
constexpr LONG kTypeH = 0;
constexpr LONG kTypeEqualAngle = 2;
constexpr LONG kTypeUnequalAngle = 3;
constexpr LONG kTypeChannel = 4;
constexpr LONG kTypeHPile = 6;
// Every sixth vertical stiffener carries a leader.
constexpr int kVStiffLabelStep = 6;

// The band outline of a member of flange width B along P–Q.
CDPointArray MemberOutline(const CDPoint& P, const CDPoint& Q, const CDBMatBeam& section)
{
  // The offsets lie half the flange width on either side of the axis, so a width of 300 gives 150
  // and -150.
  return GetBandOutline(P, Q, section.m_dB / 2.0, -section.m_dB / 2.0);
}

// The leader of the level's first member at the middle of P–Q on L (environment 40), code 1.
void LabelMember(const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& L, const CDPoint& P, const CDPoint& Q,
                 const CString& upper, const CString& lower)
{
  SelectEnv(pStd, &L, 40);
  // The leader starts at the midpoint: ends (0, 0) and (4000, 2000) give (2000, 1000).
  const CDPoint C = P + (Q - P) * 0.5;
  const double s = M.GetScaleDim();
  L.GiSiArrowExtend(C.x, C.y, 7.0 * s, 25.0 * s, 1, upper, lower, 0);
}

} // namespace

// Picks the figure by section type. It uses m_pDrawMaterial without a test, so the caller must
// have checked it, as DrawHStiffners does.
void CKsarDrawDoubleStand::DrawHStiffFigure(CSkedra& M, const CKsarHStiffner& stiff, CDBMatBeam& section,
                                            const CDPoint& P, const CDPoint& Q, bool bLower) const
{
  CKsarDrawMaterial& shapes = *m_pDBDrawStd->m_pDrawMaterial;
  const CDPoint square(0.0, 1.0);
  switch (section.m_nType)
  {
  case kTypeH:
  case kTypeHPile:
    // Of the figures here, the H figure alone differs between the passes, through its last
    // argument; angles and channels are drawn alike in both.
    shapes.DrawHBeam_Plane(&M, &section, P, Q, 0, square, square, 1, 1, bLower ? 0 : 1);
    break;
  case kTypeEqualAngle:
  case kTypeUnequalAngle:
    shapes.DrawLBeam_Plane(&M, &section, P, Q, 1, 0);
    break;
  case kTypeChannel:
    shapes.DrawCBeam_Plane(&M, &section, P, Q, stiff.GetStiffType() == 0 ? 1 : 0, 1, 0);
    break;
  default: // an I section or another type hides what lies under it without lines of its own
    break;
  }
}

void CKsarDrawDoubleStand::DrawStiffner_Plane(CSkedra* pDom, const CString& strLevelKey,
                                              const CString& strStiffKey, int bLabel, int bOmitTest)
{
  DrawHStiffners(pDom, strLevelKey, strStiffKey, bLabel, bOmitTest, false);
}

void CKsarDrawDoubleStand::DrawStiffner_Plane_Low(CSkedra* pDom, const CString& strLevelKey,
                                                  const CString& strStiffKey, int bLabel, int)
{
  // The lower pass always applies the omit test; the caller's own last argument is ignored.
  DrawHStiffners(pDom, strLevelKey, strStiffKey, bLabel, 1, true);
}

// One body serves both passes. The upper pass rebuilds the level's lower list, records outlines
// and draws what is not deferred; the lower pass draws the listed keys and cuts them by the
// recorded outlines. The upper call for a level must therefore come first.
void CKsarDrawDoubleStand::DrawHStiffners(CSkedra* pDom, const CString& strLevelKey,
                                          const CString& strStiffKey, int bLabel, int bOmitTest,
                                          bool bLowerList)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || !m_pDBDrawStd->m_pDrawMaterial)
    return;
  CKsarPlanContext& context = m_pDBDrawStd->m_PlanContext;
  // Held by reference, so that the clearing and adding below reach the list which the later lower
  // call reads.
  CStringArray& lowerKeys = context.GetLowerHStiffs(strLevelKey);
  if (bLowerList && lowerKeys.GetSize() == 0)
    return;
  // Starting from an empty list keeps a repeated upper call from listing a key twice. A call for a
  // single stiffener clears the whole list too, leaving at most that key in it.
  if (!bLowerList)
    lowerKeys.RemoveAll();
  const std::vector<const CKsarHStiffner*> stiffs =
      GetLevelMembers<CKsarHStiffner>(pStep->m_mapHStiffner, bLowerList ? &lowerKeys : nullptr,
                                      [pStep](const CString& k) { return pStep->GetDataHStiffner(k); });
  const CString strFirst = pStep->GetFirstKeyDataHStiffner();
  CSkedra M(pDom);
  CSkedra L(pDom);
  for (const CKsarHStiffner* pStiff : stiffs)
  {
    const CString strKey = pStiff->GetKey();
    CDBMatBeam* pSection = pStiff->GetDBMatBeam();
    CVector stt, end;
    if ((!strStiffKey.IsEmpty() && strKey != strStiffKey) || !pSection || !pStiff->GetBeamPosStt(stt) ||
        !pStiff->GetBeamPosEnd(end))
      continue;
    // Deferred before any outline is recorded, so a lower stiffener never hides other members or
    // itself. The length and omit tests below are left to the lower pass.
    if (!bLowerList && pStep->GetHStiffPositionFlag(strKey))
    {
      lowerKeys.Add(strKey);
      continue;
    }
    // Coinciding ends give the band no direction, so such a stiffener gets neither outline nor
    // figure.
    if ((GetVectorInMm(end) - GetVectorInMm(stt)).GetLength() == 0.0)
      continue;
    const CDPoint P = GetPointInMm(stt);
    const CDPoint Q = GetPointInMm(end);
    if (!bLowerList)
      context.AddLevelOutline(strLevelKey, 2, MemberOutline(P, Q, *pSection));
    // The outline is already recorded at this point, so in the upper pass an omitted stiffener
    // still hides what is drawn beneath it later.
    if (bOmitTest && pSite->IsOmitStiffner(strLevelKey, strKey))
      continue;
    DrawHStiffFigure(M, *pStiff, *pSection, P, Q, bLowerList);
    // The first key is that of the whole level, not of this pass: the leader appears in whichever
    // pass draws that stiffener, and in neither if it is skipped.
    if (bLabel && strKey == strFirst)
    {
      LabelMember(m_pDBDrawStd, M, L, P, Q, pStiff->GetStrType(), pSection->m_strName);
      if (!bLowerList)
        M << L;
    }
  }
  if (bLowerList)
  {
    // Kinds 0 and 1 are the outlines of upper and lower struts, 2 of upper stiffeners and 3 of
    // upper bracing. The leader is merged after the cut, so it stays whole.
    context.TrimByOutlines(&M, strLevelKey, {2, 0, 3, 1});
    M << L;
  }
  Merge(pDom, M);
}

void CKsarDrawDoubleStand::DrawVStiffner_Plane(CSkedra* pDom, CString strLevelKey, CString strStiffKey,
                                               int bLabel, int)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarSppStep* pStep =
      pSite && m_pDBDrawStd->GetDBDefault() ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || pStep->m_mapVStiffner.GetCount() == 0 || !m_pDBDrawStd->m_pDrawMaterial)
    return;
  CSkedra M(pDom);
  CSkedra L(pDom);
  int n = 0;
  for (const CKsarVStiffner* pStiff : MapMembers<CKsarVStiffner>(pStep->m_mapVStiffner))
  {
    CDBMatBeam* pSection = pStiff->GetDBMatBeam();
    CVector stt, end;
    if ((!strStiffKey.IsEmpty() && pStiff->GetKey() != strStiffKey) || !pSection ||
        !pStiff->GetBeamPosStt(stt) || !pStiff->GetBeamPosEnd(end))
      continue;
    // The direction is the recalculated beta angle less 90 degrees: 90 gives (1, 0) and 180 gives
    // (0, 1).
    const double a = ToRadian(CKsarDataStd::GetBetaAngleReCalc(pStiff->GetBeamBetaAngle()) - 90.0);
    // Seen from above, the start point alone places the figure; the end must exist but is not used
    // further.
    const CDPoint S = GetPointInMm(stt);
    m_pDBDrawStd->m_pDrawMaterial->DrawLBeam_VStiffnerFront(&M, pSection, S,
                                                            CDPoint(std::cos(a), std::sin(a)));
    // The counter advances for drawn stiffeners only, so skipped ones do not shift the leaders: 14
    // drawn give leaders at counts 0, 6 and 12. A single stiffener drawn by key always qualifies.
    if (bLabel && n % kVStiffLabelStep == 0)
    {
      SelectEnv(m_pDBDrawStd, &L, 40);
      const double s = M.GetScaleDim();
      L.GiSiArrowExtend(S.x, S.y, 7.0 * s, 25.0 * s, 7, "수직보강재", pSection->m_strName, 0);
      M << L;
    }
    ++n;
  }
  Merge(pDom, M);
}

// The unnamed key is ignored here and in the _Low entry: both work on the whole level.
void CKsarDrawDoubleStand::DrawHBracing_Plane(CSkedra* pDom, const CString& strLevelKey, const CString&,
                                              int bLabel)
{
  DrawHBracings(pDom, strLevelKey, bLabel, false);
}

void CKsarDrawDoubleStand::DrawHBracing_Plane_Low(CSkedra* pDom, const CString& strLevelKey, const CString&,
                                                  int bLabel)
{
  DrawHBracings(pDom, strLevelKey, bLabel, true);
}

// Works in two passes like DrawHStiffners, with the upper call first, but has no omit test and
// takes the ends from the level rather than from the member.
void CKsarDrawDoubleStand::DrawHBracings(CSkedra* pDom, const CString& strLevelKey, int bLabel,
                                         bool bLowerList)
{
  CKsarObj* pSite = GetPlanSite();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strLevelKey) : nullptr;
  if (!pStep || !m_pDBDrawStd->m_pDrawMaterial)
    return;
  CKsarPlanContext& context = m_pDBDrawStd->m_PlanContext;
  CStringArray& lowerKeys = context.GetLowerHBracings(strLevelKey);
  // This return comes before the stiffener list is cleared, so without lower bracing that list
  // keeps its keys until the next upper stiffener call.
  if (bLowerList && lowerKeys.GetSize() == 0)
    return;
  // The lower stiffeners are drawn before the lower bracing; their list is spent.
  if (bLowerList)
    context.GetLowerHStiffs(strLevelKey).RemoveAll();
  else
    lowerKeys.RemoveAll();
  const std::vector<const CKsarStrutBracing*> bracings =
      GetLevelMembers<CKsarStrutBracing>(pStep->m_mapHBracing, bLowerList ? &lowerKeys : nullptr,
                                         [pStep](const CString& k) { return pStep->GetDataHBracing(k); });
  const CString strFirst = pStep->GetFirstKeyDataHBracing();
  CSkedra M(pDom);
  CSkedra L(pDom);
  for (const CKsarStrutBracing* pBracing : bracings)
  {
    const CString strKey = pBracing->GetKey();
    CDBMatBeam* pSection = pBracing->GetDBMatBeam();
    CVector stt, end;
    // Bracing not in use drops out before the position test, so it is neither listed as lower nor
    // recorded as an outline.
    if (pBracing->GetUse() == 0 || !pSection || !pStep->GetVPosHBracing(strKey, stt, end))
      continue;
    if (!bLowerList && pStep->GetHBracingPositionFlag(strKey))
    {
      lowerKeys.Add(strKey);
      continue;
    }
    const CDPoint P = GetPointInMm(stt);
    const CDPoint Q = GetPointInMm(end);
    if (bLowerList)
      m_pDBDrawStd->m_pDrawMaterial->DrawLBeam_Plane(&M, pSection, P, Q, 1, 1);
    else
    {
      // Layer kind 2 takes no environment of its own: the angle keeps the upper bracing's.
      SelectEnv(m_pDBDrawStd, &M, kEnvUpperBracing);
      m_pDBDrawStd->m_pDrawMaterial->DrawLBeam_Plane(&M, pSection, P, Q, 1, 2);
      // DrawWallStruts cuts its struts by kinds 2 and 3, so upper stiffeners and bracing must be
      // recorded before the struts are drawn if they are to hide them.
      context.AddLevelOutline(strLevelKey, 3, MemberOutline(P, Q, *pSection));
    }
    if (bLabel && strKey == strFirst)
    {
      LabelMember(m_pDBDrawStd, M, L, P, Q, "BRACING", pSection->m_strName);
      if (!bLowerList)
        M << L;
    }
  }
  if (bLowerList)
  {
    // Upper strut outlines take part in this cut, so the level's struts must have been drawn by
    // wall beforehand.
    context.TrimByOutlines(&M, strLevelKey, {2, 0, 3, 1});
    M << L;
  }
  Merge(pDom, M);
}
