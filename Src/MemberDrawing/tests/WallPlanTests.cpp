// The retaining walls in plan: the earth pan, earth wall, shotcrete, CIP, SCW, slurry-wall and sheet-pile
// record forms with their catalogue examples, the dispatchers by record and by catalogue index, the
// U sheet-pile outline, damaged records and purity.
#include "Members/KsarDrawDBData.h"

#include "Members/WallPlans/WallPlanFrame.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "DumpGolden.h"
#include "WallPlanRecords.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

// Checks the plan drawings of the retaining walls by drawing into an in-memory canvas and querying
// the entities left there. The fixtures own a tiny project, an entry object bound to it and one
// wall record; a test fills the record, calls a drawing routine and looks for lines, circles,
// dots, leaders or dimension chains at computed places. Piles are mostly counted by difference,
// drawing the same wall with and without them. Later tests compare whole figures with each other,
// with stored dumps or with a count limit. Walls run along +x from the origin unless a test turns
// them.
constexpr double kTol = 1e-4;

// The environment code tells one part's lines from another's, such as 16 for the earth pan's
// boards. The pointers refer to entities inside dom, so the canvas must outlive the result.
std::vector<const CSkLine*> Lines(const CSkedraBase& dom, int env)
{
  std::vector<const CSkLine*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>(); l && e.attr.nEnvCode == env)
      out.push_back(l);
  return out;
}

// Rebar dots are inserts of one block, and their insertion points are returned by value, so the
// result may outlive the canvas.
std::vector<CDPoint> Dots(const CSkedraBase& dom)
{
  std::vector<CDPoint> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkInsert* b = e.As<CSkInsert>(); b && b->strBlock == "CSBSEC1")
      out.push_back(b->p);
  return out;
}

// Asks only whether some dot lies within the tolerance of p. Surplus dots go unnoticed here, which
// is why the tests also compare the total.
bool HasDot(const CSkedraBase& dom, const CDPoint& p)
{
  const std::vector<CDPoint> dots = Dots(dom);
  return std::any_of(dots.begin(), dots.end(), [&](const CDPoint& d) { return Near(d, p, kTol); });
}

// The radius is what separates piles, cages and grout columns: a CIP figure with pile diameter 450
// has them at 225, 175 and 112.5. The pointers stay valid only as long as dom does.
std::vector<const CSkCircle*> Circles(const CSkedraBase& dom, double r)
{
  std::vector<const CSkCircle*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkCircle* c = e.As<CSkCircle>(); c && std::fabs(c->r - r) < kTol)
      out.push_back(c);
  return out;
}

// Gives null when no leader carries that upper text, so callers assert on the result before
// reading its point.
const CSkLeader* Leader(const CSkedraBase& dom, const CString& upper)
{
  const CSkedraEntity* e = FindLeader(dom, upper);
  return e ? e->As<CSkLeader>() : nullptr;
}

int CountHatches(const CSkedraBase& dom)
{
  return static_cast<int>(EntitiesOfKind(dom, ESkedraKind::Hatch).size());
}

// In a pile list x is the distance along the wall and y the pile's plan angle in degrees, so
// {1200, 45} is a pile at 1 200 turned by 45, not a point in the plane.
CDPointArray PileList(std::initializer_list<CDPoint> points)
{
  CDPointArray list;
  for (const CDPoint& p : points)
    list.Add(p);
  return list;
}

// H becomes both depth and width, so this suits square sections only. Half the depth less t2 gives
// the inner flange face, and r plus half of t1 the clearance beside the web, two values many
// expected coordinates rest on.
void SetH(CDBMatBeam& beam, const char* name, double H, double t1, double t2, double r)
{
  beam.m_strName = name;
  beam.m_dH = H;
  beam.m_dB = H;
  beam.m_dT1 = t1;
  beam.m_dT2 = t2;
  beam.m_dR1 = r;
}

} // namespace

// The common ground of the wall tests: each test gets a new project, entry object and record, so
// changes to options or catalogue entries don't reach the next test. Derived fixtures call this
// SetUp first, since their walls need the H-section too.
class WallPlans : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_wall.m_pBeam->m_nID = 1;
    SetH(*m_wall.m_pBeam, "H-300x300x10x15", 300, 10, 15, 18);
  }

  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }
  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }

  // The dimension scale is fixed at 1 before anything is drawn, so all the figures compared with
  // each other start from the same setting.
  CSkedra Canvas() const
  {
    CSkedra dom;
    dom.SetScaleDim(1);
    return dom;
  }
  // The wall along +x from the origin, len long.
  CSkedra EarthPan(double len, int bDetail, CDPointArray list = {}, LONG nRule = 0, int bGrout = 0,
                   int bNoPiles = 0)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallEarthPanPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(len, 0), CDPoint(1, 0), list,
                                       bDetail, 1.0, 0, nRule, bGrout, bNoPiles, 0, 0);
    // The dropped count must stay zero in every figure drawn through this helper. EXPECT is used
    // because ASSERT returns without a value, which a function returning a canvas can't do.
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
  CSkedra Shotcrete(double len, int bDetail, CDPointArray list = {}, LONG nRule = 0, int bNoPiles = 0)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallShotcretePlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(len, 0), CDPoint(1, 0), list,
                                        bDetail, 1.0, 0, nRule, bNoPiles, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  // Members are constructed in the order they are declared, and m_std takes the address of this
  // project's root, so the project has to stand before it.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  CKsarDBRetainingWall m_wall;
};

// --- frame ---------------------------------------------------------------------------------------------

TEST(WallPlanFrame, PileListAngleRulesOfTheEarthPanAndTheOtherWalls)
{
  // The angles are compared as plain numbers, so 315 would not pass for -45. The earth pan gives
  // 270 for 90 and 225 for 135, but -45 for both 45 and -45. The other rule gives 0 at 0, 90, 270
  // and 360, so a square section at a whole quarter turn is drawn unturned.
  struct Case
  {
    double y, earthPan, quadrant;
  };
  // The earth pan turns the plan angle to a drawing angle; the others take it less its quarter turn.
  const Case cases[] = {{0, 0, 0},    {45, -45, -45},  {90, 270, 0},   {135, 225, -45},
                        {270, 90, 0}, {-45, -45, -45}, {300, 60, -60}, {360, 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.y);
    EXPECT_NEAR(KsarDraw::EarthPanPileAngle(c.y), c.earthPan, 1e-9);
    EXPECT_NEAR(KsarDraw::QuadrantPileAngle(c.y), c.quadrant, 1e-9);
  }
}

// --- earth pan -------------------------------------------------------------------------------------------

