// The records one analysis of a site runs on, found by its analysis index: the site, the design
// section, its cross-section, the side, the side's input, its analysis model and its wall. What
// cannot be found is named in the user's words.
#pragma once

#include "String.h"
#include "Types.h"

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
  CKsarRetainingWall* pWall = nullptr;
};

// How the side's analysis model is found: made on demand (for a command that builds, runs or reads
// it), or only when the design section already holds it (pointing the driver changes nothing).
enum class EModelLookup
{
  Make,
  Existing
};

// Analysis g of site nSite of the root with its excavation-stage model (or its construction-stage
// model when bConstruction). Every link that can be reached is filled, a missing wall does not keep
// the model from being found. FALSE when a link is missing; strWhy then names the first one (in
// the order site, design section, side, input, wall, model) and what the user does about it. A
// model not made yet is no missing link with EModelLookup::Existing.
BOOL FindAnalysisTarget(CKsarDataStd* pRoot, LONG nSite, LONG g, BOOL bConstruction, CAnalysisTarget& target,
                        CString& strWhy, EModelLookup lookup = EModelLookup::Make);
