// The wale actions: joining wales at a corner, merging two wales of one wall, making a wale between
// two side piles, and the bracing between two side piles.
#include "Commands/Actions/WaleActions.h"

#include "Commands/InputCommands.h"
#include "Commands/StiffenerEntities.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportPlacement.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"
#include "Member/EraseTakeOut.h"
#include "Site/KsarObj.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "TwinVector.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Wale ends meet within this distance along the wall (m).
constexpr double kMeetTol = 0.001;

// Connects (bJoin) or separates the two wales of the keys and fits both cut-backs again.
void SetJoined(CCmdManage& manage, const CString& strA, const CString& strB, BOOL bJoin)
{
  // The wales are looked up by key on each call because the undo and redo closures of Join run
  // this later. If either key no longer gives a wale, nothing is changed, so a link is not left on
  // one side.
  auto* pA = dynamic_cast<CSmartBeamWale*>(manage.GetEtt(strA));
  auto* pB = dynamic_cast<CSmartBeamWale*>(manage.GetEtt(strB));
  if (!pA || !pB)
    return;
  if (bJoin)
  {
    pA->AddConnectedObj(pB);
    pB->AddConnectedObj(pA);
  }
  else
  {
    pA->RemoveConnectedObj(pB);
    pB->RemoveConnectedObj(pA);
  }
  // Runs after both lists have changed, so neither cut-back is fitted while the link is one-sided.
  for (CSmartBeamWale* p : {pA, pB})
  {
    p->SetCutbackData();
    p->RecreateCallList(-1);
  }
}
} // namespace

void CCmdActJointBeam::OnStart()
{
  ShowPrompt(GetActionName() + ": 첫 번째 띠장을 선택하십시오:");
}

// Takes the two picks in turn: an empty m_strFirst means the first is still awaited. A refused
// pick leaves m_strFirst as it is, so the user can simply pick again.
void CCmdActJointBeam::OnPickEntity(CVxEntityObj* pEtt)
{
  auto* pWale = dynamic_cast<CSmartBeamWale*>(pEtt);
  if (!pWale)
  {
    // A pick that hit nothing is passed over silently; only an entity of another kind gets the
    // message.
    if (pEtt)
      ShowStatusText(kPickWrongKind);
    return;
  }
  if (m_strFirst.IsEmpty())
  {
    m_strFirst = pWale->GetKey();
    ShowPrompt(GetActionName() + ": 두 번째 띠장을 선택하십시오:");
    return;
  }
  auto* pFirst = dynamic_cast<CSmartBeamWale*>(GetManage()->GetEtt(m_strFirst));
  // The first wale can be gone by the time of the second pick; then there is nothing to join and
  // the action ends.
  if (!pFirst)
  {
    Finish();
    return;
  }
  // Both wales must share the support level and the GetTempObj() object, and each must report a
  // corner end towards the other; a negative GetCornerEnd counts as no corner.
  if (pWale == pFirst || pWale->GetRfKeySppStep() != pFirst->GetRfKeySppStep() ||
      pWale->GetTempObj() != pFirst->GetTempObj() || pFirst->GetCornerEnd(*pWale) < 0 ||
      pWale->GetCornerEnd(*pFirst) < 0)
  {
    ShowStatusText(kJointNotCorner);
    return;
  }
  // One list is enough for the test, since SetJoined writes both. A pair that is already connected
  // adds no undo step, which would otherwise separate it on undo.
  CPtrList connected;
  pFirst->GetListConnectedObj(connected);
  if (connected.Find(pWale))
    ShowStatusText("이미 연결된 띠장입니다.");
  else
    Join(*pFirst, *pWale);
  Finish();
}

// Makes the link at once, then files the pair of closures that separate and rejoin it. They
// capture the keys and the manager pointer by value and nothing of the action, which finishes
// right after.
void CCmdActJointBeam::Join(CSmartBeamWale& a, CSmartBeamWale& b)
{
  CCmdManage* pManage = GetManage();
  const CString strA = a.GetKey(), strB = b.GetKey();
  SetJoined(*pManage, strA, strB, TRUE);
  AddUndoableChange(
      GetStep(), [=] { SetJoined(*pManage, strA, strB, FALSE); },
      [=] { SetJoined(*pManage, strA, strB, TRUE); });
}

