// Small geometry steps the support-level operations share: the beam ends of a member, a direction
// turned in plan, and plan points of 3-D positions.
#pragma once

#include "Member/KsarSmartData.h"

#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

namespace ksar::support
{

// TRUE with both beam ends of the member; FALSE (outs untouched) for null or a missing end.
inline BOOL GetBeamEnds(const CKsarSmartData* pData, CVector& vStt, CVector& vEnd)
{
  CVector s;
  CVector e;
  if (!pData || !pData->GetBeamPosStt(s) || !pData->GetBeamPosEnd(e))
    return FALSE;
  vStt = s;
  vEnd = e;
  return TRUE;
}

// nTurn 0: d itself; 1: the cross product (0, 0, 1) x d = (-d.y, d.x, 0), +90° in plan; any other
// value (0, 0, -1) x d = (d.y, -d.x, 0), -90°. The turned vector keeps the plan length of d.
inline CVector TurnInPlan(const CVector& d, LONG nTurn)
{
  if (nTurn == 0)
    return d;
  return nTurn == 1 ? CVector(-d.y, d.x, 0.0) : CVector(d.y, -d.x, 0.0);
}

inline CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Plan distance of two points.
inline double PlanDist(const CVector& a, const CVector& b)
{
  return (Plan(a) - Plan(b)).GetLength();
}

} // namespace ksar::support
