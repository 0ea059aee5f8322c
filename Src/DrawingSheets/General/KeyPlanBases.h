// The walls and supports of a site's key plan, drawn once and copied into every key plan of the same
// level and content drawn on a canvas of equal settings: the design-section sheets of a site each show
// them under their own section marks. They hold while the set's page canvases are unchanged: any
// change of the project or the options invalidates those canvases and so these.
#pragma once

#include "Skedra/Skedra.h"
#include "Types.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class CDrawStd;

class CKeyPlanBases
{
public:
  // The site, the level and the content switches (wall figure, supports, single stands, U-bolts).
  using Key = std::tuple<LONG, std::string, int, BOOL, BOOL, BOOL>;
  using Draw = std::function<void(CSkedra& base)>;

  CKeyPlanBases() = default;
  // A copy of the set starts empty: what is kept belongs to the set that drew it.
  CKeyPlanBases(const CKeyPlanBases&) {}
  CKeyPlanBases& operator=(const CKeyPlanBases&) { return *this; }

  // A fresh child of the parent holding what draw draws, with the settings drawing left: draw draws
  // on a canvas of the parent's settings alone (no layers, no blocks), or the drawing kept for the key
  // and equal settings is taken; either is merged into the child.
  CSkedra Get(CDrawStd& set, const Key& key, const CSkedraBase& parent, const Draw& draw);

private:
  struct CKept
  {
    CSkedraSettings parent; // the settings it was drawn from
    CSkedra base;
  };
  // Forgets everything kept for an older generation of the set's canvases.
  void Refresh(CDrawStd& set);

  std::map<Key, std::vector<CKept>> m_kept;
  unsigned m_nGeneration = 0;
};
