// The picked bodies of the support-placing actions: struts and tie cables between two wales,
// anchors, rakers, rock bolts and soil nails on wales, and rows of struts beside a placed one.
#include "Commands/HideInStep.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportPlacement.h"
#include "Commands/SupportingActions.h"
#include "Commands/WaleEntity.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// A point counts as on a wale within this distance (m) of its axis.
constexpr double kOnAxis = 0.001;
} // namespace

// Picks of other kinds are refused before they reach TakeEntity, which leaves SupportAt to check
// only what the wale itself refers to.
std::vector<VxEttKind> CCmdActSupporting::AcceptedKinds() const
{
  return {kEttKindWale};
}

// Gives the wale back only when both its level and its retaining wall are found. It shows the
// refusal itself, so callers just return on null; they must not use pStep or pWall then, as either
// may be null.
CSmartBeamWale* CCmdActSupporting::SupportAt(CSmartMemberEntity& wale, CKsarSppStep*& pStep,
                                             CKsarRetainingWall*& pWall) const
{
  auto* pWale = dynamic_cast<CSmartBeamWale*>(&wale);
  pStep = Site().GetDataSppStepKey(wale.GetRfKeySppStep());
  pWall = pWale ? pWale->GetRetainingWall() : nullptr;
  if (pStep && pWall)
    return pWale;
  ShowStatusText(kPickWrongKind);
  return nullptr;
}

// ---- two wales ------------------------------------------------------------------------------------

void CCmdActSupportingPair::Begin()
{
  Prompt("첫 번째 띠장을 선택하십시오:");
}

void CCmdActSupportingPair::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  CKsarSppStep* pStep = nullptr;
  CKsarRetainingWall* pWall = nullptr;
  CSmartBeamWale* pWale = SupportAt(ett, pStep, pWall);
  if (!pWale)
    return;
  // The first wale fixes the start point, and it is kept when a later pick is refused.
  if (!m_pWaleA)
  {
    m_pWaleA = pWale;
    m_vA = ptOnAxis;
    Prompt("두 번째 띠장을 선택하십시오:");
    return;
  }
  // The wales must share a level, and where the action asks for it they must also stand at
  // different walls.
  if (pWale->GetRfKeySppStep() != m_pWaleA->GetRfKeySppStep() ||
      (NeedsOtherWall() && pWall == m_pWaleA->GetRetainingWall()))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // The end is the point of the second wale nearest to the start, not the point clicked. From a
  // start at (3, 0), a click at (6, 8) on a wale from (0, 8) to (10, 8) gives the end (3, 8).
  const CVector b = NearestOnSegment(m_vA, pWale->GetPositionStt(), pWale->GetPositionEnd());
  // The same wale picked twice gets this far when the action does not ask for another wall.
  if (pWale == m_pWaleA || (b - m_vA).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  MakeBetween(*pStep, *m_pWaleA, *pWale, m_vA, b);
  Finish();
}

void CCmdActSupportingStrut::MakeBetween(CKsarSppStep& step, CSmartBeamWale& waleA, CSmartBeamWale& waleB,
                                         const CVector& a, const CVector& b)
{
  // The station is the distance of the start along wale 1 (mm); the jack is at the start.
  const double dStation = (a - waleA.GetPositionStt()).GetLength() * kMmPerM;
  FileInStep(*PlaceStrut(Site(), Manage(), step, waleA, waleB, a, b, 0, dStation));
}

void CCmdActSupportingTieCable::MakeBetween(CKsarSppStep& step, CSmartBeamWale& waleA, CSmartBeamWale& waleB,
                                            const CVector& a, const CVector& b)
{
  // Metres along wale A become millimetres: a start 2.5 m from the wale's first end has station
  // 2500.
  const double dStation = (a - waleA.GetPositionStt()).GetLength() * kMmPerM;
  FileInStep(*PlaceTieCable(Site(), Manage(), step, waleA, waleB, a, b, dStation));
}

// ---- single supports ------------------------------------------------------------------------------

void CCmdActSupportingSingle::Begin()
{
  Prompt(PromptText());
}