// ---- merging two wales ----------------------------------------------------------------------------

namespace
{
// Sets the first (bFirst) or second reference of the entities of the keys to strTo.
void SetRefs(CCmdManage& manage, const std::vector<CString>& keys, BOOL bFirst, const CString& strTo)
{
  // SetEttKeyRef sets both references together, so the one that must stay is read back and passed
  // in again.
  for (const CString& strKey : keys)
    if (auto* pEtt = dynamic_cast<CSmartEntity*>(manage.GetEtt(strKey)))
      bFirst ? pEtt->SetEttKeyRef(strTo, pEtt->GetEttKeyRefSecond())
             : pEtt->SetEttKeyRef(pEtt->GetEttKeyRefFirst(), strTo);
}

// Records the entity's member through the modify action: called before a change it remembers the
// member as shown, called after it keeps the change in the step for undo.
void RecordMember(CCmdActBase& action, CVxEntityObj& ett)
{
  // The entity is handed over for the next action, so this call must come directly before the
  // sub-action starts.
  action.GetManage()->AddObjForNextAction(&ett);
  action.StartSubAction(kCmdActionModify, "Modify", 0);
}

void SetCutbacks(CCmdManage& manage, const CString& strKey, double dStt, double dEnd)
{
  // Puts back given lengths instead of fitting them, so undo and redo do not depend on what the
  // neighbouring wales look like by then.
  if (auto* pEtt = dynamic_cast<CSmartBeamWale*>(manage.GetEtt(strKey)))
  {
    pEtt->SetCutbackLength(dStt, dEnd);
    pEtt->RecreateCallList(-1);
  }
}
} // namespace

void CCmdActMergeWale::Begin()
{
  Prompt("첫 번째 띠장을 선택하십시오:");
}

void CCmdActMergeWale::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pWale = dynamic_cast<CSmartBeamWale*>(&ett);
  // An entity without its member is refused too, because the checks below and Merge dereference
  // GetWale().
  if (!pWale || !pWale->GetWale())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pFirst)
  {
    m_pFirst = pWale;
    Prompt("두 번째 띠장을 선택하십시오:");
    return;
  }
  const CKsarWale& a = *m_pFirst->GetWale();
  const CKsarWale& b = *pWale->GetWale();
  // The ends meet when one wale's end lies where the other's start does, along the wall.
  const BOOL bAThenB = std::fabs(a.GetDistEnd().x - b.GetDistStt().x) <= kMeetTol;
  // Both orders are tested, as the wales may be picked either way round. With a from 0 to 5 and b
  // from 5.0005 to 9 the gap is 0.0005, within kMeetTol, so a comes first; a gap of 0.002 would be
  // refused.
  const BOOL bBThenA = std::fabs(b.GetDistEnd().x - a.GetDistStt().x) <= kMeetTol;
  if (pWale == m_pFirst || pWale->GetRfKeySppStep() != m_pFirst->GetRfKeySppStep() ||
      pWale->GetEttKeyRefFirst() != m_pFirst->GetEttKeyRefFirst() || (!bAThenB && !bBThenA))
  {
    ShowStatusText(kWalesNotMeeting);
    return;
  }
  // The wale that comes first along the wall stays, so the stations measured from its start hold.
  if (bAThenB)
    Merge(*m_pFirst, *pWale);
  else
    Merge(*pWale, *m_pFirst);
  Finish();
}

