// The site-object actions. 10053 "Instrumentation": an instrument of the site's current type and
// mark size at every picked point, up to Return.
#pragma once

#include "Commands/Actions/PlacementAction.h"

inline constexpr LONG kCmdActionInstrument = 10053;

class CCmdActInstrument : public CCmdActPlacement
{
protected:
  void Begin() override;
  void TakePoint(const CVector& pt) override;
};

// Registers the site-object actions (RegisterInputCommands).
void RegisterSiteObjectActions();
