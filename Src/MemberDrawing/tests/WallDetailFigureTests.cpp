// The wall detail figures of the second share: box-type sheet-pile runs (positions, placement by type,
// labels, chains, the symmetric run), the U pile from the root's template, the CIP pile in plan and
// elevation with its bar shapes, the cap beam's three views, its bar records and schedule, the damaged
// inputs and purity.
#include "WallDetailFigureList.h"

#include "Members/KsarDrawDBData.h"
#include "Members/WallFigures/CipCapRebars.h"

#include "Entry/DetailSection.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Dump/SkedraDump.h"
#include "Fixture/TinyProject.h"

#include "ArchiveBytes.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

constexpr double kTol = 0.01;
// "SheetPile" row 2 is U-400x125x13, row 1 U-400x100x10.5; box row 2 of each box table holds the
// piles A = row 2 and B = row 1 (all box, alternate box) or A = B = row 2 (alternate double box).
constexpr LONG kBoxRow = 2;
// The width of one pile. Runs are given in multiples of it, and position i is centred at (i + 0.5)
// * W: 200, 600, 1000 and so on.
constexpr double W = 400.0;

// Works on AllParts, whereas BarDots and Leaders below look only at the canvas's own entity list.
std::vector<Segment> Segments(const CSkedraBase& dom)
{
  return SegmentsOf(AllParts(dom));
}

// An env of -2 stands for any code; another value must equal the entity's nEnvCode. The lines are
// returned as copies and stay valid after the canvas is gone.
std::vector<CSkLine> Lines(const CSkedraBase& dom, int env = -2)
{
  std::vector<CSkLine> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkLine* l = e.As<CSkLine>(); l && (env == -2 || e.attr.nEnvCode == env))
      out.push_back(*l);
  return out;
}

// Gives the insertion points of the bar blocks in drawing order, which the plan test relies on
// when it compares them index by index.
std::vector<CDPoint> BarDots(const CSkedraBase& dom)
{
  std::vector<CDPoint> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkInsert* b = e.As<CSkInsert>(); b && b->strBlock == "CSBSEC1")
      out.push_back(b->p);
  return out;
}

// The pointers lead into the canvas, so the caller must keep it alive while using them.
std::vector<const CSkLeader*> Leaders(const CSkedraBase& dom)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>())
      out.push_back(l);
  return out;
}

// The texts of every step of the chains on the side and row.
bool HasText(const CSkedraBase& dom, const CString& text)
{
  return !TextsEqual(dom, text).empty();
}

// One sum tests all four coordinates: a NaN or an infinity in any of them leaves the sum
// non-finite, even when two infinities have opposite signs. The canvas must also have dropped no
// entity.
bool Clean(const CSkedraBase& dom)
{
  for (const Segment& s : Segments(dom))
    if (!std::isfinite(s.a.x + s.a.y + s.b.x + s.b.y))
      return false;
  return dom.GetDroppedCount() == 0;
}

// Takes the list by value and maps both ends of each segment, so a figure can be compared with its
// own mirrored or turned image.
std::vector<Segment> Transformed(std::vector<Segment> segments, const std::function<CDPoint(CDPoint)>& f)
{
  for (Segment& s : segments)
    s = {f(s.a), f(s.b)};
  return segments;
}

} // namespace

