// The deck actions of the deck pages. 10057 "Linning": the corners of a deck zone picked up to
// Return make one regular deck with that outline at the deck-top level (the highest wall top of the
// site), closed as the deck creation closes it, with its zone entity.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Arrays/VectorArray.h"

inline constexpr LONG kCmdActionDeckZone = 10057;
inline constexpr const char* kDeckZoneFlat = "복공 구역은 한 직선 위에 있지 않은 세 점 이상이어야 합니다.";

class CCmdActDeckZone : public CCmdActPlacement
{
protected:
  void Begin() override;
  void TakePoint(const CVector& pt) override;
  BOOL OnReturn() override;
  BOOL IsComplete() const override { return m_bMade; }

private:
  CVectorArray m_arrCorner;
  BOOL m_bMade = FALSE;
};

// Registers the deck actions (RegisterInputCommands).
void RegisterDeckActions();