// Expects both members to exist and keep to end where gone starts, as TakeEntity has checked. The
// order matters: references are collected while they still name gone, members are recorded before
// and after their change, and stations are measured once keep has been rebuilt.
void CCmdActMergeWale::Merge(CSmartBeamWale& keep, CSmartBeamWale& gone)
{
  CCmdManage& manage = Manage();
  CKsarWale& wale = *keep.GetWale();
  const CKsarWale& other = *gone.GetWale();
  // Copies of the keys, needed by the closures after the second entity has left the step.
  const CString strKeep = keep.GetKey(), strGone = gone.GetKey();
  // The entities on the second wale, by the reference that names it.
  std::vector<CString> onFirst, onSecond;
  // The struts and tie cables of onFirst, whose place is stored as a station along the wale and
  // must be measured again. Pointers will do here, as they are used only within this call.
  std::vector<CSmartMemberEntity*> stationed;
  // An entity that names the second wale in both references lands in both lists, and each
  // reference is then moved on its own.
  for (CVxLtEntityItem* p = gone.GetParentItem()->GetChildItem(); p; p = p->GetNextSiblingItem())
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(p); pEtt && pEtt != &gone)
    {
      if (pEtt->GetEttKeyRefFirst() == strGone)
      {
        onFirst.push_back(pEtt->GetKey());
        if (dynamic_cast<CKsarStrut*>(pEtt->GetSyncData()) ||
            dynamic_cast<CKsarTieCable*>(pEtt->GetSyncData()))
          stationed.push_back(pEtt);
      }
      if (pEtt->GetEttKeyRefSecond() == strGone)
        onSecond.push_back(pEtt->GetKey());
    }

  // Remembers the kept wale and the stationed supports as they are now; any change made before
  // this would be missing from undo.
  RecordMember(*this, keep);
  for (CSmartMemberEntity* pEtt : stationed)
    RecordMember(*this, *pEtt);
  // Read before the new fit further down overwrites them.
  const double dOldStt = keep.GetCutbackLengthStt(), dOldEnd = keep.GetCutbackLengthEnd();
  // Only the coordinate along the wall moves. With keep from 2 to 5 and gone from 5 to 9, the end
  // becomes 9 and the length 9 - 2 = 7.
  CVector vEnd = wale.GetDistEnd();
  vEnd.x = other.GetDistEnd().x;
  wale.SetDistEnd(vEnd);
  wale.SetLength(vEnd.x - wale.GetDistStt().x);

  // The second wale leaves with its member; what stood on it now stands on the first.
  if (auto* pMember = dynamic_cast<CKsarSmartData*>(gone.GetSyncData()))
    if (CCmdCompanion companion = TakeOutForErase(*pMember); companion.pObject)
      GetStep().AddCompanion(std::move(companion));
  // The entity goes after its member has been taken out, since the member is reached through it.
  GetStep().RemoveItem(&gone);
  SetRefs(manage, onFirst, TRUE, strKeep);
  SetRefs(manage, onSecond, FALSE, strKeep);
  CCmdManage* pManage = &manage;
  // The lists hold only entities that named the second wale, so undo does not touch those that
  // stood on the first one from the start.
  AddUndoableChange(
      GetStep(),
      [=]
      {
        SetRefs(*pManage, onFirst, TRUE, strGone);
        SetRefs(*pManage, onSecond, FALSE, strGone);
      },
      [=]
      {
        SetRefs(*pManage, onFirst, TRUE, strKeep);
        SetRefs(*pManage, onSecond, FALSE, strKeep);
      });

  // Rebuilds the entity from the lengthened member, so that GetPositionStt() below reads the
  // merged wale.
  keep.Make();
  RecordMember(*this, keep);
  // The supports from the second wale keep their place; their stations are measured on the first.
  for (CSmartMemberEntity* pEtt : stationed)
  {
    // The support entity has not been rebuilt yet and still gives its old place, which is what
    // keeps it where it was. A support 3 m and 4 m away in x and y is 5 m from the start, so its
    // station is 5000 mm.
    const double dStation = (pEtt->GetPositionStt() - keep.GetPositionStt()).GetLength() * kMmPerM;
    if (auto* pStrut = dynamic_cast<CKsarStrut*>(pEtt->GetSyncData()))
      pStrut->SetStation(dStation);
    else if (auto* pCable = dynamic_cast<CKsarTieCable*>(pEtt->GetSyncData()))
      pCable->SetStation(dStation);
    RecordMember(*this, *pEtt);
  }
  // The far end is now the one the second wale had, so the cut-backs are fitted anew, after the
  // length is final.
  keep.SetCutbackData();
  keep.RecreateCallList(-1);
  // The fitted values are stored, so redo sets these same lengths without another fit.
  const double dNewStt = keep.GetCutbackLengthStt(), dNewEnd = keep.GetCutbackLengthEnd();
  AddUndoableChange(
      GetStep(), [=] { SetCutbacks(*pManage, strKeep, dOldStt, dOldEnd); },
      [=] { SetCutbacks(*pManage, strKeep, dNewStt, dNewEnd); });
  // Makes IsComplete() report the merge as done.
  m_bMerged = TRUE;
}

