// 10028 AnisotropicScale: the picked plain lines, polylines and faces scaled about a base point by
// typed factors "sx,sy,sz"; member entities are refused, their members define them. One step.
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CVxEntityObj;

inline constexpr const char* kScaleMemberRefused = "부재 객체는 변형할 수 없습니다.";

class CCmdActAnisotropicScale : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  BOOL OnReturn() override;
  BOOL OnCommandText(const CString& strText) override;

private:
  void Apply(const CVector& s);
  std::vector<CString> m_arrKey;
  int m_nStep = 0; // 0 picks, 1 base point, 2 factors
  CVector m_vBase;
};
