// Object snaps of the canvas view: the bits of the snap mode and the search for the snap point of the
// canvas's entities nearest to a point.
#pragma once

#include "Skedra/SkedraBase.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <optional>

// clang-format off
inline constexpr DWORD kOsnapEnd           = 0x01;
inline constexpr DWORD kOsnapMiddle        = 0x02;
inline constexpr DWORD kOsnapCentre        = 0x04;
inline constexpr DWORD kOsnapPerpendicular = 0x08;
inline constexpr DWORD kOsnapNear          = 0x10;
inline constexpr DWORD kOsnapQuadrant      = 0x20;
inline constexpr DWORD kOsnapIntersection  = 0x40;
// clang-format on

struct CObjectSnapHit
{
  CDPoint point;
  DWORD dwKind = 0; // one kOsnap bit
};

// The snap point of the kinds in dwMode within dTolerance (drawing units) of the point, the nearest one
// first; semantic entities and inserts are searched as their primitives. pFrom is the point a
// perpendicular is dropped from (no perpendicular without it).
std::optional<CObjectSnapHit> FindObjectSnap(const CSkedraBase& canvas, const CDPoint& point,
                                             double dTolerance, DWORD dwMode, const CDPoint* pFrom = nullptr);
