// The bar groups of a concrete section.
#include "Concrete/ConcBasic.h"

#include "Units/LengthUnits.h"

CConcBarGroup CConcBasic::GetMainBarGroup() const
{
  CConcBarGroup group;
  group.m_set[0] = {m_dDia, m_dBarsPerM};
  return group;
}

CConcBarGroup CConcBasic::GetSecondBarGroup() const
{
  CConcBarGroup group;
  // The section holds the second bars in two places; the same bars twice are one set, not two.
  for (int i = 0; i < 2; ++i)
  {
    const bool bRepeat = i == 1 && m_dDia2[1] == m_dDia2[0] && m_dSpace2[1] == m_dSpace2[0];
    if (!bRepeat && m_dDia2[i] > 0 && m_dSpace2[i] > 0)
      group.m_set[i] = {m_dDia2[i], kMmPerM / m_dSpace2[i]};
  }
  return group;
}
