// CVxPicker: picking on the CPU from the render data that is drawn: the nearest shown, selectable
// entity under a client pixel (faces by ray and triangle, lines and points, and faces missed by the
// ray, within a pixel tolerance on the screen), and the entities of a selection window.
#pragma once

#include "Types.h"

#include "Values/Vector.h"

#include <functional>
#include <vector>

class CVxCamera;
class CVxEntityObj;
class CVxSceneCache;
struct CVxSceneEntry;

// One pick: the entity (null when nothing was hit), the model point hit and its depth from the eye.
struct CVxPickHit
{
  CVxEntityObj* pEtt = nullptr;
  CVector vPoint;
  double dDepth = 0.0;
};

// An optional half space cut away from drawing and picking: points p with (p - pt) . normal > 0.
struct CVxCullingPlane
{
  BOOL bOn = FALSE;
  CVector pt;
  CVector normal;

  BOOL IsCut(const CVector& p) const { return bOn && (p - pt).Dot(normal) > 0.0; }
};

class CVxPicker
{
public:
  // Tolerance for lines and points, in pixels.
  static constexpr double kLineTolerance = 5.0;

  CVxPicker(const CVxSceneCache& cache, const CVxCamera& camera, const CVxCullingPlane& cull)
      : m_cache(cache), m_camera(camera), m_cull(cull)
  {
  }

  // Only entities the test accepts can be hit (the command input's prompt for members of some kinds).
  void SetFilter(std::function<BOOL(const CVxEntityObj&)> accepts) { m_accepts = std::move(accepts); }
  // The nearest entity under the pixel (sx, sy). On equal depth a line wins over the face it lies on.
  // When nothing is under it, the face whose outline passes nearest within the tolerance (a solid
  // member a pixel or two wide at the view's scale).
  CVxPickHit Pick(double sx, double sy) const;
  // Entities of the window between the two pixel corners: wholly inside, or (bCrossing) touching it.
  std::vector<CVxEntityObj*> PickWindow(double x1, double y1, double x2, double y2, BOOL bCrossing) const;

private:
  BOOL IsPickable(const CVxSceneEntry& e) const;
  double TolerancePad(const CVxSceneEntry& e) const;
  CVxPickHit PickNearFace(double sx, double sy) const;

  const CVxSceneCache& m_cache;
  const CVxCamera& m_camera;
  const CVxCullingPlane& m_cull;
  std::function<BOOL(const CVxEntityObj&)> m_accepts;
};
