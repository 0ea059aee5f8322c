// The analysis-stage section of an analysed side: the wall with its ground line, the slabs and walls
// cast by the stage and the supports standing at it.
#include "StageCase.h"

#include "DrawingPurity.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Site/KsarObj.h"
#include "Wall/KsarSidePile.h"

#include "Geometry/Extent.h"

#include <gtest/gtest.h>

#include <functional>

namespace ksar::test
{
namespace
{

using Mutation = std::function<void(CStageCase&)>;

// The closed outlines (wall material) of the canvas as boxes.
std::vector<CDRect> MaterialBoxes(const CSkedraBase& dom)
{
  std::vector<CDRect> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkPolyline* p = e.As<CSkPolyline>(); p && p->bClosed)
    {
      // The box starts inside out, so the first vertex sets all four sides. As in HatchBoxes, top
      // is the larger y.
      CDRect r(1e300, -1e300, -1e300, 1e300);
      for (const CSkPolyVertex& v : p->vertices)
      {
        r.left = std::min(r.left, v.p.x);
        r.right = std::max(r.right, v.p.x);
        r.top = std::max(r.top, v.p.y);
        r.bottom = std::min(r.bottom, v.p.y);
      }
      out.push_back(r);
    }
  return out;
}

TEST(StageSection, TheWallStandsAtTheOriginWithItsGroundLineBehindIt)
{
  CStageCase fx;
  const CSkedra dom =
      fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
              { gen.DrawBackAnalysisSection_RetainingWall(pDom, 1, fx.stages.nAna, -1, -1); });
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  // The ground level is used directly as a drawing coordinate, while the pile's positions below
  // are in metres and are multiplied by 1000.
  const double G = fx.Side(0).m_dGroundLevel;
  const double w = fx.W();
  bool bGround = false;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkLine* l = e.As<CSkLine>(); l && l->p1.y == G && l->p2.y == G)
      bGround = bGround || (std::fabs(std::min(l->p1.x, l->p2.x) + 1800.0) < 1e-6 &&
                            std::fabs(std::max(l->p1.x, l->p2.x) + w) < 1e-6);
  EXPECT_TRUE(bGround) << "the ground line from the pile face to x = -1800";
  const std::vector<const CSkedraEntity*> inserts = EntitiesOfKind(dom, ESkedraKind::Insert);
  // The earth symbol is the one block insert. It sits at x = -900, halfway between the wall line
  // and the outer end of the ground line at -1800.
  ASSERT_EQ(inserts.size(), 1u);
  EXPECT_EQ(inserts[0]->As<CSkInsert>()->strBlock, CString("CGEARTH"));
  EXPECT_EQ(inserts[0]->As<CSkInsert>()->p, CDPoint(-900.0, G));
  // The pile reaches from its built top to its toe at x = 0, and nothing stands in the pit.
  CVector top, toe;
  ASSERT_TRUE(fx.Wall().GetVPosSidePileMade(fx.Side(0).GetSidePileKey(), top, toe));
  const CDRect ext = dom.GetExtRect(); // smallest y in top, largest in bottom
  EXPECT_NEAR(ext.top, toe.z * 1000.0, 1e-6);
  // The ground line may lie above the pile's top, so the upper limit is the higher of the two.
  EXPECT_NEAR(ext.bottom, std::max(top.z * 1000.0, G), 1e-6);
  // Slabs, walls or struts would reach past the pile width into the pit; this view must hold none.
  EXPECT_LE(ext.right, w + 1e-6);
}

