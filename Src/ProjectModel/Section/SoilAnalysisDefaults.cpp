// CKsarSoilAnalysisBody: the defaults of the elastic-analysis inputs of a design section, from its
// cross-section (digging stages, wall points), the walls of its sides and the ground at them.
#include "Section/KsarSoilAnalysisBody.h"

#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/SideSoilLayers.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kDigBelowSupport = 500.0; // an excavation step goes this far below its support (mm)
constexpr double kDrainDepth = 500.0;      // drain ditch at the excavation bottom (mm)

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

void CKsarSoilAnalysisBody::SetDefaultElastic(LONG nSide)
{
  CKsarDanmyun* pDanmyun = GetDanmyun();
  LONG n = 1;
  for (INT_PTR k = 0; k < pDanmyun->GetAnalysisSoilInfoSize(); ++k)
  {
    const LONG i = static_cast<LONG>(k);
    const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(i);
    if (!pInfo)
      continue;
    if (nSide != -1 && nSide != i)
    {
      ++n;
      continue;
    }
    CKsarSoilElasticAnalySis* pElastic = GetElasticAnalySis(i);
    if (!pElastic)
      continue;
    pElastic->m_strName.Format("%s-%d", m_strSectionName.GetString(), n);
    ++n;
    if (m_pTempObj)
      SetSoilLayersFromGround(*m_pTempObj, *pInfo, *pElastic);
    const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(pInfo->GetGUID()) : nullptr;
    if (!pWall)
      continue;
    const CKsarSidePile* pPile = pWall->GetSidePile(pInfo->GetSidePileKey());
    const double dWallEmbed = pWall->GetBottomExtension();
    pElastic->m_dEmbedLength =
        (pPile && pWall->GetSidePileBeamType() == kSidePileH) ? pPile->GetEmbedment() : dWallEmbed;

    // The wall's points first: the deck's level in the support chain is measured from the wall top.
    CDPoint ptTop, ptBottom;
    if (!pDanmyun->GetSoilWallPos(i, ptTop, ptBottom))
    {
      ptTop = pInfo->m_ptWallTop;
      ptBottom = pInfo->m_ptWallBottom;
    }
    CDPointArray arrStage;
    CStringArray arrKey;
    pDanmyun->GetDiggingDataAtRtWall(pInfo->GetGUID(), arrStage, pElastic->m_dEmbedLength, arrKey);
    pElastic->m_arrDepthSupport.RemoveAll();
    pElastic->m_arrDepthDig.RemoveAll();
    // The pit's bottom is the designed surface at the wall where it lies below the ground there;
    // without one, the wall less its extension below the bottom.
    double dBottom = 0.0;
    const BOOL bDesigned = GetDesignedLevelAt(pDanmyun->m_arrDesignedSurface, ptTop.x, dBottom) &&
                           dBottom < pInfo->m_dGroundLevel;
    double dFinal = bDesigned ? ptTop.y - dBottom : ptTop.y - ptBottom.y - dWallEmbed;
    const CKsarDataStd* pStd = m_pTempObj->GetDataStd();
    if (m_pTempObj->m_bCheckDrain && pStd && pStd->m_nDrainDepthOption == 0)
      dFinal += kDrainDepth;
    pElastic->m_dDepthFinal = dFinal;
    pElastic->m_dDepthRound = std::trunc(dFinal * kMPerMm) * kMmPerM;
    for (INT_PTR s = 0; s < arrStage.GetSize(); ++s)
    {
      const double dDepth = arrStage[s].y;
      if (dDepth > dFinal)
        break;
      pElastic->m_arrDepthSupport.Add(dDepth);
      pElastic->m_arrDepthDig.Add(dDepth + kDigBelowSupport);
    }
  }
}
