// The standard sheets' fixture: the drawing site with its design section "A-A" and the members it
// cuts, in standard mode with every standard block on and the given plan levels selected.
#pragma once

#include "General/GeneralSheetFixture.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Model/OutDrawingOptionData.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"

#include <initializer_list>
#include <memory>

namespace ksar::test
{

struct CStandardSet
{
  std::unique_ptr<CDrawingSetHarness> h;
  CDrawingSection section;
  CKsarObj& Site() { return *h->project.Site(0); }
  COutDrawingOptionData& Option() { return h->Option(0); }
};

// The drawing site with its design section "A-A" and its members, in standard mode, every standard
// block on and the plan levels of the site selected as given.
inline std::unique_ptr<CStandardSet> MakeStandardSet(std::initializer_list<double> levels = {1.0})
{
  auto fx = std::make_unique<CStandardSet>();
  fx->h = std::make_unique<CDrawingSetHarness>(1);
  CDrawingSetHarness& h = *fx->h;
  h.options.m_strZorazFile.Empty();
  h.options.m_strDrawNumPrefix = "KS-";
  h.options.m_nOutStd = 1;
  AddDrawingSite(h.project, 0);
  fx->section = AddDrawingSection(h.project, 0);
  AddDrawingSectionMembers(h.project, 0, fx->section);
  fx->section.pSection->GetDanmyun()->m_nSideIndex[0] = 0;
  fx->section.pSection->SetName("A-A");
  COutDrawingOptionData& opt = fx->Option();
  opt.m_dwStandard = 0xFFFFFFFF;
  opt.m_arrPlanLevel.RemoveAll();
  for (double v : levels)
    opt.m_arrPlanLevel.Add(v);
  h.set.MakePageInfo();
  return fx;
}

inline SDrawnPage DrawStandardPage(CDrawingSetHarness& h, LONG nKind)
{
  return DrawCategoryPage(h, kCategoryPyojun, FindCategoryPage(h, kCategoryPyojun, nKind));
}

// The general sheets' site (walls, struts, deck, level members and the two earth anchors of one level)
// over its ground model, in standard mode with every standard block on.
inline std::unique_ptr<CDrawingSetHarness> MakeStandardAnchorSet()
{
  auto h = MakeGeneralSheetSet();
  AddGroundModel(h->project.Root());
  h->options.m_nOutStd = 1;
  h->Option(0).m_dwStandard = 0xFFFFFFFF;
  h->set.MakePageInfo();
  return h;
}

} // namespace ksar::test
