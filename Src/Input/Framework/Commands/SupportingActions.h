// The support-placing actions 10039 (strut), 10040 (earth anchor), 10041 (raker), 10042 (rock bolt),
// 10043 (soil nail), 10044 (tie cable) and 10104 (struts beside a strut). Started by a page they take
// the picks of the 3-D view, each run one history step; created by a program (the quick input) the
// first four lay the members of one wale or wale pair out with the model's default layouts and make
// an entity for every new member.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "String.h"
#include "Types.h"

#include <functional>
#include <utility>
#include <vector>

class CCmdManage;
class CKsarObj;
class CKsarRetainingWall;
class CKsarSppStep;
class CSmartBeamWale;
struct CSupportAt;
class CMapStringToPtr;
class CSmartMemberEntity;
class CTwVector;

inline constexpr LONG kCmdActionStrut = 10039;
inline constexpr LONG kCmdActionEarthAnchor = 10040;
inline constexpr LONG kCmdActionRaker = 10041;
inline constexpr LONG kCmdActionRockBolt = 10042;
inline constexpr LONG kCmdActionSoilNail = 10043;
inline constexpr LONG kCmdActionTieCable = 10044;
inline constexpr LONG kCmdActionStrutRow = 10104;

// The log line of a site without a rock-bolt type.
inline constexpr const char* kNoRockBoltTypeText = "록볼트 형식이 없습니다.";

// The shared part: the site of the manager's current temp object and the entities made so far;
// picked, the wales of the site.
class CCmdActSupporting : public CCmdActPlacement
{
public:
  // Commits the entities made on the wale of the entity key (those not committed yet) with their
  // members as one step ("Create %ld Object(s)"); nothing when none were made. The commit replaces
  // the manager's created action, so a created action must not be used after its total.
  void TotalAction(const CString& strKeyEttWale);

protected:
  // The site the manager holds (SetTemp); null without.
  CKsarObj* GetSite() const;
  // The wale's entity key of the member key on the level; empty without.
  CString GetKeyEttWale(const CString& strStepKey, const CString& strWaleKey) const;
  // Files the entity under the site's support item, links it to the site, member and level, builds
  // it and remembers it for TotalAction.
  void AddMade(CSmartMemberEntity* pEtt, const CString& strName, const CString& strStepKey,
               const CString& strMemberKey, const CString& strKeyEttWale);

  // Runs the model's layout, which adds members to the level's map (pMap), and gives every new
  // member an entity of TEtt on the wale; the new members and their entities, in map order. Empty
  // without the site or the level.
  template <class TEtt, class TMember>
  std::vector<std::pair<TMember*, TEtt*>> LayOutOnWale(const CString& strStepKey, const CString& strWaleKey,
                                                       CMapStringToPtr CKsarSppStep::*pMap,
                                                       const std::function<void(CKsarObj&)>& fnLayout);

  // The picks: wales of the site.
  std::vector<VxEttKind> AcceptedKinds() const override;
  // The picked wale with its level and wall; null (the pick refused in the log) without them.
  CSmartBeamWale* SupportAt(CSmartMemberEntity& wale, CKsarSppStep*& pStep, CKsarRetainingWall*& pWall) const;

  std::vector<CSmartMemberEntity*> m_made;
};

// Picks of two wales: the first and the point on it, then the second, which must be another wale of
// the same level (bOtherWall: of another wall); the member runs from the point on the first to the
// nearest point of the second.
class CCmdActSupportingPair : public CCmdActSupporting
{
protected:
  void Begin() override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  // Makes the member between the points of the two wales on the level.
  virtual void MakeBetween(CKsarSppStep& step, CSmartBeamWale& waleA, CSmartBeamWale& waleB, const CVector& a,
                           const CVector& b) = 0;
  virtual BOOL NeedsOtherWall() const { return FALSE; }

  CSmartBeamWale* m_pWaleA = nullptr;
  CVector m_vA;
};

