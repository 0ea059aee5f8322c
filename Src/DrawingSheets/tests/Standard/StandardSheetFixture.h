// The standard sheets' fixture: the drawing site with its design section "A-A" and the members it
// cuts, in standard mode with every standard block on and the given plan levels selected.
#pragma once

#include "General/GeneralSheetFixture.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Model/OutDrawingOptionData.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"

#include <gtest/gtest.h>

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
  fx->section.pSection->m_strSectionName = "A-A";
  COutDrawingOptionData& opt = fx->Option();
  opt.m_dwStandard = 0xFFFFFFFF;
  opt.m_arrPlanLevel.RemoveAll();
  for (double v : levels)
    opt.m_arrPlanLevel.Add(v);
  h.set.MakePageInfo();
  return fx;
}

// Another design section like the fixture's, marked for drawing.
inline void AddSectionLike(CStandardSet& fx, const char* szName)
{
  CKsarMapSoilAnalysis* pSection = fx.Site().AddDesignSec();
  pSection->m_strSectionName = szName;
  CKsarDanmyun& from = *fx.section.pSection->GetDanmyun();
  CKsarDanmyun& to = *pSection->GetDanmyun();
  to.m_vOrigin = from.m_vOrigin;
  to.m_arrVecPoint = from.m_arrVecPoint;
  to.m_arrPoint = from.m_arrPoint;
  to.m_nSideIndex[0] = 0;
  // Its sides on the same walls, so that it draws like the fixture's.
  for (LONG k = 0; k < static_cast<LONG>(from.GetAnalysisSoilInfoSize()); ++k)
  {
    const CKsarAnalysisSoilInfo& a = *from.GetAnalysisSoilInfo(k);
    CKsarAnalysisSoilInfo& b = *to.AddAnalysisSoilInfo(-1);
    b.SetGUID(a.GetGUID());
    b.m_vPos = a.m_vPos;
    b.m_ptSideDir = a.m_ptSideDir;
    b.m_dGroundLevel = a.m_dGroundLevel;
    b.SetSidePileKey(a.GetSidePileKey());
  }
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

// The A1 code border of the standard sheets: the frame and the title block at its lower right (paper mm).
// clang-format off
inline constexpr double kStandardFrameLeft = 25.0, kStandardFrameRightEdge = 831.0, kStandardFrameBottom = 10.0,
                        kStandardFrameTop = 584.0;
inline constexpr double kStandardTitleLeft = 651.0, kStandardTitleTop = 100.0;
// clang-format on

inline bool BlocksOverlap(const CDRect& a, const CDRect& b)
{
  const double tol = 1e-6;
  return a.left < b.right - tol && b.left < a.right - tol && a.top < b.bottom - tol && b.top < a.bottom - tol;
}

// Every block of the page at 1 : S inside the frame, clear of the title block and of the other blocks.
inline void ExpectBlocksInsideTheFrameAndApart(const SDrawnPage& page, double S)
{
  const CDRect titleBlock(kStandardTitleLeft * S, kStandardFrameBottom * S, kStandardFrameRightEdge * S,
                          kStandardTitleTop * S);
  for (std::size_t i = 0; i < page.blocks.size(); ++i)
  {
    const CMovableBlock& a = page.blocks[i];
    SCOPED_TRACE(a.strName.GetString());
    EXPECT_GE(a.extent.left, kStandardFrameLeft * S);
    EXPECT_LE(a.extent.right, kStandardFrameRightEdge * S);
    EXPECT_GE(a.extent.top, kStandardFrameBottom * S);
    EXPECT_LE(a.extent.bottom, kStandardFrameTop * S);
    EXPECT_FALSE(BlocksOverlap(a.extent, titleBlock));
    for (std::size_t j = i + 1; j < page.blocks.size(); ++j)
      EXPECT_FALSE(BlocksOverlap(a.extent, page.blocks[j].extent)) << page.blocks[j].strName.GetString();
  }
}

} // namespace ksar::test
