// Copy (10003) and move (10004): the selection, or the entity picked first, by the vector from a
// base point to a target point, or by "dx,dy,dz" typed before the base point. Entities linked to a
// member are left out (the member's page places those).
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CCmdActCopyMove : public CCmdActPicks
{
public:
  explicit CCmdActCopyMove(BOOL bCopy) : m_bCopy(bCopy) {}

  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnCommandText(const CString& strText) override;

private:
  void Apply(const CVector& v);
  void PromptBase();

  BOOL m_bCopy;
  std::vector<CString> m_arrKey;
};