// Each test gets a new fixture object and with it its own project, so a test may change walls,
// options or the template without putting them back for the next test. Within one test the changes
// last, and several tests restore a value before they go on.
class WallDetailFigures : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ConfigureCipDetail(m_project);
    // With the log attached, the routines' calls are recorded, which the tests read back even for
    // a figure that drew nothing.
    m_std.m_pFigureLog = &m_log;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBRetainingWall& Wall() { return *Catalogue().GetRetainingWall(kDetailCipWall, 0); }
  CKsarDBCIP& Cip() { return *Wall().m_pCIP; }
  CKsarOptBMData& Options() { return m_project.Site(kDetailSite)->m_OptBMData; }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }

  CSkedra Box(LONG nType, LONG nBox, CDPoint start, CDPoint end, CDPoint dir, int bDetail = 0,
              int bStraight = 0)
  {
    CSkedra dom;
    // The dimension scale is fixed before drawing. Each canvas is checked for finite coordinates
    // and dropped entities here, so the tests need not repeat it.
    dom.SetScaleDim(10.0);
    Figures().DrawSheetPileAnthorType(&dom, nType, nBox, start, end, dir, bDetail, bStraight);
    EXPECT_TRUE(Clean(dom));
    return dom;
  }
  CSkedra Run(LONG nType, double n, int bDetail = 0)
  {
    return Box(nType, kBoxRow, {0, 0}, {n * W, 0}, {1, 0}, bDetail);
  }
  // One U pile of the row by DrawSheetPile, the expected content of a position.
  void Pile(CSkedra& dom, LONG nRow, double x, double y, double angle)
  {
    Figures().DrawSheetPile(&dom, nRow, {x, y}, angle);
  }

  CSkedra Dom(LONG nSimplified, double angle = 0.0, CDPoint centre = {0, 0})
  {
    // Sets the option and rebuilds the template before each drawing. Neither is put back: the
    // template of the last call remains in the root, where the template test reads its size.
    m_project.Root().m_nInputOption[19] = nSimplified;
    m_project.Root().SetCalcSheetPileData(2, 0, nSimplified);
    CSkedra dom;
    Figures().DrawSheetPileDom(&dom, 400.0, 125.0, 13.0, centre, angle);
    EXPECT_TRUE(Clean(dom));
    return dom;
  }

  // Takes any callable that draws on a canvas and gives it the same scale and the same check as
  // Box does.
  template <typename Draw> CSkedra Drawn(Draw draw)
  {
    CSkedra dom;
    dom.SetScaleDim(10.0);
    draw(dom);
    EXPECT_TRUE(Clean(dom));
    return dom;
  }
  CSkedra Plan()
  {
    return Drawn([&](CSkedra& d) { Figures().DrawCIP_Plan(&d, kDetailCipWall, 1.0); });
  }
  CSkedra Section()
  {
    return Drawn([&](CSkedra& d) { Figures().DrawCIP_Section(&d, kDetailCipWall, 1.0); });
  }
  CSkedra CapSide()
  {
    return Drawn([&](CSkedra& d) { Figures().DrawCIPCapSide(&d, kDetailSite, kDetailCipWall, 1.0); });
  }
  CSkedra CapSection()
  {
    return Drawn([&](CSkedra& d) { Figures().DrawCIPCapSection(&d, kDetailSite, kDetailCipWall, 1.0); });
  }
  CSkedra CapPlan()
  {
    return Drawn([&](CSkedra& d) { Figures().DrawCIPCapPlan(&d, kDetailSite, kDetailCipWall, 1.0); });
  }
  // Every routine of the CIP pile and cap on one canvas each, concatenated dumps.
  CString AllCipFigures(CKsarDBDrawStd& entry)
  {
    CString all;
    CKsarDrawDBData& f = *entry.m_pDrawDBData;
    const std::vector<std::function<void(CSkedra&)>> draws = {
        [&](CSkedra& d) { f.DrawCIP_Plan(&d, kDetailCipWall, 1.0); },
        [&](CSkedra& d) { f.DrawCIP_Section(&d, kDetailCipWall, 1.0); },
        [&](CSkedra& d) { f.DrawCIPRebar_Main(&d, kDetailCipWall); },
        [&](CSkedra& d) { f.DrawCIPRebar_Tie(&d, kDetailCipWall); },
        [&](CSkedra& d) { f.DrawCIPCapSide(&d, kDetailSite, kDetailCipWall, 1.0); },
        [&](CSkedra& d) { f.DrawCIPCapSection(&d, kDetailSite, kDetailCipWall, 1.0); },
        [&](CSkedra& d) { f.DrawCIPCapPlan(&d, kDetailSite, kDetailCipWall, 1.0); },
        [&](CSkedra& d) { f.DrawCIPCapRebar_Main(&d, kDetailSite, kDetailCipWall); },
        [&](CSkedra& d) { f.DrawCIPCapRebar_Tie(&d, kDetailSite, kDetailCipWall); },
        [&](CSkedra& d) { f.DrawCIPCAPRebar_BOM(&d, kDetailSite, kDetailCipWall); },
    };
    for (const auto& draw : draws)
    {
      // A new canvas for each routine, checked by itself, so that a failing check concerns a
      // single figure. The joined text lets two whole runs be compared as one string, or searched
      // at once for a kind of entity.
      CSkedra dom;
      draw(dom);
      EXPECT_TRUE(Clean(dom));
      all += DumpSkedra(dom);
    }
    return all;
  }

  // Must stay declared before m_std: members are initialised in this order, and the entry object
  // takes the address of this project's root.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  CKsarFigureCallLog m_log;
};

// --- box-type sheet piles -------------------------------------------------------------------------------

TEST_F(WallDetailFigures, BoxRunPositionsFollowTheRestRule)
{
  CSkedra one;
  // The lighter pile stands for both rows: the product below holds because a row 1 pile and a row
  // 2 pile have the same number of parts.
  Pile(one, 1, 0, 0, 0);
  const std::size_t perPile = AllParts(one).size();
  ASSERT_GT(perPile, 0u);
  // Type 1 draws two piles at every position.
  const struct
  {
    // A remainder of more than 0.2 of a width earns another position. A run of 4.2 widths leaves
    // 80 and stays at 4, while 4.21 widths leave 84 and give 5. The same rule gives none for 0.1
    // and one for 0.21.
    double widths;
    std::size_t positions;
  } cases[] = {{4.0, 4}, {4.2, 4}, {4.21, 5}, {0.1, 0}, {0.21, 1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.widths);
    EXPECT_EQ(AllParts(Run(1, c.widths)).size(), 2 * perPile * c.positions);
  }
}