TEST_F(WallPlans, EarthPanDetailWithGroutColumnsHasTheCatalogueExampleNumbers)
{
  SetH(*m_wall.m_pBeam, "H-250x250x9x14", 250, 9, 14, 16);
  m_wall.m_dSpace = 1.8;
  m_wall.m_dThick = 0.08;
  const CSkedra dom = EarthPan(5000, 1, {}, 0, 1);
  // The doubled length 10 000: boards between the piles at 0 … 9 000 and to the end.
  for (const auto& [x0, x1] : {std::pair{20.5, 1779.5}, std::pair{1820.5, 3579.5}, std::pair{9020.5, 9979.5}})
  {
    SCOPED_TRACE(x0);
    // The end allowance 20.5 is the root radius 16 plus half the web of 9. Across the wall, half
    // the depth of 250 less the flange of 14 puts one face at 111, and the board's 80 puts the
    // other at 31.
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -111), CDPoint(x1, -111), kTol));
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -31), CDPoint(x1, -31), kTol));
  }
  ASSERT_NE(Leader(dom, "H-250x250x9x14"), nullptr);
  EXPECT_TRUE(Near(Leader(dom, "H-250x250x9x14")->p, CDPoint(0, 0), kTol));
  const CSkLeader* label = Leader(dom, "토류판(t=80mm)");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(Near(label->p, CDPoint(9079.5, -71), kTol));
  // 13 grout columns at 200 … 9 800, each hatched.
  const auto columns = Circles(dom, 500);
  // From 200 to 9 800 at a pitch of 800 gives 9 600 / 800 + 1 = 13. The centres lie at 625, half
  // the pile depth of 125 plus the column radius of 500, so the columns touch the outer flange
  // line.
  ASSERT_EQ(columns.size(), 13u);
  EXPECT_TRUE(Near(columns.front()->c, CDPoint(200, 625), kTol));
  EXPECT_TRUE(Near(columns.back()->c, CDPoint(9800, 625), kTol));
  EXPECT_EQ(CountHatches(dom), 13);
  const CSkChain* top = FindChain(dom, ESkedraSide::Top, 0);
  const CSkChain* bottom = FindChain(dom, ESkedraSide::Bottom, 0);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_TRUE(Near(top->start, CDPoint(200, 725), kTol));
  ASSERT_EQ(top->steps.size(), 2u);
  EXPECT_EQ(top->steps[0].strUpper, "800");
  EXPECT_TRUE(Near(bottom->start, CDPoint(0, 0), kTol));
  // Five whole spacings of 1 800 fit into 10 000 and reach 9 000. The last 1 000 has a board but
  // no step in this chain.
  ASSERT_EQ(bottom->steps.size(), 5u);
  EXPECT_EQ(bottom->steps[4].strUpper, "1,800");
}

TEST_F(WallPlans, EarthPanPilesAndBoardsBySegmentListAndShortSegmentRule)
{
  m_wall.m_dSpace = 1.8;
  m_wall.m_dThick = 0.08;
  // Pile outlines are what no-piles leaves out; boards are four lines each.
  const int perPile = EarthPan(1000, 0, {}, 0).GetObjCount() - EarthPan(1000, 0, {}, 2).GetObjCount();
  ASSERT_GT(perPile, 0);
  struct Case
  {
    const char* name;
    double len;
    std::vector<CDPoint> list;
    LONG nRule;
    int piles, boards;
  };
  // At 4 000 the piles stand at 0, 1 800 and 3 600, and the last 400 takes a third board. The
  // length just under 5 400 must still count as three spacings; plain truncation of the quotient
  // would give two and lose a pile. With the list from 500, boards cover 0 to 500, 500 to 1 800
  // and 1 800 to 3 600.
  const Case cases[] = {
      {"whole spacings: no end board", 3600, {}, 0, 3, 2},
      {"a rest: the end board", 4000, {}, 0, 3, 3},
      {"shorter than a spacing, rule 0", 1000, {}, 0, 1, 1},
      {"shorter than a spacing, rule 1", 1000, {}, 1, 1, 1},
      {"shorter than a spacing, rule 2", 1000, {}, 2, 0, 1},
      {"5.4 m a rounding step short", 5399.9999999999, {}, 0, 4, 3},
      {"list from 500: a board from the start", 3600, {{500, 0}, {1800, 0}}, 0, 2, 3},
      {"list ending within 0.5 of the end", 3600, {{0, 0}, {1800, 0}, {3599.6, 0}}, 0, 3, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDPointArray list;
    for (const CDPoint& p : c.list)
      list.Add(p);
    const CSkedra withPiles = EarthPan(c.len, 0, list, c.nRule);
    const CSkedra boards = EarthPan(c.len, 0, list, c.nRule, 0, 1);
    EXPECT_EQ(static_cast<int>(Lines(boards, 16).size()), 4 * c.boards);
    // The quotient is the number of piles, and the remainder checked next must be zero: a pile
    // drawn in part, or some other object that comes and goes with the piles, would show up there.
    EXPECT_EQ((withPiles.GetObjCount() - boards.GetObjCount()) / perPile, c.piles);
    EXPECT_EQ((withPiles.GetObjCount() - boards.GetObjCount()) % perPile, 0);
  }
  // The list's first board and its allowances (root radius 18, web 10).
  const CSkedra listed = EarthPan(3600, 0, PileList({{500, 0}, {1800, 0}}));
  // The clearance is 18 + 10 / 2 = 23, taken at the wall's start as well as at the pile, so the
  // first board runs from 23 to 500 - 23 = 477. The faces are at 150 - 15 = 135 and 135 - 80 = 55.
  EXPECT_TRUE(HasLine(listed, CDPoint(23, -135), CDPoint(477, -135), kTol));
  EXPECT_TRUE(HasLine(listed, CDPoint(23, -55), CDPoint(477, -55), kTol));
  // The closing board of a list keeps only the web allowance.
  EXPECT_TRUE(HasLine(listed, CDPoint(1805, -135), CDPoint(3595, -135), kTol));
  // No-piles in the detail form: no section leader.
  EXPECT_EQ(Leader(EarthPan(3600, 1, {}, 0, 0, 1), "H-300x300x10x15"), nullptr);
}

TEST_F(WallPlans, PlanFormTurnsOntoTheDirectionWithTheBoardsOnTheChosenSide)
{
  m_wall.m_dSpace = 1.8;
  m_wall.m_dThick = 0.08;
  const CDPoint start(1000, 2000);
  const CDPoint dir(-0.6, 0.8);
  // The unit vector to the right of the direction of travel, (dir.y, -dir.x). For a wall along +x
  // it points to -y, where the boards of the straight figures lie.
  const CDPoint right(0.8, 0.6);
  for (const int nSide : {0, 1})
  {
    SCOPED_TRACE(nSide);
    CSkedra dom = Canvas();
    Figures().DrawSoilWallEarthPanPlan(&dom, &m_wall, start, start + dir * 4000.0, dir, {}, 0, 1.0, 0, 0, 0,
                                       1, nSide, 0);
    const auto lines = Lines(dom, 16);
    // A run of 4 000 has two full boards and one over the rest, at four lines each.
    ASSERT_EQ(lines.size(), 12u);
    for (const CSkLine* l : lines)
      for (const CDPoint& p : {l->p1, l->p2})
      {
        // Projecting onto the right vector gives the signed distance from the wall axis, and onto
        // the direction the distance along it. The limits are therefore the same as for a wall
        // along +x: 55 to 135 across and 0 to 4 000 along.
        const double side = (p.x - start.x) * right.x + (p.y - start.y) * right.y;
        EXPECT_GE(std::fabs(side), 55.0 - kTol);
        EXPECT_LE(std::fabs(side), 135.0 + kTol);
        EXPECT_EQ(side > 0, nSide == 0);
        const double along = (p.x - start.x) * dir.x + (p.y - start.y) * dir.y;
        EXPECT_GE(along, 0.0);
        EXPECT_LE(along, 4000.0);
      }
  }
  // The detail-length figure turned onto the direction is the plan figure (same run, same side).
  CSkedra plan = Canvas();
  Figures().DrawSoilWallEarthPanPlan(&plan, &m_wall, start, start + dir * 4000.0, dir, {}, 0, 1.0, 0, 0, 0, 1,
                                     0, 0);
  CSkedra straight = Canvas();
  Figures().DrawSoilWallEarthPanPlan(&straight, &m_wall, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {},
                                     0, 1.0, 0, 0, 0, 1, 0, 0);
  // The turn comes before the shift because it is about the origin, where the straight wall
  // starts. Shifted first, the start point would itself be carried round.
  straight.Rotate(CDPoint(0, 0), dir);
  straight.Move(start.x, start.y);
  EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(plan)), SegmentsOf(AllParts(straight)), kTol));
}

