// Take-off records for the material tables' tests: per class (take-off kind code) the given number
// of H-300x300x10x15 records of lengths 1, 2, 3 ... m, two pieces each, with the extra-rate factor.
#pragma once

#include "ObjectContainers.h"
#include "Site/TempJewon.h"

#include <utility>
#include <vector>

namespace ksar::test
{

inline void FillTakeOff(CObArray& list, const std::vector<std::pair<LONG, int>>& classes, double factor = 1.1)
{
  DeleteObArrayEntries(list);
  for (const auto& [kind, count] : classes)
    for (int i = 0; i < count; ++i)
    {
      auto* p = new CTempJewon;
      p->m_nClassBig = kind;
      p->m_dJewonH = p->m_dJewonB = 300;
      p->m_dJewonT1 = 10;
      p->m_dJewonT2 = 15;
      p->m_dLength = 1.0 + i;
      p->m_dCount = 2;
      p->m_dUnitWeight = 0.094;
      p->m_dExtraFactor = factor;
      p->m_dWeight = 0.188 * p->m_dLength;
      p->m_dWeightTotal = p->m_dWeight * factor;
      list.Add(p);
    }
}

} // namespace ksar::test
