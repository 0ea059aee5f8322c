// The four-view bearing-beam preview.
#include "MemberType/Deck/BearingBeamPreview.h"

#include "DrawingEntry.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
constexpr int kTitleEnv = 40;
constexpr double kTitleHeight = 1.0;
constexpr double kTitleGap = 3.0;  // title below its figure, in text heights
constexpr double kFrontGap = 20.0; // front view right of the side view, in dimension scales

double Bottom(const CDRect& r)
{
  return std::min(r.top, r.bottom);
}
double Top(const CDRect& r)
{
  return std::max(r.top, r.bottom);
}

CDRect Extent(CSkedra& canvas)
{
  canvas.SetCalcExtRect(nullptr, nullptr);
  return canvas.GetExtRect();
}
} // namespace

void DrawBearingBeamViews(const CPreview& view)
{
  if (!view.pCanvas)
    return;
  CSkedra collector(view.pCanvas);
  CSkedra titles(view.pCanvas);
  if (view.pOption)
    view.pOption->SetEnvType(&titles, kTitleEnv);
  titles.SetTextHeight(kTitleHeight);
  titles.SetTextAlignHorz(1);
  const double h = titles.GetScaleDim() * kTitleHeight;
  const double H = collector.GetScaleDim();
  CSkedra figures[4] = {CSkedra(view.pCanvas), CSkedra(view.pCanvas), CSkedra(view.pCanvas), CSkedra(view.pCanvas)};
  for (int nSide = 0; nSide < 2; ++nSide)
  {
    drawing_entry::DrawSangseBearingBeamSide(view.pOption, view.pData, view.pDB, &figures[2 * nSide], nSide);
    drawing_entry::DrawSangseBearingBeamFront(view.pOption, view.pData, view.pDB, &figures[2 * nSide + 1], nSide);
  }
  // Outer views on the first line; the inner views below them.
  const CDRect outerSide = Extent(figures[0]);
  const CDRect innerSide = Extent(figures[2]);
  const double dyInner = Top(outerSide) - (Top(innerSide) - Bottom(innerSide)) / 2.0 - kTitleGap * H;
  figures[1].Move(outerSide.right + kFrontGap * H, 0);
  figures[2].Move(H, dyInner);
  const CDRect innerMoved = Extent(figures[2]);
  figures[3].Move(innerMoved.right + kFrontGap * H, dyInner);
  double yLine = 0;
  for (int k = 0; k < 4; ++k)
  {
    const CDRect r = Extent(figures[k]);
    if (k % 2 == 0)
      yLine = Bottom(r) - kTitleGap * h; // the side view's title line, shared with its front view
    titles.TextOut(r.GetCenter().x, yLine, kBearingViewTitles[k]);
    collector << figures[k];
  }
  collector << titles;
  *view.pCanvas << collector;
}