void CCmdActSupportingSingle::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  CKsarSppStep* pStep = nullptr;
  CKsarRetainingWall* pWall = nullptr;
  CSmartBeamWale* pWale = SupportAt(ett, pStep, pWall);
  if (!pWale)
    return;
  const CSupportAt at{Site(), Manage(), *pStep, *pWale, *pWall, ptOnAxis};
  for (CSmartMemberEntity* pEtt : MakeAt(at))
    FileInStep(*pEtt);
  // A repeating action stays open for more picks until the user ends it; the others end after one
  // support.
  if (Repeats())
    Prompt(PromptText());
  else
    Finish();
}

std::vector<CSmartMemberEntity*> CCmdActSupportingEarthAnchor::MakeAt(const CSupportAt& at)
{
  return {PlaceEarthAnchor(at)};
}

std::vector<CSmartMemberEntity*> CCmdActSupportingRaker::MakeAt(const CSupportAt& at)
{
  // The raker comes with its base, and both are returned so that both are filed in the step.
  const auto [pRaker, pBase] = PlaceRaker(at);
  return {pRaker, pBase};
}

void CCmdActSupportingRockBolt::Begin()
{
  // The type is checked before any pick because MakeAt reads it without a test.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(&Site());
  if (!pDB || !pDB->GetRockBolt(0))
  {
    ShowStatusText(kNoRockBoltTypeText);
    Finish();
    return;
  }
  CCmdActSupportingSingle::Begin();
}

void CCmdActSupportingRockBolt::KeepWale(CSmartBeamWale& wale)
{
  // Several bolts or nails may sit on one wale; keeping it once means OnComplete hides it once.
  if (std::find(m_wales.begin(), m_wales.end(), &wale) == m_wales.end())
    m_wales.push_back(&wale);
}

void CCmdActSupportingRockBolt::OnComplete()
{
  // Hiding waits for the end of the action so that a wale stays visible while more supports are
  // picked on it.
  for (CSmartBeamWale* pWale : m_wales)
    HideInStep(*this, *pWale);
}

std::vector<CSmartMemberEntity*> CCmdActSupportingRockBolt::MakeAt(const CSupportAt& at)
{
  // Relies on Begin having refused a site without this type.
  const CKsarDBRockBolt* pType = GetDBDefaultOfTemp(&at.site)->GetRockBolt(0);
  CSmartMemberEntity* pEtt = PlaceBar(at, FALSE, pType->m_dLength);
  KeepWale(at.wale);
  return {pEtt};
}

std::vector<CSmartMemberEntity*> CCmdActSupportingSoilNail::MakeAt(const CSupportAt& at)
{
  CSmartMemberEntity* pEtt = PlaceBar(at, TRUE, kSoilNailLength);
  KeepWale(at.wale);
  return {pEtt};
}

// ---- a row of struts ------------------------------------------------------------------------------

void CCmdActSupportingStrutRow::Begin()
{
  Prompt("버팀보를 선택하십시오:");
}

std::vector<VxEttKind> CCmdActSupportingStrutRow::AcceptedKinds() const
{
  // Once the strut is known the step accepts no entities, so later clicks cannot replace it while
  // the numbers are typed.
  if (m_pStrut)
    return {};
  return {kEttKindStrut};
}

void CCmdActSupportingStrutRow::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pStrut = dynamic_cast<CSmartBeamStrut*>(&ett);
  // Both ends must refer to wales, since the row is laid out along the first and reaches across to
  // the second.
  if (!pStrut || !dynamic_cast<CSmartBeamWale*>(Manage().GetEtt(pStrut->GetEttKeyRefFirst())) ||
      !dynamic_cast<CSmartBeamWale*>(Manage().GetEtt(pStrut->GetEttKeyRefSecond())))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  m_pStrut = pStrut;
  Prompt("좌우 배치 개수:", TRUE);
}

