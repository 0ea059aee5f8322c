// CCmdActDivideFaces: the division of excavation-wall faces (10100 horizontal, along the lines
// where stratum and ground-water cells meet the faces; 10101 vertical, at the vertical line through
// a point). Each divided face is replaced by its pieces, which keep its wall link and division
// parameters, in the action's one step; a face that nothing crosses is left as it is.
#pragma once

#include "Command/CmdActBase.h"
#include "Values/Vector.h"

#include <vector>

class CVxEntityObj;

inline constexpr LONG kCmdActionDivideHorz = 10100;
inline constexpr LONG kCmdActionDivideVert = 10101;

class CCmdActDivideFaces : public CCmdActBase
{
public:
  void AddFace(CVxEntityObj* pFace) { m_faces.push_back(pFace); }
  void AddTarget(CVxEntityObj* pTarget) { m_targets.push_back(pTarget); }
  const std::vector<CVxEntityObj*>& GetFaces() const { return m_faces; }
  const std::vector<CVxEntityObj*>& GetTargets() const { return m_targets; }
  void SetDivisionPoint(const CVector& v) { m_vPoint = v; }
  const CVector& GetDivisionPoint() const { return m_vPoint; }
  void OnStart() override;

private:
  std::vector<CVxEntityObj*> m_faces;   // not owned
  std::vector<CVxEntityObj*> m_targets; // not owned
  CVector m_vPoint;                     // m
};
