// The section outlines of the member figures read from the section database (sizes, fillets, the
// turn, the environment rule, collapsed outlines, the angle's bolt) and the bolt figures.
#include "Members/KsarDrawDBData.h"

#include "SectionDbFixture.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

// The span of the canvas's extent.
CDPoint Span(const CSkedraBase& dom)
{
  // On these canvases bottom is the larger y, so both differences come out positive for a drawn
  // outline.
  const CDRect r = dom.GetExtRect();
  return CDPoint(r.right - r.left, r.bottom - r.top);
}

} // namespace

// The test framework makes a new object for each test, so the canvas starts empty and a changed
// setting on m_std ends with the test that made it.
class SectionOutlines : public SectionDbFixture
{
protected:
  CKsarDrawDBData& D() { return *m_std.m_pDrawDBData; }
  CSkedra m_dom;
};

TEST_F(SectionOutlines, HLinesAndFirstFilletOfThe300Section)
{
  D().DrawDataBaseHSteel(&m_dom, 0, 1, CDPoint(0, 0), 0.0, 0, 1.0, 0, 0);
  // An H has twelve edges, and the top one is split at the middle, which makes 13 lines at indices
  // 0 to 12. The four fillets follow at 13 to 16. The index checks below rely on this order.
  ASSERT_EQ(m_dom.GetObjCount(), 17);
  const CSkLine* l = m_dom.GetObj(0).As<CSkLine>();
  ASSERT_NE(l, nullptr);
  // The outline starts at the middle of the top edge, 300 / 2 = 150 above the point. The flange is
  // 15 thick, so its underside is at 135, and it ends at x 23, half the web (5) plus the fillet
  // radius (18).
  EXPECT_TRUE(Near(l->p1, {0, 150}) && Near(l->p2, {150, 150}));
  EXPECT_TRUE(HasLine(m_dom, {150, 150}, {150, 135}));
  EXPECT_TRUE(HasLine(m_dom, {150, 135}, {23, 135}));
  const CSkArc* a = m_dom.GetObj(13).As<CSkArc>();
  ASSERT_NE(a, nullptr);
  // The centre lies one radius in from both faces: 5 + 18 = 23 and 135 - 18 = 117. Sweeping from
  // 90° over 90° leads from the flange's underside at (23, 135) to the web at (5, 117).
  EXPECT_TRUE(Near(a->c, {23, 117}));
  EXPECT_NEAR(a->dStart, 90.0, 1e-9);
  EXPECT_NEAR(a->dSweep, 90.0, 1e-9);
  // The lower left fillet turns clockwise from 0°: the arc from 270° over 90°.
  const CSkArc* ll = m_dom.GetObj(15).As<CSkArc>();
  ASSERT_NE(ll, nullptr);
  EXPECT_TRUE(Near(ll->c, {-23, -117}));
}