TEST_F(WallDetailFigures, BoxRunPlacesPilesByTypeAsTheTablesSay)
{
  // Row 2 of the all-box table: A = U-400x125x13 (row 2), B = U-400x100x10.5 (row 1); box height 225 +
  // the gap of the table's box.
  const CDBMatSheetPile box = DetailSheetPileById(&Catalogue(), "SheetPile_AllBoxType", "Field17", kBoxRow);
  ASSERT_EQ(box.m_dB, W);
  // The gap is what the box height leaves after both pile heights. Half of it goes to each pile,
  // so the two stand at y + g/2 and y - g/2.
  const double g = box.m_dH - 125.0 - 100.0;
  CSkedra type1, type2, type3;
  for (int i = 0; i < 4; ++i)
  {
    const double x = (i + 0.5) * W;
    const bool even = i % 2 == 0;
    // Type 1 alternates: at i = 0 the pair is centred on y = 10 with the 125 pile above, and at i
    // = 1 on y = -10 with the 100 pile above. The lower pile is always turned by 180°.
    const double y = even ? 10.0 : -10.0;
    Pile(type1, even ? 2 : 1, x, y + g / 2, 0);
    Pile(type1, even ? 1 : 2, x, y - g / 2, 180);
    // Type 2 alternates a single turned pile at 30 with a box. The box is centred on 10 with its
    // piles 20 to either side, hence 30 and -10.
    if (even)
      Pile(type2, 2, x, 30, 180);
    else
    {
      Pile(type2, 2, x, 30, 0);
      Pile(type2, 1, x, -10, 180);
    }
  }
  // Type 3 of row 2: single turned, single, box +10, box −10, twice.
  for (int i = 0; i < 8; ++i)
  {
    const double x = (i + 0.5) * W;
    // The pattern repeats every four positions, so the run needs eight to show it twice. A box
    // centred on 10 puts its piles at 30 and -10, and one centred on -10 puts them at 10 and -30.
    switch (i % 4)
    {
    case 0:
      Pile(type3, 2, x, 0, 180);
      break;
    case 1:
      Pile(type3, 2, x, 0, 0);
      break;
    case 2:
      Pile(type3, 2, x, 30, 0), Pile(type3, 2, x, -10, 180);
      break;
    default:
      Pile(type3, 2, x, 10, 0), Pile(type3, 2, x, -30, 180);
      break;
    }
  }
  EXPECT_TRUE(SameSegments(Segments(Run(1, 4)), Segments(type1), 1e-6));
  EXPECT_TRUE(SameSegments(Segments(Run(2, 4)), Segments(type2), 1e-6));
  EXPECT_TRUE(SameSegments(Segments(Run(3, 8)), Segments(type3), 1e-6)) << "the 31-character table is read";
}

TEST_F(WallDetailFigures, BoxRunTurnsUnlessDetailedAndReadsTheSameBothWays)
{
  const double L = 5 * W;
  // Right to left with the direction reversed: the same pile faces as left to right.
  EXPECT_TRUE(SameSegments(Segments(Box(1, kBoxRow, {0, 0}, {L, 0}, {1, 0})),
                           Segments(Box(1, kBoxRow, {L, 0}, {0, 0}, {-1, 0})), 1e-6));
  EXPECT_TRUE(SameSegments(Segments(Box(2, kBoxRow, {0, 0}, {L, 0}, {1, 0})),
                           Segments(Box(2, kBoxRow, {L, 0}, {0, 0}, {-1, 0})), 1e-6));
  // The plan form turns onto the direction about the start; the detail form never turns.
  const CSkedra along = Box(2, kBoxRow, {0, 0}, {L, 0}, {1, 0});
  // The same run laid along y. A quarter turn maps (x, y) to (-y, x), so a point at (200, 30) of
  // the horizontal run must appear at (-30, 200).
  const CSkedra up = Box(2, kBoxRow, {0, 0}, {0, L}, {0, 1});
  EXPECT_TRUE(SameSegments(Segments(up),
                           Transformed(Segments(along), [](CDPoint p) { return CDPoint(-p.y, p.x); }), 1e-6));
  EXPECT_TRUE(SameSegments(Segments(Box(2, kBoxRow, {0, 0}, {0, L}, {0, 1}, 1)),
                           Segments(Box(2, kBoxRow, {0, 0}, {L, 0}, {1, 0}, 1)), 1e-6));
  // The input preview: five positions, no labels.
  const CSkedra preview = Run(1, 5);
  EXPECT_TRUE(Leaders(preview).empty());
  // The one-width run serves as the unit: five positions must hold exactly five times its parts,
  // so a label or an extra line would break the count.
  EXPECT_EQ(AllParts(preview).size(), AllParts(Run(1, 1)).size() * 5);
  // The figure-call record stays.
  ASSERT_FALSE(m_log.GetCalls("DrawSheetPileAnthorType").empty());
  // The call made last was the one-width run of type 1, so the first recorded number is 1 although
  // type 2 runs were drawn before it.
  EXPECT_EQ(m_log.GetCalls("DrawSheetPileAnthorType").back().arrNumbers[0], 1.0);
}

