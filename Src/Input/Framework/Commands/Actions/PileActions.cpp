// The middle piles placed at strut crossings and along struts.
#include "Commands/Actions/PileActions.h"

#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportPlacement.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"
#include "Site/KsarObj.h"
#include "Space/LinesAndSegments.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Struts cross within this distance in plan (m); a pile stands at a place within it too.
constexpr double kMeetTol = 0.001;
// PlaceAll also uses this as the margin it keeps before the end of a strut.
constexpr double kSamePlace = 0.01;

CVector InPlan(const CVector& v)
{
  return CVector(v.x, v.y, 0.0);
}
} // namespace

void CCmdActMidPile::Begin()
{
  // The bottom is read once, before the first pick, and sets the foot of each pile this action
  // places.
  if (!GetExcavationBottom(Site(), m_dBottom))
  {
    ShowStatusText(kNoExcavationBottom);
    Finish();
    return;
  }
  BeginPicks();
}

BOOL CCmdActMidPile::CrossingOf(const CSmartBeamStrut& a, const CSmartBeamStrut& b, CVector& p)
{
  // Struts of different levels may cross in plan while passing above one another, so they do not
  // count, nor does a strut with itself.
  if (&a == &b || a.GetRfKeySppStep() != b.GetRfKeySppStep())
    return FALSE;
  CVector x;
  if (!GetXyzMatchSegAndSegTol(InPlan(a.GetPositionStt()), InPlan(a.GetPositionEnd()),
                               InPlan(b.GetPositionStt()), InPlan(b.GetPositionEnd()), x, kMeetTol))
    return FALSE;
  // The height of strut A's axis at the crossing.
  p = CCmdActPlacement::NearestOnSegment(x, InPlan(a.GetPositionStt()), InPlan(a.GetPositionEnd()));
  // The share of A's plan length up to the crossing gives the height on a sloping strut: with ends
  // at 5 and 7 m and the crossing 3 m along a plan length of 12 m, t is 0.25 and z is 5.5 m.
  // Without plan length t is 0, the start height. B's height is not used, so the order of the two
  // struts matters.
  const CVector d = InPlan(a.GetPositionEnd()) - InPlan(a.GetPositionStt());
  const double t = d.GetLength() > 0.0 ? (p - InPlan(a.GetPositionStt())).GetLength() / d.GetLength() : 0.0;
  p.z = a.GetPositionStt().z + (a.GetPositionEnd().z - a.GetPositionStt().z) * t;
  return TRUE;
}

void CCmdActMidPile::PlaceAt(const CSmartBeamStrut& strut, const CVector& p)
{
  CKsarObj& site = Site();
  // Only the plan position is compared, not the level: a pile placed for one level also blocks the
  // same spot for struts above or below it.
  for (POSITION pos = site.m_mapTMidPile.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    site.m_mapTMidPile.GetNextAssoc(pos, strKey, pValue);
    const auto* pPile = dynamic_cast<const CKsarTMidPile*>(static_cast<CKsarSmartData*>(pValue));
    if (pPile && (InPlan(pPile->GetPositionStt()) - InPlan(p)).GetLength() < kSamePlace)
    {
      ++m_nSkipped;
      return;
    }
  }
  // The level is looked up before the pile data is added, so a strut without one leaves no pile
  // behind. Such a place is not counted as skipped.
  CKsarSppStep* pStep = site.GetDataSppStepKey(strut.GetRfKeySppStep());
  if (!pStep)
    return;
  CKsarTMidPile* pPile = site.AddDataMidPile(CString());
  pPile->SetIdxDB(static_cast<int>(GetArgument()));
  pPile->SetProtrusionHeight(site.m_dMidPileProtrusion);
  pPile->SetUnderDepth(site.m_dMidPileEmbedDepth);
  // The site's settings are in millimetres, the positions in metres. With the axis at 5 m, a
  // protrusion of 300 mm, the bottom at -10 m and an embedment of 2000 mm, the pile runs from 5.3
  // m down to -12 m.
  pPile->SetPositionStt(CVector(p.x, p.y, p.z + site.m_dMidPileProtrusion * kMPerMm));
  pPile->SetPositionEnd(CVector(p.x, p.y, m_dBottom - site.m_dMidPileEmbedDepth * kMPerMm));
  auto* pEtt = new CSmartBeamTMidPile;
  FileSupportEtt(pEtt, site, Manage(), *pStep, *pPile);
  pEtt->Make();
  FileInStep(*pEtt);
}

void CCmdActMidPile::OnComplete()
{
  // OnFinish calls this only for a completed action, so a cancelled one reports no count.
  if (m_nSkipped == 0)
    return;
  CString strText;
  strText.Format("중간파일이 이미 있는 위치 %d곳은 건너뛰었습니다.", static_cast<int>(m_nSkipped));
  ShowStatusText(strText);
}

// ---- at one crossing ------------------------------------------------------------------------------

void CCmdActMidPileAtCrossing::BeginPicks()
{
  Prompt("첫 번째 버팀보를 선택하십시오:");
}

