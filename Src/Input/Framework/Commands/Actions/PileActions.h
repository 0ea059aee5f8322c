// The middle-pile actions of the middle-pile page: 10059 a pile where two picked struts cross in
// plan; 10077 piles at every crossing of the picked (or selected) struts and along each strut that
// crosses none at the site's spacing. A pile stands from the site's protrusion above the struts'
// axis down to the excavation bottom and the site's embedment below it, of the catalogue type the
// action's argument gives (the pages start them with 0); a type dropped on selected struts runs 10077.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Command/MemberEttKinds.h"

#include <vector>

inline constexpr LONG kCmdActionMidPileAtCrossing = 10059;
inline constexpr LONG kCmdActionMidPileAuto = 10077;
inline constexpr const char* kStrutsNotCrossing = "교차하지 않는 버팀보입니다.";

class CSmartBeamStrut;

// The shared part: the picks are struts of the site; a pile at a plan point of a strut's level.
class CCmdActMidPile : public CCmdActPlacement
{
protected:
  // Refused where the site has no excavation bottom; else the first prompt.
  void Begin() final;
  virtual void BeginPicks() = 0;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindStrut}; }
  // Complete once the placing ran, though every place may have been skipped.
  BOOL IsComplete() const override { return m_bPlaced; }
  // Places a pile at the plan point p (z the struts' axis) on the strut's level; nothing (counted as
  // skipped) where a pile of the site stands already.
  void PlaceAt(const CSmartBeamStrut& strut, const CVector& p);
  // The plan crossing of two struts of one level; FALSE when they do not cross.
  static BOOL CrossingOf(const CSmartBeamStrut& a, const CSmartBeamStrut& b, CVector& p);
  // Logs the places skipped for a pile standing there already.
  void OnComplete() override;

  BOOL m_bPlaced = FALSE;

private:
  LONG m_nSkipped = 0;
  double m_dBottom = 0.0; // m, the excavation bottom
};

// 10059: strut A, then strut B crossing it.
class CCmdActMidPileAtCrossing : public CCmdActMidPile
{
protected:
  void BeginPicks() override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;

private:
  CSmartBeamStrut* m_pFirst = nullptr;
};

// 10077: the selected struts at once, else struts picked up to Return.
class CCmdActMidPileAuto : public CCmdActMidPile
{
protected:
  void BeginPicks() override;
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  BOOL OnReturn() override;

private:
  void PlaceAll();
  std::vector<CSmartBeamStrut*> m_struts;
};

// Registers the middle-pile actions (RegisterInputCommands).
void RegisterPileActions();
