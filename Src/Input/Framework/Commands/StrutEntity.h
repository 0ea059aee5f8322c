// The strut entity (kind 141): the strut's section between its two positions, its ends cut back to
// the faces of the wales they bear on. The raker (142) and tie cable (147) share its wale ends.
#pragma once

#include "Commands/StiffenerEntities.h"

class CSmartBeamStrut : public CSmartBeamStrutMember
{
public:
  CSmartBeamStrut();
  CString GetRuntimeClassName() const override { return "CSmartBeamStrut"; }

  // The wale entities at the start (first reference) and at the end (second reference).
  void SetKeyWale1(const CString& strKeyEtt) { SetEttKeyRef(strKeyEtt, GetEttKeyRefSecond()); }
  void SetKeyWale2(const CString& strKeyEtt) { SetEttKeyRef(GetEttKeyRefFirst(), strKeyEtt); }
  BOOL Make() override { return MakeFromMember(); }
  // The wale entities at the two ends (those that exist).
  void GetRelatedEttsForCutback(CPtrList& related) override;
  // The end (0 start, 1 end) cut back to the face of the wale it bears on: the wale's half width
  // over the cosine between the strut axis and the wale's plan normal; 0 without that wale or for a
  // strut along it.
  void OptimizeCutback(int nEnd, const CPtrList& related) override;

protected:
  explicit CSmartBeamStrut(VxEttKind kind) : CSmartBeamStrutMember(kind) {}
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
  BOOL SetMemberEnds(const CVector& vStt, const CVector& vEnd) override;
};

// The raker (142): from its head on the wale (first reference) down to its foot; the head is cut
// back to the wale's face like a strut's end. Its base block (143) follows it.
class CSmartBeamRaker : public CSmartBeamStrut
{
public:
  CSmartBeamRaker();
  CString GetRuntimeClassName() const override { return "CSmartBeamRaker"; }
  void SetKeyEttWale(const CString& strKeyEtt) { SetKeyWale1(strKeyEtt); }
  // The ends again from the raker, and its base block's with them.
  BOOL Modify() override;
  // Its base block.
  void GetEndFollowers(CPtrList& list) const override;

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
  // The head slides along its wale to the foot of the point on the wale's axis (its distance along
  // the wale follows); the foot goes to the point, the base origin and the base width with it, and
  // the base block's stored ends follow. FALSE without the raker, or for a head point that moves it
  // nowhere along its wale or off the wale's ends.
  BOOL SetMemberEnds(const CVector& vStt, const CVector& vEnd) override;

private:
  CSmartBeamStrutMember* GetBaseEtt() const;
};

// The tie cable (147): between its two positions, which lie beyond the faces of its two wales.
class CSmartBeamTieCable : public CSmartBeamStrutMember
{
public:
  CSmartBeamTieCable();
  CString GetRuntimeClassName() const override { return "CSmartBeamTieCable"; }
  void SetKeyEttWale1(const CString& strKeyEtt) { SetEttKeyRef(strKeyEtt, GetEttKeyRefSecond()); }
  void SetKeyEttWale2(const CString& strKeyEtt) { SetEttKeyRef(GetEttKeyRefFirst(), strKeyEtt); }
  BOOL Make() override { return MakeFromMember(); }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
  BOOL SetMemberEnds(const CVector& vStt, const CVector& vEnd) override;
};
