// CCmdActPicks: the base of the actions driven by picks: it takes the render windows' picks, keeps
// the points picked so far and the pointer for the rubber band, and prompts on the command line.
#pragma once

#include "Command/CmdActBase.h"

#include "Arrays/VectorArray.h"

// The log lines of a pick the step does not take and of an edit or member that would have no length.
inline constexpr const char* kPickWrongKind = "선택할 수 없는 객체입니다.";
inline constexpr const char* kZeroLengthRefused = "길이가 0인 부재는 만들 수 없습니다.";
// Members and lines shorter than this (m) are refused.
inline constexpr double kMinMemberLength = 0.01;

class CCmdActPicks : public CCmdActBase
{
public:
  BOOL IsTakingPicks() const override { return TRUE; }
  void OnMovePoint(const CVector& pt) override
  {
    m_vPointer = pt;
    m_bPointer = TRUE;
  }
  // The picks so far, then the pointer.
  void GetRubberBand(CVectorArray& pts) const override;

protected:
  CVectorArray m_arrPick;
  CVector m_vPointer;
  BOOL m_bPointer = FALSE;
};