// --- earth wall and shotcrete --------------------------------------------------------------------------

class EarthWallPlans : public WallPlans
{
protected:
  void SetUp() override
  {
    WallPlans::SetUp();
    m_wall.m_nWallKind = 1;
    m_wall.m_dSpace = 1.8;
    CKsarDBEarthWall& ew = *m_wall.m_pEarthWall;
    ew.m_dCoverFront = 40;
    ew.m_dCoverBack = 60;
    ew.m_dCoverLeft = 70;
    ew.m_dCoverRight = 80;
    ew.m_dThick = 0.06;
    ew.m_dDistCtc = 200;
  }
  CSkedra Draw(double len, int bDetail, int bNoPiles = 0)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallEarthWallPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(len, 0), CDPoint(1, 0), {},
                                        bDetail, 1.0, 0, 0, bNoPiles);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
};

TEST_F(EarthWallPlans, BaysPanelsCagesAndDotsOfThePlanForm)
{
  const CSkedra dom = Draw(4000, 0, 1);
  for (const auto& [x0, x1] : {std::pair{5.0, 1795.0}, std::pair{1805.0, 3595.0}, std::pair{3605.0, 3995.0}})
  {
    SCOPED_TRACE(x0);
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -150), CDPoint(x1, -150), kTol)); // concrete
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, 150), CDPoint(x1, 150), kTol));
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -210), CDPoint(x1, -210), kTol));         // panel
    // The cage is the concrete outline less its covers: -150 + 60 = -90 at the back, 150 - 40 =
    // 110 at the front, 70 in from the left and 80 from the right. The panel's outer line at -210
    // is the concrete face plus the 60 of its thickness.
    EXPECT_TRUE(HasLine(dom, CDPoint(x0 + 70, -90), CDPoint(x1 - 80, -90), kTol)); // cage
    EXPECT_TRUE(HasLine(dom, CDPoint(x0 + 70, 110), CDPoint(x1 - 80, 110), kTol));
  }
  // Ten dots a row in a full bay, three in the end bay.
  EXPECT_EQ(Dots(dom).size(), 2u * (10 + 10 + 3));
  // Dots sit 0.45 inside the cage lines, as 75 becomes 75.45 and -90 becomes -89.55. The interior
  // dots are moved inwards across the wall only.
  for (const CDPoint& p : {CDPoint(75.45, -89.55), CDPoint(1714.55, -89.55), CDPoint(195, -89.55),
                           CDPoint(1595, -89.55), CDPoint(75.45, 109.55)})
    EXPECT_TRUE(HasDot(dom, p)) << p.x << ", " << p.y;
  EXPECT_EQ(CountHatches(dom), 3);
  // A segment of whole spacings has no end bay.
  EXPECT_EQ(Dots(Draw(3600, 0, 1)).size(), 2u * 20);
  // A segment shorter than a spacing: its start pile and nothing else.
  const CSkedra piles = Draw(1000, 0, 0);
  EXPECT_TRUE(Dots(piles).empty());
  EXPECT_GT(piles.GetObjCount(), 0);
  // With the piles left out too, the short segment must be an empty canvas, which shows that the
  // objects counted before were the pile alone.
  EXPECT_EQ(Draw(1000, 0, 1).GetObjCount(), 0);
}

TEST_F(EarthWallPlans, DetailFormLabelsTheFirstFullBay)
{
  const CSkedra dom = Draw(4000, 1);
  EXPECT_TRUE(HasLine(dom, CDPoint(5, 210), CDPoint(1795, 210), kTol));
  ASSERT_NE(Leader(dom, "H-PILE"), nullptr);
  // The fixture's project is in SI: the stored 210 is printed converted, with the SI unit.
  const CSkLeader* fck = Leader(dom, "fck=21MPa");
  ASSERT_NE(fck, nullptr);
  EXPECT_TRUE(Near(fck->p, CDPoint(905, 149), kTol));
  const CSkLeader* panel = Leader(dom, "토류판");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Near(panel->p, CDPoint(1355, 208), kTol));
  EXPECT_EQ(panel->strLower, "t=60.000mm");
  const CSkLeader* main = Leader(dom, "주철근");
  ASSERT_NE(main, nullptr);
  // The main-bar label points at a dot of the row starting at 195: 195 + 2 * 200 = 595, and the
  // next is 795. Its arrow at 675 lies on the cage line at -90 between the two, and the lines
  // checked next start from the dot at 595.
  EXPECT_TRUE(Near(main->p, CDPoint(675, -90), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(695, -94.55), CDPoint(703, -94.55), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(595, -89.55), CDPoint(695, -94.55), kTol));
  const auto texts = TextsEqual(dom, "배력철근");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(Near(texts[0].p, CDPoint(699.5, -94.35), kTol));

  // In the base system the stored value with its unit.
  m_project.Root().m_nUnitType = 0;
  m_project.Root().SetStringUnitType();
  EXPECT_NE(Leader(Draw(4000, 1), "fck=210kgf/cm²"), nullptr);
}