TEST_F(SectionOutlines, SizesTurnAndScale)
{
  struct Case
  {
    // The member functions take different arguments, so each case wraps its call in a function of
    // one common type.
    const char* name;
    std::function<void(CKsarDrawDBData&, CSkedra&)> draw;
    CDPoint span;
    CDPoint mustHaveLine[2];
  };
  const Case cases[] = {
      {"H 300x305 unturned",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseHSteel(&c, 0, 2, {0, 0}, 0, 0, 1, 0, 0);
       },
       {305, 300},
       {{0, 150}, {152.5, 150}}},
      {"H 300x305 turned 90: the height along x",
       [](CKsarDrawDBData& d, CSkedra& c) {
         // A turn of 90° maps (x, y) to (-y, x): the top edge from (0, 150) to (152.5, 150)
         // becomes (-150, 0) to (-150, 152.5). The unequal sides of 300 and 305 make a missing
         // turn visible in the span.
         d.DrawDataBaseHSteel(&c, 0, 2, {0, 0}, 90, 0, 1, 0, 0);
       },
       {300, 305},
       {{-150, 0}, {-150, 152.5}}},
      {"H scale 2 about (1000, 500)",
       [](CKsarDrawDBData& d, CSkedra& c) {
         // The scale applies to the section and not to the insertion point: the half height
         // becomes 300 and the edge lies at 500 + 300 = 800, from x 1000 to 1300.
         d.DrawDataBaseHSteel(&c, 0, 1, {1000, 500}, 0, 0, 2, 0, 0);
       },
       {600, 600},
       {{1000, 800}, {1300, 800}}},
      {"channel: the back at the point, flanges to +x",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseCSteel(&c, 1, {100, 0}, 0, 0, 1);
       },
       {90, 300},
       {{100, 150}, {100, -150}}},
      {"I built about the origin and moved",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseISteel(&c, 1, {0, 1000}, 0, 0, 1);
       },
       {150, 300},
       {{0, 1150}, {75, 1150}}},
      {"unequal angle: leg A up, leg B along x",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseLSteel(&c, 1, 1, {0, 0}, 0, 0, 1, 0, 0);
       },
       {75, 125},
       {{0, 0}, {0, 125}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    c.draw(*m_std.m_pDrawDBData, dom);
    // The span proves the size alone; the line checked after it also fixes the position and the
    // direction of the outline.
    EXPECT_NEAR(Span(dom).x, c.span.x, 1e-6);
    EXPECT_NEAR(Span(dom).y, c.span.y, 1e-6);
    EXPECT_TRUE(HasLine(dom, c.mustHaveLine[0], c.mustHaveLine[1]));
  }
  // The channel's toe fillet is tangent to the sloped face, as the catalogue figure's.
  CSkedra channel;
  D().DrawDataBaseCSteel(&channel, 1, {0, 0}, 0, 0, 1);
  const CSkArc* toe = channel.GetObj(0).As<CSkArc>();
  ASSERT_NE(toe, nullptr);
  // The arc ends at 275 + 85 = 360°, where it meets the vertical flange tip at x 90, 7 from the
  // centre. It starts 5° past the downward direction, which is the slope of the inner face. The
  // centre's y is given to two decimals, hence the wider tolerance.
  EXPECT_TRUE(Near(toe->c, {83, 146.96}, 1e-2));
  EXPECT_NEAR(toe->dStart, 275.0, 1e-6);
  EXPECT_NEAR(toe->dSweep, 85.0, 1e-6);
}

// A kind or row that cannot be read gives zero sizes, not an early return. The outline is still
// drawn with all its points on the insertion point, and callers get entities on the canvas.
TEST_F(SectionOutlines, NoRowCollapsesOntoThePointStillMerged)
{
  struct Case
  {
    const char* name;
    std::function<void(CKsarDrawDBData&, CSkedra&)> draw;
  };
  const Case cases[] = {
      {"H id -1",
       [](CKsarDrawDBData& d, CSkedra& c) {
         // The turn of 30° is there to show that a collapsed outline stays put, as it turns about
         // the insertion point itself.
         d.DrawDataBaseHSteel(&c, 0, -1, {100, 50}, 30, 0, 1, 0, 0);
       }},
      {"H kind 2",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseHSteel(&c, 2, 1, {100, 50}, 0, 0, 1, 0, 0);
       }},
      {"H row the table lacks",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseHSteel(&c, 0, 99, {100, 50}, 0, 0, 1, 0, 0);
       }},
      {"channel id -1",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseCSteel(&c, -1, {100, 50}, 0, 0, 1);
       }},
      {"I id -1",
       [](CKsarDrawDBData& d, CSkedra& c) {
         d.DrawDataBaseISteel(&c, -1, {100, 50}, 0, 0, 1);
       }},
      {"angle kind 5",
       [](CKsarDrawDBData& d, CSkedra& c) {
         // The bolt is switched on here, so the canvas holds lines away from the point. They carry
         // code 50, which the check below lets through.
         d.DrawDataBaseLSteel(&c, 5, 1, {100, 50}, 0, 0, 1, 1, 12);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    c.draw(*m_std.m_pDrawDBData, dom);
    EXPECT_GT(dom.GetObjCount(), 0);
    // Zero-length entities must be kept by the canvas, not counted as dropped.
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    for (const CSkedraEntity& e : dom.GetEntities())
      if (const CSkLine* l = e.As<CSkLine>())
      {
        EXPECT_TRUE(Near(l->p1, {100, 50}, 1e-6) || e.attr.nEnvCode == 50);
      }
  }
}

