// The strut end fabrication detail and the prop-beam reinforcement: refusals, the scale set-up, the rib
// width and its texts, the figure choice, the rectangle of the outlines only; the corner detail's bolt
// chain, the strut plan's start and rectangle, and the section's view switch.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace ksar::test;

namespace
{

// The default "single(Jack없음)" type: H-300x300x10x15.
constexpr LONG kPlainStrut = 0;
// The default "double(Jack있음)" type: two struts side by side.
constexpr LONG kDoubleStrut = 3;

bool IsEmpty(const CDRect& r)
{
  return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

bool Contains(const std::vector<CString>& texts, std::initializer_list<const char*> wanted)
{
  return std::all_of(wanted.begin(), wanted.end(), [&](const char* w)
                     { return std::find(texts.begin(), texts.end(), CString(w)) != texts.end(); });
}

class StrutMaking : public ::testing::Test
{
protected:
  StrutMaking() : m_std(nullptr, &m_project.Root(), 0, 1, 0, 1) {}

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }

  CSkedra NewCanvas()
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    dom.SetTextHeight(7);
    m_std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    return dom;
  }

  CSkedra Making(LONG nStrut, LONG nFigure, double s, int bKeep, CDRect* pRect = nullptr)
  {
    CSkedra dom = NewCanvas();
    const CDRect rect = Figures().DrawSangseStrutMaking(&dom, nStrut, 0, nFigure, s, bKeep);
    if (pRect)
      *pRect = rect;
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std;
};

TEST_F(StrutMaking, RefusalsDrawNothing)
{
  const LONG n = Catalogue().GetStrutSize();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [nStrut, s] : {std::pair{-1L, 1.0}, {n, 1.0}, {0L, 0.0}, {0L, nan}})
  {
    SCOPED_TRACE(testing::Message() << "strut " << nStrut << " scale " << s);
    CDRect rect(1, 2, 3, 4);
    const CSkedra dom = Making(nStrut, 0, s, 0, &rect);
    EXPECT_TRUE(IsEmpty(rect));
    EXPECT_TRUE(dom.GetEntities().empty());
    CSkedra section = NewCanvas();
    Figures().DrawSangsePropBeamSection(&section, nStrut, 0, s);
    EXPECT_TRUE(section.GetEntities().empty());
    CSkedra plan = NewCanvas();
    EXPECT_TRUE(IsEmpty(Figures().DrawSangsePropBeamReinforce_Plan(&plan, nStrut, 0, -1, s)));
    EXPECT_TRUE(plan.GetEntities().empty());
  }
}

TEST_F(StrutMaking, KeepScaleDecidesTheTextHeightAndChainScale)
{
  // Text heights are paper sizes: drawn × the text canvas's dimension scale (the caller's 10).
  {
    SCOPED_TRACE("keep 0 at s 1");
    const CSkedra dom = Making(kPlainStrut, 0, 1.0, 0);
    const std::vector<CSkText> plate = TextsEqual(dom, "마감판 (T=14mm)");
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_DOUBLE_EQ(plate[0].dHeight, 25.0 * 10.0);
    const CSkChain* chain = FindChain(dom, ESkedraSide::Right, 0);
    ASSERT_NE(chain, nullptr);
    EXPECT_DOUBLE_EQ(chain->style.dScale, 25.0);
  }
  {
    SCOPED_TRACE("keep 1");
    const CSkedra dom = Making(kPlainStrut, 0, 1.0, 1);
    const std::vector<CSkText> plate = TextsEqual(dom, "마감판 (T=14mm)");
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_DOUBLE_EQ(plate[0].dHeight, 7.0 * 10.0);
    const CSkChain* chain = FindChain(dom, ESkedraSide::Right, 0);
    ASSERT_NE(chain, nullptr);
    EXPECT_DOUBLE_EQ(chain->style.dScale, 10.0);
  }
}

TEST_F(StrutMaking, RibWidthOfAThreeHundredFlange)
{
  // B 300, tw 10: ribs 145 wide from the web to the flange tip, cut into tapers 20 … 145.
  const CSkedra piece = Making(kPlainStrut, 0, 1.0, 0);
  const CSkedraEntity* rib = nullptr;
  for (const CSkedraEntity& e : piece.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>(); l && l->strUpper.Find("PL-20x145x150x") == 0)
      rib = &e;
  EXPECT_NE(rib, nullptr);

  const CSkedra end = Making(kPlainStrut, 1, 1.0, 0);
  EXPECT_TRUE(Contains(ChainTexts(end, ESkedraSide::Top), {"20", "145"}));
  EXPECT_TRUE(Contains(ChainTexts(end, ESkedraSide::Bottom), {"20", "125"}));
  EXPECT_TRUE(Contains(ChainTexts(end, ESkedraSide::Right), {"6", "288", "300", "150"}));
  EXPECT_NE(FindLeader(end, "6V"), nullptr);
}

TEST_F(StrutMaking, EveryOtherFigureValueDrawsTheEnd)
{
  const CString end = DumpSkedra(Making(kPlainStrut, 1, 1.0, 0));
  EXPECT_NE(DumpSkedra(Making(kPlainStrut, 0, 1.0, 0)), end);
  for (const LONG nFigure : {2L, -1L})
    EXPECT_EQ(DumpSkedra(Making(kPlainStrut, nFigure, 1.0, 0)), end) << nFigure;
}