class CCmdActSupportingStrut : public CCmdActSupportingPair
{
public:
  // The struts of the site's default layout between the two wale segments (m) on the level, each
  // with its entity between the two wales' entities, queued in the manager's list for the next
  // commit.
  void CreateDataAndEtt(LONG nTempObj, LONG nIdxDB, CTwVector& seg1, CTwVector& seg2,
                        const CString& strStepKey, const CString& strWaleKey1, const CString& strWaleKey2);

protected:
  void MakeBetween(CKsarSppStep& step, CSmartBeamWale& waleA, CSmartBeamWale& waleB, const CVector& a,
                   const CVector& b) override;
};

class CCmdActSupportingTieCable : public CCmdActSupportingPair
{
protected:
  void MakeBetween(CKsarSppStep& step, CSmartBeamWale& waleA, CSmartBeamWale& waleB, const CVector& a,
                   const CVector& b) override;
  BOOL NeedsOtherWall() const override { return TRUE; }
};

// Picks on wales, one support at each (bRepeats) or at the one pick.
class CCmdActSupportingSingle : public CCmdActSupporting
{
protected:
  void Begin() override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  virtual const char* PromptText() const = 0;
  virtual BOOL Repeats() const { return TRUE; }
  // The support (and what goes with it) at the place; the new entities.
  virtual std::vector<CSmartMemberEntity*> MakeAt(const CSupportAt& at) = 0;
};

class CCmdActSupportingEarthAnchor : public CCmdActSupportingSingle
{
public:
  // The default earth anchors of the wale, with their entities (committed by TotalAction).
  void CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey);

protected:
  const char* PromptText() const override { return "앵커 위치를 선택하십시오 (끝: Enter):"; }
  std::vector<CSmartMemberEntity*> MakeAt(const CSupportAt& at) override;
};

class CCmdActSupportingRaker : public CCmdActSupportingSingle
{
public:
  // The default rakers of the wale and a base for each, their entities queued in the manager's list
  // for the next commit.
  void CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey);

protected:
  const char* PromptText() const override { return "레이커 위치를 선택하십시오:"; }
  BOOL Repeats() const override { return FALSE; }
  std::vector<CSmartMemberEntity*> MakeAt(const CSupportAt& at) override;
};

class CCmdActSupportingRockBolt : public CCmdActSupportingSingle
{
public:
  // The default rock bolts of the wale, with their entities (committed by TotalAction).
  void CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey);

protected:
  // Refused without the catalogue's rock-bolt type.
  void Begin() override;
  const char* PromptText() const override { return "록볼트 위치를 선택하십시오 (끝: Enter):"; }
  std::vector<CSmartMemberEntity*> MakeAt(const CSupportAt& at) override;
  // The wales that received bars are hidden inside the step once the picks are done.
  void OnComplete() override;
  void KeepWale(CSmartBeamWale& wale);

private:
  std::vector<CSmartBeamWale*> m_wales;
};

class CCmdActSupportingSoilNail : public CCmdActSupportingRockBolt
{
protected:
  void Begin() override { CCmdActSupportingSingle::Begin(); }
  const char* PromptText() const override { return "소일네일 위치를 선택하십시오 (끝: Enter):"; }
  std::vector<CSmartMemberEntity*> MakeAt(const CSupportAt& at) override;
};

// 10104: a placed strut, then the count on each side and the spacing (m): struts beside the picked
// one along its two wales, each as 10039 makes one; places beyond a wale's ends are skipped and
// counted in the log.
class CCmdActSupportingStrutRow : public CCmdActSupporting
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  void TakeNumber(double dValue) override;

private:
  void MakeRow(double dSpacing);
  CSmartMemberEntity* m_pStrut = nullptr;
  LONG m_nCount = -1;
};

// Commits the manager's list of created entities as one step under the name ("Create %ld
// Object(s)" when null), the members behind them filed so that the undo takes them out as well and
// the redo puts them back; fnInside runs inside the step (sub-actions, hidden entities). Nothing for
// an empty list.
void CommitCreatedMembers(CCmdManage& manage, const char* pszName,
                          const std::function<void(CCmdActBase&)>& fnInside = {});

// Registers the four actions (RegisterInputCommands).
void RegisterSupportingActions();
