// A print job of the 2-D view: the drawn sheets in sequence order, each with its print plan entry
// (paper and transform), and the render options they print with.
#pragma once

#include "PrintPlan.h"
#include "RenderOptions.h"

#include "Skedra/Skedra.h"

#include <vector>

struct CPrintJob
{
  struct CSheet
  {
    CSkedra canvas;
    CPrintPlanPage plan;
  };
  std::vector<CSheet> sheets;
  CRenderOptions options;
};
