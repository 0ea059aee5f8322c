// The ground actions of the ground-information page, on the project's ground model (no site).
// 10031 "Geocolsec": a geological column with one layer at every picked point up to Return, its
// top on the natural ground there (the picked height where no natural ground lies). 10032
// "GeocolsecGroup": columns picked in order up to Return make one column group, two at least in
// line-input mode, three otherwise.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Command/MemberEttKinds.h"

#include <vector>

class CKsarDataStd;
class CSmartBeamGeologicColSec;

inline constexpr LONG kCmdActionGeoColumn = 10031;
inline constexpr LONG kCmdActionGeoGroup = 10032;
inline constexpr const char* kNoGround = "지반 정보를 둘 곳이 없습니다.";
inline constexpr const char* kTooFewColumns = "주상도가 부족합니다.";

// The shared part: the project root and its command generator.
class CCmdActGround : public CCmdActPlacement
{
protected:
  BOOL WorksOnSite() const final { return FALSE; }
  // Refused without the root or its command generator; else the first prompt.
  void Begin() final;
  virtual void BeginPicks() = 0;
  CKsarDataStd& Root() const { return *m_pRoot; }

private:
  CKsarDataStd* m_pRoot = nullptr;
};

class CCmdActGeoColumn : public CCmdActGround
{
protected:
  void BeginPicks() override;
  void TakePoint(const CVector& pt) override;
};

class CCmdActGeoGroup : public CCmdActGround
{
protected:
  void BeginPicks() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindGeologicColumn}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  BOOL OnReturn() override;

private:
  std::vector<CSmartBeamGeologicColSec*> m_columns;
};

// The height (m) of the natural ground under the command generator's natural-ground item over the
// plan point; FALSE where none lies there.
BOOL GetNaturalGroundHeight(const CKsarDataStd& root, double x, double y, double& z);

// Registers the ground actions (RegisterInputCommands).
void RegisterGroundActions();
