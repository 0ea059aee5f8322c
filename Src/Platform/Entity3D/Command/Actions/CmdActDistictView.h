// 10029 DistictView: the groups are the layer items listed for the action (every entity under each),
// the selected entities (one group per layer item holding them, as the group tree selects them)
// and the picked entities (one group each); then Return, two points giving the direction and a typed
// distance (Return: the two points' distance); the k-th group is then drawn moved by k times the
// distance along the direction. Display only: the model, the entities' geometry and the history stay
// as they are. The view is restored when the action ends: Esc, Return, or any start of an action
// (a second DistictView among them).
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CVxLtEntityItem;

class CCmdActDistictView : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnReturn() override;
  BOOL OnCommandText(const CString& strText) override;
  void OnCancel() override { Restore(); }
  void OnFinish() override { Restore(); }

private:
  enum class EStep
  {
    Groups,
    From,
    To,
    Distance,
    Shown,
  };
  // The selected entities directly under the layer item as one group, then its sub-layers'.
  void AddSelectedGroups(const CVxLtEntityItem& layer);
  void AddGroup(std::vector<CString> keys);
  void Spread(double dDistance);
  void Restore();
  void Redraw() const;
  EStep m_step = EStep::Groups;
  std::vector<std::vector<CString>> m_groups; // entity keys per group
  std::vector<CString> m_shifted;             // the entities drawn shifted
  CVector m_vFrom;
  CVector m_vTo;
};