TEST(StageSection, EachSegmentMaterialStandsWhereTheSegmentAboveLeavesIt)
{
  // The left wall split at 3 m; the inner flange is at H/2 - tf from the wall line.
  const struct
  {
    // Kind 0 is lagging and kind 3 a CIP wall. The middle case is the telling one: lagging that
    // would stand on the inner flange by itself moves to the wall line because the segment above
    // stands there.
    const char* name;
    LONG nUpperKind, nLowerKind;
    bool bUpperOnLine, bLowerOnLine; // on the wall line, else on the inner flange
  } cases[] = {
      {"lagging under lagging stays on the inner flange", 0, 0, false, false},
      {"a CIP wall on the line puts the segment under it on the line too", 3, 0, true, true},
      {"lagging then CIP: the CIP band on the line", 0, 3, false, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStageCase fx;
    const LONG nUpper = fx.WallTypeOfKind(c.nUpperKind), nLower = fx.WallTypeOfKind(c.nLowerKind);
    // A negative index means that the fixture has no wall type of that kind, and the split below
    // would then have nothing to use.
    ASSERT_GE(nUpper, 0);
    ASSERT_GE(nLower, 0);
    // The split has to come before the drawing. The upper type holds above 3 m and the lower one
    // below it.
    fx.SplitLeftWall(3.0, nUpper, nLower);
    CKsarSidePile* pPile = fx.Wall().GetSidePile(fx.Side(0).GetSidePileKey());
    ASSERT_TRUE(pPile);
    // The flange's inner face measured from the pile's axis: a beam 300 deep with a flange of 15
    // gives 150 - 15 = 135.
    const double xm = pPile->GetMatBeam().m_dH / 2.0 - pPile->GetMatBeam().m_dT2;
    const CSkedra dom =
        fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                { gen.DrawBackAnalysisSection_RetainingWall(pDom, 1, fx.stages.nAna, -1, -1); });
    // Each box lies above or below 3 m; a lagging board's right edge, or a band's middle, is its x.
    for (const CDRect& r : MaterialBoxes(dom))
    {
      // The bottom is the smaller y, so a box counts as upper only when it lies wholly above 3000;
      // the small allowance takes up rounding at the split.
      const bool bUpper = r.bottom >= 3000.0 - 1e-6;
      const LONG nKind = bUpper ? c.nUpperKind : c.nLowerKind;
      const bool bOnLine = bUpper ? c.bUpperOnLine : c.bLowerOnLine;
      // Lagging is a board set against its line with the right edge, while a CIP band is centred
      // on it, so the two are measured at different places.
      const double x = nKind == 3 ? (r.left + r.right) / 2.0 : r.right;
      EXPECT_NEAR(x, bOnLine ? 0.0 : xm, 1e-6) << (bUpper ? "upper" : "lower") << " segment";
    }
    // The loop above passes when there are no boxes, so their presence is checked separately.
    EXPECT_FALSE(MaterialBoxes(dom).empty());
  }
}

TEST(StageSection, ASegmentTheSectionPointMissesDrawsThePileOnly)
{
  CStageCase fx;
  // The side's plan point far beyond the wall's ends: no outline is crossed there.
  fx.Side(0).m_vPos.x += 1000.0;
  const CSkedra dom =
      fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
              { gen.DrawBackAnalysisSection_RetainingWall(pDom, 1, fx.stages.nAna, -1, -1); });
  EXPECT_TRUE(MaterialBoxes(dom).empty());
  EXPECT_FALSE(EntitiesOfKind(dom, ESkedraKind::Line).empty()) << "the pile and the ground line";
}