void CCmdActSupportingStrutRow::TakeNumber(double dValue)
{
  // A negative count means it has not been read yet, so the first accepted number is the count and
  // the next one the spacing.
  if (m_nCount < 0)
  {
    // Whole numbers from 1 to 1000 pass, so 3 is taken and 2.5 refused. A value that is not a
    // number fails the comparison with its floor.
    if (dValue < 1.0 || dValue != std::floor(dValue) || dValue > 1000.0)
    {
      ShowStatusText("1 이상의 정수를 입력하십시오.");
      return;
    }
    m_nCount = static_cast<LONG>(dValue);
    Prompt("간격(m):", TRUE);
    return;
  }
  // The negated comparison also refuses a value that is not a number, which a plain less-than test
  // would let through.
  if (!(dValue >= kMinMemberLength) || dValue > 1000.0)
  {
    ShowStatusText("0.01 이상의 간격을 입력하십시오.");
    return;
  }
  MakeRow(dValue);
  Finish();
}

void CCmdActSupportingStrutRow::MakeRow(double dSpacing)
{
  auto* pWaleA = dynamic_cast<CSmartBeamWale*>(Manage().GetEtt(m_pStrut->GetEttKeyRefFirst()));
  auto* pWaleB = dynamic_cast<CSmartBeamWale*>(Manage().GetEtt(m_pStrut->GetEttKeyRefSecond()));
  auto* pMember = dynamic_cast<CKsarStrut*>(m_pStrut->GetSyncData());
  CKsarSppStep* pStep = Site().GetDataSppStepKey(m_pStrut->GetRfKeySppStep());
  if (!pWaleA || !pWaleB || !pMember || !pStep)
    return;
  const CVector a0 = pWaleA->GetPositionStt(), a1 = pWaleA->GetPositionEnd();
  const CVector b0 = pWaleB->GetPositionStt(), b1 = pWaleB->GetPositionEnd();
  const double dLenA = (a1 - a0).GetLength();
  if (dLenA <= 0.0)
    return;
  // With a unit direction, distances along wale A are in metres and can be added to the spacing
  // directly.
  const CVector u = (a1 - a0) / dLenA;
  // The picked strut's start on wale A, as a distance along it.
  const double s0 = (NearestOnSegment(pMember->GetPositionStt(), a0, a1) - a0).Dot(u);
  LONG nSkipped = 0;
  // The count applies to each side. With s0 = 6, spacing 2 and count 2, the positions are 4, 8, 2
  // and 10; on a wale 9 m long the last is skipped and counted.
  for (LONG k = 1; k <= m_nCount; ++k)
    for (const double sign : {-1.0, 1.0})
    {
      const double s = s0 + sign * k * dSpacing;
      const CVector a = a0 + u * s;
      const CVector b = NearestOnSegment(a, b0, b1);
      // Beyond wale A's ends, or where wale B does not face the point squarely.
      const CVector dirB = (b1 - b0).GetLength() > 0.0 ? (b1 - b0).Normalized() : CVector();
      // When the nearest point is an end of wale B, the strut would run askew. For B from x = 0 to
      // 5 and a at x = 6, the offset along B is 1 m, far over the tolerance, so the position is
      // skipped. A wale B without length has no direction to test against.
      const BOOL bOnB = std::fabs((b - a).Dot(dirB)) <= kOnAxis || (b1 - b0).GetLength() <= 0.0;
      if (s < -kOnAxis || s > dLenA + kOnAxis || !bOnB || (b - a).GetLength() < kMinMemberLength)
      {
        ++nSkipped;
        continue;
      }
      // The jack position is taken over from the picked strut, and the station is the distance
      // along wale A in millimetres, so s = 4 gives 4000.
      FileInStep(
          *PlaceStrut(Site(), Manage(), *pStep, *pWaleA, *pWaleB, a, b, pMember->GetPosJack(), s * kMmPerM));
    }
  // Reported once after the loop, with the total of both sides.
  if (nSkipped > 0)
  {
    CString strText;
    strText.Format("띠장 밖의 위치 %d곳은 건너뛰었습니다.", static_cast<int>(nSkipped));
    ShowStatusText(strText);
  }
}