TEST_F(SectionOutlines, EnvironmentBySwitchChoiceAndKeepFlag)
{
  struct Case
  {
    const char* name;
    std::function<void(CKsarDrawDBData&, CSkedra&)> draw;
    int env;
  };
  // Differs from all the codes the figures set themselves, so finding 57 proves that the canvas's
  // own setting was left in place.
  constexpr int kCaller = 57;
  const Case cases[] = {
      {"H switch 0",
       [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseHSteel(&c, 0, 1, {}, 0, 0, 1, 0, 0); }, 58},
      {"H switch 0 kept",
       [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseHSteel(&c, 0, 1, {}, 0, 1, 1, 0, 2); }, kCaller},
      {"H switch 1 choice 0",
       [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseHSteel(&c, 0, 1, {}, 0, 0, 1, 1, 0); }, 31},
      {"H switch 1 choice 1",
       [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseHSteel(&c, 0, 1, {}, 0, 1, 1, 1, 1); }, 37},
      {"H switch 1 choice 2",
       [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseHSteel(&c, 0, 1, {}, 0, 0, 1, 1, 2); }, 46},
      {"H switch 1 choice 5",
       [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseHSteel(&c, 0, 1, {}, 0, 0, 1, 1, 5); }, kCaller},
      {"channel", [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseCSteel(&c, 1, {}, 0, 0, 1); }, 58},
      {"channel kept", [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseCSteel(&c, 1, {}, 0, 1, 1); },
       kCaller},
      {"I", [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseISteel(&c, 1, {}, 0, 1, 1); }, 4},
      {"angle", [](CKsarDrawDBData& d, CSkedra& c) { d.DrawDataBaseLSteel(&c, 0, 1, {}, 0, 1, 1, 0, 0); }, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    // Set before drawing, since the canvas has to hold the caller's code by the time the figure
    // decides whether to replace it.
    m_std.m_pPelmoOptionStd->SetEnvType(&dom, kCaller, 0, -1);
    c.draw(*m_std.m_pDrawDBData, dom);
    ASSERT_GT(dom.GetObjCount(), 0);
    for (const CSkedraEntity& e : dom.GetEntities())
      EXPECT_EQ(e.attr.nEnvCode, c.env);
  }
}

TEST_F(SectionOutlines, AngleBoltThroughTheHorizontalLegAndThePlate)
{
  CSkedra without;
  D().DrawDataBaseLSteel(&without, 0, 1, {0, 0}, 0, 0, 1.0, 0, 12);
  // With the bolt flag 0 the plate thickness of 12 has no effect, and the nine entities are the
  // angle alone. The bolt adds 28, the count that DrawBolt gives on its own below.
  EXPECT_EQ(without.GetObjCount(), 9);
  D().DrawDataBaseLSteel(&m_dom, 0, 1, {0, 0}, 0, 0, 1.0, 1, 12);
  ASSERT_EQ(m_dom.GetObjCount(), 9 + 28);
  // The head's bearing face on the leg (100 wide, 10 thick) at its middle; the nut under the 12 plate.
  EXPECT_TRUE(HasLine(m_dom, {50 - 18.5, 10}, {50 + 18.5, 10}));
  // The plate lies under the leg, from y 0 to -12, so the nut's face is at -12. Its half width of
  // 18.5 is that of the head, centred at 100 / 2 = 50.
  EXPECT_TRUE(HasLine(m_dom, {50 - 18.5, -12}, {50 + 18.5, -12}));
  // Scale 0 leaves the bolt out (its leg thickness would divide by the scale).
  CSkedra zero;
  D().DrawDataBaseLSteel(&zero, 0, 1, {0, 0}, 0, 0, 0.0, 1, 12);
  // The angle's nine entities are still there at scale 0, collapsed onto the point; the bolt is
  // what is skipped.
  EXPECT_EQ(zero.GetObjCount(), 9);
  EXPECT_EQ(zero.GetDroppedCount(), 0);
}

TEST_F(SectionOutlines, FullBoltNumbersAtScalesOneAndTwo)
{
  struct Case
  {
    double s;
    double face, headTop, nutFace, nutTop, threadEnd, shankEnd, shankHalf, lineTop, lineEnd;
  };
  // Head towards -y (D = (0, -1)), plies 12 + 13 thick; the 1 of the chamfers and the 10 of the
  // centre line stay unscaled.
  const Case cases[] = {
      {1, 18.5, -12, 25, 44, 49, 49 + 5.0 / 3 + 1, 6.475, -21, 49 + 5.0 / 3 + 11},
      {2, 37, -23, 50, 87, 97, 97 + 10.0 / 3 + 1, 12.95, -32, 97 + 10.0 / 3 + 11},
  };
  // Scaled and fixed parts add up. At scale 2 the head is 11 * 2 + 1 = 23 high and the plies are
  // 25 * 2 = 50. The nut ends at 50 + 18 * 2 + 1 = 87 and the thread at 87 + 5 * 2 = 97. Scaling
  // the fixed 1 as well would give 24 and 88.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.s);
    CSkedra dom;
    D().DrawBolt(&dom, {0, 0}, 1, {}, {}, {0, -1}, 12, 13, c.s);
    ASSERT_EQ(dom.GetObjCount(), 28);
    EXPECT_TRUE(HasLine(dom, {c.face, 0}, {-c.face, 0}));
    // The chamfer narrows the top of the head to three quarters of its half width, 13.875 at scale
    // 1, and the nut's outer face does the same.
    EXPECT_TRUE(HasLine(dom, {3 * c.face / 4, c.headTop}, {-3 * c.face / 4, c.headTop}));
    EXPECT_TRUE(HasLine(dom, {c.face, c.nutFace}, {-c.face, c.nutFace}));
    EXPECT_TRUE(HasLine(dom, {3 * c.face / 4, c.nutTop}, {-3 * c.face / 4, c.nutTop}));
    EXPECT_TRUE(HasLine(dom, {c.face / 2, c.threadEnd}, {c.face / 2, c.nutTop}));
    EXPECT_TRUE(HasLine(dom, {c.shankHalf, c.shankEnd}, {-c.shankHalf, c.shankEnd}, 1e-9));
    // The centre line runs 10 beyond the shank end at both scales. On the head side it starts 10
    // beyond the unchamfered height: 11 + 10 = 21, and 22 + 10 = 32 at scale 2.
    EXPECT_TRUE(HasLine(dom, {0, c.lineTop}, {0, c.lineEnd}, 1e-9));
    for (const CSkedraEntity& e : dom.GetEntities())
      EXPECT_EQ(e.attr.nEnvCode, 50);
  }
}