TEST_F(WallDetailFigures, BoxRunRefusals)
{
  const struct
  {
    const char* what;
    LONG type, box;
  } cases[] = {{"type 0", 0, kBoxRow},
               {"type 4", 4, kBoxRow},
               {"unknown box id", 1, 99999},
               {"unknown alternate box id", 2, 99999},
               {"negative id", 3, -1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Both the detail and the straight flag are on, so a refusal must also suppress the labels,
    // the chains and the reference lines, not just the piles.
    EXPECT_EQ(Box(c.type, c.box, {0, 0}, {4 * W, 0}, {1, 0}, 1, 1).GetObjCount(), 0);
  }
  // A NaN end point makes the run length NaN, for which no count of positions exists; the figure
  // has to stay empty.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Box(1, kBoxRow, {0, 0}, {nan, 0}, {1, 0}).GetObjCount(), 0);
}

TEST_F(WallDetailFigures, BoxRunLabelsChainsAndDimensionScale)
{
  for (const LONG type : {1L, 2L, 3L})
  {
    SCOPED_TRACE(type);
    const CSkedra dom = Run(type, 4, 1);
    // The first position alone gives the extent of the scale.
    CSkedra first;
    // Drawn in the plan form, without labels or chains, so that the extent is that of the piles
    // alone.
    Figures().DrawSheetPileAnthorType(&first, type, kBoxRow, {0, 0}, {W, 0}, {1, 0}, 0, 0);
    const CDRect r = first.GetExtRect();
    // The scale follows the diagonal of that extent. The factors 0.016 and 0.024 stand in the same
    // ratio, 2 to 3, as the leader rises 50 and 75 checked below.
    const double k = std::hypot(r.right - r.left, r.bottom - r.top) * (type == 1 ? 0.016 : 0.024);
    const auto leaders = Leaders(dom);
    // Type 1: both piles of positions 0 and 1; type 2: the single pile and the box; type 3: four positions.
    ASSERT_EQ(leaders.size(), type == 1 ? 4u : type == 2 ? 3u : 6u);
    for (const CSkLeader* l : leaders)
    {
      EXPECT_NEAR(l->style.dScale, k, 1e-9);
      EXPECT_EQ(l->dRise, type == 1 ? 50.0 : 75.0);
      EXPECT_TRUE(l->nCode == 1 || l->nCode == 7);
      EXPECT_TRUE(l->strUpper == "A" || l->strUpper == "B");
    }
  }
  const CSkedra type1 = Run(1, 4, 1);
  const CSkLeader* upper = FindLeader(type1, "A")->As<CSkLeader>();
  // The leader's own y is used as the expected one, so only x is tested: 200 + 80 = 280, a fifth
  // of a width right of the first pile's centre. The width chain's start is tested in the same
  // way.
  EXPECT_TRUE(Near(upper->p, CDPoint(0.5 * W + 0.2 * W, upper->p.y), kTol));
  const CSkChain* width = FindChain(type1, ESkedraSide::Bottom, 0);
  const CSkChain* height = FindChain(type1, ESkedraSide::Left, 0);
  // The chains are looked up by side and row and may come back null, so both are asserted before
  // their steps are read.
  ASSERT_NE(width, nullptr);
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(width->steps[0].strUpper, "400");
  EXPECT_EQ(width->steps[0].strLower, "W");
  EXPECT_TRUE(Near(width->start, CDPoint(W, width->start.y), kTol));
  EXPECT_EQ(height->steps[0].strLower, "H");
  // The straight set's two reference lines at H and 3H.
  const CSkedra straight = Box(3, kBoxRow, {0, 0}, {8 * W, 0}, {1, 0}, 0, 1);
  EXPECT_TRUE(HasLine(straight, {0, 125}, {8 * W, 125}, kTol));
  EXPECT_TRUE(HasLine(straight, {0, 375}, {8 * W, 375}, kTol));
}

// --- the U pile from the root's template ------------------------------------------------------------------

TEST_F(WallDetailFigures, TemplatePileHalvesMirrorAndTheSimplifiedFlag)
{
  // The full pile is drawn first and the simplified one second, which leaves the simplified
  // template in the root for the size read further down.
  const CSkedra full = Dom(0), simple = Dom(1);
  EXPECT_TRUE(SameSegments(Segments(full),
                           Transformed(Segments(full), [](CDPoint p) { return CDPoint(-p.x, p.y); }), 1e-9));
  EXPECT_TRUE(SameSegments(
      Segments(simple), Transformed(Segments(simple), [](CDPoint p) { return CDPoint(-p.x, p.y); }), 1e-9));
  // Simplified: each half's template segments and the last one, one flange line; else twice and two.
  const std::size_t nSimple = m_project.Root().m_xyArrSheetPileDir.GetSize();
  // With a template of 4 entries this gives 2 * 5 + 1 = 11 segments for the simplified pile, and
  // the formula below gives 4 * 5 + 2 = 22 for the full one.
  EXPECT_EQ(Segments(simple).size(), 2 * (nSimple + 1) + 1);
  // Drawn again only to bring the full template back into the root before its size is read. The
  // result must also match the first drawing's segment count.
  const CSkedra again = Dom(0);
  const std::size_t nFull = m_project.Root().m_xyArrSheetPileDir.GetSize();
  EXPECT_EQ(Segments(again).size(), 4 * (nFull + 1) + 2);
  EXPECT_EQ(Segments(full).size(), Segments(again).size());
  // The flange line at the height, from the last segment's end to its mirror image.
  const double h = 125.0;
  bool flange = false;
  // Looks for a horizontal segment at the pile's height whose end abscissas are opposite. One
  // match is enough.
  for (const Segment& s : Segments(simple))
    flange |= std::fabs(s.a.y - h) < 1e-9 && std::fabs(s.b.y - h) < 1e-9 && std::fabs(s.a.x + s.b.x) < 1e-9;
  EXPECT_TRUE(flange);
  // Turned by 90° about the centre.
  const CDPoint c(1000, 500);
  // Both piles sit on the same centre, so the map is a pure quarter turn about it: (1200, 500)
  // goes to (1000, 700).
  const CSkedra turned = Dom(1, 90.0, c), placed = Dom(1, 0.0, c);
  EXPECT_TRUE(SameSegments(
      Segments(turned),
      Transformed(Segments(placed), [&](CDPoint p) { return CDPoint(c.x - (p.y - c.y), c.y + (p.x - c.x)); }),
      1e-6));
  // No template: nothing; the record stays.
  m_project.Root().m_xyArrSheetPileDir.RemoveAll();
  CSkedra none;
  // Called directly because the Dom helper would rebuild the template that has just been emptied.
  Figures().DrawSheetPileDom(&none, 400, 125, 13, {0, 0}, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
  EXPECT_FALSE(m_log.GetCalls("DrawSheetPileDom").empty());
}

// --- the CIP pile
// --------------------------------------------------------------------------------------------

TEST_F(WallDetailFigures, PlanBarsOnTheSquareAndOnTheCircle)
{
  // D 500, cover 50: r_t 200, the square's half side 200/√2, the bars 11.25 inside it.
  const double a = 200.0 / std::numbers::sqrt2 - 11.25;
  Cip().m_nRebarType = 1;
  // Here a is about 130.17. The order is part of the expectation: the four corners first, then the
  // middles of the bottom and top sides.
  std::vector<CDPoint> six = {{-a, -a}, {a, -a}, {-a, a}, {a, a}, {0, -a}, {0, a}};
  Cip().m_nRebarShape = 0;
  auto expectDots = [&](const CSkedra& dom, const std::vector<CDPoint>& expected)
  {
    const auto dots = BarDots(dom);
    // The fatal check leaves only this lambda when the counts differ. It keeps the loop from
    // indexing past the shorter list, and the test then goes on with the next layout.
    ASSERT_EQ(dots.size(), expected.size());
    for (std::size_t i = 0; i < dots.size(); ++i)
      EXPECT_TRUE(Near(dots[i], expected[i], kTol)) << i;
  };
  expectDots(Plan(), six);
  Cip().m_nRebarType = 2;
  // Count code 2 keeps the six bars and adds the middles of the left and right sides after them,
  // eight in all.
  six.insert(six.end(), {{-a, 0}, {a, 0}});
  expectDots(Plan(), six);
  // Four bars on the circle of r_t − 11.25 at 45°, 135°, 225°, 315°.
  Cip().m_nRebarType = 0;
  Cip().m_nRebarShape = 1;
  // The radius is 200 - 11.25 = 188.75, which puts the first bar at about (133.47, 133.47).
  std::vector<CDPoint> four;
  for (const double deg : {45.0, 135.0, 225.0, 315.0})
    four.push_back(
        {188.75 * std::cos(deg * std::numbers::pi / 180), 188.75 * std::sin(deg * std::numbers::pi / 180)});
  const CSkedra circle = Plan();
  expectDots(circle, four);
  // The tie mark on the tie circle at −60°, its leader dropping c + 250 to the "S" mark.
  const CDPoint M(200 * std::cos(-std::numbers::pi / 3), 200 * std::sin(-std::numbers::pi / 3));
  // The cover of 50 and the 250 make the drop of 300: the line runs from about (100, -173.2) to
  // (100, -473.2).
  EXPECT_TRUE(HasLine(circle, M, CDPoint(M.x, M.y - 300), kTol));
  EXPECT_TRUE(HasText(circle, "S"));
  EXPECT_TRUE(HasText(circle, "D16"));
  // The main-bar leaders from (−350, 0) to the first three bars, the chain c / 2r_t / c and D.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(HasLine(circle, {-350, 0}, four[i], kTol));
  // The middle step is 500 - 2 * 50 = 400. The two cover steps are present but carry no text, so
  // the row still has three entries.
  EXPECT_EQ(ChainTexts(circle, ESkedraSide::Right, 0), (std::vector<CString>{"", "400", ""}));
  EXPECT_EQ(ChainTexts(circle, ESkedraSide::Right, 1), std::vector<CString>{"500"});
  // Count code 3: no bars and no leader lines to them.
  Cip().m_nRebarType = 3;
  const CSkedra none = Plan();
  EXPECT_TRUE(BarDots(none).empty());
  // No line with this code may touch the point from which the bar leaders started above, at either
  // end. The "C" mark itself is still drawn.
  for (const CSkLine& l : Lines(none, 40))
    EXPECT_FALSE(Near(l.p1, {-350, 0}, kTol) || Near(l.p2, {-350, 0}, kTol));
  EXPECT_TRUE(HasText(none, "C"));
}

TEST_F(WallDetailFigures, ElevationLengthTiesAndChain)
{
  for (const double ctc : {300.0, 150.0})
  {
    SCOPED_TRACE(ctc);
    Cip().m_dTieCtc = ctc;
    const CSkedra dom = Section();
    // The height is two covers, 600 of variable length and 14 tie spaces: 4900 at a spacing of 300
    // and 2800 at 150. Fourteen spaces need the 15 ties counted below.
    const double H = 2 * 50 + 600 + 14 * ctc;
    EXPECT_TRUE(HasLine(dom, {0, H}, {500, H}, kTol));
    // The main bar starts at the cover and rises 100 past the pile's top, which is the last step
    // of the right-hand chain.
    EXPECT_TRUE(HasLine(dom, {50, 50}, {50, H + 100}, kTol));
    int ties = 0;
    // A tie is a horizontal line from cover to cover, 50 to 450. It is matched with its left end
    // as p1, so the drawing direction counts too.
    for (const CSkLine& l : Lines(dom, 18))
      ties += std::fabs(l.p1.y - l.p2.y) < kTol && Near(l.p1, {50, l.p1.y}, kTol) &&
              Near(l.p2, {450, l.p1.y}, kTol);
    EXPECT_EQ(ties, 15);
    CString ctcText;
    ctcText.Format("C.T.C %.0f", ctc);
    EXPECT_EQ(ChainTexts(dom, ESkedraSide::Right, 0),
              (std::vector<CString>{"50", "VAR.", ctcText, "VAR.", "50", "100"}));
    EXPECT_EQ(ChainTexts(dom, ESkedraSide::Right, 1), std::vector<CString>{"H"});
    EXPECT_EQ(ChainTexts(dom, ESkedraSide::Bottom, 0), (std::vector<CString>{"50", "400", "50"}));
    EXPECT_TRUE(HasText(dom, "S") && HasText(dom, "C"));
  }
}

TEST_F(WallDetailFigures, BarShapesOfThePile)
{
  // Unlike Drawn, this helper leaves the canvas at its default dimension scale and makes no check
  // of its own.
  auto texts = [&](auto draw)
  {
    CSkedra dom;
    draw(dom);
    return dom;
  };
  const CSkedra main = texts([&](CSkedra& d) { Figures().DrawCIPRebar_Main(&d, kDetailCipWall); });
  EXPECT_TRUE(HasText(main, "C D25"));
  EXPECT_TRUE(HasText(main, "E=440"));
  Cip().m_nRebarShape = 0;
  const CSkedra square = texts([&](CSkedra& d) { Figures().DrawCIPRebar_Tie(&d, kDetailCipWall); });
  EXPECT_TRUE(HasText(square, "S D16"));
  // The square tie is inscribed in the circle of radius 200, so its side is 200 * √2 = 282.843.
  EXPECT_TRUE(HasText(square, "A=282.843"));
  EXPECT_TRUE(HasText(square, "B=282.843"));
  Cip().m_nRebarShape = 1;
  const CSkedra circle = texts([&](CSkedra& d) { Figures().DrawCIPRebar_Tie(&d, kDetailCipWall); });
  // Shape 81: one circle of perimeter (D − 2c)·π.
  const auto circles = EntitiesOfKind(circle, ESkedraKind::Circle);
  // Asserted before the first element is read. The radius is (500 - 2 * 50) / 2 = 200.
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0]->As<CSkCircle>()->r, 200.0, 1e-6);
  EXPECT_TRUE(HasText(circle, "E=100"));
}

