// The shared pieces of the analysis-stage figures.
#include "Stage/StageFrame.h"

#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/NumberArrays.h"

#include <cmath>
#include <limits>

namespace KsarDraw
{

namespace
{

// Order type that concerns a support; orders of other types are passed over when supports are
// counted.
constexpr LONG kOrderSupport = 2;

// Gives nothing unless the site, the analysed side and the section's CKsarDanmyun are all found,
// so callers use those three untested.
std::optional<CStageRefs> FindStageRefs(const CKsarDBDrawStd* pStd, LONG nSite, LONG nAna)
{
  if (!pStd || !pStd->m_pDataStd)
    return std::nullopt;
  CStageRefs refs;
  refs.pSite = pStd->m_pDataStd->GetTempObj(nSite);
  if (!refs.pSite)
    return std::nullopt;
  refs.pSide = refs.pSite->GetAnalysisSoilInfoByAna(nAna);
  refs.pSection = refs.pSite->GetAnalysisByElas(nAna);
  refs.pDanmyun = refs.pSection ? refs.pSection->GetDanmyun() : nullptr;
  if (!refs.pSide || !refs.pDanmyun)
    return std::nullopt;
  // The girders of a deck stand are read from this design section, so its index is resolved here.
  for (LONG i = 0; i < refs.pSite->GetDesignSecSize(); ++i)
    if (refs.pSite->GetDesingSec(i) == refs.pSection)
      refs.nDesignSec = i;
  // A null model is not a failure here: the retaining wall is drawn without one, while the stand
  // and slab figures test pModel themselves.
  refs.pModel = refs.pSite->GetConstructionByEla(nAna);
  return refs;
}

std::optional<CStageWall> FindStageWall(const CStageRefs& refs)
{
  CKsarRetainingWall* pWall = refs.pSite->GetRetainingWall(refs.pSide->GetGUID());
  if (!pWall)
    return std::nullopt;
  return CStageWall{pWall, pWall->GetWidthSidePile(1), refs.pSide->m_ptWallTop.y,
                    refs.pSide->m_ptWallBottom.y};
}

} // namespace

// The references come first because the wall lookup dereferences the site and the side they hold.
std::optional<CStage> FindStage(const CKsarDBDrawStd* pStd, LONG nSite, LONG nAna)
{
  const std::optional<CStageRefs> refs = FindStageRefs(pStd, nSite, nAna);
  if (!refs)
    return std::nullopt;
  const std::optional<CStageWall> wall = FindStageWall(*refs);
  if (!wall)
    return std::nullopt;
  return CStage{*refs, *wall};
}

// Visits steps in ascending order and each step's orders by index. With nStep 2 and nOrder 1 that
// is every order of steps 0 and 1, then orders 0 and 1 of step 2; nOrder -1 takes the whole of
// step 2.
void ForEachCountedOrder(const CKsarAnaysisConstruction& model, LONG nStep, LONG nOrder,
                         const std::function<void(LONG nStepIndex, const CConstructionOrder&)>& visit)
{
  if (nStep < 0)
    return;
  // With no steps the limit is -1 and the loop does not run. With 3 steps and nStep 5 it is 2, and
  // nOrder then cuts nothing off, since s never equals nStep.
  const LONG nSteps = std::min<LONG>(nStep, model.GetStepSize() - 1);
  for (LONG s = 0; s <= nSteps; ++s)
  {
    const CConstructionStep* pStep = model.GetStep(s);
    if (!pStep)
      continue;
    const int nOrders = CountOf(pStep->GetOrderaSize());
    for (LONG j = 0; j < nOrders; ++j)
    {
      if (s == nStep && nOrder != -1 && j > nOrder)
        break;
      if (const CConstructionOrder* pOrder = pStep->GetOrder(j))
        visit(s, *pOrder);
    }
  }
}

// Nothing is erased from either set, so a support installed and later removed is in both; the
// stage drawing tests the removed set first.
CStageSupports CountedSupports(const CKsarAnaysisConstruction& model, LONG nStep, LONG nOrder)
{
  CStageSupports out;
  ForEachCountedOrder(model, nStep, nOrder,
                      [&out](LONG, const CConstructionOrder& order)
                      {
                        if (order.m_nType != kOrderSupport)
                          return;
                        (order.m_nRemove != 0 ? out.removed : out.installed).insert(order.m_nIndex);
                      });
  return out;
}

// The last step with nOrder -1 covers the whole model, whatever stage is being drawn.
std::set<LONG> SupportsInstalledByOrders(const CKsarAnaysisConstruction& model)
{
  std::set<LONG> out;
  ForEachCountedOrder(model, model.GetStepSize() - 1, -1,
                      [&out](LONG, const CConstructionOrder& order)
                      {
                        if (order.m_nType == kOrderSupport && order.m_nRemove == 0)
                          out.insert(order.m_nIndex);
                      });
  return out;
}

bool IsUserStand(const CConstructionStand& stand)
{
  return stand.m_nFromSection == 0;
}

// Keeps the list's order and its duplicates; 2.9 becomes 2.
std::vector<LONG> StepDataIndices(const CDoubleArray& list)
{
  std::vector<LONG> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const double v = std::trunc(list[i]);
    // The range is tested before the cast because converting an out-of-range double to LONG is
    // undefined; NaN and infinities are dropped.
    if (std::isfinite(v) && v >= std::numeric_limits<LONG>::min() && v <= std::numeric_limits<LONG>::max())
      out.push_back(static_cast<LONG>(v));
  }
  return out;
}

// The new object works on the creator's option and data pointers, and the caller must keep it
// alive while using its m_pDrawGen.
std::unique_ptr<CKsarDBDrawStd> MakeStageStd(const CKsarDBDrawStd& creator, LONG nSite)
{
  auto pStd = std::make_unique<CKsarDBDrawStd>(creator.m_pPelmoOptionStd, creator.m_pDataStd,
                                               creator.m_pDBDataStd, nSite, 1, 0, 1);
  pStd->m_pFigureLog = creator.m_pFigureLog;
  return pStd;
}

} // namespace KsarDraw
