// The culling plane an item of the object tree gives ("단면으로 자르기" from the item).
#pragma once

#include "Types.h"
#include "Values/Vector.h"

class CVxLtEntityItem;

// The entity of the item, or else the first entity below it with faces or an axis: a face or solid
// gives its plane through its area centroid with its area-weighted normal (unit length); a member
// without faces the plane across its axis at its middle, its normal along the axis. FALSE, outputs
// unchanged, when the item gives no plane (no faces, no axis, no area).
BOOL GetCullingPlaneOfItem(const CVxLtEntityItem& item, CVector& point, CVector& normal);