// --- the cap beam
// -------------------------------------------------------------------------------------------

TEST_F(WallDetailFigures, CapViewsChainsTiesAndMarks)
{
  // Both views show four pile pitches of 1000, so the cap drawn here is 4000 long.
  for (const CSkedra& dom : {CapSection(), CapPlan()})
    EXPECT_EQ(ChainTexts(dom, ESkedraSide::Top, 1), std::vector<CString>(4, "C.T.C1,000"));
  const CSkedra plan = CapPlan();
  // The cap width of 1000 less a cover of 50 on each side leaves 900 between the bar lines.
  EXPECT_EQ(ChainTexts(plan, ESkedraSide::Right, 0), (std::vector<CString>{"50", "900", "50"}));
  // The plan's blocks stay inside the cap (trimmed); only the centre lines reach past its edges.
  for (const CSkLine& l : Lines(plan, 18))
  {
    // Vertical lines at the two ends of the cap, x = 0 and x = 4000, are left out of the limit;
    // lines with this code elsewhere must stay within 500 of the axis.
    const bool endLine =
        std::fabs(l.p1.x - l.p2.x) < kTol && (std::fabs(l.p1.x) < kTol || std::fabs(l.p1.x - 4000) < kTol);
    if (endLine)
      continue;
    for (const CDPoint& p : {l.p1, l.p2})
    {
      EXPECT_LE(std::fabs(p.y), 500.0 + kTol);
      EXPECT_GE(p.x, -kTol);
      EXPECT_LE(p.x, 4000.0 + kTol);
    }
  }
  EXPECT_TRUE(HasText(plan, "1") && HasText(plan, "2") && HasText(plan, "D19") && HasText(plan, "D13"));
  // The cross section: (int)((u − c)/s) + 1 = 5 pile ties below the cap, dashed; the cap's four bars.
  const CSkedra side = CapSide();
  // Only lines below -800, the cap's depth, count as pile ties. They start at -200, the pile's
  // half width of 250 less the cover of 50.
  int ties = 0;
  for (const CSkLine& l : Lines(side, 18))
    ties += std::fabs(l.p1.y - l.p2.y) < kTol && Near(l.p1, {-200, l.p1.y}, kTol) && l.p1.y < -800;
  EXPECT_EQ(ties, 5);
  EXPECT_EQ(BarDots(side).size(), 4u);
  // Cap bar option 2 gives the diameter 0.
  Options().m_nTypeCapMainRebar = 2;
  // The view reads the option each time it is drawn, so no rebuild is needed after the change. The
  // bar label is still written, with a zero diameter.
  EXPECT_TRUE(HasText(CapSide(), "D0"));
}