void CCmdActMidPileAtCrossing::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  if (!pStrut)
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pFirst)
  {
    m_pFirst = pStrut;
    Prompt("두 번째 버팀보를 선택하십시오:");
    return;
  }
  CVector p;
  // A failed second pick keeps the first strut, so another second one can be picked at once.
  // Picking the first strut again also ends here.
  if (!CrossingOf(*m_pFirst, *pStrut, p))
  {
    ShowStatusText(kStrutsNotCrossing);
    return;
  }
  PlaceAt(*m_pFirst, p);
  // This is set even if PlaceAt skipped the place; otherwise OnFinish would roll back and the
  // skipped count would not be shown.
  m_bPlaced = TRUE;
  Finish();
}

// ---- at every crossing and along single struts ----------------------------------------------------

void CCmdActMidPileAuto::BeginPicks()
{
  for (CVxEntityObj* pEtt : SelectedEntities(Manage()))
    if (auto* pStrut = dynamic_cast<CSmartBeamStrut*>(pEtt); pStrut && pStrut->GetTempObj() == &Site())
      m_struts.push_back(pStrut);
  // With struts of this site selected the action runs to its end inside Begin, without a prompt or
  // a Return.
  if (!m_struts.empty())
  {
    PlaceAll();
    Finish();
    return;
  }
  Prompt("버팀보를 선택하십시오 (끝: Enter):");
}

void CCmdActMidPileAuto::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  if (!pStrut)
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (std::find(m_struts.begin(), m_struts.end(), pStrut) == m_struts.end())
    m_struts.push_back(pStrut);
  Prompt("버팀보를 선택하십시오 (끝: Enter):");
}

BOOL CCmdActMidPileAuto::OnReturn()
{
  // With no struts picked, Return is passed back as not handled and the action stays open.
  if (IsFinished() || m_struts.empty())
    return FALSE;
  PlaceAll();
  Finish();
  return TRUE;
}

void CCmdActMidPileAuto::PlaceAll()
{
  std::vector<BOOL> crossed(m_struts.size(), FALSE);
  for (size_t i = 0; i < m_struts.size(); ++i)
    for (size_t j = i + 1; j < m_struts.size(); ++j)
    {
      CVector p;
      if (!CrossingOf(*m_struts[i], *m_struts[j], p))
        continue;
      // Both struts count as crossed even where PlaceAt skips the pile, so neither gets piles at
      // the spacing as well. The pile takes its height from the strut that comes first in the
      // list.
      crossed[i] = crossed[j] = TRUE;
      PlaceAt(*m_struts[i], p);
    }
  // A strut crossing none gets piles at the spacing from its start, short of its end.
  const double dSpacing = Site().m_dMidPileAutoSpacing * kMPerMm;
  for (size_t i = 0; i < m_struts.size(); ++i)
  {
    const CSmartBeamStrut& strut = *m_struts[i];
    const CVector a = strut.GetPositionStt(), d = strut.GetPositionEnd() - a;
    const double dLen = d.GetLength();
    // The spacing test also keeps a zero spacing out of the loop below, where s would not advance.
    if (crossed[i] || !(dSpacing >= kMinMemberLength) || dLen <= 0.0)
      continue;
    // Distances run along the axis in space, so a place on a sloping strut has the height of its
    // axis. At 3 m spacing a 10 m strut gets piles at 3, 6 and 9 m; a 9 m strut gets them at 3 and
    // 6 m, since 9 is not below 8.99.
    for (double s = dSpacing; s < dLen - kSamePlace; s += dSpacing)
      PlaceAt(strut, a + d * (s / dLen));
  }
  m_bPlaced = TRUE;
}

void RegisterPileActions()
{
  // A middle-pile type dropped on the 3-D selection: piles of that type at the selected struts'
  // crossings and along the lone ones, as 10077 places them, on the struts' site.
  RegisterDragDropHandler(
      "CSmartBeamTMidPile",
      [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&, LONG nType, LONG)
      {
        // The first target that is a strut with a site decides the site, and the rest of the list
        // is not looked at. A negative type starts nothing.
        for (INT_PTR i = 0; i < targets.GetSize(); ++i)
          if (auto* pStrut = dynamic_cast<CSmartBeamStrut*>(static_cast<CVxEntityObj*>(targets[i])))
            if (auto* pSite = dynamic_cast<CKsarObj*>(pStrut->GetTempObj()); pSite && nType >= 0)
            {
              // The site must be set before the start, because OnStart takes it from GetTemp.
              manage.SetTemp(pSite);
              manage.StartAction(kCmdActionMidPileAuto, "MidPile", static_cast<DWORD>(nType));
              return;
            }
      });
  RegisterCmdAction(kCmdActionMidPileAtCrossing, [] { return std::make_unique<CCmdActMidPileAtCrossing>(); });
  RegisterCmdAction(kCmdActionMidPileAuto, [] { return std::make_unique<CCmdActMidPileAuto>(); });
}
