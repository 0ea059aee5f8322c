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
inline constexpr DWORD kCmdSnapFacePerpendicular = 0x40000; // foot from the last pick on a triangle

// Every bit above.
inline constexpr DWORD kCmdSnapResolved = kCmdSnapEnd | kCmdSnapMiddle | kCmdSnapCentre |
                                          kCmdSnapPerpendicular | kCmdSnapNear | kCmdSnapIntersection |
                                          kCmdSnapNode | kCmdSnapLineAndFace | kCmdSnapFacePerpendicular;

// The snap of pt under the mode among the shown, snappable entities below pRoot, within dTolerance
// (m) of pt: a characteristic point (end, middle, centre, node, intersection, line and face) when
// one is near, else a foot from pLastPick (perpendicular, perpendicular to face; none without a last
// pick), else the nearest point of a segment. The nearest of a class wins. FALSE, outputs unchanged,
// when nothing is near.
BOOL FindObjectSnap(const CVxLtEntityItem* pRoot, const CVector& pt, const CVector* pLastPick, DWORD dwMode,
                    double dTolerance, CVector& snapped, UINT& nKind);
