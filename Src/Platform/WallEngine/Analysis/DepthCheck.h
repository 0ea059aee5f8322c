// The embedment check of a stage by free-earth support: the moments of the retained side's
// active pressures and of the excavation side's passive pressures below a pivot, about it.
#pragma once

#include "Analysis/StageLoads.h"
#include "Analysis/WallMesh.h"

struct CWallDepthCheck
{
  BOOL m_bAboutSupport = FALSE; // about the lowest support in place; else about the wall toe
  double m_dLevel = 0;          // depth of the pivot (m)
  double m_dActive = 0;         // moment of the active pressures (earth and water) about it
  double m_dPassive = 0;        // moment of the passive pressures about it
};

// The moments per metre of wall about the pivot, over the wall from the pivot down to the toe (about
// a support) or from the top down to the toe (about the toe): the retained side's earth pressure
// of the stage plus the net water pressure, over the load width below the excavation level; the
// excavation side's passive pressure below the excavation level over the resisting width.
// Integrated at the Gauss points of the elements (exact for pressures linear within layers).
CWallDepthCheck GetWallDepthCheck(const CWallMesh& mesh, const CWallPressures& pressures, double excavation,
                                  BOOL bAboutSupport, double pivot);
