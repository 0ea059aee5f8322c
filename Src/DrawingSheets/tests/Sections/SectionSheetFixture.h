// The section sheets' fixture: one drawing site with its design section "A-A" and the members it
// cuts (a strut and an earth anchor among them), ten earthwork sections, every section sheet
// switched on and the page list built; a calculation root whose anchor check can be replaced by a
// counting one.
#pragma once

#include "General/GeneralSheetFixture.h"

#include "Driver/KsarCalcStd.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Fixture/DrawingEarthworkFixture.h"
#include "Fixture/DrawingSectionFixture.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"

#include <memory>
#include <vector>

namespace ksar::test
{

// clang-format off
inline constexpr DWORD kSectionsAll      = 0xFFFFFFFF;
inline constexpr DWORD kSectionsStrutDet = 1u << 3;
inline constexpr DWORD kSectionsKeyPlan  = 1u << 4;
inline constexpr LONG  kTogongSections   = 10;
// clang-format on

struct CSectionSheetSet
{
  std::unique_ptr<CDrawingSetHarness> h;
  CDrawingSection section;
  std::unique_ptr<CKsarCalcStd> calc;

  CKsarObj& Site() { return *h->project.Site(0); }
  COutDrawingOptionData& Option() { return h->Option(0); }
  CKsarDanmyun& Danmyun() { return *section.pSection->GetDanmyun(); }
};

inline std::unique_ptr<CSectionSheetSet> MakeSectionSheetSet(DWORD dwSection = kSectionsAll)
{
  auto fx = std::make_unique<CSectionSheetSet>();
  fx->h = std::make_unique<CDrawingSetHarness>(1);
  CDrawingSetHarness& h = *fx->h;
  h.options.m_strZorazFile.Empty(); // the code border
  h.options.m_strDrawNumPrefix = "KS-";
  h.project.Root().SetStringUnitType();
  AddDrawingSite(h.project, 0);
  fx->section = AddDrawingSection(h.project, 0);
  AddDrawingSectionMembers(h.project, 0, fx->section);
  fx->Danmyun().m_nSideIndex[0] = 0; // drawn
  CKsarObj& site = fx->Site();
  for (LONG k = 0; k < kTogongSections; ++k)
  {
    CKsarTogongDanmyun* pTogong = site.AddTogongDanmyun();
    pTogong->SetIndex(k);
    pTogong->m_strName.Format("T-%d", static_cast<int>(k + 1));
  }
  h.Option(0).m_dwSection = dwSection;
  fx->calc = std::make_unique<CKsarCalcStd>(&h.project.Root(), &site, nullptr, -1, 0);
  h.set.m_pCalcStd = fx->calc.get();
  h.set.MakePageInfo();
  return fx;
}

// The fixture's bare earthwork sections replaced by the drawing site's, cut across its pit with their
// ground lines, side records and areas (AddDrawingEarthwork); the page list is rebuilt. The sections
// in index order.
inline std::vector<CKsarTogongDanmyun*> UseDrawingEarthwork(CSectionSheetSet& fx)
{
  CKsarObj& site = fx.Site();
  CStringArray bare;
  site.GetArrKeyEarthWorkByIdx(bare);
  for (INT_PTR i = 0; i < bare.GetSize(); ++i)
    site.RemoveTogongDanmyun(bare[i]);
  std::vector<CKsarTogongDanmyun*> sections = AddDrawingEarthwork(fx.h->project, 0, fx.section);
  fx.h->set.MakePageInfo();
  return sections;
}

// The k-th section page (from 1), drawn afresh.
inline SDrawnPage DrawSectionPage(CDrawingSetHarness& h, LONG k)
{
  return DrawCategoryPage(h, kCategoryDanmyun, k);
}

// The scale the k-th section page (from 1) was last drawn at, the one its title block prints.
inline double DrawnSectionScale(CDrawingSetHarness& h, LONG k)
{
  return h.set.GetMovePoint(h.set.GetPageInfoOrg(kCategoryDanmyun, k)->m_nPage)->GetSheetScale();
}

// The number of the first section page of the kind (from 1); 0 when none.
inline LONG FindSectionPage(CDrawingSetHarness& h, LONG nKind, LONG nNth = 0)
{
  return FindCategoryPage(h, kCategoryDanmyun, nKind, nNth);
}

} // namespace ksar::test
