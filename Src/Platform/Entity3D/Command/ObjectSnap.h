// The object snaps of the interactive path: the point of the shown entities' drawn geometry that a
// pick near pt takes under a snap mode.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

class CVxLtEntityItem;

// Object snap bits of the running and one-shot snap modes.
inline constexpr DWORD kCmdSnapEnd = 0x1;                   // segment ends
inline constexpr DWORD kCmdSnapMiddle = 0x2;                // segment middles
inline constexpr DWORD kCmdSnapCentre = 0x4;                // triangle centroids and closed outlines' centres
inline constexpr DWORD kCmdSnapPerpendicular = 0x8;         // foot from the last pick on a segment
inline constexpr DWORD kCmdSnapNear = 0x10;                 // nearest point of a segment
inline constexpr DWORD kCmdSnapIntersection = 0x40;         // meeting of two segments
inline constexpr DWORD kCmdSnapNode = 0x80;                 // drawn points
inline constexpr DWORD kCmdSnapLineAndFace = 0x800;         // a segment through a triangle
inline constexpr DWORD kCmdSnapFaceCrossing = 0x4000;       // another face's edge through a face, or the
                                                            // pick's point on a face
inline constexpr DWORD kCmdSnapAnyPoint = 0x8000;           // nearest point of any drawn geometry
inline constexpr DWORD kCmdSnapCorePoint = 0x10000;         // area centroid of a face or solid
inline constexpr DWORD kCmdSnapCoreLine = 0x20000;          // nearest point of a member's axis
inline constexpr DWORD kCmdSnapFacePerpendicular = 0x40000; // foot from the last pick on a triangle

// Every bit above.
inline constexpr DWORD kCmdSnapResolved =
    kCmdSnapEnd | kCmdSnapMiddle | kCmdSnapCentre | kCmdSnapPerpendicular | kCmdSnapNear |
    kCmdSnapIntersection | kCmdSnapNode | kCmdSnapLineAndFace | kCmdSnapFaceCrossing | kCmdSnapAnyPoint |
    kCmdSnapCorePoint | kCmdSnapCoreLine | kCmdSnapFacePerpendicular;

// The snap of pt under the mode among the shown, snappable entities below pRoot, within dTolerance
// (m) of pt: a characteristic point (end, middle, centre, node, intersection, line and face, a face
// edge crossing a face, a core point, a point of the axis of the member pt lies on) when one is near,
// else a foot from pLastPick (perpendicular, perpendicular to face; none without a last pick), else
// the nearest point of a segment (near) or of any geometry (any point, and the face crossing of the
// pick: pt on the face it lies near). The nearest of a class wins. FALSE, outputs unchanged, when
// nothing is near.
BOOL FindObjectSnap(const CVxLtEntityItem* pRoot, const CVector& pt, const CVector* pLastPick, DWORD dwMode,
                    double dTolerance, CVector& snapped, UINT& nKind);
