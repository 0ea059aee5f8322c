// CCoverdLine: a straight 3-D line segment divided into visible and hidden steps, hidden where
// plane polygons lie above it seen from above (down the z axis), for the hidden-line plan drawings.
#pragma once

#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/Cube.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <vector>

class CSkedraBase;
class CVectorArray;

class CCoverdLine
{
public:
  // Decimals at which heights and distances along the line are compared (the 3-D view's tolerance
  // level); 4 unless set.
  static int GetToleranceLevel();
  static void SetToleranceLevel(int nDecimals);

  // Zero start and direction, no steps.
  CCoverdLine() = default;
  // From stt to end: unit direction, one visible step ending at the segment's length.
  CCoverdLine(const CVector& vStt, const CVector& vEnd);
  CCoverdLine(const CCoverdLine& src) = default;
  CCoverdLine& operator=(const CCoverdLine& src) = default;
  virtual ~CCoverdLine() = default;

  CVector GetDir() const { return m_vDir; }
  void SetDir(const CVector& vDir) { m_vDir = vDir; }
  // TRUE when the whole line is one hidden step.
  BOOL IsCoverd() const;
  int GetStepCount() const { return static_cast<int>(m_arrStep.GetSize()); }
  // Start for i < 0, else the end of step i.
  CVector GetPoint(int i) const;
  CVector GetSttPoint() const { return m_vStt; }
  // The end of the last step; the start for a line without steps.
  CVector GetEndPoint() const { return GetPoint(GetStepCount() - 1); }
  CCube GetEndPoints() const { return CCube(GetSttPoint(), GetEndPoint()); }
  CCube GetStepPoints(int i) const { return CCube(GetPoint(i - 1), GetPoint(i)); }
  // 1 visible, 0 hidden.
  int GetStepAttr(int i) const;
  void SetStepAttr(int i, int nAttr);
  // Start for i < 0, else the middle of step i.
  CVector GetPointCen(int i) const;

  // Hides the stretches of the line that lie under the polygon (a plane polygon, at least three
  // points). A polygon with fewer points hides nothing.
  void CoverPolygon(CVectorArray* pPolygon);
  // One plan line (x, y) per visible step into the canvas; hidden steps are not drawn.
  void DrawSkedra(CSkedraBase* pCanvas) const;

private:
  // -1 at the start or behind it, 1 beyond the end, 0 on the segment.
  int GetPosValue(const CVector& v) const;
  // A step boundary at the point (splitting a step keeps its attribute); the index of the step
  // ending there; -1 at or behind the start.
  int MakePoint(const CVector& v);
  // The same for the point of the line nearest to the vertical through the plan position.
  int MakePointBy2D(const CDPoint& p);
  // One step of attribute nAttr between boundaries a and b; neighbours of equal attribute merge.
  void SetStepClear(int a, int b, int nAttr);
  // Height (rounded) of the line through a and b at the plan position.
  double GetZCrossPointLineToSeg(const CDPoint& p, const CVector& a, const CVector& b) const;
  // Whether the line (segment) through a and b meets the polygon, with the crossing.
  BOOL GetCrossPolygonToLine(const CVectorArray& polygon, const CVector& a, const CVector& b, CVector& cross,
                             CVector normal, int bStrict) const;
  BOOL GetCrossPolygonToSegment(const CVectorArray& polygon, const CVector& a, const CVector& b, CVector& cross,
                                CVector normal, int bStrict) const;
  // 1 when the line is above the polygon at the plan position (or the polygon is not there), 0 at
  // the same height, -1 below it (hidden).
  int GetAttrBy2D(const CDPoint& p, const CVectorArray& polygon, const CVector& normal) const;
  // Sorts plan points along the line with their flags; a point at the distance of an earlier one is
  // dropped with its flag.
  void SortxyCrossArrShow(CDPointArray& points, std::vector<int>& flags) const;
  double Round(double d) const;

  CVector m_vStt;
  CVector m_vDir;
  CDPointArray m_arrStep; // x: distance from the start where the step ends; y: attribute
};