TEST_F(WallPlans, ShotcreteBoardsEndPileAndList)
{
  m_wall.m_nWallKind = 2;
  m_wall.m_dSpace = 1.8;
  m_wall.m_dThick = 0.1;
  const CSkedra dom = Shotcrete(4000, 0, {}, 0, 1);
  for (const auto& [x0, x1] : {std::pair{5.0, 1795.0}, std::pair{1805.0, 3595.0}, std::pair{3605.0, 3995.0}})
  {
    // Piles placed by the spacing leave only half the web, 5, at each board end. The outer face is
    // again 150 - 15 = 135, and a thickness of 0.1 m brings the inner one to 35.
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -135), CDPoint(x1, -135), kTol)) << x0;
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -35), CDPoint(x1, -35), kTol)) << x0;
  }
  EXPECT_EQ(CountHatches(dom), 3);
  // Rule 0 puts a pile at the end, rule 1 does not.
  const int perPile = Shotcrete(4000, 0, {}, 0).GetObjCount() - Shotcrete(4000, 0, {}, 1).GetObjCount();
  EXPECT_GT(perPile, 0);
  EXPECT_EQ(Shotcrete(4000, 0, {}, 1).GetObjCount() - dom.GetObjCount(), 3 * perPile);

  // With a list the clearance grows to the root radius plus half the web, 23, on both sides of
  // each pile and at the wall's two ends. The spacing in the record no longer places anything.
  const CSkedra listed = Shotcrete(4000, 0, PileList({{500, 0}, {1800, 0}, {3600, 0}}), 0, 1);
  for (const auto& [x0, x1] : {std::pair{23.0, 477.0}, std::pair{523.0, 1777.0}, std::pair{1823.0, 3577.0},
                               std::pair{3623.0, 3977.0}})
    EXPECT_TRUE(HasLine(listed, CDPoint(x0, -135), CDPoint(x1, -135), kTol)) << x0;
  const CSkedra ending = Shotcrete(4000, 0, PileList({{0, 0}, {1800, 0}, {4000, 0}}), 0, 1);
  EXPECT_TRUE(HasLine(ending, CDPoint(23, -135), CDPoint(1777, -135), kTol));
  EXPECT_TRUE(HasLine(ending, CDPoint(1823, -135), CDPoint(3977, -135), kTol));
  // Two boards of four lines: a list entry right at the end leaves no closing board behind it.
  EXPECT_EQ(Lines(ending, 22).size(), 8u);
  // Three entries but only two piles: the entry at 4 000 bounds the last board without a section
  // being drawn there, even under rule 0.
  EXPECT_EQ(Shotcrete(4000, 0, PileList({{0, 0}, {1800, 0}, {4000, 0}}), 0, 0).GetObjCount() -
                ending.GetObjCount(),
            2 * perPile)
      << "no pile at the end";
  EXPECT_NE(Leader(Shotcrete(4000, 1), "숏크리트(t=10cm)"), nullptr);
}

// --- CIP, SCW and slurry wall --------------------------------------------------------------------------

class PileWallPlans : public WallPlans
{
protected:
  CSkedra CIP(double len, int bDetail, int bGrout = 0, int bNoPiles = 0, CDPointArray list = {})
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallCIPPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(len, 0), CDPoint(1, 0), list, bDetail,
                                  1.0, 0, bGrout, bNoPiles);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
  CSkedra SCW(double len, int bDetail, CDPointArray list = {}, int bNoPiles = 1)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallSCWPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(len, 0), CDPoint(1, 0), list, bDetail,
                                  1.0, 0, 0, bNoPiles);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
  void SetCIP(double spacing, LONG nShape, LONG nBars)
  {
    m_wall.m_nWallKind = 3;
    m_wall.m_dThick = 0.45;
    m_wall.m_dSpace = spacing;
    m_wall.m_pCIP->m_dCover = 50;
    m_wall.m_pCIP->m_nRebarShape = nShape;
    m_wall.m_pCIP->m_nRebarType = nBars;
  }
};

TEST_F(PileWallPlans, CipPilesHPilesAndCages)
{
  SetCIP(0.9, 1, 0);
  const CSkedra dom = CIP(1800, 0, 0, 1);
  const auto piles = Circles(dom, 225);
  // The piles touch each other, so their pitch is the diameter: 1 800 / 450 = 4 piles, at 0, 450,
  // 900 and 1 350. The H-pile spacing of 900 falls on the first and third of them.
  ASSERT_EQ(piles.size(), 4u);
  EXPECT_TRUE(Near(piles[3]->c, CDPoint(1350, 0), kTol));
  // Cages in the piles at 450 and 1 350 only: the others hold the H-piles.
  const auto cages = Circles(dom, 175);
  // The cage radius is 225 less the cover of 50, 175. The dots lie 0.45 inside it, at 174.55, and
  // four of them on the diagonals give 174.55 / √2 = 123.4255 in each direction.
  ASSERT_EQ(cages.size(), 2u);
  EXPECT_TRUE(Near(cages[0]->c, CDPoint(450, 0), kTol));
  EXPECT_EQ(Dots(dom).size(), 8u);
  for (const double sx : {-1.0, 1.0})
    for (const double sy : {-1.0, 1.0})
      EXPECT_TRUE(HasDot(dom, CDPoint(450 + sx * 123.425489, sy * 123.425489)));
  // At 1.0 m only the first pile holds an H-pile.
  SetCIP(1.0, 1, 0);
  // A spacing of 1 000 is not a whole number of 450 pitches, so no later pile lines up with it and
  // three of the four piles get a cage.
  EXPECT_EQ(Circles(CIP(1800, 0, 0, 1), 175).size(), 3u);

  // The rectangular cage with eight bars.
  SetCIP(0.9, 0, 2);
  const CSkedra rect = CIP(1800, 0, 0, 1);
  // The cage's half height is 225 - 50 = 175, and its half width is the chord there, √(225² -
  // 175²) = 141.42, which puts the corners on the pile's circle: 450 - 141.42 = 308.58. The dots
  // at mid-side are 0.45 inside these lines.
  EXPECT_TRUE(HasLine(rect, CDPoint(308.5786438, 175), CDPoint(591.4213562, 175), kTol));
  EXPECT_TRUE(HasLine(rect, CDPoint(308.5786438, -175), CDPoint(308.5786438, 175), kTol));
  for (const CDPoint& p :
       {CDPoint(450, 174.55), CDPoint(450, -174.55), CDPoint(309.028644, 0), CDPoint(590.971356, 0)})
    EXPECT_TRUE(HasDot(rect, p)) << p.x << ", " << p.y;
  EXPECT_EQ(Dots(rect).size(), 16u);

  // Grout columns between the piles, on the right of the run.
  SetCIP(0.9, 1, 0);
  const CSkedra withGrout = CIP(1800, 0, 1, 1);
  const auto grout = Circles(withGrout, 112.5);
  // Four piles have three gaps. A column of half the pile's radius touches both neighbours when
  // its centre is √(337.5² - 225²) = 251.56 from the axis, midway between them at 225, 675 and 1
  // 125.
  ASSERT_EQ(grout.size(), 3u);
  EXPECT_TRUE(Near(grout[0]->c, CDPoint(225, -251.5576475), kTol));
  EXPECT_TRUE(Near(grout[2]->c, CDPoint(1125, -251.5576475), kTol));
  // No-piles halves the dot scale.
  const CSkedra halved = CIP(1800, 0, 0, 1);
  for (const CSkedraEntity& e : halved.GetEntities())
  {
    if (const CSkInsert* b = e.As<CSkInsert>())
    {
      EXPECT_DOUBLE_EQ(b->dScaleX, 0.5);
    }
  }
}

TEST_F(PileWallPlans, CipDetailFormHasFivePilesTheLeaderAndTheWaleBand)
{
  SetCIP(0.9, 1, 0);
  const CSkedra dom = CIP(400, 1);
  // The detail form doesn't follow the segment: a length of 400 still gives five piles, at 0 to 1
  // 800. The three with H-piles have no cage, which leaves two cages of radius 175.
  EXPECT_EQ(Circles(dom, 225).size(), 5u);
  EXPECT_EQ(Circles(dom, 175).size(), 2u) << "H-piles at 0, 900 and 1 800";
  const CSkLeader* leader = Leader(dom, "H-300x300x10x15");
  ASSERT_NE(leader, nullptr);
  EXPECT_TRUE(Near(leader->p, CDPoint(0, -1), kTol));
  // The wale's lines run past the piles at both ends. They bound a band 300 deep from 150 to 450,
  // with flanges of 15 inside it, matching the H-section set up by the fixture.
  for (const double y : {0.0, 150.0, 165.0, 435.0, 450.0})
    EXPECT_TRUE(HasLine(dom, CDPoint(-675, y), CDPoint(2250, y), kTol)) << y;
}

