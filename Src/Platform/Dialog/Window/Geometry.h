// Window geometry values: the plain RECT, POINT and SIZE records and the CRect, CPoint and CSize
// classes with the operations the pages use, and conversions to and from Common's CScreenRect.
#pragma once

#include "Screen/WindowPlacement.h"
#include "Types.h"

struct POINT
{
  LONG x = 0;
  LONG y = 0;
};

struct SIZE
{
  LONG cx = 0;
  LONG cy = 0;
};

struct RECT
{
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CPoint : public POINT
{
public:
  CPoint() = default;
  CPoint(int x_, int y_) : POINT{x_, y_} {}
  CPoint(const POINT& p) : POINT(p) {}

  void Offset(int dx, int dy) { x += dx; y += dy; }
  CPoint operator+(const SIZE& s) const { return {x + s.cx, y + s.cy}; }
  CPoint operator-(const SIZE& s) const { return {x - s.cx, y - s.cy}; }
  CPoint& operator+=(const SIZE& s) { Offset(s.cx, s.cy); return *this; }
  CPoint& operator-=(const SIZE& s) { Offset(-s.cx, -s.cy); return *this; }
  friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

class CSize : public SIZE
{
public:
  CSize() = default;
  CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
  CSize(const SIZE& s) : SIZE(s) {}

  CSize operator+(const SIZE& s) const { return {cx + s.cx, cy + s.cy}; }
  CSize operator-(const SIZE& s) const { return {cx - s.cx, cy - s.cy}; }
  friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

// A rectangle with right and bottom outside it, as the platform's rectangles are.
class CRect : public RECT
{
public:
  CRect() = default;
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  CRect(const POINT& topLeft, const SIZE& size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  explicit CRect(const CScreenRect& r) : RECT{r.left, r.top, r.right, r.bottom} {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return {Width(), Height()}; }
  CPoint TopLeft() const { return {left, top}; }
  CPoint BottomRight() const { return {right, bottom}; }
  CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // TRUE for a point inside, right and bottom edges excluded.
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
  void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void NormalizeRect();
  // The overlap of a and b; an empty rectangle (and FALSE) when they do not overlap.
  BOOL IntersectRect(const RECT& a, const RECT& b);
  // The smallest rectangle holding both; an empty one does not count.
  BOOL UnionRect(const RECT& a, const RECT& b);

  CScreenRect ToScreenRect() const { return {left, top, right, bottom}; }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  friend bool operator==(const CRect& a, const CRect& b)
  {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};
