// The measured sheet scales of a page part.
#include "Pages/FittedScales.h"

#include "DrawStd.h"
#include "Pages/KsarPageInfo.h"

double CFittedScales::Get(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0,
                          const std::function<double()>& measure)
{
  const unsigned nGeneration = set.GetCanvasCache().GetGeneration();
  if (nGeneration != m_nGeneration)
  {
    m_scales.clear();
    m_nGeneration = nGeneration;
  }
  const Key key(info.m_nTemp, info.m_nKind, std::string(info.m_strKey.GetString()), info.m_bOption,
                info.m_nIndex, S0, p0);
  if (const auto it = m_scales.find(key); it != m_scales.end())
    return it->second;
  const double dScale = measure();
  m_scales.emplace(key, dScale);
  return dScale;
}
