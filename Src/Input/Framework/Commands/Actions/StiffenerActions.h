// The stiffener page's actions: on two struts of one level, 10048 the horizontal stiffeners the
// recommendation lays between them and 10052 a strut bracing from the point picked on the first to
// the point picked on the second; on one strut, 10049 the vertical stiffeners where its level's
// horizontal stiffeners cross it, placed as the site's crossing type says, reaching down past the
// strut of the level below nearest to it.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Command/MemberEttKinds.h"

#include <vector>

inline constexpr LONG kCmdActionStiffHorz = 10048;
inline constexpr LONG kCmdActionStiffVert = 10049;
inline constexpr LONG kCmdActionStrutBracing = 10052;
inline constexpr const char* kStrutsNotOneLevel = "같은 단의 다른 버팀보를 선택하십시오.";

class CSmartBeamStrut;

// Strut A, then strut B of the same level.
class CCmdActStrutPair : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindStrut}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
  // Makes the members between the two struts through the points on their axes.
  virtual void MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector& pa, const CVector& pb) = 0;

private:
  CSmartBeamStrut* m_pFirst = nullptr;
  CVector m_vFirst;
};

class CCmdActStiffHorz : public CCmdActStrutPair
{
protected:
  void MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector& pa, const CVector& pb) override;
};

class CCmdActStrutBracing : public CCmdActStrutPair
{
protected:
  void MakeBetween(CSmartBeamStrut& a, CSmartBeamStrut& b, const CVector& pa, const CVector& pb) override;
};

class CCmdActStiffVert : public CCmdActPlacement
{
protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override { return {kEttKindStrut}; }
  void TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis) override;
};

// Registers the stiffener actions and the drops of the stiffener types on selected struts, the
// selection standing for the picks (RegisterInputCommands).
void RegisterStiffenerActions();
