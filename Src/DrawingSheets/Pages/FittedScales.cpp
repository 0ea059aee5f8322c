// The measured sheet scales of a page part and the figures measuring drew.
#include "Pages/FittedScales.h"

#include "DrawStd.h"
#include "Pages/KsarPageInfo.h"

// Remembers the sheet scale found for a page record under its two configured scales, along with
// the figure drawn at that scale. Get fills both maps, TakeFigure moves a figure out of its map,
// and PutFigure builds on TakeFigure to merge the figure into a piece and replay its progress. All
// three reach Refresh first, which empties both maps once the canvas generation has changed, so a
// figure can be had only after Get and before the next such change.
void CMeasuredFigure::ReplayProgress(CDrawPageMng& mng) const
{
  for (const auto& [text, percent] : progress)
    mng.SetProgressData(text, percent);
}

CProgressRecorder::CProgressRecorder(CDrawPageMng& mng, CMeasuredFigure& figure) : m_mng(mng)
{
  // The sink keeps a reference to the figure, so the figure must outlive the recorder.
  mng.SetProgressSink([&figure](const CString& text, int percent)
                      { figure.progress.emplace_back(text, percent); });
}

CProgressRecorder::~CProgressRecorder()
{
  m_mng.SetProgressSink(nullptr);
}

CFittedScales::Key CFittedScales::KeyOf(const CKsarPageInfo& info, double S0, double p0)
{
  return Key(info.m_nTemp, info.m_nKind, std::string(info.m_strKey.GetString()), info.m_bOption,
             info.m_nIndex, S0, p0);
}

void CFittedScales::Refresh(CDrawStd& set)
{
  const unsigned nGeneration = set.GetCanvasCache().GetGeneration();
  if (nGeneration == m_nGeneration)
    return;
  m_scales.clear();
  m_figures.clear();
  m_nGeneration = nGeneration;
}

double CFittedScales::Get(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0,
                          const Measure& measure)
{
  Refresh(set);
  const Key key = KeyOf(info, S0, p0);
  if (const auto it = m_scales.find(key); it != m_scales.end())
    return it->second;
  CMeasuredFigure last;
  const double dScale = measure(last);
  m_scales.emplace(key, dScale);
  // If measure draws nothing, last.dScale stays 0 and only the scale is kept.
  if (last.dScale == dScale)
    m_figures.insert_or_assign(key, std::move(last));
  return dScale;
}

std::optional<CMeasuredFigure> CFittedScales::TakeFigure(CDrawStd& set, const CKsarPageInfo& info, double S0,
                                                         double p0, double dScale)
{
  Refresh(set);
  const auto it = m_figures.find(KeyOf(info, S0, p0));
  if (it == m_figures.end())
    return std::nullopt;
  std::optional<CMeasuredFigure> measured;
  if (it->second.dScale == dScale)
    measured = std::move(it->second);
  // The entry goes even when the scales differ, so a request with the wrong dScale also uses the
  // figure up.
  m_figures.erase(it);
  return measured;
}

std::optional<CDRect> CFittedScales::PutFigure(CDrawStd& set, const CKsarPageInfo& info, double S0, double p0,
                                               double dScale, CSkedra& piece)
{
  std::optional<CMeasuredFigure> measured = TakeFigure(set, info, S0, p0, dScale);
  // TakeFigure has already removed the entry here, so a piece of another dimension scale loses it
  // too.
  if (!measured || measured->figure.GetScaleDim() != piece.GetScaleDim())
    return std::nullopt;
  piece << measured->figure;
  measured->ReplayProgress(set.GetPageMng());
  return measured->rect;
}
