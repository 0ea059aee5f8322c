// CSmartMemberEntity: the base of every 3-D entity linked to a model member. It keeps the site, the
// member's key, the support-level, group and deck keys and its kind; each member kind derives a
// small class that rebuilds its geometry from the member and writes positions back into it.
#pragma once

#include "SmartEntity.h"
#include "VxEttKind.h"

#include "Lists.h"
#include "String.h"
#include "Types.h"

#include <vector>

// The workflow input page (menu id) that edits the members of an entity kind: the ground 12010,
// walls 12011, side piles and their bracing 12012, support levels 12013, wales 12014, struts, tie
// cables and the inclined supports 12015, strut stiffeners and bracing 12016, middle piles with their
// stiffeners and bracing 12017, the deck's members 12020-12025, grouting 12040, instruments 12041,
// earthwork sections 12042; 0 for any other kind. A deck's middle-pile stiffeners and bracing are
// the entity's (GetInputMenuID).
UINT InputMenuIdOfKind(VxEttKind kind);

class CSmartMemberEntity : public CSmartEntity
{
public:
  explicit CSmartMemberEntity(VxEttKind kind = VxEttKind::Beam) : m_kind(kind) {}

  CString GetRuntimeClassName() const override { return "CSmartMemberEntity"; }
  // 0  kind, member key, support-level, group and deck keys (the geometry is rebuilt from the
  //    member after a load)
  // 1  then the smart entity's own stream (references, cut-backs)
  void Serialize(CArchive& ar) override;
  VxEttKind GetEttKind() const override { return m_kind; }
  void SetEttKind(VxEttKind kind) { m_kind = kind; }

  // The site the member belongs to (not owned); re-linked by key after a load.
  void SetTempObj(CObject* pSite) { m_pTempObj = pSite; }
  CObject* GetTempObj() const { return m_pTempObj; }
  void SetKeyData(const CString& strKey) { m_strKeyData = strKey; }
  const CString& GetKeyData() const { return m_strKeyData; }
  void SetKeyGroup(const CString& strKey) { m_strKeyGroup = strKey; }
  const CString& GetKeyGroup() const { return m_strKeyGroup; }
  void SetKeyLinning(const CString& strKey) { m_strKeyLinning = strKey; }
  const CString& GetKeyLinning() const { return m_strKeyLinning; }
  // The reference key (the member key) and the site from the linked member, as the 3-D view's "참조키
  // 설정" asks; nothing without a member.
  void SetReferenceKey();
  // The workflow page of the entity's kind (InputMenuIdOfKind); a deck's middle-pile stiffeners and
  // bracing (a deck key) 12026.
  UINT GetInputMenuID() const;

  // Geometry from the member: Create makes it the first time, Make and Modify rebuild it; the base
  // keeps what it has. SetDataPosition writes the entity's position back into the member.
  virtual BOOL Create() { return TRUE; }
  virtual BOOL Make() { return TRUE; }
  virtual BOOL Modify() { return TRUE; }
  virtual void SetDataPosition() {}
  // Rebuilds the display lists of one render window (-1: all).
  void RecreateCallList(int nWnd)
  {
    DeleteCallList(nWnd);
    CreateCallList(nWnd);
  }
  // The entities whose cut-back depends on this one, and the cut-back of an end (0 start, 1 end)
  // fitted to them; both do nothing in the base.
  virtual void GetRelatedEttsForCutback(CPtrList& /*related*/) {}
  virtual void OptimizeCutback(int /*nEnd*/, const CPtrList& /*related*/) {}

  // The member's stored bytes as the entity last showed them (empty until the modify action first
  // rebuilt it); the modify action's undo returns the member to them.
  const std::vector<BYTE>& GetShownMemberBytes() const { return m_shownMemberBytes; }
  void SetShownMemberBytes(std::vector<BYTE> bytes) { m_shownMemberBytes = std::move(bytes); }

private:
  VxEttKind m_kind;
  CObject* m_pTempObj = nullptr;
  CString m_strKeyData;
  CString m_strKeyGroup;
  CString m_strKeyLinning;
  std::vector<BYTE> m_shownMemberBytes;
};