TEST_F(PileWallPlans, ScwColumnsHPilesAndTheList)
{
  m_wall.m_nWallKind = 4;
  m_wall.m_dThick = 0.55;
  m_wall.m_dSpace = 1.2;
  const CSkedra dom = SCW(3000, 0);
  const auto columns = Circles(dom, 275);
  // The columns overlap, since their pitch of 400 is less than the diameter of 550. Eight of them
  // start within 3 000, the last at 2 800.
  ASSERT_EQ(columns.size(), 8u);
  EXPECT_TRUE(Near(columns[7]->c, CDPoint(2800, 0), kTol));
  // H-piles at 0, 1 200 and 2 400 (pitch 400); at 0.9 m every column (pitch 450) holds one.
  const int perPile = SCW(400, 0, {}, 0).GetObjCount() - SCW(400, 0, {}, 1).GetObjCount();
  ASSERT_GT(perPile, 0);
  EXPECT_EQ(SCW(3000, 0, {}, 0).GetObjCount() - dom.GetObjCount(), 3 * perPile);
  m_wall.m_dSpace = 0.9;
  EXPECT_EQ(SCW(3000, 0, {}, 0).GetObjCount() - SCW(3000, 0).GetObjCount(),
            static_cast<int>(Circles(SCW(3000, 0), 275).size()) * perPile);

  m_wall.m_dSpace = 1.2;
  const CDPointArray list = PileList({{0, 0}, {1200, 45}, {2400, 135}});
  const CSkedra listedDom = SCW(3000, 0, list);
  const auto listed = Circles(listedDom, 275);
  std::vector<double> xs;
  for (const CSkCircle* c : listed)
    xs.push_back(c->c.x);
  // The fills keep the 400 pitch between the entries and after the last one, and no column is
  // doubled at an entry. The values are compared exactly and in drawing order, so a change of
  // order fails here as well.
  EXPECT_EQ(xs, (std::vector<double>{0, 400, 800, 1200, 1600, 2000, 2400, 2800}));
  // The fills at 800, 2 000 and 2 800 hold the second section, the entries the wall's.
  EXPECT_EQ(SCW(3000, 0, list, 0).GetObjCount() - SCW(3000, 0, list).GetObjCount(), 6 * perPile);

  const CSkedra detail = SCW(3000, 1);
  EXPECT_TRUE(HasLine(detail, CDPoint(-825, 450), CDPoint(3225, 450), kTol));
  const CSkLeader* label = Leader(detail, "S.C.W");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(Near(label->p, CDPoint(2010, 448), kTol));
}

TEST_F(WallPlans, SlurryPanelsEndsCagesAndDots)
{
  m_wall.m_nWallKind = 5;
  m_wall.m_dSpace = 6;
  m_wall.m_dThick = 0.8;
  CKsarDBSlurryWall& sw = *m_wall.m_pSlurryWall;
  sw.m_dCoverBack = 90;
  sw.m_dCoverFront = 100;
  sw.m_dCoverLeft = 110;
  sw.m_dCoverRight = 120;
  sw.m_dMainCtc = 150;
  auto draw = [&](double len, int bDetail, double dScale)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallSlurryWallPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(len, 0), CDPoint(1, 0),
                                         bDetail, dScale, 0, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  };
  const CSkedra dom = draw(13000, 0, 1.0);
  // Two whole panels of 6 000 fit into 13 000, and the remaining 1 000 is closed by a shorter
  // panel that keeps the full thickness of 800.
  for (const auto& [x0, x1] :
       {std::pair{0.0, 6000.0}, std::pair{6000.0, 12000.0}, std::pair{12000.0, 13000.0}})
  {
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, 400), CDPoint(x1, 400), kTol)) << x0;
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -400), CDPoint(x1, -400), kTol)) << x0;
  }
  for (const auto& [x0, x1] :
       {std::pair{110.0, 5880.0}, std::pair{6110.0, 11880.0}, std::pair{12110.0, 12880.0}})
  {
    // Each cage is its panel less the covers: 110 from the left, 120 from the right, 90 from the
    // face at 400 and 100 from the one at -400. The closing panel takes the same covers, which
    // leaves it 770.
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, 310), CDPoint(x1, 310), kTol)) << x0;
    EXPECT_TRUE(HasLine(dom, CDPoint(x0, -300), CDPoint(x1, -300), kTol)) << x0;
  }
  const auto arcs = EntitiesOfKind(dom, ESkedraKind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  // 5 770 at 150: 38 pitches less one for the short rest, 37 interior dots a row from 260.
  EXPECT_TRUE(HasDot(dom, CDPoint(260, 309.55)));
  EXPECT_TRUE(HasDot(dom, CDPoint(260 + 36 * 150, -299.55)));
  EXPECT_FALSE(HasDot(dom, CDPoint(260 + 37 * 150, 309.55)));
  const int closing = 2 * 4; // 770 at 150: five pitches less one for the short rest
  // Each full panel has two rows of 37 and four corner dots, 78 together. The closing panel has
  // two rows of 4 and four corners, 12, so the total is 168.
  EXPECT_EQ(Dots(dom).size(), static_cast<std::size_t>(2 * (2 * 37 + 4) + closing + 4));
  // 12 000: no closing section.
  EXPECT_EQ(Lines(draw(12000, 0, 1.0), 21).size(), 4u + 2 * 4);
  // The detail form at scale 2 is the scale-1 figure twice as large.
  const CSkedra one = draw(13000, 1, 1.0);
  CSkedra two = draw(13000, 1, 2.0);
  std::vector<Segment> doubled = SegmentsOf(AllParts(one));
  for (Segment& s : doubled)
  {
    s.a = s.a * 2.0;
    s.b = s.b * 2.0;
  }
  EXPECT_TRUE(SameSegments(doubled, SegmentsOf(AllParts(two)), kTol));
}

// --- sheet piles ---------------------------------------------------------------------------------------

struct SPlacedPile
{
  double x, y, angle;
};

