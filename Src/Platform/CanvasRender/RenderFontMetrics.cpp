// The shared ascent ratios, measured under the lock (once per key: a few per run).
#include "RenderFontMetrics.h"

double CRenderFontMetrics::AscentRatio(const CString& fontFolder, int key,
                                       const std::function<double()>& measure)
{
  const std::lock_guard lock(m_mutex);
  const auto [it, added] = m_ascentRatios.try_emplace(std::make_pair(fontFolder.str(), key), 0.0);
  if (added)
    it->second = measure();
  return it->second;
}