TEST(StageSection, SlabsAndWallsAreCastByTheCountedOrders)
{
  // The default steps: 0 casts the slab, 1 removes the supports, 2 casts the wall, 3 installs the
  // user anchor.
  struct Box
  {
    // False means a wall block, which hangs between two depths and has its own thickness; a slab
    // runs on to the break line at 7500.
    bool bSlab;
    bool bOwnStep; // cast in the stage's own step: from w/2, else from w
  };
  // Steps before c count whole, and d is the last order counted in step c itself, with -1 for all
  // of them. In the order index case step 0 holds the slab as order 0 and an added wall as order
  // 1: d = 0 draws the slab alone, d = -1 both. Boxes are expected in the order in which they are
  // cast.
  const struct
  {
    const char* name;
    LONG c, d;
    Mutation mutate;
    std::vector<Box> expected;
    double dStandOff;
  } cases[] = {
      {"no step counted casts nothing", -1, -1, {}, {}, 0.0},
      {"a slab of the stage's own step starts at half the pile width", 0, -1, {}, {{true, true}}, 0.0},
      {"the order index limits the stage's own step",
       0,
       0,
       [](CStageCase& fx) { fx.AddOrder(0, 1, 0, 0); },
       {{true, true}},
       0.0},
      {"every order of the stage's step with -1",
       0,
       -1,
       [](CStageCase& fx) { fx.AddOrder(0, 1, 0, 0); },
       {{true, true}, {false, true}},
       0.0},
      {"earlier steps' blocks start at the pile width", 2, -1, {}, {{true, false}, {false, true}}, 0.0},
      {"a removal order is passed over, the block stays",
       3,
       -1,
       [](CStageCase& fx) { fx.AddOrder(1, 0, 0, 1); },
       {{true, false}, {false, false}},
       0.0},
      {"a structure apart from the wall stands off by the back-fill width",
       3,
       -1,
       [](CStageCase& fx)
       {
         // The two fields work together: the flag sets the structure apart from the wall, and the
         // width of 1.0 m gives the stand-off of 1000 mm.
         fx.Model().m_nHapWallNotMerged = 1;
         fx.Model().m_dWidthBackFill = 1.0;
       },
       {{true, false}, {false, false}},
       1000.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStageCase fx;
    // Most cases have no change to make, and calling an empty function object would throw.
    if (c.mutate)
      c.mutate(fx);
    const CSkedra dom = fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                                { gen.DrawBackAnalysisSection_SlabWall(pDom, 1, fx.stages.nAna, c.c, c.d); });
    const std::vector<CDRect> boxes = HatchBoxes(dom);
    // The block loop indexes the expected list, so a differing count must end the test here.
    ASSERT_EQ(boxes.size(), c.expected.size());
    // HatchBoxes skips other patterns and scales; comparing with the full hatch count shows that
    // it left nothing out.
    ASSERT_EQ(EntitiesOfKind(dom, ESkedraKind::Hatch).size(), boxes.size())
        << "every hatch a \"KHAT02\" block";
    const double T = fx.TopY() / 1000.0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
      // Blocks of the stage's own step start at half the pile width and those of earlier steps at
      // the full width. At c = 2 the slab from step 0 therefore starts at w and the wall cast in
      // step 2 at w/2.
      const double x0 = (c.expected[i].bOwnStep ? fx.W() / 2.0 : fx.W()) + c.dStandOff;
      // The stand-off moves only the slab's left end, as its right end stays at the break line. A
      // wall moves as a whole and keeps its thickness.
      const CDRect want = c.expected[i].bSlab
                              ? CDRect(x0, (T - kStageSlabDepth) * 1000.0, 7500.0,
                                       (T - kStageSlabDepth - kStageSlabThick) * 1000.0)
                              : CDRect(x0, (T - kStageWallTop) * 1000.0, x0 + kStageWallThick * 1000.0,
                                       (T - kStageWallBottom) * 1000.0);
      EXPECT_TRUE(SameBox(boxes[i], want)) << "block " << i << ": " << boxes[i].left << " " << boxes[i].top
                                           << " " << boxes[i].right << " " << boxes[i].bottom;
    }
  }
}

// The anchor figures of a stage's supports: the model's anchor (its own lengths) and the user anchor
// (1 mm of anchorage).
struct AnchorsDrawn
{
  bool bModel = false;
  bool bUser = false;
};

AnchorsDrawn AnchorsOf(const CKsarFigureCallLog& log)
{
  // Both flags start false, so a stage without anchor calls reports neither. Struts and nails are
  // not looked at.
  AnchorsDrawn out;
  for (const CKsarFigureCall& call : CallsOf(log, "DrawAnchorSide"))
    (call.arrNumbers[3] == 1.0 ? out.bUser : out.bModel) = true;
  return out;
}

