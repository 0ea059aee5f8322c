// The default excavation stages of an analysed side, from its section, its wall and the ground.
#include "Section/StageDepthDefaults.h"

#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kDrainDepth = 500.0; // drain ditch at the excavation bottom (mm)

// The lowest level (mm) of the designed surface (distance, level in mm) at distance x: on a
// vertical piece at the wall's face, its foot. FALSE when the surface does not reach x.
BOOL GetDesignedLevelAt(const CDPointArray& surface, double x, double& dLevel)
{
  BOOL bFound = FALSE;
  for (INT_PTR i = 0; i + 1 < surface.GetSize(); ++i)
  {
    const CDPoint& a = surface[i];
    const CDPoint& b = surface[i + 1];
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
      continue;
    const double y = a.x == b.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    dLevel = bFound ? std::min(dLevel, y) : y;
    bFound = TRUE;
  }
  return bFound;
}
} // namespace

BOOL SetDefaultStageDepths(const CKsarObj& site, CKsarDanmyun& section, LONG nSide,
                           const CKsarAnalysisSoilInfo& side, CKsarSoilElasticAnalySis& input)
{
  const CKsarRetainingWall* pWall = site.GetRetainingWall(side.GetGUID());
  if (!pWall)
    return FALSE;
  const CKsarSidePile* pPile = pWall->GetSidePile(side.GetSidePileKey());
  const double dWallEmbed = pWall->GetBottomExtension();
  input.m_dEmbedLength =
      pPile && pWall->GetSidePileBeamType() == kSidePileH ? pPile->GetEmbedment() : dWallEmbed;

  CDPoint ptTop, ptBottom;
  if (!section.GetSoilWallPos(nSide, ptTop, ptBottom))
  {
    ptTop = side.m_ptWallTop;
    ptBottom = side.m_ptWallBottom;
  }
  // Depths are measured from the ground at the side, as the support chain's are.
  const double dGround = side.m_dGroundLevel;
  double dBottom = 0.0;
  const BOOL bDesigned =
      GetDesignedLevelAt(section.m_arrDesignedSurface, ptTop.x, dBottom) && dBottom < dGround;
  double dFinal = bDesigned ? dGround - dBottom : dGround - ptBottom.y - dWallEmbed;
  const CKsarDataStd* pRoot = site.GetDataStd();
  if (site.m_bCheckDrain && pRoot && pRoot->m_nDrainDepthOption == 0)
    dFinal += kDrainDepth;
  input.m_dDepthFinal = dFinal;
  input.m_dDepthRound = std::trunc(dFinal * kMPerMm) * kMmPerM;

  CDPointArray arrDigging;
  CStringArray arrNames;
  section.GetDiggingDataAtRtWall(side.GetGUID(), arrDigging, input.m_dEmbedLength, arrNames);
  input.m_arrDepthSupport.RemoveAll();
  input.m_arrDepthDig.RemoveAll();
  for (INT_PTR i = 0; i < arrDigging.GetSize() && !(arrDigging[i].y > dFinal); ++i)
  {
    input.m_arrDepthSupport.Add(arrDigging[i].y);
    input.m_arrDepthDig.Add(arrDigging[i].y + kDigBelowSupport);
  }
  return TRUE;
}

double GetFinalExcavationLevel(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input)
{
  return (side.m_dGroundLevel - input.m_dDepthFinal) * kMPerMm;
}
