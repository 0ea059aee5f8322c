// The support-placing actions 10039 (strut), 10040 (earth anchor), 10041 (raker) and 10042 (rock
// bolt). Started by a page they wait for the picks of the 3-D view like every interactive action;
// created by a program (the quick input) they lay the members of one wale or wale pair out with the
// model's default layouts and make an entity for every new member.
#pragma once

#include "Command/CmdActInteractive.h"

#include "String.h"
#include "Types.h"

#include <functional>
#include <utility>
#include <vector>

class CCmdManage;
class CKsarObj;
class CKsarSppStep;
class CMapStringToPtr;
class CSmartMemberEntity;
class CTwVector;

inline constexpr LONG kCmdActionStrut = 10039;
inline constexpr LONG kCmdActionEarthAnchor = 10040;
inline constexpr LONG kCmdActionRaker = 10041;
inline constexpr LONG kCmdActionRockBolt = 10042;

// The shared part: the site of the manager's current temp object and the entities made so far.
class CCmdActSupporting : public CCmdActInteractive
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

  std::vector<CSmartMemberEntity*> m_made;
};

class CCmdActSupportingStrut : public CCmdActSupporting
{
public:
  // The struts of the site's default layout between the two wale segments (m) on the level, each
  // with its entity between the two wales' entities, queued in the manager's list for the next
  // commit.
  void CreateDataAndEtt(LONG nTempObj, LONG nIdxDB, CTwVector& seg1, CTwVector& seg2,
                        const CString& strStepKey, const CString& strWaleKey1, const CString& strWaleKey2);
};

class CCmdActSupportingEarthAnchor : public CCmdActSupporting
{
public:
  // The default earth anchors of the wale, with their entities (committed by TotalAction).
  void CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey);
};

class CCmdActSupportingRaker : public CCmdActSupporting
{
public:
  // The default rakers of the wale and a base for each, their entities queued in the manager's list
  // for the next commit.
  void CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey);
};

class CCmdActSupportingRockBolt : public CCmdActSupporting
{
public:
  // The default rock bolts of the wale, with their entities (committed by TotalAction).
  void CreateDataAndEtt(LONG nIdxDB, const CString& strWallKey, const CString& strStepKey,
                        const CString& strWaleKey);
};

// Commits the manager's list of created entities as one step under the name ("Create %ld
// Object(s)" when null), the members behind them filed so that the undo takes them out as well and
// the redo puts them back; fnInside runs inside the step (sub-actions, hidden entities). Nothing for
// an empty list.
void CommitCreatedMembers(CCmdManage& manage, const char* pszName,
                          const std::function<void(CCmdActBase&)>& fnInside = {});

// Registers the four actions (RegisterInputCommands).
void RegisterSupportingActions();
