// 10029 DistictView: the picked entities (each one group) and the layer items listed for the action
// (each the group of every entity under it), Return, two points giving the direction and a typed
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
  void AddGroup(const CVxLtEntityItem& item);
  void Spread(double dDistance);
  void Restore();
  void Redraw() const;
  EStep m_step = EStep::Groups;
  std::vector<std::vector<CString>> m_groups; // entity keys per group
  std::vector<CString> m_shifted;             // the entities drawn shifted
  CVector m_vFrom;
  CVector m_vTo;
};