TEST(StageSection, TheSupportsOfAStageAreThoseInstalledAndNotRemoved)
{
  // The model anchor is taken over from the excavation and removed in step 1 (order 1); the user
  // anchor is installed in step 3.
  const struct
  {
    const char* name;
    LONG c, d;
    Mutation mutate;
    bool bModel, bUser;
  } cases[] = {
      {"the whole excavation: every support of the model, no user support", -1, -1, {}, true, false},
      {"a taken-over support stands from the start", 0, -1, {}, true, false},
      {"the order index stops before the support's removal", 1, 0, {}, true, false},
      {"removed by a counted support order", 1, -1, {}, false, false},
      {"removing slab 1 does not hide support 1", 0, -1,
       [](CStageCase& fx) { fx.AddOrder(0, 0, kStageAnchor, 1); }, true, false},
      {"a user support before its installing order", 2, -1, {}, false, false},
      {"a user support once its installing order is counted", 3, -1, {}, false, true},
      {"a support the model installs later is absent", 0, -1,
       [](CStageCase& fx)
       {
         // Order 1 of step 1 removes the model's anchor. It is taken out so that the installing
         // order added to step 2 is the only one left for this anchor, which then no longer counts
         // as taken over from the excavation.
         fx.Model().GetStep(1)->RemoveOrder(1);
         fx.AddOrder(2, 2, kStageAnchor, 0);
       },
       false, false},
      {"and stands once its installing order is counted", 2, -1,
       [](CStageCase& fx)
       {
         // The same change as in the case above, now looked at from step 2, where the installing
         // order is counted.
         fx.Model().GetStep(1)->RemoveOrder(1);
         fx.AddOrder(2, 2, kStageAnchor, 0);
       },
       true, false},
      {"the removal wins over an installation", 3, -1,
       [](CStageCase& fx) { fx.AddOrder(3, 2, fx.stages.nUserAnchor, 1); }, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStageCase fx;
    if (c.mutate)
      c.mutate(fx);
    // The log belongs to this case's own entry object, so after this call it holds the anchors of
    // one drawing.
    const CSkedra dom = fx.DrawStage(c.c, c.d);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    const AnchorsDrawn drawn = AnchorsOf(fx.log);
    EXPECT_EQ(drawn.bModel, c.bModel) << "the model's anchor";
    EXPECT_EQ(drawn.bUser, c.bUser) << "the user anchor";
  }
}

TEST(StageSection, StrutsAreCutAtTheBreakLineAndAnchorsAreNot)
{
  CStageCase fx;
  const CSkedra dom = fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                              { gen.DrawBackAnalysisSection_Stand(pDom, 1, fx.stages.nAna, -1, -1); });
  // The break mark is left out of the extent, so that the right edge measured is that of the cut
  // supports and not of the mark.
  CSkedraExtent members;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (e.GetKind() != ESkedraKind::BreakMark)
      AddEntityExtent(e, dom.GetBlocks(), members);
  const double right = members.dMaxX, left = members.dMinX;
  EXPECT_NEAR(right, 7500.0, 1.0) << "the strut reaches the break line and stops there";
  // The left side has no cut: an anchor shortened there as the struts are on the right would not
  // get this far.
  EXPECT_LT(left, -3000.0) << "the anchor and the nail run whole into the ground";
  ASSERT_EQ(EntitiesOfKind(dom, ESkedraKind::BreakMark).size(), 1u);
}

