// CSmartPieceVibration: an earthwork or drilling vibration zone (kind 203), the outline the vibration
// command picked, drawn as its face. It has no model member; the face keeps and stores the outline.
// The site's "토공진동구간" and "천공진동구간" items hold the zones.
#pragma once

#include "Command/MemberEttKinds.h"
#include "SmartEntityPiece.h"

class CSmartPieceVibration : public CSmartEntityPiece
{
public:
  CSmartPieceVibration() : CSmartEntityPiece(kEttKindVibrationZone) {}
  CString GetRuntimeClassName() const override { return "CSmartPieceVibration"; }
};
