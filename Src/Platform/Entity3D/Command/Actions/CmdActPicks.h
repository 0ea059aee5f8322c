// CCmdActPicks: the base of the actions driven by picks: it takes the render windows' picks, keeps
// the points picked so far and the pointer for the rubber band, and prompts on the command line.
#pragma once

#include "Command/CmdActBase.h"

#include "Arrays/VectorArray.h"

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
