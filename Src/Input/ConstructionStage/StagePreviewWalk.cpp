// The construction-stage preview's walk.
#include "ConstructionStage/StagePreviewWalk.h"

#include <algorithm>

// Steps a position cyclically through the orders of all steps, forwards or backwards; both
// functions clamp the step first, so a position kept from a longer list still lands on an existing
// step.
CStagePreviewPosition NextStagePreview(const std::vector<LONG>& nOrders, CStagePreviewPosition at)
{
  const LONG nSteps = static_cast<LONG>(nOrders.size());
  if (nSteps == 0)
    return at;
  const LONG nStep = std::clamp<LONG>(at.nStep, 0, nSteps - 1);
  if (at.nOrder + 1 < nOrders[nStep])
    return {nStep, at.nOrder + 1};
  // With order counts 2, 0, 1 the walk goes from (0, 1) to (1, 0), then (2, 0), then back to (0,
  // 0).
  return {(nStep + 1) % nSteps, 0};
}

CStagePreviewPosition PreviousStagePreview(const std::vector<LONG>& nOrders, CStagePreviewPosition at)
{
  const LONG nSteps = static_cast<LONG>(nOrders.size());
  if (nSteps == 0)
    return at;
  const LONG nStep = std::clamp<LONG>(at.nStep, 0, nSteps - 1);
  // An order past the step's end falls back to its last one: from order 5 in a step of 3 the
  // result is 2.
  if (at.nOrder > 0)
    return {nStep, std::min(at.nOrder - 1, std::max<LONG>(nOrders[nStep] - 1, 0))};
  // Adding nSteps before the modulo keeps step 0 from giving -1.
  const LONG nPrevious = (nStep + nSteps - 1) % nSteps;
  return {nPrevious, std::max<LONG>(nOrders[nPrevious] - 1, 0)};
}
