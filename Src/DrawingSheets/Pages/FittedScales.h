// The sheet scales a page part found by drawing its pages to measure them, kept so that the drawing
// list, the frame and the sheet itself measure each page once. They hold while the set's page canvases
// are unchanged: any change of the project or the options invalidates those canvases and so these.
#pragma once

#include "Types.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

class CDrawStd;
class CKsarPageInfo;

class CFittedScales
{
public:
  // The scale of the page of record info under the configured scales S0 (the sheet's) and p0 (its
  // figure's): kept, or found by measure() and kept.
  double Get(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0,
             const std::function<double()>& measure);

private:
  // The record (site, kind, key, option flag, index) and the configured scales.
  using Key = std::tuple<LONG, LONG, std::string, BOOL, LONG, double, double>;
  std::map<Key, double> m_scales;
  unsigned m_nGeneration = 0; // the set's canvas generation m_scales belong to
};
