// CCmdActPlacement: the frame of the input pages' pick-driven actions. It reads the site set for the
// action, routes the picks of the 3-D view to the step that asks for them (points, or entities of the
// kinds the step accepts, refusing any other), reads typed numbers, files every member it makes with
// its entity in the action's one history step, rolls everything back on Esc and, once done, fits the
// cut-backs, rebuilds the display, has the entity tree rebuilt when layer items were added and tells
// the current page.
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include "VxEttKind.h"

#include <vector>

class CCmdManage;
class CKsarObj;
class CSmartMemberEntity;

// The log line of an action started without its site.
inline constexpr const char* kPlaceNoSite = "가시설을 먼저 선택하십시오.";
// The log line of a pile action on a site without an excavation bottom.
inline constexpr const char* kNoExcavationBottom = "굴착 저면이 정해지지 않았습니다.";

class CCmdActPlacement : public CCmdActPicks
{
public:
  void OnStart() final;
  void OnPickPoint(const CVector& pt) final;
  void OnPickEntity(CVxEntityObj* pEtt) final;
  BOOL OnCommandText(const CString& strText) final;
  void OnCancel() final;
  void OnFinish() final;
  BOOL IsWaitingForInput() const override { return !IsFinished(); }
  BOOL PlacesOnSite() const override { return TRUE; }
  // A step that takes members lets clicks land only on entities it would take: members of its kinds
  // on the site (and pieces of its kinds when it takes pieces); a point step takes every entity.
  BOOL TakesPickOf(const CVxEntityObj& ett) const final;

  // The point of segment AB nearest to P.
  static CVector NearestOnSegment(const CVector& P, const CVector& A, const CVector& B);
  // The site's excavation bottom: the lowest point of its lower wall line (m); FALSE without one.
  static BOOL GetExcavationBottom(const CKsarObj& site, double& z);

protected:
  // Whether the action needs the site set for it; the project-wide (ground) actions do not, and
  // their picks are the entities of no site.
  virtual BOOL WorksOnSite() const { return TRUE; }
  // The first prompt, once the site is known; may Finish with a refusal of its own.
  virtual void Begin() = 0;
  // The kinds the current step takes as picked entities; none: the step takes points.
  virtual std::vector<VxEttKind> AcceptedKinds() const { return {}; }
  virtual void TakePoint(const CVector& pt) { (void)pt; }
  // An entity of an accepted kind of the site, with the picked point on its axis.
  virtual void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
  {
    (void)ett;
    (void)ptOnAxis;
  }
  virtual void TakeNumber(double dValue) { (void)dValue; }
  // Whether the step also takes picked entities that are no members (faces and other pieces of an
  // accepted kind); a click off every member axis then waits for its entity.
  virtual BOOL AcceptsPieces() const { return FALSE; }
  virtual void TakePiece(CVxEntityObj& ett) { (void)ett; }
  // Whether the action has made what it was started for; an action that ends without it (Return
  // before its last pick) is rolled back like Esc.
  virtual BOOL IsComplete() const { return !m_newEtts.empty(); }
  // The last changes of a complete action, inside its step.
  virtual void OnComplete() {}

  CKsarObj& Site() const { return *m_pSite; }
  CCmdManage& Manage() const { return *GetManage(); }
  // Shows the prompt; bNumber: the step reads a typed number next.
  void Prompt(const CString& strText, BOOL bNumber = FALSE);
  // Files the new entity (already under its item) and its member as additions of the step.
  void FileInStep(CSmartMemberEntity& ett);
  // Records the member's change since its stored bytes were `before`: undo loads them back, redo the
  // member as it is now.
  void RecordChange(CObject& member, std::vector<BYTE> before);
  // Files a new layer item (a group of the tree) as an addition of the step; the entity tree is
  // rebuilt once the action is done.
  void FileLayerItemInStep(const CString& strKey);
  const std::vector<CSmartMemberEntity*>& NewEntities() const { return m_newEtts; }
  // The point of the last pick (where the pointer was, not its foot on an axis).
  const CVector& ClickPoint() const { return m_vClick; }

private:
  void RollBack();
  CKsarObj* m_pSite = nullptr;
  BOOL m_bStarted = FALSE;
  BOOL m_bNumberStep = FALSE;
  // The point of the click whose entity comes next; TRUE when that click was answered already.
  CVector m_vClick;
  BOOL m_bClickAnswered = FALSE;
  BOOL m_bLayerItemsAdded = FALSE;
  std::vector<CSmartMemberEntity*> m_newEtts;
};