TEST(StageSection, AUserSupportStandsAtItsDepthBelowThePileTop)
{
  CVector top, toe;
  const struct
  {
    const char* name;
    LONG nType;
    // The length is in metres. Up to 4.5 m of it is free and the rest is anchorage, but at least 1
    // mm: 3 m gives 3000 and 1, 8 m gives 4500 and 3500.
    double dLength;
    double dFree, dBond; // the anchor's lengths (mm)
    // The jack side starts at 0. A strut turns it to 1 for the next one, and an anchor leaves it
    // alone.
    LONG nJackAfter;
  } cases[] = {
      {"a short anchor is free over its length with 1 mm of anchorage", 2, 3.0, 3000.0, 1.0, 0},
      {"an anchor of 4.5 m has no anchorage left but 1 mm", 2, 4.5, 4500.0, 1.0, 0},
      {"an 8 m anchor is free over 4.5 m and anchored over the rest", 2, 8.0, 4500.0, 3500.0, 0},
      {"a user strut turns the jack side", 0, 15.0, 0.0, 0.0, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStageCase fx;
    // The depth is measured from the top of the pile as built, so that position is read from the
    // wall here and not taken from the side's wall top.
    ASSERT_TRUE(fx.Wall().GetVPosSidePileMade(fx.Side(0).GetSidePileKey(), top, toe));
    CConstructionStand& stand = *fx.Model().GetStand(fx.stages.nUserAnchor);
    // The fixture's user anchor stand is reused for every case, with its type, length and depth
    // overwritten before the drawing.
    stand.m_nType = c.nType;
    stand.m_dLength = c.dLength;
    stand.m_dDepth = 2.5;
    LONG nJack = 0;
    const CSkedra dom = fx.Draw(
        [&](CKsarDrawGen& gen, CSkedra* pDom) {
          gen.DrawBackAnalysisSection_Stand_User(pDom, 1, fx.stages.nAna, -1, -1, fx.stages.nUserAnchor,
                                                 nJack);
        });
    EXPECT_FALSE(dom.GetEntities().empty());
    EXPECT_EQ(nJack, c.nJackAfter);
    const std::vector<CKsarFigureCall> calls = CallsOf(fx.log, "DrawAnchorSide");
    if (c.nType != 2)
    {
      // A strut makes no anchor call, so the checks on calls[0] below must be skipped for it.
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    // The numbers of the call are read in this order: 0 and 1 are the head's x and y, 3 is the
    // anchorage and 4 the free length. The head sits at the pile width.
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[0], fx.W());
    EXPECT_NEAR(calls[0].arrNumbers[1], (top.z - 2.5) * 1000.0, 1e-6) << "the head 2.5 m below the pile top";
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[3], c.dBond);
    EXPECT_DOUBLE_EQ(calls[0].arrNumbers[4], c.dFree);
  }
}

TEST(StageSection, MissingRecordsDrawNothing)
{
  const struct
  {
    const char* name;
    // Each case breaks one link of the chain that leads from the site to the analysed side and on
    // to its wall.
    LONG nSite, nAna;
    Mutation mutate;
  } cases[] = {
      {"no such site", 7, 0, {}},
      {"no such analysed side", 1, 9, {}},
      {"the side's wall is gone", 1, 0, [](CStageCase& fx) { fx.Side(0).SetGUID("no wall"); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStageCase fx;
    if (c.mutate)
      c.mutate(fx);
    // Step 3 with all its orders would draw blocks and supports if the records were found, so an
    // empty canvas comes from the missing record and not from an early stage.
    const CSkedra dom = fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                                { gen.DrawBackAnalysisSection(pDom, c.nSite, c.nAna, 3, -1); });
    EXPECT_TRUE(dom.GetEntities().empty());
  }
}

} // namespace
} // namespace ksar::test

