// The shared pieces of the analysis-stage figures: the records one call reads (site, design section,
// cross section, analysed side, construction-stage model and wall), the orders a stage counts, the
// supports they install and remove, and the entry object a whole figure draws through.
#pragma once

#include "Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CConstructionOrder;
class CConstructionStand;
class CDoubleArray;
class CKsarAnalysisSoilInfo;
class CKsarAnaysisConstruction;
class CKsarDanmyun;
class CKsarDBDrawStd;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarRetainingWall;

namespace KsarDraw
{

// Analysed side nAna of site nSite: its record, the design section holding it (with its index among
// the site's design sections) and that section's cross section and construction-stage model, all owned
// by the project. The model may be null; the rest is always set.
struct CStageRefs
{
  CKsarObj* pSite = nullptr;
  CKsarMapSoilAnalysis* pSection = nullptr;
  LONG nDesignSec = -1;
  CKsarDanmyun* pDanmyun = nullptr;
  CKsarAnalysisSoilInfo* pSide = nullptr;
  CKsarAnaysisConstruction* pModel = nullptr;
};

// The analysed side's wall with its side pile's half width w and the levels of the side's top and toe
// section points (mm, as the cross section stored them).
struct CStageWall
{
  CKsarRetainingWall* pWall = nullptr;
  double w = 0.0;
  double topY = 0.0;
  double toeY = 0.0;
};

// What a stage figure draws from: the side's records and its wall.
struct CStage
{
  CStageRefs refs;
  CStageWall wall;
};
// Empty without the entry object's data root, the site, the side record, its design section, cross
// section or wall.
std::optional<CStage> FindStage(const CKsarDBDrawStd* pStd, LONG nSite, LONG nAna);

// Where the figures of one stage end: the break line and the trim of the members that cross it (x),
// and the opposite wall line (x).
inline constexpr double kStageBreakX = 7500.0;
inline constexpr double kStageWidth = 15000.0;

// Calls visit for each existing order of steps 0 to nStep with its step index: in step nStep only
// orders 0 to nOrder (all for −1). Nothing for a negative nStep.
void ForEachCountedOrder(const CKsarAnaysisConstruction& model, LONG nStep, LONG nOrder,
                         const std::function<void(LONG nStepIndex, const CConstructionOrder&)>& visit);

// The supports (stand indices) the counted orders of a stage remove and install: only support orders
// (kind 2) count, so removing a slab or a wall hides no support.
struct CStageSupports
{
  std::set<LONG> removed;
  std::set<LONG> installed;
};
CStageSupports CountedSupports(const CKsarAnaysisConstruction& model, LONG nStep, LONG nOrder);
// The supports some order of the model installs, in any step.
std::set<LONG> SupportsInstalledByOrders(const CKsarAnaysisConstruction& model);

// Whether a construction stand was added by the user (it has no member in the model; the model's own
// stands are taken over from the cross section).
bool IsUserStand(const CConstructionStand& stand);

// The step-data indices of a preview list in list order, each value cut to an integer (values that are
// not finite or lie outside LONG left out).
std::vector<LONG> StepDataIndices(const CDoubleArray& list);

// An entry object for one figure, with the creator's option snapshot, data roots and figure log and
// site nSite current.
std::unique_ptr<CKsarDBDrawStd> MakeStageStd(const CKsarDBDrawStd& creator, LONG nSite);

} // namespace KsarDraw
