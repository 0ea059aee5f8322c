// The entities of the members that stiffen the struts of a level: the horizontal stiffener between
// two struts (151), the vertical stiffener at a strut crossing (152), the strut bracing (157), the
// middle pile the struts rest on (138), the stiffener (162) and the bracing (173) between two middle
// piles and the bracing between two side piles (178). Each finds its member (on the entity's level,
// the pile on the site) and draws its section between its ends.
#pragma once

#include "Commands/SmartMemberEntity.h"

class CKsarSppStep;

// The shared part: the level of the entity, the ends and the section solid between the ends less
// their cut-backs.
class CSmartBeamStrutMember : public CSmartMemberEntity
{
public:
  explicit CSmartBeamStrutMember(VxEttKind kind);
  CKsarSppStep* GetSppStep() const;
  void GetRenderData(CVxRenderData& data) const override;
  // The ends again from the member (the modify action's rebuild).
  BOOL Modify() override { return MakeFromMember(); }
  // The member's ends, then the entity rebuilt from them; FALSE for a kind whose ends are not its
  // own (SetMemberEnds).
  BOOL SetEnds(const CVector& vStt, const CVector& vEnd) override;

protected:
  // Links the member as the sync data and gives its ends (m); FALSE without it.
  virtual BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) = 0;
  // Writes the ends into the member; the default refuses.
  virtual BOOL SetMemberEnds(const CVector& vStt, const CVector& vEnd)
  {
    (void)vStt;
    (void)vEnd;
    return FALSE;
  }
  BOOL MakeFromMember();
};

class CSmartBeamStiffnerHorizontal : public CSmartBeamStrutMember
{
public:
  CSmartBeamStiffnerHorizontal();
  CString GetRuntimeClassName() const override { return "CSmartBeamStiffnerHorizontal"; }
  // Between the struts of the two keys (their entities become the references); nEnd is kept for
  // the callers that place several stiffeners between one pair. FALSE without the stiffener.
  BOOL Make(const CString& strKeyStrutA, const CString& strKeyStrutB, int nEnd);
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};

class CSmartBeamStiffnerVertical : public CSmartBeamStrutMember
{
public:
  CSmartBeamStiffnerVertical();
  CString GetRuntimeClassName() const override { return "CSmartBeamStiffnerVertical"; }
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};

class CSmartBeamStrutBracing : public CSmartBeamStrutMember
{
public:
  CSmartBeamStrutBracing();
  CString GetRuntimeClassName() const override { return "CSmartBeamStrutBracing"; }
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};

class CSmartBeamTMidPile : public CSmartBeamStrutMember
{
public:
  CSmartBeamTMidPile();
  CString GetRuntimeClassName() const override { return "CSmartBeamTMidPile"; }
  BOOL Make() override { return MakeFromMember(); }

protected:
  // From the pile's top down to its toe.
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};

// A bracing between two side piles of a level (178), between its member's two points.
class CSmartBeamSidePileBracing : public CSmartBeamStrutMember
{
public:
  CSmartBeamSidePileBracing();
  CString GetRuntimeClassName() const override { return "CSmartBeamSidePileBracing"; }
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};

// A stiffener between two middle piles of a level (162), between its member's two points.
class CSmartBeamMidPileStiffner : public CSmartBeamStrutMember
{
public:
  CSmartBeamMidPileStiffner();
  CString GetRuntimeClassName() const override { return "CSmartBeamMidPileStiffner"; }
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};

// A bracing between two middle piles of a level (173), between its member's two points.
class CSmartBeamMidPileBracing : public CSmartBeamStrutMember
{
public:
  CSmartBeamMidPileBracing();
  CString GetRuntimeClassName() const override { return "CSmartBeamMidPileBracing"; }
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};