TEST_F(WallDetailFigures, CapOfTouchingPilesHasOnlyItsEndTies)
{
  // A pitch equal to the pile's diameter leaves no gap between neighbouring pile blocks, and so no
  // room for ties between them.
  Wall().m_dSpace = 0.5; // S = D
  const CSkedra plan = CapPlan();
  // The cross ties run between the bar lines at ±450: only at the block ends 500, 1 000 and 1 500.
  std::vector<double> ties;
  // A cross tie is recognised by being vertical and 900 long, the distance between the bar lines,
  // whichever way it was drawn.
  for (const CSkLine& l : Lines(plan, 18))
    if (std::fabs(l.p1.x - l.p2.x) < kTol && std::fabs(std::fabs(l.p1.y - l.p2.y) - 900) < kTol)
      ties.push_back(l.p1.x);
  // Sorted so that the comparison does not depend on the order in which the ties were drawn.
  std::sort(ties.begin(), ties.end());
  ASSERT_EQ(ties.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(ties[i], 500.0 * (i + 1), kTol);
  // Four pitches of 500 make a cap of 2000, so the ties found above are its three inner block
  // ends.
  EXPECT_EQ(ChainTexts(plan, ESkedraSide::Top, 1), std::vector<CString>(4, "C.T.C500"));
}

TEST_F(WallDetailFigures, CapScheduleIsRightWhateverWasDrawnFirst)
{
  auto schedule = [&](CKsarDBDrawStd& entry)
  {
    CSkedra dom;
    entry.m_pDrawDBData->DrawCIPCAPRebar_BOM(&dom, kDetailSite, kDetailCipWall);
    return dom;
  };
  // A second entry object on the same root that has drawn nothing yet. Its schedule is the
  // reference for the one made after other figures.
  CKsarDBDrawStd fresh{nullptr, &m_project.Root(), 0, 1, 0, 1};
  const CSkedra first = schedule(fresh);
  EXPECT_TRUE(HasText(first, "1") && HasText(first, "2"));
  EXPECT_TRUE(HasText(first, "1,055"));
  CSkedra shapes;
  Figures().DrawCIPCapRebar_Main(&shapes, kDetailSite, kDetailCipWall);
  Figures().DrawCIPCapRebar_Tie(&shapes, kDetailSite, kDetailCipWall);
  // The fixture's entry object has just drawn both bar shapes. Its schedule must still give the
  // same dump, which shows that it depends neither on those drawings nor on their absence.
  EXPECT_EQ(DumpSkedra(schedule(m_std)), DumpSkedra(first));
  // The records themselves.
  const CCipCapRebars bars = MakeCipCapRebars(*m_project.Site(kDetailSite), Wall());
  EXPECT_EQ(bars.main.m_sMark, "1");
  EXPECT_EQ(bars.main.m_dDia, 19.0);
  EXPECT_EQ(bars.main.m_dLengthA, 1055.0);
  EXPECT_TRUE(bars.main.m_bLengthAdd);
  EXPECT_EQ(bars.tie.m_sMark, "2");
  EXPECT_EQ(bars.tie.m_nTypeRebar, 3);
  // The tie's sides are the cap's section less the cover on both sides: 1000 - 100 = 900 and 800 -
  // 100 = 700.
  EXPECT_EQ(bars.tie.m_dLengthA, 900.0);
  EXPECT_EQ(bars.tie.m_dLengthB, 700.0);
  EXPECT_FALSE(bars.tie.m_bLengthAdd);
}

// --- damaged input and purity
// ----------------------------------------------------------------------------------

TEST_F(WallDetailFigures, DamagedInputDrawsTheStatedRemainder)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  {
    SCOPED_TRACE("D = 0 and D = NaN: nothing");
    for (const double d : {0.0, nan, -0.5})
    {
      Wall().m_dThick = d;
      // Find returns -1 when the text does not occur, so one search shows that none of the ten
      // figures put a line on its canvas.
      EXPECT_EQ(AllCipFigures(m_std).Find("line"), -1);
    }
    // The blocks of this test share one project, so each puts its damaged value back before the
    // next begins.
    Wall().m_dThick = 0.5;
  }
  {
    SCOPED_TRACE("s = 0 and s = −300: no ties, the rest drawn");
    // Neither spacing can divide a length into ties: zero has no quotient and a negative one no
    // sensible count.
    for (const double s : {0.0, -300.0})
    {
      Cip().m_dTieCtc = s;
      const CSkedra section = Section();
      // Without tie spaces the height shrinks to 2 * 50 + 600 = 700, and the main bar again ends
      // 100 higher, at 800.
      EXPECT_TRUE(HasLine(section, {0, 700}, {500, 700}, kTol));
      EXPECT_TRUE(HasLine(section, {50, 50}, {50, 800}, kTol));
      // The spacing step is missing altogether instead of being left empty, so the row has five
      // entries where it normally has six.
      EXPECT_EQ(ChainTexts(section, ESkedraSide::Right, 0),
                (std::vector<CString>{"50", "VAR.", "VAR.", "50", "100"}));
      EXPECT_FALSE(HasText(section, "S"));
      // The returned text is not needed; the call runs the canvas check on all ten figures with
      // the damaged spacing.
      AllCipFigures(m_std);
    }
    Cip().m_dTieCtc = 300.0;
  }
  {
    SCOPED_TRACE("Wc = 2c: the cap's outline without bars");
    // A width of 100 is used up by the two covers of 50, which leaves nothing to place bars in.
    // The outline still runs from -50 to 50.
    Options().m_dCapBeamWidth = 0.1;
    const CSkedra side = CapSide();
    EXPECT_TRUE(BarDots(side).empty());
    EXPECT_TRUE(HasLine(side, {-50, 0}, {50, 0}, kTol));
    EXPECT_FALSE(HasText(side, "1"));
    AllCipFigures(m_std);
    Options().m_dCapBeamWidth = 1.0;
  }
  {
    SCOPED_TRACE("a missing CIP record, wall or site: nothing");
    // One canvas collects all the refused calls, so the single count at the end of the block
    // covers every one of them.
    CSkedra none;
    Figures().DrawCIPCapSide(&none, 7, kDetailCipWall, 1.0);
    Figures().DrawCIPCapPlan(&none, -1, kDetailCipWall, 1.0);
    Figures().DrawCIPCAPRebar_BOM(&none, 7, kDetailCipWall);
    Figures().DrawCIP_Plan(&none, 9999, 1.0);
    Figures().DrawCIPCapRebar_Tie(&none, kDetailSite, 9999);
    Figures().DrawCIP_Section(&none, kDetailCipWall, nan);
    // From here until a record is put back the helper Cip() must not be used, as it dereferences
    // this pointer.
    Wall().m_pCIP.reset();
    EXPECT_EQ(AllCipFigures(m_std), AllCipFigures(m_std));
    EXPECT_EQ(AllCipFigures(m_std).Find("line"), -1);
    EXPECT_EQ(none.GetObjCount(), 0);
    // A newly made record takes the place of the released one so that the wall owns one again; it
    // does not bring back the earlier values.
    Wall().m_pCIP = std::make_unique<CKsarDBCIP>();
  }
}