namespace ksar::test
{
namespace
{

TEST(StageSection, ADeckStandDrawsTheGirdersOfTheSidesDesignSection)
{
  // The second side is analysed side 1 while its design section is the site's first: the girders
  // are read from the design section, not from a section numbered like the side.
  const struct
  {
    const char* name;
    int nDropNear; // near points taken off the record's list
  } cases[] = {
      {"every girder between the wall line and the opposite wall", 0},
      {"a shorter near-point list draws fewer girders", 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStageCase fx;
    // The test rests on two numbers that differ: the side is analysed side 1, while its design
    // section is 0. Were they equal, a lookup by the wrong number would still find the girders.
    ASSERT_EQ(fx.section.nDesignSec, 0);
    CKsarObj& site = *fx.project.Site(1);
    ASSERT_EQ(site.GetAnalysisSoilInfoByAna(1), &fx.Side(1));
    CKsarDanmyunRegularLinning& deck = *fx.Danmyun().GetRegularLinning(0);
    // The count is taken before any near point is removed, and the key list keeps its full length.
    const INT_PTR nGirders = deck.m_arrMainGirderKey.GetSize();
    // With two girders or more, the case that drops one near point still leaves something to draw.
    ASSERT_GE(nGirders, 2);
    for (int i = 0; i < c.nDropNear; ++i)
      deck.m_arrMainGirderStt.RemoveAt(deck.m_arrMainGirderStt.GetSize() - 1);
    // This is the model of analysed side 1, not the one behind fx.Model(), which belongs to the
    // first side.
    CKsarAnaysisConstruction& model = *site.GetConstructionByEla(1);
    CConstructionStand& stand = *model.AddStand(-1);
    // Type -1 with the from-section flag makes this a deck stand, and the source key ties it to
    // the deck record whose girders are counted.
    stand.m_nType = -1;
    stand.m_nFromSection = 1;
    stand.m_strKeySource = deck.m_strLinningKey;
    const CSkedra dom = fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                                { gen.DrawBackAnalysisSection_Stand(pDom, 1, 1, -1, -1); });
    // Each girder closes its left end and its deck plate's with a vertical line on the wall line.
    INT_PTR nEnds = 0;
    // Only lines lying exactly on x = 0 count, and the differing y values leave out those of no
    // length.
    for (const Segment& s : SegmentsOf(AllParts(dom)))
      nEnds += s.a.x == 0.0 && s.b.x == 0.0 && s.a.y != s.b.y ? 1 : 0;
    // A girder gives two such lines, its own end and that of its deck plate: three girders make 6,
    // and one near point fewer makes 4.
    EXPECT_EQ(nEnds, 2 * (nGirders - c.nDropNear));
  }
}

} // namespace
} // namespace ksar::test

namespace ksar::test
{
namespace
{

TEST(StageSection, DrawingLeavesTheProjectAndTheCatalogueUnchanged)
{
  CStageCase fx;
  // The drawings cover the whole excavation (-1), each of the four default steps, and a preview
  // with both lists filled, since these take different ways through the records.
  ExpectDrawingLeavesDataUnchanged(fx.project,
                                   [&]
                                   {
                                     for (LONG c : {-1, 0, 1, 2, 3})
                                       fx.DrawStage(c, -1);
                                     fx.DrawPreview({0.0, 1.0, 5.0}, {3.0});
                                   });
}

} // namespace
} // namespace ksar::test

namespace ksar::test
{
namespace
{

TEST(StageSection, TheCallersOptionsHoldInsideTheFiguresOwnEntryObject)
{
  // With the use-blocks switch off on the caller's snapshot, the earth symbol comes as its lines.
  for (const BOOL bBlocks : {TRUE, FALSE})
  {
    SCOPED_TRACE(bBlocks ? "blocks on" : "blocks off");
    CStageCase fx;
    // The switch is set on the caller's entry object before the drawing, as the test is about that
    // setting reaching the figure.
    fx.std.m_pPelmoOptionStd->SetUseMivarBlock(bBlocks);
    const CSkedra dom = fx.DrawStage(-1, -1);
    // The earth symbol is the only insert in this drawing, so the count is 1 with blocks on and 0
    // when it comes as plain lines.
    EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Insert).size(), bBlocks ? 1u : 0u);
  }
}

} // namespace
} // namespace ksar::test
