// CDRect: a rectangle of doubles (left, top, right, bottom). It is not normalised: left may exceed
// right and top may exceed bottom; each test says how it treats that.
#pragma once

#include "Values/DPoint.h"

#include <cstddef>
#include <type_traits>

class CArchive;

class CDRect
{
public:
  CDRect() : left(0.0), top(0.0), right(0.0), bottom(0.0) {}
  CDRect(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
  CDRect(const CDPoint& leftTop, const CDPoint& rightBottom)
      : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y)
  {
  }
  CDRect(const CDRect& r) = default;
  CDRect& operator=(const CDRect& r) = default;

  // ((left + right) · 0.5, (top + bottom) · 0.5).
  CDPoint GetCenter() const { return CDPoint((left + right) * 0.5, (top + bottom) * 0.5); }

  // References to the stored corners (left, top) and (right, bottom).
  CDPoint& TopLeft() { return *reinterpret_cast<CDPoint*>(&left); }
  const CDPoint& TopLeft() const { return *reinterpret_cast<const CDPoint*>(&left); }
  CDPoint& BottomRight() { return *reinterpret_cast<CDPoint*>(&right); }
  const CDPoint& BottomRight() const { return *reinterpret_cast<const CDPoint*>(&right); }

  CDPoint GetLeftTop() const { return CDPoint(left, top); }
  CDPoint GetRightTop() const { return CDPoint(right, top); }
  CDPoint GetLeftBottom() const { return CDPoint(left, bottom); }
  CDPoint GetRightBottom() const { return CDPoint(right, bottom); }

  // TRUE when left ≤ p.x ≤ right and p.y lies between top and bottom (in either order); with
  // bInclusive FALSE the inequalities are strict. left and right are used as stored, so a rectangle
  // with left > right contains no point.
  BOOL PtInRect(const CDPoint& p, BOOL bInclusive) const;

  // Crossing tests; defined with the plane geometry (meeting of segments).
  // TRUE when the segment a–b touches the rectangle.
  BOOL IsCrossSegment(const CDPoint& a, const CDPoint& b) const;
  // TRUE when the two rectangles overlap (touching counts only with bInclusive).
  BOOL IsCrossRect(const CDRect& other, BOOL bInclusive) const;

  double left;
  double top;
  double right;
  double bottom;
};

// The corner references rely on each pair of doubles being laid out as a CDPoint.
static_assert(std::is_standard_layout_v<CDRect> && std::is_standard_layout_v<CDPoint>);
static_assert(sizeof(CDPoint) == 2 * sizeof(double));
static_assert(offsetof(CDRect, top) == offsetof(CDRect, left) + offsetof(CDPoint, y));
static_assert(offsetof(CDRect, bottom) == offsetof(CDRect, right) + offsetof(CDPoint, y));

// Archive form: left, top, right, bottom as four doubles (32 bytes).
CArchive& operator<<(CArchive& ar, const CDRect& r);
CArchive& operator>>(CArchive& ar, CDRect& r);
