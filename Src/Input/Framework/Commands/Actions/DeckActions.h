// The deck actions of the deck pages. 10057 "Linning": the corners of a deck zone picked up to
// Return make one regular deck with that outline at the deck-top level (the highest wall top of the
// site), closed as the deck creation closes it, with its zone entity. 10054 "주형받침보 수동설치":
// two picked points make one bearing beam of the deck set on the action at the deck's bearing
// elevation, placed as the deck places a beam between two points (the wall beams it crosses are
// lowered under it, inside the same step).
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Arrays/VectorArray.h"

inline constexpr LONG kCmdActionDeckZone = 10057;
inline constexpr LONG kCmdActionBearingBeam = 10054;
inline constexpr const char* kPlaceNoDeck = "복공을 먼저 선택하십시오.";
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

class CKsarLinning;

class CCmdActBearingBeam : public CCmdActPlacement
{
protected:
  // Refused without the deck.
  void Begin() override;
  void TakePoint(const CVector& pt) override;

private:
  void MakeBeam(const CVector& a, const CVector& b);
  CKsarLinning* m_pDeck = nullptr;
  CVector m_vStt;
  BOOL m_bHaveStt = FALSE;
};

// Registers the deck actions (RegisterInputCommands).
void RegisterDeckActions();