// Attaches a call log to the entry object, so a test can read the values each pile was drawn with
// instead of finding piles among the lines. The log is kept as a member because the entry object
// holds only a pointer to it.
class SheetPilePlans : public WallPlans
{
protected:
  void SetUp() override
  {
    WallPlans::SetUp();
    m_wall.m_nWallKind = 6;
    m_wall.m_pSheetPile->m_nID = 1;
    m_wall.m_pSheetPile->m_strName = "U-400x125x13";
    SetPile(400, 125);
    m_std.m_pFigureLog = &m_log;
  }
  void SetPile(double W, double H)
  {
    m_wall.m_pSheetPile->m_dB = W;
    m_wall.m_pSheetPile->m_dH = H;
  }
  // The piles the row-value routine was handed: (centre x, centre y, angle).
  std::vector<SPlacedPile> Piles(CDPoint end, CDPoint dir, int bDetail = 0, double dScale = 1.0)
  {
    m_log.Clear();
    m_project.Root().m_nInputOption[19] = 1;
    CSkedra dom = Canvas();
    Figures().DrawSoilWallSheetPilePlan(&dom, &m_wall, CDPoint(0, 0), end, dir, bDetail, dScale, 0, 0);
    std::vector<SPlacedPile> out;
    for (const CKsarFigureCall& c : m_log.GetCalls("DrawSheetPileDom"))
      out.push_back({c.arrNumbers[3], c.arrNumbers[4], c.arrNumbers[5]});
    return out;
  }

  CKsarFigureCallLog m_log;
};

TEST_F(SheetPilePlans, PilesAlongTheSegmentTurnedAlternately)
{
  // 3 000 / 400 leaves 200 > 80: eight piles.
  const auto piles = Piles(CDPoint(3000, 0), CDPoint(1, 0));
  // Seven widths take 2 800, and the 200 left over is more than a fifth of a width, 80, so an
  // eighth pile is added although it runs past the segment's end.
  ASSERT_EQ(piles.size(), 8u);
  for (std::size_t i = 0; i < piles.size(); ++i)
  {
    EXPECT_NEAR(piles[i].x, 200 + 400.0 * i, kTol);
    EXPECT_EQ(piles[i].angle, i % 2 == 0 ? 0.0 : 180.0);
  }
  // A rest of at most 0.2 of a width adds none.
  EXPECT_EQ(Piles(CDPoint(2880, 0), CDPoint(1, 0)).size(), 7u);
  // 600 wide over 2 000 along −x: four piles from −300, before the turn.
  SetPile(600, 400);
  const auto back = Piles(CDPoint(-2000, 0), CDPoint(-1, 0));
  ASSERT_EQ(back.size(), 4u);
  // The logged centres are those before the figure is turned, so they already run towards -x: -300
  // - 3 * 600 = -2 100. The fourth pile comes from the rest of 200, which is more than 120.
  EXPECT_NEAR(back[3].x, -2100, kTol);
  // The detail form at scale 2: eight widths of 1 200, the leader on the second pile, the band.
  const auto detail = Piles(CDPoint(100, 0), CDPoint(1, 0), 1, 2.0);
  ASSERT_EQ(detail.size(), 8u);
  // A width of 600 at scale 2 is 1 200, so the first centre is at 600 and the eighth at 600 + 7 *
  // 1 200 = 9 000. The segment's 100 has no effect on the number of piles.
  EXPECT_NEAR(detail[0].x, 600, kTol);
  EXPECT_NEAR(detail[7].x, 9000, kTol);
  m_project.Root().m_nInputOption[19] = 0;
  m_log.Clear();
  CSkedra dom = Canvas();
  Figures().DrawSoilWallSheetPilePlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(100, 0), CDPoint(1, 0), 1, 2.0, 0,
                                      0);
  const CSkLeader* leader = Leader(dom, "U-400x125x13");
  ASSERT_NE(leader, nullptr);
  // The second pile's centre is at 600 + 1 200 = 1 800, and the depth of 400 at scale 2 gives 800
  // for the leader's point and the near edge of the band. The band is as long as the eight piles,
  // 9 600.
  EXPECT_TRUE(Near(leader->p, CDPoint(1800, -800), kTol));
  EXPECT_DOUBLE_EQ(leader->dRise, 500);
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 800), CDPoint(9600, 800), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 2400), CDPoint(9600, 2400), kTol));
  EXPECT_TRUE(m_log.GetCalls("DrawSheetPileDom").empty()) << "the outline routine without the option";
}

TEST_F(SheetPilePlans, TheWideRowGivesItsValuesAndAWiderOutline)
{
  ASSERT_TRUE(Catalogue().m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  // Row 2 of the figure database is the 600 x 400 pile: its row values reach the pile routine.
  m_wall.m_pSheetPile->m_nID = 2;
  m_wall.m_pSheetPile->m_strName = "U-600x400x20";
  SetPile(600, 400);
  Piles(CDPoint(3000, 0), CDPoint(1, 0));
  const auto calls = m_log.GetCalls("DrawSheetPileDom");
  // The widths divide 3 000 exactly, so there is no rest to add a pile. The first three logged
  // numbers are the section's own values; the centre and angle that Piles reads come after them.
  ASSERT_EQ(calls.size(), 5u);
  for (const CKsarFigureCall& c : calls)
    EXPECT_EQ(std::vector<double>(c.arrNumbers.begin(), c.arrNumbers.begin() + 3),
              (std::vector<double>{600, 400, 20}));
  // The outline of row 2 is the half profile at 1.5 times the width of row 1.
  const auto spanX = [&](LONG nRow)
  {
    CSkedra dom = Canvas();
    Figures().DrawSheetPile(&dom, nRow, CDPoint(0, 0), 0.0);
    // The extent must be calculated before it is read. Only the width is compared, so the ratio of
    // 600 to 400 shows that the row number picks the section.
    dom.SetCalcExtRect();
    return dom.GetExtRect().right - dom.GetExtRect().left;
  };
  EXPECT_NEAR(spanX(2), 1.5 * spanX(1), 1e-6);
}

TEST_F(SheetPilePlans, BoxTypeGoesToTheBoxRoutineAndTheRecordStays)
{
  m_wall.m_nSheetBoxType = 2;
  m_wall.m_pSheetPile->m_nBoxType = 0;
  CSkedra dom = Canvas();
  Figures().DrawSoilWallSheetPilePlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(3000, 0), CDPoint(1, 0), 0, 1.0,
                                      0, 0);
  const auto calls = m_log.GetCalls("DrawSheetPileAnthorType");
  // One call covers the whole wall, unlike the plain form with its call per pile. The wall's box
  // type 2 reaches the routine while the pile record still holds 0, so the drawing must not pass
  // the type on by writing it into the record.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arrNumbers[0], 2.0);
  EXPECT_EQ(m_wall.m_pSheetPile->m_nBoxType, 0);
  EXPECT_TRUE(m_log.GetCalls("DrawSheetPileDom").empty());
  // A negative box type is taken as 0 and left in the record.
  m_wall.m_nSheetBoxType = -1;
  EXPECT_EQ(Piles(CDPoint(3000, 0), CDPoint(1, 0)).size(), 8u);
  EXPECT_EQ(m_wall.m_nSheetBoxType, -1);
}

