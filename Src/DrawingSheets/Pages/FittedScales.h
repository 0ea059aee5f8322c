// The sheet scales a page part found by drawing its pages to measure them, kept so that the drawing
// list, the frame and the sheet itself measure each page once, and the figure the last measuring step
// drew, kept so that the sheet drawn at the scale found takes it instead of drawing it once more.
// They hold while the set's page canvases are unchanged: any change of the project or the options
// invalidates those canvases and so these.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CDrawPageMng;
class CDrawStd;
class CKsarPageInfo;

// A figure drawn at a candidate scale to be measured, as its sheet draws it (before the sheet's
// redraw), with the rectangle its drawer returned and the progress it reported while drawn.
struct CMeasuredFigure
{
  double dScale = 0.0; // the candidate scale it was drawn for; 0 when nothing was drawn
  CSkedra figure;
  CDRect rect;
  std::vector<std::pair<CString, int>> progress;

  // Reports the recorded progress, as drawing the figure on the page would have.
  void ReplayProgress(CDrawPageMng& mng) const;
};

// While a recorder lives, the page manager's progress reports (muted while measuring) go into the
// figure's record instead; the manager is muted again when it ends.
class CProgressRecorder
{
public:
  CProgressRecorder(CDrawPageMng& mng, CMeasuredFigure& figure);
  ~CProgressRecorder();
  CProgressRecorder(const CProgressRecorder&) = delete;
  CProgressRecorder& operator=(const CProgressRecorder&) = delete;

private:
  CDrawPageMng& m_mng;
};

class CFittedScales
{
public:
  // measure(last) returns the scale found and leaves in last the figure of its last step, which is
  // the one drawn at the scale returned (StepUpToFit tries the scale it returns last).
  using Measure = std::function<double(CMeasuredFigure& last)>;

  CFittedScales() = default;
  // A copy (a part copied to measure) starts empty: the figures kept are the original's to hand over.
  CFittedScales(const CFittedScales&) {}
  CFittedScales& operator=(const CFittedScales&) { return *this; }

  // The scale of the page of record info under the configured scales S0 (the sheet's) and p0 (its
  // figure's): kept, or found by measure() and kept, with the figure measuring drew at that scale.
  double Get(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0, const Measure& measure);
  // Merges into the piece the figure measuring drew for the page at the sheet scale dScale and the
  // piece's scale, reports the progress drawing it reported and returns the rectangle its drawer
  // returned. The figure is handed over once: none when the page was not measured since the set's
  // pages last changed, when it was handed over already, or when it was drawn at other scales; the
  // caller then draws the figure itself.
  std::optional<CDRect> PutFigure(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0,
                                  double dScale, CSkedra& piece);
  // The figure measuring drew for the page at the sheet scale dScale, handed over once as PutFigure
  // hands it, for a caller that puts it on the sheet itself.
  std::optional<CMeasuredFigure> TakeFigure(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0,
                                            double dScale);

private:
  // The record (site, kind, key, option flag, index) and the configured scales.
  using Key = std::tuple<LONG, LONG, std::string, BOOL, LONG, double, double>;
  static Key KeyOf(const CKsarPageInfo& info, double S0, double p0);
  // Forgets everything kept for an older generation of the set's canvases.
  void Refresh(CDrawStd& set);

  std::map<Key, double> m_scales;
  std::map<Key, CMeasuredFigure> m_figures;
  unsigned m_nGeneration = 0; // the set's canvas generation m_scales belong to
};
