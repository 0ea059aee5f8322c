// Sheet titles (scale texts, the title box and its offset), the separation of the drawing layers with
// environment tables of 63, 60 and 54 entries, the block renames, and the move to the page origin.
#include "DrawingSetHarness.h"

#include "PelmoEnvDef.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ksar::test;

namespace
{
// The pointers refer to entities inside the canvas, so they hold only while it lives and its
// entity list is not changed.
std::vector<const CSkText*> Texts(const CSkedraBase& canvas)
{
  std::vector<const CSkText*> out;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* t = e.As<CSkText>())
      out.push_back(t);
  return out;
}

// Picks the first text with "S" at index 0, which covers "SCALE 1/50", "S=1:50" and "S=NONE" but
// not the Korean titles or the number. It returns a copy, so the result does not depend on the
// canvas afterwards.
std::optional<CSkText> ScaleText(const CSkedraBase& canvas)
{
  for (const CSkText* t : Texts(canvas))
    if (t->strText.Find("S") == 0)
      return *t;
  return std::nullopt;
}
} // namespace

TEST(SheetTitles, ScaleTextByStyleScaleAndAlignment)
{
  struct Case
  {
    const char* name;
    LONG nOutStd;
    LONG nAlign;
    double dScale;
    const char* szExpected; // null: no scale text
  };
  // A scale of 0 gives the same "S=NONE" in both styles; the style changes the wording only for a
  // real scale such as 50.
  const Case cases[] = {
      {"alignment -1 writes no scale text", 0, -1, 50.0, nullptr},
      {"scale 0 is S=NONE", 0, 0, 0.0, "S=NONE"},
      {"bubble style", 0, 1, 50.0, "SCALE 1/50"},
      {"plain style in standard mode", 1, 1, 50.0, "S=1:50"},
      {"plain style, scale 0", 1, 0, 0.0, "S=NONE"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDrawingSetHarness h;
    h.options.m_nOutStd = c.nOutStd;
    h.set.RefreshDrawingContext();
    CSkedra dom;
    dom.SetScaleDim(10.0);
    h.set.AddTitleOnDom(&dom, 0, "평면도", CDPoint(100.0, 200.0), c.nAlign, c.dScale, 3);
    const std::optional<CSkText> scale = ScaleText(dom);
    // A failed ASSERT leaves the whole test, so the cases after it are not run.
    ASSERT_EQ(scale.has_value(), c.szExpected != nullptr);
    if (scale)
    {
      EXPECT_EQ(scale->strText, c.szExpected);
    }
    // The bubble (number and "－") only in bubble style.
    bool bNumber = false;
    // The number passed in is 3. The first case expects it too, although alignment -1 suppresses
    // its scale text: the bubble follows the style alone.
    for (const CSkText* t : Texts(dom))
      bNumber = bNumber || t->strText == "3";
    EXPECT_EQ(bNumber, c.nOutStd == 0);
  }
}

TEST(SheetTitles, TitleBoxOnlyWithItsFlagAndItsScaleTextOffset)
{
  // Filled one element per pass; the ASSERT below ends the test before an empty one could be
  // dereferenced.
  std::optional<double> offset[2];
  for (int bBox = 0; bBox < 2; ++bBox)
  {
    SCOPED_TRACE(bBox);
    CDrawingSetHarness h;
    h.options.m_dwCommon = bBox ? 0x2 : 0x0;
    h.set.RefreshDrawingContext();
    CSkedra dom;
    dom.SetScaleDim(10.0);
    h.set.AddTitleOnDom(&dom, 0, "단면도", CDPoint(0.0, 0.0), 0, 50.0, 1);
    int nSolids = 0;
    // The box may be drawn as solid or hatch, so either kind counts.
    for (const CSkedraEntity& e : dom.GetEntities())
      nSolids += e.GetKind() == ESkedraKind::Solid || e.GetKind() == ESkedraKind::Hatch;
    EXPECT_EQ(nSolids > 0, bBox == 1);
    const std::optional<CSkText> scale = ScaleText(dom);
    ASSERT_TRUE(scale.has_value());
    // The title is placed at y = 0, so the text's y is itself the offset, negative because the
    // text lies below.
    offset[bBox] = -scale->p.y;
  }
  // 2.0 text heights without the box, 2.5 with it.
  EXPECT_NEAR(*offset[1] / *offset[0], 2.5 / 2.0, 1e-9);
}

TEST(SheetTitles, LayerSeparationByTableSize)
{
  struct Case
  {
    const char* name;
    std::size_t nEnvs;
    // Index 62 is the last of a 63-entry table, so only that case may name it.
    LONG nExpectedEnv; // the environment whose layer the line ends on; 40: unchanged
  };
  const Case cases[] = {{"63 environments move L(40) to L(62)", 63, 62},
                        {"60 environments leave it", 60, 40},
                        {"54 environments use neither rule", 54, 40}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDrawingSetHarness h;
    // Takes the first nEnvs entries, so the harness table must hold at least 63.
    CPelmoEnvTable table(h.environments.GetEnvTable()->begin(),
                         h.environments.GetEnvTable()->begin() + c.nEnvs);
    ASSERT_TRUE(h.environments.SetEnvTable(table));
    h.set.RefreshDrawingContext();
    const CString L40 = h.environments.GetEnv(40)->strLayer;
    CSkedra dom;
    h.set.m_pPelmoOptionStd->SetEnvType(&dom, 40);
    // An explicit colour, so that by-layer colour afterwards can come only from the separation.
    dom.SetLineColor(3);
    dom.LineTo(0.0, 0.0, 10.0, 0.0);
    h.set.ChangeSeperateLayer(&dom);
    const CSkedraEntity& line = dom.GetEntities().front();
    EXPECT_EQ(line.attr.strLayer, h.environments.GetEnv(c.nExpectedEnv)->strLayer);
    EXPECT_EQ(line.attr.nColour == kSkedraColourByLayer, c.nExpectedEnv == 62);
  }
}

TEST(SheetTitles, BlocksBeginningWithCGAreRenamedCX)
{
  CDrawingSetHarness h;
  h.set.RefreshDrawingContext();
  CSkedra dom;
  // "xCG" holds the letters away from the start and must keep its name.
  for (const char* szName : {"CGxx", "xCG"})
  {
    CSkedraBlockDef def;
    def.strName = szName;
    dom.AddBlock(def);
    dom.InsertBlock(szName, CDPoint(0.0, 0.0));
  }
  h.set.ChangeSeperateLayer(&dom);
  EXPECT_NE(dom.GetBlocks().Find("CXxx"), nullptr);
  EXPECT_EQ(dom.GetBlocks().Find("CGxx"), nullptr);
  EXPECT_NE(dom.GetBlocks().Find("xCG"), nullptr);
  // The insert must follow the rename, or it would refer to a block that no longer exists. CGxx
  // was inserted first, hence front().
  EXPECT_EQ(dom.GetEntities().front().As<CSkInsert>()->strBlock, "CXxx");
}

TEST(SheetTitles, MoveToOriginOnlyOnAPageWithARecord)
{
  CDrawingSetHarness h;
  h.project.Site(0)->AddDataSppStep("")->SetStep(0);
  h.set.MakePageInfo();
  for (LONG nPage : {1, 0})
  {
    SCOPED_TRACE(nPage);
    h.set.m_nCurPage = nPage;
    CSkedra dom;
    dom.Rectangle(10.0, 20.0, 30.0, 50.0);
    h.set.DomMoveOrg(&dom, 0);
    // The extents are recalculated after the move, before they are read.
    dom.SetCalcExtRect();
    const CDRect ext = dom.GetExtRect();
    EXPECT_EQ(ext.left, nPage ? 0.0 : 10.0);
    // The extent's bottom is its larger y: on page 1 the rectangle moves by (-10, -50), so 50
    // becomes 0 and 20 becomes -30.
    EXPECT_EQ(ext.bottom, nPage ? 0.0 : 50.0);
  }
}