TEST_F(SheetPilePlans, OutlineIsTheCatalogueHalfProfileMirrored)
{
  ASSERT_TRUE(Catalogue().m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  CSkedra dom = Canvas();
  Figures().DrawSheetPile(&dom, 1, CDPoint(0, 0), 0.0);
  // The upper flange's outer face and the lowest line, in both halves.
  EXPECT_TRUE(HasLine(dom, CDPoint(-132.870, 123.954), CDPoint(0, 123.954), 2e-3));
  EXPECT_TRUE(HasLine(dom, CDPoint(132.870, 123.954), CDPoint(0, 123.954), 2e-3));
  bool bLowest = false;
  for (const CSkLine* l : Lines(dom, 20))
    bLowest = bLowest || (std::fabs(l->p1.y + 22.796) < 2e-3 && std::fabs(l->p2.y + 22.796) < 2e-3);
  EXPECT_TRUE(bLowest);
  // Turned by 180 at a centre: the point image about the centre.
  CSkedra turned = Canvas();
  Figures().DrawSheetPile(&turned, 1, CDPoint(500, 100), 180.0);
  // A half turn sends (x, y) to (500 - x, 100 - y), so the flange at 123.954 appears at 100 -
  // 123.954. The segment found on the left is the image of the right half's.
  EXPECT_TRUE(HasLine(turned, CDPoint(500 - 132.870, 100 - 123.954), CDPoint(500, 100 - 123.954), 2e-3));
  // A missing row collapses onto the centre.
  CSkedra none = Canvas();
  Figures().DrawSheetPile(&none, 999, CDPoint(7, 8), 0.0);
  EXPECT_EQ(none.GetDroppedCount(), 0);
  for (const CSkLine* l : Lines(none, 20))
    EXPECT_TRUE(Near(l->p1, CDPoint(7, 8), kTol) && Near(l->p2, CDPoint(7, 8), kTol));
}

// --- dispatchers ---------------------------------------------------------------------------------------

TEST_F(WallPlans, RecordDispatcherDrawsByTypeAndNothingForAnotherType)
{
  m_wall.m_dSpace = 1.8;
  m_wall.m_dThick = 0.1;
  CKsarFigureCallLog log;
  m_std.m_pFigureLog = &log;
  // Shotcrete through the dispatcher equals the record form with options 1, 2, 4 and 5.
  m_wall.m_nWallKind = 2;
  CSkedra direct = Canvas();
  Figures().DrawSoilWallShotcretePlan(&direct, &m_wall, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0,
                                      1.0, 0, 1, 1, 1);
  // The dispatcher takes one option more than the shotcrete form: its third, 0 here, is the grout
  // flag, which that form has no place for. The rule, no-piles and side options must arrive in
  // their own positions despite the gap.
  CSkedra dispatched = Canvas();
  Figures().DrawSoilWallDBPlan(&dispatched, &m_wall, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0,
                               1.0, 0, 1, 0, 1, 1);
  EXPECT_GT(dispatched.GetObjCount(), 0);
  EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(direct)), SegmentsOf(AllParts(dispatched)), kTol));
  ASSERT_EQ(log.GetCalls("DrawSoilWallDBPlan").size(), 1u);
  // Type 7 and a null record draw nothing.
  m_wall.m_nWallKind = 7;
  // One canvas collects all four attempts: an unknown kind, a null record, and an index out of
  // range for plain and for mixed walls. A single count of zero at the end therefore covers them
  // together.
  CSkedra none = Canvas();
  Figures().DrawSoilWallDBPlan(&none, &m_wall, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0, 1.0, 0,
                               0, 0, 1, 0);
  Figures().DrawSoilWallDBPlan(&none, nullptr, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0, 1.0, 0,
                               0, 0, 1, 0);
  Figures().DrawSoilWallPlan(&none, 0, 9999, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0, 1.0, 0, 0,
                             0, 1, 0, 0);
  Figures().DrawSoilWallPlan(&none, 1, 9999, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0, 1.0, 0, 0,
                             0, 1, 0, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST_F(WallPlans, CatalogueIndexResolvesTheRecordOnce)
{
  CKsarDBDefault& cat = Catalogue();
  const LONG nPlain = cat.GetSoilWallSize();
  // The test changes entries 0 and 1 in place, so the catalogue must already hold two.
  ASSERT_GE(nPlain, 2);
  // Two plain entries: an earth pan and a shotcrete wall.
  CKsarDBRetainingWall& pan = *cat.GetRetainingWall(0, 0);
  CKsarDBRetainingWall& shot = *cat.GetRetainingWall(1, 0);
  for (CKsarDBRetainingWall* w : {&pan, &shot})
  {
    *w->m_pBeam = *m_wall.m_pBeam;
    w->m_dSpace = 1.8;
    w->m_dThick = 0.1;
  }
  pan.m_nWallKind = 0;
  shot.m_nWallKind = 2;
  // A mixed wall of an earth pan and a CIP wall, drawn in plan by the shotcrete entry.
  cat.MakeTempSoilWallMix(1);
  CKsarDBMixSoilWallDB& mix = *cat.GetSoilWallMix(0);
  mix.MakeTempSoilWall(2);
  *mix.GetRetainingWall(0)->m_pBeam = *m_wall.m_pBeam;
  mix.GetRetainingWall(0)->m_nWallKind = 0;
  mix.GetRetainingWall(0)->m_dSpace = 1.8;
  mix.GetRetainingWall(0)->m_dThick = 0.1;
  CKsarDBRetainingWall& cip = *mix.GetRetainingWall(1);
  cip.m_nWallKind = 3;
  cip.m_dSpace = 0.9;
  cip.m_dThick = 0.45;
  // The mixed wall's plan refers to plain entry 1, the shotcrete wall, and not to its own second
  // member, the CIP wall. The two differ in kind, so taking one for the other changes the figure.
  mix.m_nPlanWallIndex = 1;

  auto byIndex = [&](LONG nKind, LONG nIndex, int nSide, LONG nMember)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallPlan(&dom, nKind, nIndex, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0,
                               1.0, 0, 0, 0, 1, nSide, nMember);
    return dom;
  };
  auto byRecord = [&](const CKsarDBRetainingWall& w, int nSide)
  {
    CSkedra dom = Canvas();
    Figures().DrawSoilWallDBPlan(&dom, &w, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0, 1.0, 0, 0,
                                 0, 1, nSide);
    return dom;
  };
  // The count must be above zero because two empty canvases would also have the same segments, and
  // an index that resolved to nothing could then pass.
  auto same = [](const CSkedraBase& a, const CSkedraBase& b)
  { return a.GetObjCount() > 0 && SameSegments(SegmentsOf(AllParts(a)), SegmentsOf(AllParts(b)), kTol); };
  // A plain index keeps option 5.
  EXPECT_TRUE(same(byIndex(0, 0, 0, 3), byRecord(pan, 0)));
  // A mixed wall's plan wall is drawn on side 1 whatever option 5 says.
  EXPECT_TRUE(same(byIndex(1, 0, 0, 0), byRecord(shot, 1)));
  EXPECT_FALSE(same(byIndex(1, 0, 0, 0), byRecord(shot, 0)));
  // The mixed wall named by its plain index with member 1 draws its CIP record with the CIP form.
  EXPECT_TRUE(same(byIndex(0, nPlain, 0, 1), byRecord(cip, 0)));
  // The wrappers resolve the same way: the earth pan with its member, the others with member 0.
  CSkedra wrapped = Canvas();
  Figures().DrawSoilWallShotcretePlan(&wrapped, 0, 1, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 0,
                                      1.0, 0, 0, 1, 1);
  EXPECT_TRUE(same(wrapped, byRecord(shot, 1)));
}

// --- damaged records and purity ------------------------------------------------------------------------