TEST_F(WallDetailFigures, FiguresLeaveTheCatalogueTheProjectAndTheScratchRecordsUnchanged)
{
  // Serialises three records to bytes, so a change to any field they store shows up as a
  // difference. It is called once before and once after all the drawing.
  const auto scratch = [&]
  {
    return StoreBytes(
        [&](CArchive& ar)
        {
          Cip().m_pRebarMain->Serialize(ar);
          Cip().m_pRebarTie->Serialize(ar);
          Catalogue().m_pCalcSheetPile->Serialize(ar);
        });
  };
  const Bytes before = scratch();
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     // Covers all 3 * 2 * 2 = 12 combinations of type and flags,
                                     // with the direction pointing against the run.
                                     for (const LONG type : {1L, 2L, 3L})
                                       for (const int detail : {0, 1})
                                         for (const int straight : {0, 1})
                                           Box(type, kBoxRow, {0, 0}, {5 * W, 0}, {-1, 0}, detail, straight);
                                     for (const LONG shape : {0L, 1L})
                                     {
                                       Cip().m_nRebarShape = shape;
                                       AllCipFigures(m_std);
                                     }
                                     // The bar shape is catalogue data that this block itself
                                     // changes, so it has to be back at 0 before the block ends,
                                     // or the test's own write would count as a change.
                                     Cip().m_nRebarShape = 0;
                                     CSkedra dom;
                                     // Called directly, since the Dom helper would write the
                                     // option and the template into the project being watched.
                                     Figures().DrawSheetPileDom(&dom, 400, 125, 13, {0, 0}, 30);
                                   });
  EXPECT_TRUE(scratch() == before);
}
