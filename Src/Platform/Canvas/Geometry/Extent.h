// Extents of canvas entities: true extents of arcs and ellipses, text boxes from the metric model,
// semantic entities and inserts by their exploded geometry, pictures by their corners.
#pragma once

#include "Model/BlockTable.h"
#include "Model/Entity.h"

// An extent in drawing units; empty until a point is added.
struct CSkedraExtent
{
  double dMinX = 0.0;
  double dMinY = 0.0;
  double dMaxX = 0.0;
  double dMaxY = 0.0;
  bool bEmpty = true;

  void Add(const CDPoint& p);
  void Add(const CSkedraExtent& other);
  double GetWidth() const { return bEmpty ? 0.0 : dMaxX - dMinX; }
  double GetHeight() const { return bEmpty ? 0.0 : dMaxY - dMinY; }
  bool operator==(const CSkedraExtent&) const = default;
};

// The four corners of a placed text's box (height 0: four times the anchor), counter-clockwise from
// the lower left before rotation.
void GetTextCorners(const CSkText& text, CDPoint corners[4]);
// The centre of a text's box (height 0: the anchor).
CDPoint GetTextCentre(const CSkText& text);

// Adds the extent of the entity.
void AddEntityExtent(const CSkedraEntity& entity, const CSkedraBlockTable& blocks, CSkedraExtent& extent);
// The point of a circular arc at an angle in degrees.
CDPoint ArcPoint(const CDPoint& c, double r, double degrees);
// The point of an ellipse at a parameter angle in degrees.
CDPoint EllipsePoint(const CSkEllipse& e, double degrees);
