// The pieces the raker figures share: the records of one raker and its foundation, the raker's
// section label, the right-hand normal the offsets are written with and a line meeting with its
// fallback.
#pragma once

#include "Entry/DrawGuards.h"
#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CKsarDBDrawStd;
class CKsarDBRaker;
class CKsarDBRakerPile;
class CKsarRaker;

namespace KsarDraw
{

// The raker record at the index (an index past the list gives the first record, as the catalogue
// answers), or null for a negative index, an empty list or no catalogue.
const CKsarDBRaker* FindRaker(const CKsarDBDrawStd* pStd, LONG nRaker);
// The raker foundation record by the same rule.
const CKsarDBRakerPile* FindRakerPile(const CKsarDBDrawStd* pStd, LONG nBase);
// The number of raker records (0 without a catalogue).
LONG RakerCount(const CKsarDBDrawStd* pStd);

// The raker's section as its leaders name it, with the member count first for a double raker
// ("2H-300x300x10x15"), as the wales' texts carry theirs; a single raker's section alone.
CString RakerSectionLabel(const CKsarDBRaker& raker);

// The drop (mm) from a raker's head to the top of its block as the model places them, its foot at
// the block's mid-height: the head's height over the foot less half the height of the block of its
// foundation record. 0 for a raker whose foot is not below its head or without its record.
double RakerBlockTopDrop(const CKsarDBDrawStd* pStd, const CKsarRaker& raker);

// The right-hand normal (v.y, −v.x).
inline CDPoint RightNormal(const CDPoint& v)
{
  return v.GetRotateCW90();
}

// The point where the line through p along d meets the line through q along e, or the fallback.
CDPoint MeetOr(const CDPoint& p, const CDPoint& d, const CDPoint& q, const CDPoint& e,
               const CDPoint& fallback);

// The segment a–b moved sideways by d along the right-hand normal of a → b (nothing for a = b).
struct SSegment
{
  CDPoint a, b;
};
SSegment Offset(CDPoint a, CDPoint b, double d);

// Draws the segment.
inline void Line(CSkedraBase& dom, const CDPoint& a, const CDPoint& b)
{
  dom.LineTo(a, b, -1);
}
inline void Line(CSkedraBase& dom, const SSegment& seg)
{
  dom.LineTo(seg.a, seg.b, -1);
}

// The crossed box of a simplified jack from its near side a–b to its far side a2–b2: the four sides
// (near, a side, b side, far) and both diagonals.
void DrawCrossedBox(CSkedraBase& dom, const CDPoint& a, const CDPoint& b, const CDPoint& a2,
                    const CDPoint& b2);

} // namespace KsarDraw
