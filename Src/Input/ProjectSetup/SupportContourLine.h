// CSupportContourLine: a terrain surface from the contour lines of a DXF drawing. The drawing's
// polylines are read at their elevations, sampled at the unit distance and triangulated in plan into
// a mesh layer the ground-surface pages apply.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>

class CCmdManage;
class CMeshLayer;

class CSupportContourLine
{
public:
  static constexpr const char* kDxfFilter = "DXF 파일 (*.dxf)|*.dxf||";
  static constexpr const char* kNoContourMessage = "등고선(폴리라인)이 없는 도면입니다.";

  CSupportContourLine();
  ~CSupportContourLine();
  CSupportContourLine(const CSupportContourLine&) = delete;
  CSupportContourLine& operator=(const CSupportContourLine&) = delete;

  // The command manager the layer draws into (not owned).
  void SetManage(CCmdManage* pManage) { m_pManage = pManage; }
  // The distance (m) at which the contour lines are sampled.
  void SetUnitDistAsContourLine(double dUnitDist) { m_dUnitDist = dUnitDist; }
  // Asks for a ".dxf" and meshes its polylines. TRUE when a layer was made; FALSE on Cancel and,
  // after a message, for a file that cannot be read, one without polylines or contours that cannot
  // be meshed (the layer is then empty).
  BOOL ImportDXF();
  // Meshes the polylines of the file at strPath, with the same messages.
  BOOL ImportDXF(const CString& strPath);
  // The layer the last import made (owned by this object).
  CMeshLayer* GetMeshLayer() const { return m_pLayer.get(); }

private:
  CCmdManage* m_pManage = nullptr;
  double m_dUnitDist = 20.0;
  std::unique_ptr<CMeshLayer> m_pLayer;
};
