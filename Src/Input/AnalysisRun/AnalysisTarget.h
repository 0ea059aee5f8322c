// The records one analysis of a site runs on, found again by its analysis index before every
// command: the site, the design section, its cross-section, the side, the side's input, its
// analysis model and its wall. A command that cannot find one of them says which.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CKsarDataStd;
class CKsarDanmyun;
class CKsarMapSoilAnalysis;
class CKsarAnalysisSoilInfo;
class CKsarObj;
class CKsarRetainingWall;
class CKsarSoilElasticAnalySis;
class CTDM_Manager;

struct CAnalysisTarget
{
  CKsarObj* pSite = nullptr;
  CKsarMapSoilAnalysis* pSection = nullptr;
  CKsarDanmyun* pDanmyun = nullptr;
  CKsarAnalysisSoilInfo* pSide = nullptr;
  CKsarSoilElasticAnalySis* pInput = nullptr;
  CTDM_Manager* pModel = nullptr;
  const CKsarRetainingWall* pWall = nullptr;
};

// Analysis g of site nSite of the root with its excavation-stage model (or its construction-stage
// model when bConstruction). FALSE when a link is missing; strWhy then names the first one and
// what the user does about it.
BOOL FindAnalysisTarget(CKsarDataStd& root, LONG nSite, LONG g, BOOL bConstruction, CAnalysisTarget& target,
                        CString& strWhy);

// The calculation driver pointed at analysis g of site nSite (the target found for it): the checks,
// the bridge and the deck writers then read that side.
void PointCalcAtTarget(CKsarCalcStd& calc, CKsarDataStd& root, LONG nSite, LONG g,
                       const CAnalysisTarget& target);
