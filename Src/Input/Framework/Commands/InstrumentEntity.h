// CSmartPieceInstrument: the 3-D mark of a monitoring instrument (kind 202): three crossed arms at
// the instrument's position, sized by the site's mark size.
#pragma once

#include "Commands/SmartMemberEntity.h"

#include "Values/Vector.h"

class CKsarInstrumentation;

// Length (m) of a mark's arm per unit of the site's mark size.
inline constexpr double kInstrumentArmPerSize = 0.1;

class CSmartPieceInstrument : public CSmartMemberEntity
{
public:
  CSmartPieceInstrument();
  CString GetRuntimeClassName() const override { return "CSmartPieceInstrument"; }

  // Position and size again from the instrument and its site; FALSE without the instrument.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  BOOL Modify() override { return Make(); }
  CKsarInstrumentation* GetInstrumentation() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CVector m_vPosition;
  double m_dArm = 0.0; // m
};
