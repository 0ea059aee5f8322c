// The kept walls and supports of the sites' key plans.
#include "General/KeyPlanBases.h"

#include "DrawStd.h"

#include <algorithm>

void CKeyPlanBases::Refresh(CDrawStd& set)
{
  const unsigned nGeneration = set.GetCanvasCache().GetGeneration();
  if (nGeneration == m_nGeneration)
    return;
  m_kept.clear();
  m_nGeneration = nGeneration;
}

CSkedra CKeyPlanBases::Get(CDrawStd& set, const Key& key, const CSkedraBase& parent, const Draw& draw)
{
  Refresh(set);
  std::vector<CKept>& kept = m_kept[key];
  auto it = std::find_if(kept.begin(), kept.end(),
                         [&](const CKept& k) { return k.parent == parent.GetSettings(); });
  if (it == kept.end())
  {
    CKept fresh{parent.GetSettings(), CSkedra()};
    fresh.base.SetSettings(parent.GetSettings());
    draw(fresh.base);
    kept.push_back(std::move(fresh));
    it = std::prev(kept.end());
  }
  // The first key plan takes its drawing the way the later ones do, so that all start alike.
  CSkedra child(&parent);
  CSkedra copy = it->base;
  child << copy;
  child.SetSettings(it->base.GetSettings());
  return child;
}
