// The entities of the tension members drilled from a wale into the ground: the earth anchor (144),
// the rock bolt (145) and the soil nail (146). Each hangs on its wale's entity (the first
// reference), finds its member on the entity's level and draws its bar as a round solid of the
// member's diameter from head to tip (an anchor's tip from its head, direction and lengths).
#pragma once

#include "Commands/StiffenerEntities.h"

class CSmartBeamWale;

class CSmartBeamTendon : public CSmartBeamStrutMember
{
public:
  explicit CSmartBeamTendon(VxEttKind kind) : CSmartBeamStrutMember(kind) {}
  // The wale the member is drilled from: its entity becomes the first reference.
  void SetKeyEttWale(const CString& strKeyEtt) { SetEttKeyRef(strKeyEtt, GetEttKeyRefSecond()); }
  // The wale entity of the first reference; null without.
  CSmartBeamWale* GetEttWale() const;
  BOOL Make() override { return MakeFromMember(); }
  BOOL Modify() override { return MakeFromMember(); }
  void GetRenderData(CVxRenderData& data) const override;

protected:
  // The bar's diameter (mm) of the member; 0 without its catalogue type.
  virtual double GetBarDiameter() const = 0;
};

class CSmartBeamEarthAnchor : public CSmartBeamTendon
{
public:
  CSmartBeamEarthAnchor();
  CString GetRuntimeClassName() const override { return "CSmartBeamEarthAnchor"; }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
  double GetBarDiameter() const override;
};

class CSmartBeamRockBolt : public CSmartBeamTendon
{
public:
  CSmartBeamRockBolt();
  CString GetRuntimeClassName() const override { return "CSmartBeamRockBolt"; }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
  double GetBarDiameter() const override;
};

class CSmartBeamSoilNail : public CSmartBeamTendon
{
public:
  CSmartBeamSoilNail();
  CString GetRuntimeClassName() const override { return "CSmartBeamSoilNail"; }

protected:
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
  double GetBarDiameter() const override;
};