// ---- a wale between two side piles ----------------------------------------------------------------

namespace
{
constexpr const char* kNoLevels = "지보단이 없습니다.";

// The position (1 the highest) of the site's level whose elevation is nearest z; 0 without levels.
LONG NearestLevel(const CKsarObj& site, double z)
{
  const std::vector<CKsarSppStep*> levels = GetLevelsInOrder(site);
  LONG nBest = 0;
  double dBest = 0.0;
  // The first level is taken whatever its distance, and later ones only when strictly nearer, so a
  // tie goes to the higher level: with levels at -2 and -4 and z = -3 the result is 1.
  for (size_t i = 0; i < levels.size(); ++i)
    if (const double dz = std::fabs(levels[i]->GetElevation() - z); i == 0 || dz < dBest)
    {
      dBest = dz;
      nBest = static_cast<LONG>(i) + 1;
    }
  return nBest;
}
} // namespace

std::vector<VxEttKind> CCmdActCreateWale::AcceptedKinds() const
{
  // With both piles chosen the action waits for a level, so no further kind is offered for
  // picking.
  if (m_pPileB)
    return {};
  return {kEttKindSidePile};
}

void CCmdActCreateWale::Begin()
{
  Prompt("첫 번째 측면말뚝을 선택하십시오:");
}

void CCmdActCreateWale::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pPile = dynamic_cast<CSmartBeamSidePile*>(&ett);
  if (!pPile || !pPile->GetRetainingWall())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pPileA)
  {
    m_pPileA = pPile;
    m_vA = ptOnAxis;
    Prompt("두 번째 측면말뚝을 선택하십시오:");
    return;
  }
  // The cast holds because m_pPileA is set only from a pick that passed the side-pile test above.
  if (pPile->GetRetainingWall() != static_cast<CSmartBeamSidePile*>(m_pPileA)->GetRetainingWall())
  {
    ShowStatusText(kPilesNotOneWall);
    return;
  }
  // Measured in plan, because the wale is level: two piles one above the other, or the same pile
  // picked twice, leave no length and are refused.
  CVector d = pPile->GetPositionStt() - m_pPileA->GetPositionStt();
  d.z = 0.0;
  if (d.GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  // From here on the action is at its level stage; AcceptedKinds and OnReturn go by this pointer.
  m_pPileB = pPile;
  // The level nearest the height of the first pick is the default.
  m_nDefaultLevel = NearestLevel(Site(), m_vA.z);
  if (m_nDefaultLevel == 0)
  {
    ShowStatusText(kNoLevels);
    Finish();
    return;
  }
  CString strPrompt;
  strPrompt.Format("지보단수 <%d>:", static_cast<int>(m_nDefaultLevel));
  Prompt(strPrompt, TRUE);
}

void CCmdActCreateWale::TakeNumber(double dValue)
{
  const LONG nLevels = static_cast<LONG>(GetLevelsInOrder(Site()).size());
  // Only whole positions within the list pass: with three levels 1, 2 and 3 are taken, while 0,
  // 2.5 and 4 are refused and the action keeps waiting. NaN fails the last comparison.
  if (dValue < 1.0 || dValue > nLevels || dValue != std::floor(dValue))
  {
    CString strText;
    strText.Format("1에서 %d 사이의 지보단수를 입력하십시오.", static_cast<int>(nLevels));
    ShowStatusText(strText);
    return;
  }
  MakeOnLevel(static_cast<LONG>(dValue));
  Finish();
}

BOOL CCmdActCreateWale::OnReturn()
{
  // The second pile is also set when TakeEntity ended for lack of levels, so IsFinished() is
  // needed to keep level 0 out of MakeOnLevel.
  if (!m_pPileB || IsFinished())
    return FALSE;
  MakeOnLevel(m_nDefaultLevel);
  Finish();
  return TRUE;
}

