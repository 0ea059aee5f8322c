// CCmdActDivideFaces: the division of excavation-wall faces (10100 horizontal, at stratum and
// ground-water cells; 10101 vertical, at a point): the page lists the faces and the target cell
// entities or the division point before it runs it.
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
  // The faces' division comes with the geometry of the cut; until then the run changes nothing.
  void OnStart() override { Finish(); }

private:
  std::vector<CVxEntityObj*> m_faces;   // not owned
  std::vector<CVxEntityObj*> m_targets; // not owned
  CVector m_vPoint;                     // m
};
