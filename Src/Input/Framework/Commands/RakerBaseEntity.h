// The raker base entity (kind 143): the concrete block at the foot of its raker (the first
// reference), a box of the base type's block width, height and length centred on the raker's base
// origin and running across the raker's plan direction.
#pragma once

#include "Commands/StiffenerEntities.h"

class CSmartBeamRakerBase : public CSmartBeamStrutMember
{
public:
  CSmartBeamRakerBase();
  CString GetRuntimeClassName() const override { return "CSmartBeamRakerBase"; }
  // The raker's entity becomes the first reference.
  void SetKeyEttRaker(const CString& strKeyEtt) { SetEttKeyRef(strKeyEtt, CString()); }
  BOOL Make() override { return MakeFromMember(); }
  // Writes the block's ends into the base.
  void SetDataPosition() override;
  void GetRenderData(CVxRenderData& data) const override;

protected:
  // The block's ends from the raker's base origin; FALSE without the base, its raker or its type.
  BOOL GetMemberEnds(CVector& vStt, CVector& vEnd) override;
};
