// The walk of the construction-stage preview through every order of every step, one order at a
// time, wrapping at both ends. Steps without orders are visited at their order 0.
#pragma once

#include "Types.h"

#include <vector>

struct CStagePreviewPosition
{
  LONG nStep = 0;
  LONG nOrder = 0;
  bool operator==(const CStagePreviewPosition&) const = default;
};

// ">>": the next order, after a step's last order (or in a step without orders) order 0 of the next
// step, after the last step the first. nOrders holds each step's order count; without steps the
// position stays.
CStagePreviewPosition NextStagePreview(const std::vector<LONG>& nOrders, CStagePreviewPosition at);
// "<<": the previous order; from order 0 the last order of the previous step (before the first step
// the last), order 0 of a step without orders. Without steps the position stays.
CStagePreviewPosition PreviousStagePreview(const std::vector<LONG>& nOrders, CStagePreviewPosition at);