TEST_F(WallPlans, DamagedValuesDrawAPartialWallPromptly)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    LONG nKind;
    double dSpace, dThick, dPitch;
  };
  // These are the values that enter a division or a step length. A step of zero never reaches the
  // wall's end, and comparisons with NaN are false, so an unguarded loop might not stop or a count
  // might not be usable.
  const Case cases[] = {
      {"earth pan spacing 0", 0, 0, 0.08, 200},
      {"earth pan spacing NaN", 0, nan, 0.08, 200},
      {"earth wall pitch 0", 1, 1.8, 0.1, 0},
      {"earth wall spacing -1", 1, -1, 0.1, 200},
      {"shotcrete spacing inf", 2, inf, 0.1, 200},
      {"CIP diameter 0", 3, 0.9, 0, 200},
      {"CIP diameter NaN", 3, 0.9, nan, 200},
      {"SCW diameter 0", 4, 1.2, 0, 200},
      {"SCW spacing 0", 4, 0, 0.55, 200},
      {"slurry panel 0", 5, 0, 0.8, 150},
      {"slurry pitch 0", 5, 6, 0.8, 0},
      {"slurry pitch NaN", 5, 6, 0.8, nan},
      {"sheet pile width 0", 6, 1, 1, 200},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_wall.m_nWallKind = c.nKind;
    m_wall.m_dSpace = c.dSpace;
    m_wall.m_dThick = c.dThick;
    // The pitch goes into both records, as only the one belonging to the kind is read. Every case
    // sets all the fields it varies, so nothing from the case before remains in the shared record.
    m_wall.m_pEarthWall->m_dDistCtc = c.dPitch;
    m_wall.m_pSlurryWall->m_dMainCtc = c.dPitch;
    m_wall.m_pSheetPile->m_dB = 0;
    for (const int bDetail : {0, 1})
    {
      CSkedra dom = Canvas();
      // The segment is 1e6 long so that a count derived from a tiny step would be large.
      // Promptness is judged by the object limit below, not by a clock.
      Figures().DrawSoilWallDBPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(1e6, 0), CDPoint(1, 0), {}, bDetail,
                                   1.0, 0, 0, 1, 0, 0);
      EXPECT_EQ(dom.GetDroppedCount(), 0);
      EXPECT_LT(dom.GetObjCount(), 200000);
    }
  }
}

TEST_F(WallPlans, FiguresLeaveTheCatalogueAndProjectUnchanged)
{
  CKsarDBRetainingWall& wall = *Catalogue().GetRetainingWall(0, 0);
  wall.m_dSpace = 1.8;
  wall.m_dThick = 0.1;
  // A negative box type is drawn as 0, and with -1 in the catalogue entry the check would notice
  // if that replacement were written back.
  wall.m_nSheetBoxType = -1;
  for (const LONG nKind : {0L, 1L, 2L, 3L, 4L, 5L, 6L})
  {
    SCOPED_TRACE(nKind);
    wall.m_nWallKind = nKind;
    // The wall is prepared before this call, so the changes made by the test itself are not part
    // of what is compared. The callback draws both forms, each with all its flags off and then on.
    ExpectDrawingLeavesDataUnchanged(m_project,
                                     [&]
                                     {
                                       for (const int bDetail : {0, 1})
                                         for (const int nFlag : {0, 1})
                                         {
                                           CSkedra dom = Canvas();
                                           Figures().DrawSoilWallPlan(
                                               &dom, 0, 0, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0),
                                               PileList({{0, 0}, {1800, 45}}), bDetail, 1.0, nFlag, nFlag,
                                               nFlag, nFlag, nFlag, 0);
                                         }
                                     });
  }
}

// --- goldens -------------------------------------------------------------------------------------------

namespace
{

// Indexed by the wall kind, and also part of the dump names, so the order must follow the kinds
// and a renamed entry looks for a different stored dump.
const char* const kWallNames[] = {"earth-pan", "earth-wall", "shotcrete", "cip",
                                  "scw",       "slurry",     "sheet-pile"};

} // namespace

TEST_F(WallPlans, EveryWallTypeMatchesItsDumpsAndRenders)
{
  ASSERT_TRUE(Catalogue().m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  m_project.Root().m_nInputOption[19] = 0;
  for (LONG nKind = 0; nKind < 7; ++nKind)
  {
    SCOPED_TRACE(kWallNames[nKind]);
    ConfigureWallPlanRecord(m_wall, nKind);
    CSkedra detail = Canvas();
    Figures().DrawSoilWallDBPlan(&detail, &m_wall, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 1, 1.0,
                                 0, 0, 1, 0, 0);
    CSkedra plan = Canvas();
    // The end (2 400, 3 200) is 4 000 along (0.6, 0.8), the same length as in the detail figure.
    // The pile list is not turned with it, because its x values are distances along the wall.
    Figures().DrawSoilWallDBPlan(&plan, &m_wall, CDPoint(0, 0), CDPoint(2400, 3200), CDPoint(0.6, 0.8),
                                 PileList({{0, 0}, {1800, 0}}), 0, 1.0, 0, 0, 1, 0, 1);
    EXPECT_GT(detail.GetObjCount(), 0);
    EXPECT_GT(plan.GetObjCount(), 0);
    EXPECT_EQ(detail.GetDroppedCount() + plan.GetDroppedCount(), 0);
    ExpectDumpGolden(std::string("wall-plan-") + kWallNames[nKind] + "-detail", detail);
    ExpectDumpGolden(std::string("wall-plan-") + kWallNames[nKind] + "-plan", plan);
  }
  CSkedra outline = Canvas();
  Figures().DrawSheetPile(&outline, 1, CDPoint(0, 0), 0.0);
  ExpectDumpGolden("wall-plan-sheet-pile-outline", outline);
}

TEST_F(WallPlans, DetailFormsScaleWithTheirScale)
{
  // The member lines of each detail form at scale 3 are those at scale 1 three times as large (the
  // sheet-pile outline keeps its section's size; only its placement scales).
  for (LONG nKind = 0; nKind < 6; ++nKind)
  {
    SCOPED_TRACE(kWallNames[nKind]);
    ConfigureWallPlanRecord(m_wall, nKind);
    auto draw = [&](double dScale)
    {
      CSkedra dom = Canvas();
      Figures().DrawSoilWallDBPlan(&dom, &m_wall, CDPoint(0, 0), CDPoint(4000, 0), CDPoint(1, 0), {}, 1,
                                   dScale, 1, 0, 1, 1, 0);
      std::vector<CSkedraEntity> members;
      // Entities with code 40 are left out because they don't grow with the member lines. What
      // remains is compared segment by segment.
      for (const CSkedraEntity& e : AllParts(dom))
        if (e.attr.nEnvCode != 40)
          members.push_back(e);
      return SegmentsOf(members);
    };
    std::vector<Segment> one = draw(1.0);
    // Without this check two empty lists would count as equal and a form that drew nothing would
    // pass.
    ASSERT_FALSE(one.empty());
    for (Segment& s : one)
    {
      s.a = s.a * 3.0;
      s.b = s.b * 3.0;
    }
    EXPECT_TRUE(SameSegments(one, draw(3.0), 1e-6));
  }
}