void CCmdActCreateWale::MakeOnLevel(LONG nLevel)
{
  // Positions count from 1, so level 1 is index 0; at() throws for a position outside the list.
  CKsarSppStep& step = *GetLevelsInOrder(Site()).at(static_cast<size_t>(nLevel - 1));
  CKsarRetainingWall& wall = *static_cast<CSmartBeamSidePile*>(m_pPileA)->GetRetainingWall();
  // The stretch between the two piles at the level's height.
  CVector a = m_pPileA->GetPositionStt(), b = m_pPileB->GetPositionStt();
  // Both ends take the level's elevation, so the stretch is horizontal even if the pile heads
  // differ.
  a.z = b.z = step.GetElevation();
  CKsarWale* pWale = step.AddWale();
  step.SetDataWaleOnStretch(pWale->GetKey(), wall.GetKey(), CTwinVector(a, b));
  // The member is filled before its entity is built, and the cut-back is fitted only after
  // Create(). The entity is filed in the step last, when it is complete.
  auto* pEtt = new CSmartBeamWale;
  pEtt->SetKeyEttRetWall(wall.GetKeyEtt());
  FileSupportEtt(pEtt, Site(), Manage(), step, *pWale);
  pEtt->Create();
  pEtt->SetCutbackData();
  FileInStep(*pEtt);
}

// ---- side-pile bracing -----------------------------------------------------------------------------

void CCmdActSidePileBracing::Begin()
{
  Prompt("첫 번째 측면말뚝을 선택하십시오:");
}

// Works like the wale's pile picks, but the picked points themselves become the ends of the
// bracing, so both heights count.
void CCmdActSidePileBracing::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pPile = dynamic_cast<CSmartBeamSidePile*>(&ett);
  if (!pPile || !pPile->GetRetainingWall())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pFirst)
  {
    m_pFirst = pPile;
    m_vFirst = ptOnAxis;
    Prompt("두 번째 측면말뚝을 선택하십시오:");
    return;
  }
  if (pPile->GetRetainingWall() != static_cast<CSmartBeamSidePile*>(m_pFirst)->GetRetainingWall())
  {
    ShowStatusText(kPilesNotOneWall);
    return;
  }
  // The same pile is refused even for points far apart on it; for two piles the distance is taken
  // in space, height included.
  if (pPile == m_pFirst || (ptOnAxis - m_vFirst).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  // Only the first point's height chooses the level, and the ends are not moved to its elevation.
  // Level 0 has to stop here, as it would give index -1 below.
  const LONG nLevel = NearestLevel(Site(), m_vFirst.z);
  if (nLevel == 0)
  {
    ShowStatusText(kNoLevels);
    Finish();
    return;
  }
  CKsarSppStep& step = *GetLevelsInOrder(Site()).at(static_cast<size_t>(nLevel - 1));
  CKsarSidePileBracing* pBracing = step.AddDataSidePileBracing();
  pBracing->SetPositionStt(m_vFirst);
  pBracing->SetPositionEnd(ptOnAxis);
  auto* pEtt = new CSmartBeamSidePileBracing;
  // The references name the piles in the order of the picks, matching the start and end of the
  // member.
  pEtt->SetEttKeyRef(m_pFirst->GetKey(), pPile->GetKey());
  FileSupportEtt(pEtt, Site(), Manage(), step, *pBracing);
  pEtt->Make();
  FileInStep(*pEtt);
  Finish();
}

void RegisterWaleActions()
{
  // Each factory returns a new action, so the picks of one run do not carry over into the next.
  RegisterCmdAction(kCmdActionSidePileBracing, [] { return std::make_unique<CCmdActSidePileBracing>(); });
  RegisterCmdAction(kCmdActionMergeWale, [] { return std::make_unique<CCmdActMergeWale>(); });
  RegisterCmdAction(kCmdActionCreateWale, [] { return std::make_unique<CCmdActCreateWale>(); });
  RegisterCmdAction(kCmdActionJointBeam, [] { return std::make_unique<CCmdActJointBeam>(); });
}