TEST_F(StrutMaking, TheRectangleHoldsTheOutlinesOnly)
{
  // H-300x300x10x15 with a 14 mm closing plate: the piece runs from the left plate (−14) to the end
  // view's right edge (6H + 1.5B + B = 2550) between the flanges; the rib leader rising 250 and the
  // plate text above the end view lie outside. The end figure's rectangle ends at the cutting plan's
  // right edge (6H + 1.5B + 4·(145 + 20) = 2910), short of its chain on the right.
  CDRect rect;
  Making(kPlainStrut, 0, 1.0, 0, &rect);
  EXPECT_NEAR(std::min(rect.left, rect.right), -14.0, 1e-6);
  EXPECT_NEAR(std::max(rect.left, rect.right), 2550.0, 1e-6);
  EXPECT_NEAR(std::min(rect.top, rect.bottom), -150.0, 1e-6);
  EXPECT_NEAR(std::max(rect.top, rect.bottom), 150.0, 1e-6);

  Making(kPlainStrut, 1, 1.0, 0, &rect);
  EXPECT_NEAR(std::max(rect.left, rect.right), 2910.0, 1e-6);
}

TEST_F(StrutMaking, PropBeamBoltChainFollowsTheSection)
{
  CKsarDBStrut& strut = *Catalogue().GetStrut(kPlainStrut);
  struct SCase
  {
    double H;
    std::vector<const char*> texts;
  };
  for (const SCase& c : {SCase{300.0, {"70", "160", "70", "300"}}, SCase{350.0, {"82.5", "185", "82.5", "350"}}})
  {
    SCOPED_TRACE(c.H);
    const double H = strut.GetBeam(0)->m_dH;
    strut.GetBeam(0)->m_dH = c.H;
    CSkedra dom = NewCanvas();
    CDPoint p1(9, 9), p2, p3;
    Figures().DrawSangsePropBeamReinforce_Plan_Wale(&dom, p1, p2, p3, kPlainStrut, 1.0);
    strut.GetBeam(0)->m_dH = H;
    const std::vector<CString> top = ChainTexts(dom, ESkedraSide::Top);
    ASSERT_EQ(top.size(), c.texts.size());
    for (std::size_t i = 0; i < top.size(); ++i)
      EXPECT_EQ(top[i], CString(c.texts[i]));
    EXPECT_EQ(p1, CDPoint(0, 0));
    EXPECT_EQ(p2, CDPoint(0, 3500.0 + 15.0));
    EXPECT_EQ(p3, CDPoint(3850.0 - c.H, 3500.0 + 15.0));
    EXPECT_FALSE(TextsEqual(dom, "C").empty());
  }
}

TEST_F(StrutMaking, PropBeamPlanIsTheStrutPlanFromItsStart)
{
  for (const auto& [nStrut, dy] : {std::pair{kPlainStrut, 700.0}, {kDoubleStrut, 1400.0}})
  {
    SCOPED_TRACE(nStrut);
    const double s = 2.0;
    CSkedra dom = NewCanvas();
    const CDRect rect = Figures().DrawSangsePropBeamReinforce_Plan(&dom, nStrut, 0, -1, s);
    ASSERT_FALSE(IsEmpty(rect));

    // The same strut plan drawn alone against the corner's two faces from the expected start.
    CSkedra corner = NewCanvas();
    CDPoint p1, p2, p3;
    Figures().DrawSangsePropBeamReinforce_Plan_Wale(&corner, p1, p2, p3, nStrut, s);
    CDPointArray faces;
    for (const CDPoint& p : {p1, p2, p2, p3})
      faces.Add(p);
    const CKsarDBStrut& strut = *Catalogue().GetStrut(nStrut);
    CSkedra alone = NewCanvas();
    const CDPoint start(0, dy * s);
    const CDRect expected =
        strut.m_nStrutType != 0
            ? Figures().DrawPlan_Strut_Double(&alone, faces, start, 135.0, nStrut, 0, strut.m_nSetting2, 0, 1, s,
                                              1, CDPoint(0, 0), 1, 1)
            : Figures().DrawPlan_Strut_Single(&alone, faces, start, 135.0, nStrut, 0, strut.m_nSetting2, 0, 1, s,
                                              1, CDPoint(0, 0), 1, 1);
    EXPECT_TRUE(rect.left == expected.left && rect.right == expected.right && rect.top == expected.top &&
                rect.bottom == expected.bottom);
  }
}

TEST_F(StrutMaking, PropBeamSectionDrawsOnlyViewZero)
{
  CSkedra other = NewCanvas();
  Figures().DrawSangsePropBeamSection(&other, kPlainStrut, 1, 1.0);
  EXPECT_TRUE(other.GetEntities().empty());

  CSkedra dom = NewCanvas();
  Figures().DrawSangsePropBeamSection(&dom, kPlainStrut, 0, 1.0);
  CString hole;
  hole.Format("구멍뚫기 φ%.0f", Catalogue().GetStrut(kPlainStrut)->GetBolt(0)->m_dDia);
  EXPECT_EQ(TextsEqual(dom, hole).size(), 1u);
  // q = (150 + 5) / 2 = 77.5: 72.5, 155, 72.5 over 300 on top.
  EXPECT_TRUE(Contains(ChainTexts(dom, ESkedraSide::Top), {"72.5", "155", "300"}));
  EXPECT_TRUE(Contains(ChainTexts(dom, ESkedraSide::Right), {"300"}));
}

} // namespace