TEST_F(SectionOutlines, BoltFormsAndTheSimpleBar)
{
  // Form 1 along D = (1, 0): the head to +x.
  CSkedra along;
  D().DrawBolt(&along, {0, 0}, 1, {}, {}, {1, 0}, 12, 13, 1);
  // The top of the head lies 12 along D, and 37 * 3 / 8 is the 13.875 of the chamfered half width,
  // now measured along y.
  EXPECT_TRUE(HasLine(along, {12, 37.0 * 3 / 8}, {12, -37.0 * 3 / 8}));
  // Form 0 with P1 = P2: no direction, everything on the centre.
  CSkedra collapsed;
  // Form 0 takes its direction from P1 and P2, not from the D passed with it. Equal points give a
  // zero direction, and the lines fall onto the centre (5, 5) without a division by the zero
  // length.
  D().DrawBolt(&collapsed, {5, 5}, 0, {1, 1}, {1, 1}, {0, 1}, 12, 13, 1);
  for (const CSkedraEntity& e : collapsed.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>())
    {
      EXPECT_TRUE(Near(l->p1, {5, 5}) && Near(l->p2, {5, 5}));
    }
  // The simple bar of the entry object's m_bBoltDetail 0: 74 wide from 92.5 behind to 55.5 ahead.
  m_std.m_bBoltDetail = 0;
  // The bar replaces the whole 28-part figure by one polyline whose width stands for the bolt: 37
  // * 2 = 74 at scale 2. It runs along D, here -y, so the end ahead has the negative y.
  CSkedra bar;
  D().DrawBolt(&bar, {0, 0}, 1, {}, {}, {0, -1}, 12, 13, 2);
  ASSERT_EQ(bar.GetObjCount(), 1);
  const CSkPolyline* p = bar.GetObj(0).As<CSkPolyline>();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->vertices.size(), 2u);
  EXPECT_TRUE(Near(p->vertices[0].p, {0, 92.5}));
  EXPECT_TRUE(Near(p->vertices[1].p, {0, -55.5}));
  EXPECT_DOUBLE_EQ(p->vertices[0].dStartWidth, 74.0);
  EXPECT_EQ(bar.GetObj(0).attr.nColour, 4);
}

