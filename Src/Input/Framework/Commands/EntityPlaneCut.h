// The outline in which a plane cuts what an entity draws: the meeting segments of its render
// triangles with the plane, optionally clipped to a convex polygon in that plane, chained end to end.
// The section sync reads the cut of a design section's rectangle through decks and obstacles, and
// the ring of an obstacle's cross-section, from it.
#pragma once

#include "Arrays/VectorArray.h"
#include "Values/Vector.h"

class CVxEntityObj;

// The points of the cut of the entity's triangles by the plane through p with unit normal n, in order
// along the cut (a closed ring without its first point repeated). With pClip, only the parts inside
// that convex polygon of the plane are kept. Ends within dTol (m) are joined; triangles lying in the
// plane and single touching points add nothing. Several separate pieces follow one another.
CVectorArray CutEntityByPlane(const CVxEntityObj& ett, const CVector& p, const CVector& n, double dTol,
                              const CVectorArray* pClip = nullptr);

// The boundary of an obstacle, in order: a planar piece's own boundary; for any other entity the ring
// of its cross-section just inside its start (across the axis from its start to its end). Empty for an
// entity without an axis or a ring there.
CVectorArray GetEntityBoundary(const CVxEntityObj& ett);
