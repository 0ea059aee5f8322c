// Font metrics shared by the renders of a run: each font key's ascent ratio is measured by the first
// render that needs it and read by the others, on any thread.
#pragma once

#include "String.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

// Held by the caller of a run of renders and given to them through CRenderOptions::pFontMetrics.
// The ratios depend only on the font files, so one object serves renders of any size and output.
class CRenderFontMetrics
{
public:
  // The ascent per font size of the key (an index of the renderer's font keys) under the font folder;
  // measure() gives it the first time it is asked for.
  double AscentRatio(const CString& fontFolder, int key, const std::function<double()>& measure);

private:
  std::mutex m_mutex;
  std::map<std::pair<std::string, int>, double> m_ascentRatios;
};
