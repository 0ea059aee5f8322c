// CVxRenderData: what one entity draws, in model coordinates (m): triangles with their normals, line
// strips, single lines and points, with the entity's looks. The render window draws it and picks on
// it, so what is picked is what is seen.
#pragma once

#include "Types.h"

#include "Values/Vector.h"

#include <vector>

class CVectorArray;

struct CVxRenderTriangle
{
  CVector a;
  CVector b;
  CVector c;
  CVector normal; // unit normal of a, b, c in that turning order
};

struct CVxRenderLine
{
  CVector a;
  CVector b;
};

class CVxRenderData
{
public:
  // Empties the geometry and the count of points left out; the looks stay.
  void Clear();
  BOOL IsEmpty() const;

  // Appends the triangle with its normal. A triangle with a non-finite corner is left out and counted;
  // a degenerate one (no area) is left out without counting.
  void AddTriangle(const CVector& a, const CVector& b, const CVector& c);
  // Appends the segment; one with a non-finite end is left out and counted.
  void AddLine(const CVector& a, const CVector& b);
  // Appends the points as one strip (closed: back to the first point). A non-finite point is counted
  // and breaks the strip in two; pieces of fewer than two points are dropped.
  void AddStrip(const CVectorArray& pts, BOOL bClosed = FALSE);
  void AddPoint(const CVector& p);

  // Moves every drawn point by v.
  void Translate(const CVector& v);
  // The smallest box holding every drawn point; FALSE when there is none.
  BOOL GetExtent(CVector& vMin, CVector& vMax) const;

  std::vector<CVxRenderTriangle> m_triangles;
  std::vector<std::vector<CVector>> m_strips;
  std::vector<CVxRenderLine> m_lines;
  std::vector<CVector> m_points;
  // Looks: red, green, blue as fractions; opacity (1 opaque); shaded or flat; the faces as their
  // edges (skeleton); line width in pixels.
  CVector m_vColor = CVector(0.75, 0.75, 0.75);
  double m_dTrans = 1.0;
  BOOL m_bShade = TRUE;
  BOOL m_bSkeleton = FALSE;
  double m_dLineWidth = 1.0;
  // Points with a non-finite coordinate that were left out.
  int m_nNonFinite = 0;
};

// TRUE when every coordinate is a finite number.
BOOL IsFiniteVector(const CVector& v);
