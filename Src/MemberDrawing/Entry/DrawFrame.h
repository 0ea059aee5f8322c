// The common frame of every figure: a child canvas built from the caller's, drawing environments
// selected through the entry object's option snapshot, the child placed by a move and a turn and
// merged back into the caller's canvas.
#pragma once

#include "Skedra/Skedra.h"
#include "Types.h"
#include "Values/DPoint.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// No environment: the child keeps the one it inherited.
inline constexpr LONG kNoEnv = -1;

// Makes environment nCode current on the canvas through the entry object's option object; nothing for
// kNoEnv, a null entry object or a null canvas.
void SelectEnv(const CKsarDBDrawStd* pStd, CSkedraBase* pDom, LONG nCode);
// An empty child of the caller's canvas (a default canvas for a null parent), with environment nCode
// selected on it.
CSkedra MakeChild(const CKsarDBDrawStd* pStd, CSkedra* pDom, LONG nCode = kNoEnv);
// Moves the child by the anchor and turns it about the anchor so that its x axis lies along the
// direction (a zero direction does not turn it).
void Place(CSkedra& child, const CDPoint& anchor, const CDPoint& direction);
// Moves the child's entities into the caller's canvas (nothing for a null canvas).
void Merge(CSkedra* pDom, CSkedra& child);

// The unit vector from a to b, or the raw difference when the two coincide.
CDPoint UnitOrRaw(const CDPoint& a, const CDPoint& b);

} // namespace KsarDraw
