// The site-object actions. 10053 "Instrumentation": an instrument of the site's current type and
// mark size at every picked point, up to Return. 10105 "PunchingOscillation" and 10106
// "EarthWorkOscillation": the corners of a zone picked up to Return make one vibration zone under
// the site's drilling or earthwork vibration item.
#pragma once

#include "Commands/Actions/DeckActions.h"

inline constexpr LONG kCmdActionInstrument = 10053;
inline constexpr LONG kCmdActionDrillVibration = 10105;
inline constexpr LONG kCmdActionEarthVibration = 10106;

class CCmdActInstrument : public CCmdActPlacement
{
protected:
  void Begin() override;
  void TakePoint(const CVector& pt) override;
};

class CCmdActVibrationZone : public CCmdActOutline
{
public:
  // nItem: the site's item that holds the zones.
  explicit CCmdActVibrationZone(int nItem) : m_nItem(nItem) {}

protected:
  // Refused without the site's item.
  void Begin() override;
  BOOL MakeFromOutline(const CVectorArray& corners) override;
  const char* CornerPrompt() const override { return "진동 구간의 꼭짓점을 선택하십시오 (끝: Enter):"; }

private:
  int m_nItem;
};

// Registers the site-object actions (RegisterInputCommands).
void RegisterSiteObjectActions();