TEST_F(SectionOutlines, FrontViewsOfBoltAndUBolt)
{
  struct Case
  {
    const char* name;
    bool uBolt;
    double d, corner, cross;
  };
  // The bolt's corner radius is the diameter less 1 and its centre lines reach 1.5 diameters: 19
  // and 30 for 20, 39 and 60 for 40. The U-bolt's corner is 10 / cos 30° = 11.547, a hexagon
  // around the circle itself.
  const Case cases[] = {
      {"bolt d 20", false, 20, 19, 30},
      {"bolt d 40", false, 40, 39, 60},
      {"U-bolt d 20", true, 20, 11.547, 26},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    if (c.uBolt)
      D().DrawUBoltFront(&dom, {100, 0}, c.d);
    else
      D().DrawBoltFront(&dom, {100, 0}, c.d);
    // One circle, six hexagon sides and two centre lines, in this order. Index 7 below is
    // therefore the first centre line.
    ASSERT_EQ(dom.GetObjCount(), 1 + 6 + 2);
    const CSkCircle* circle = dom.GetObj(0).As<CSkCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->r, c.d / 2);
    const double a = 30.0 * 3.14159265358979323846 / 180.0;
    // The side from the corner at 30° to the one at 90°. With a corner radius of 19 it runs from
    // (116.454, 9.5) to (100, 19). The tolerance allows for 11.547 being rounded.
    EXPECT_TRUE(HasLine(dom, {100 + c.corner * std::cos(a), c.corner * std::sin(a)}, {100, c.corner}, 1e-3));
    EXPECT_TRUE(HasLine(dom, {100, c.cross}, {100, -c.cross}));
    EXPECT_TRUE(HasLine(dom, {100 - c.cross, 0}, {100 + c.cross, 0}));
    EXPECT_EQ(dom.GetObj(7).attr.nEnvCode, 50);
  }
}

TEST_F(SectionOutlines, NutInObliqueViewTurnedAndCut)
{
  // Draws the nut of size 100 about the origin on its own canvas, so the cases differ in the view,
  // the turn and the trimming line alone.
  const auto draw = [this](LONG view, CDPoint q1, CDPoint q2, LONG side, double angle = 0.0)
  {
    CSkedra dom;
    D().DrawBolt3D(&dom, {0, 0}, 100, view, angle, q1, q2, side);
    return dom;
  };
  const CDPoint none(0, 0);
  // View 0: 6 top, 4 vertical and 3 bottom edges; view 2 without the back edge; view 1 with the bolt end.
  const CSkedra v0 = draw(0, none, none, 1);
  const CSkedra v2 = draw(2, none, none, 1);
  const CSkedra v1 = draw(1, none, none, 1);
  EXPECT_EQ(v0.GetObjCount(), 13);
  EXPECT_EQ(v2.GetObjCount(), 12);
  EXPECT_EQ(v1.GetObjCount(), 12 + 13);
  // The edge at the right-hand corner, from 26 above the base down over the nut's height of 62 to
  // -36.
  EXPECT_TRUE(HasLine(v0, {100, 26}, {100, 26 - 62}));
  // The bolt end's top face is centred 0.481z + 0.13z above the base.
  EXPECT_TRUE(HasLine(v1, {-50, 61.1}, {-50, 61.1 - 31}, 1e-9));
  // Turned by 90° about the base.
  EXPECT_TRUE(HasLine(draw(0, none, none, 1, 90.0), {-26, 100}, {62 - 26, 100}, 1e-9));
  // Q1 = Q2 never trims; a line across the nut trims one side by its sign; a line clear of it none.
  EXPECT_EQ(draw(0, {50, 50}, {50, 50}, 1).GetObjCount(), 13);
  const CDRect left = draw(0, {0, -200}, {0, 200}, 1).GetExtRect(); // the left of the upward line goes
  const CDRect right = draw(0, {0, -200}, {0, 200}, -1).GetExtRect();
  // The trimming line is x = 0, so cutting the left part moves the extent's left edge to 0, and
  // the opposite sign does the same to the right edge.
  EXPECT_NEAR(left.left, 0.0, 1e-6);
  EXPECT_NEAR(right.right, 0.0, 1e-6);
  // The line at x 500 passes clear of the nut, so its lines keep their exact coordinates and the
  // extents can be compared without a tolerance.
  EXPECT_EQ(draw(0, {500, -200}, {500, 200}, 1).GetExtRect().left, v0.GetExtRect().left);
}
