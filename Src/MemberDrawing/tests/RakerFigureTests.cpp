// The raker figures: the corner brace's points in closed form, its mirror image and its refusals; the
// side view's jack, brace, foot level, leaders, simplified form, side and index rules; the plan's
// beams, jack box and coincident ends; the block figures' chains, turn and arrows; the construction
// panels' levels and steps; purity and drawing-history independence of the report's forms.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Dump/SkedraDump.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-3;
const CString kWaleName = "H-300x300x10x15";

CDPoint Dir(double deg)
{
  return {std::cos(deg * M_PI / 180.0), std::sin(deg * M_PI / 180.0)};
}

std::vector<Segment> Lines(const CSkedraBase& dom, std::initializer_list<int> envs = {})
{
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : AllParts(dom))
    if (envs.size() == 0 || std::find(envs.begin(), envs.end(), e.attr.nEnvCode) != envs.end())
      parts.push_back(e);
  return SegmentsOf(parts);
}

bool HasSegment(const std::vector<Segment>& lines, CDPoint a, CDPoint b)
{
  return std::any_of(lines.begin(), lines.end(),
                     [&](const Segment& s) {
                       return SameSegments({s}, {{a, b}}, kTol);
                     });
}

bool Touches(const std::vector<Segment>& lines, CDPoint p)
{
  const auto near = [&](const CDPoint& q)
  { return std::fabs(q.x - p.x) < kTol && std::fabs(q.y - p.y) < kTol; };
  return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) { return near(s.a) || near(s.b); });
}

size_t CountKind(const CSkedraBase& dom, ESkedraKind kind)
{
  return EntitiesOfKind(dom, kind).size();
}

std::vector<const CSkLeader*> Leaders(const CSkedraBase& dom)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    out.push_back(e->As<CSkLeader>());
  return out;
}

const CSkLeader* Leader(const CSkedraBase& dom, const CString& upper)
{
  const CSkedraEntity* e = FindLeader(dom, upper);
  return e ? e->As<CSkLeader>() : nullptr;
}

std::vector<const CSkChain*> Chains(const CSkedraBase& dom, ESkedraSide side)
{
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Chain))
    if (const CSkChain* c = e->As<CSkChain>(); c->eSide == side)
      out.push_back(c);
  return out;
}

std::string Dump(const CSkedraBase& dom)
{
  return DumpSkedra(dom).str();
}

class Rakers : public ::testing::Test
{
protected:
  Rakers() : m_std(nullptr, &m_project.Root(), 0, 1, 0, 1) { m_std.m_pFigureLog = &m_log; }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBRaker& Raker(LONG n = 0) { return *Catalogue().GetRaker(n); }
  CKsarDBRakerPile& Pile(LONG n = 0) { return *Catalogue().GetRakerPile(n); }
  LONG WaleId() { return m_std.DetailSectionByName(0, kWaleName).m_nID; }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }

  void MakeChamfered(LONG n = 0)
  {
    Pile(n).m_nBlockType = 1;
    Pile(n).m_dChamferWidth = 0.5;
    Pile(n).m_dChamferHeight = 0.3;
  }

  CSkedra NewCanvas()
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    return dom;
  }

  // The brace at the defaults of the corner (u at 315°, the wale face at x = 300), or its mirror.
  CSkedra Brace(LONG nRaker, int bSide, CDPoint& O1, CDPoint& O2, CDPoint u = Dir(315.0))
  {
    CSkedra dom = NewCanvas();
    const double x = bSide ? -300.0 : 300.0;
    if (bSide)
      u.x = -u.x;
    Figures().DrawHwataRaker(&dom, nRaker, u, {x, 150}, {x, -150}, O1, O2, bSide, 1.0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  struct SSide
  {
    LONG nRaker = 0, nBase = 0;
    CDPoint pt;
    double dReach = 4000.0, dAngle = 0.0;
    int bSide = 0, bShort = 0, bFoot = 1, bDetail = 0;
    double s = 1.0;
    int bLeaderPos = 0, bRecordAngle = 0, bSimple = 0, bSectionLabel = 1;
    double dDrop = 0.0;
  };
  CSkedra Side(const SSide& a)
  {
    CSkedra dom = NewCanvas();
    Figures().DrawRaker(&dom, a.nRaker, a.nBase, WaleId(), a.pt, a.dReach, a.dAngle, a.bSide, a.bShort,
                        a.bFoot, a.bDetail, a.s, a.bLeaderPos, a.bRecordAngle, a.bSimple, a.bSectionLabel,
                        a.dDrop);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std;
  CKsarFigureCallLog m_log;
};

// --- the corner brace -------------------------------------------------------------------------------

TEST_F(Rakers, BraceAtTheDefaultsInClosedForm)
{
  CDPoint O1, O2;
  const CSkedra dom = Brace(0, 0, O1, O2);
  EXPECT_NEAR(O1.x, 805.489, kTol);
  EXPECT_NEAR(O1.y, -274.357, kTol);
  EXPECT_NEAR(O2.x, 593.357, kTol);
  EXPECT_NEAR(O2.y, -486.489, kTol);
  const std::vector<Segment> lines = Lines(dom, {46});
  const CDPoint B1(566.487, -459.619), B2(778.619, -247.487), X1(319, -212.132), X2(319, 212.132);
  EXPECT_TRUE(HasSegment(lines, B1, B2));
  EXPECT_TRUE(HasSegment(lines, B1, X1));
  EXPECT_TRUE(HasSegment(lines, B2, X2));
  EXPECT_TRUE(HasSegment(lines, X1, X2));
  // The bearing plate between the wale face and the plate face, 25 beyond both edges.
  EXPECT_TRUE(HasSegment(lines, {300, -237.132}, {319, -237.132}));
  EXPECT_TRUE(HasSegment(lines, {300, 237.132}, {319, 237.132}));
  // The axis strip reaches Q1.
  EXPECT_TRUE(Touches(lines, {798.772, -493.207}));
  // Four bolts (environment 50): two on the plate face at ±75, two on the far end line.
  const std::vector<Segment> bolts = Lines(dom, {50});
  ASSERT_FALSE(bolts.empty());
  for (const CDPoint& c :
       {CDPoint(319, 75), CDPoint(319, -75), CDPoint(725.586, -300.520), CDPoint(619.520, -406.586)})
  {
    const bool near = std::any_of(bolts.begin(), bolts.end(),
                                  [&](const Segment& s)
                                  { return (s.a - c).GetLength() < 60.0 || (s.b - c).GetLength() < 60.0; });
    EXPECT_TRUE(near) << c.x << "," << c.y;
  }
}

TEST_F(Rakers, BraceOnTheLeftIsTheMirrorImage)
{
  CDPoint O1r, O2r, O1l, O2l;
  const CSkedra right = Brace(0, 0, O1r, O2r);
  const CSkedra left = Brace(0, 1, O1l, O2l);
  EXPECT_NEAR(O1l.x, -O1r.x, kTol);
  EXPECT_NEAR(O1l.y, O1r.y, kTol);
  EXPECT_NEAR(O2l.x, -O2r.x, kTol);
  std::vector<Segment> mirrored = Lines(right);
  for (Segment& s : mirrored)
  {
    s.a.x = -s.a.x;
    s.b.x = -s.b.x;
  }
  // The bolts come out mirrored too: each receives its reference points in the opposite order.
  EXPECT_TRUE(SameSegments(mirrored, Lines(left), kTol));
}

TEST_F(Rakers, BraceRefusesAnIndexOutsideTheListAndNeverRunsToTheOrigin)
{
  const CDPoint given(11, 22);
  for (LONG n : {Catalogue().GetRakerSize(), LONG(-1)})
  {
    CDPoint O1 = given, O2 = given;
    const CSkedra dom = Brace(n, 0, O1, O2);
    EXPECT_EQ(dom.GetObjCount(), 0);
    EXPECT_EQ(O1.x, given.x);
    EXPECT_EQ(O2.y, given.y);
  }
  // A raker along the wale face never meets the plate face: the edges are cut at its abscissa.
  CDPoint O1, O2;
  const CSkedra dom = Brace(0, 0, O1, O2, {0, -1});
  EXPECT_GT(dom.GetObjCount(), 0);
  EXPECT_FALSE(Touches(Lines(dom), {0, 0}));
}

// --- the side view ----------------------------------------------------------------------------------

TEST_F(Rakers, SideViewJackByLengthAndPosition)
{
  const double cos45 = std::cos(45.0 * 0.017453292519943295);
  struct Case
  {
    const char* name;
    double dReach, dJackPos, dMin;
    bool bJack;
  };
  const Case cases[] = {
      {"reach 4000: Lr 4.596", 4000, 1.0, 2.0, true},
      {"reach 2000: Lr 1.768", 2000, 1.0, 2.0, false},
      {"Lr exactly the minimum", 4000, 1.0, (4000.0 - 2.0 * 300.0 - 300.0 / 2.0) / cos45 / 1000.0, false},
      {"jack position 0", 4000, 0.0, 2.0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Raker().m_dJackPosition = c.dJackPos;
    Raker().m_dJackMinLength = c.dMin;
    SSide a;
    a.dReach = c.dReach;
    const CSkedra dom = Side(a);
    EXPECT_EQ(!EntitiesOfEnv(dom, 49).empty(), c.bJack);
    // The cross line at J: the raker's upper and lower edges are joined there only with a jack.
    const CDPoint M = (CDPoint(805.489, -274.357) + CDPoint(593.357, -486.489)) / 2.0;
    const CDPoint J = M + Dir(315.0) * (1000.0 * c.dJackPos - 500.0);
    const CDPoint n = Dir(315.0).GetRotateCW90();
    EXPECT_EQ(HasSegment(Lines(dom, {46}), J - n * 150.0, J + n * 150.0), c.bJack);
  }
  EXPECT_NEAR((4000.0 - 600.0 - 150.0) / cos45 / 1000.0, 4.596, 5e-4);
}

TEST_F(Rakers, SideViewBraceOnlyForATypeWithAnAngle)
{
  SSide a;
  a.dAngle = 45.0;
  EXPECT_TRUE(Touches(Lines(Side(a), {46}), {319, 212.132}));
  Raker().m_dAngle = 0.0;
  const CSkedra dom = Side(a);
  const std::vector<Segment> lines = Lines(dom, {46});
  EXPECT_FALSE(Touches(lines, {319, 212.132}));
  // The raker's edges start on the wale's front face.
  const auto fromCorner = [&](CDPoint corner)
  {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const Segment& s)
                         { return (s.a - corner).GetLength() < kTol && s.b.x > corner.x + 100.0; });
  };
  EXPECT_EQ(fromCorner({300, 150}), 1);
  EXPECT_EQ(fromCorner({300, -150}), 1);
}

TEST_F(Rakers, SideViewBlockTopFromTheDropArgument)
{
  // A given drop fixes the foot whatever the reach; without it the reach moves the foot.
  SSide a;
  a.dDrop = 3000.0;
  const std::vector<Segment> near = Lines(Side(a));
  a.dReach = 5000.0;
  EXPECT_TRUE(SameSegments(near, Lines(Side(a)), kTol));
  a.dDrop = 0.0;
  EXPECT_FALSE(SameSegments(near, Lines(Side(a)), kTol));

  // The drop reaches the block's top: from the head at y 1000, 3000 down (at s 0.5, 1500 down), the
  // block's side runs from its top down the 1.5 m block height. On the rectangular block the end
  // plate's lower corner U2 (the raker's lower edge, 150 below the axis square to it, 150·√2 = 212.132
  // below it on the vertical) stands on that top: the H-300 foot piece is as deep as it is wide.
  struct Case
  {
    const char* name;
    bool bChamfered;
    double s, dTop, dHeight;
  };
  const Case cases[] = {
      {"rectangular block", false, 1.0, 1000.0 - 3000.0, 1500.0},
      {"chamfered block", true, 1.0, 1000.0 - 3000.0, 1500.0},
      {"rectangular block at half scale", false, 0.5, 1000.0 - 1500.0, 750.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Pile().m_nBlockType = 0;
    if (c.bChamfered)
      MakeChamfered();
    SSide b;
    b.pt = {0, 1000};
    b.dDrop = 3000.0;
    b.s = c.s;
    b.bSectionLabel = 0;
    const std::vector<Segment> lines = Lines(Side(b), {46});
    const bool side = std::any_of(lines.begin(), lines.end(),
                                  [&](const Segment& l)
                                  {
                                    return std::fabs(l.a.x - l.b.x) < kTol &&
                                           std::fabs(std::max(l.a.y, l.b.y) - c.dTop) < kTol &&
                                           std::fabs(std::min(l.a.y, l.b.y) - (c.dTop - c.dHeight)) < kTol;
                                  });
    EXPECT_TRUE(side) << "a side of the block from " << c.dTop;
    if (c.bChamfered)
      continue;
    const double yAxis = c.dTop + c.s * 150.0 * std::sqrt(2.0);
    EXPECT_NEAR(yAxis - c.dTop, c.s * 212.132, kTol);
    const bool plate = std::any_of(lines.begin(), lines.end(),
                                   [&](const Segment& l)
                                   {
                                     return std::fabs(l.a.y - c.dTop) < kTol &&
                                            std::fabs(l.b.y - c.dTop) < kTol &&
                                            std::fabs(std::fabs(l.a.x - l.b.x) - c.s * 19.0) < kTol;
                                   });
    EXPECT_TRUE(plate) << "the end plate's 19 mm bottom edge on the block's top";
  }
}

TEST_F(Rakers, SideViewLeadersLabelsAndSides)
{
  SSide a;
  a.dReach = 2000;
  const CSkedra section = Side(a);
  const CSkLeader* raker = Leader(section, "RAKER");
  ASSERT_NE(raker, nullptr);
  // The default type is a single raker of H-300x300x10x15: its section alone; a double one counts
  // its two beams first, as the wales' texts do.
  EXPECT_EQ(raker->strLower, CString("H-300x300x10x15"));
  EXPECT_EQ(raker->nCode, 1);
  Raker().m_nRakerType = 1;
  EXPECT_EQ(Leader(Side(a), "RAKER")->strLower, CString("2H-300x300x10x15"));
  Raker().m_nRakerType = 0;
  ASSERT_NE(Leader(section, "WALE"), nullptr);
  EXPECT_EQ(Leader(section, "PLATE"), nullptr);
  EXPECT_TRUE(EntitiesOfKind(section, ESkedraKind::Chain).empty());

  // The report's row: leader position set draws no raker leader on a rectangular block ...
  a.bDetail = 1;
  a.bSectionLabel = 0;
  a.bLeaderPos = 1;
  EXPECT_EQ(Leader(Side(a), "RAKER"), nullptr);
  // ... and on a chamfered block the leader from the vertical through O1, on the upper edge.
  MakeChamfered();
  const CSkedra chamfered = Side(a);
  ASSERT_NE(Leader(chamfered, "RAKER"), nullptr);

  // Towards −x: codes 3, the plate leader keeps 1, the block's chains on the left and at the bottom.
  Pile().m_nBlockType = 0;
  a.bLeaderPos = 0;
  a.bSide = 1;
  const CSkedra left = Side(a);
  EXPECT_EQ(Leader(left, "WALE")->nCode, 3);
  EXPECT_EQ(Leader(left, "RAKER")->nCode, 3);
  EXPECT_EQ(Leader(left, "PLATE")->nCode, 1);
  EXPECT_EQ(Leader(left, "PLATE")->strLower, Raker().m_pPlate->m_strName);
  const std::vector<const CSkChain*> heights = Chains(left, ESkedraSide::Left);
  const std::vector<const CSkChain*> widths = Chains(left, ESkedraSide::Bottom);
  ASSERT_EQ(heights.size(), 1u);
  ASSERT_EQ(widths.size(), 1u);
  EXPECT_EQ(heights[0]->steps[0].strUpper, CString("1,500"));
  EXPECT_EQ(widths[0]->steps[0].strUpper, CString("1,500"));
  // The texts give the real size at any scale.
  a.s = 0.4;
  EXPECT_EQ(Chains(Side(a), ESkedraSide::Left)[0]->steps[0].strUpper, CString("1,500"));
}

TEST_F(Rakers, SideViewSimplifiedForm)
{
  SSide a;
  a.bSimple = 1;
  const CSkedra plain = Side(a);
  EXPECT_EQ(CountKind(plain, ESkedraKind::Hatch), 0u);
  EXPECT_EQ(Lines(plain, {49}).size(), 6u);
  // No bolts but the corner brace's own, which has no simplified form.
  CDPoint O1, O2;
  EXPECT_EQ(EntitiesOfEnv(plain, 50).size(), EntitiesOfEnv(Brace(0, 0, O1, O2), 50).size());
  Raker().m_dAngle = 0.0;
  a.dAngle = 45.0;
  EXPECT_TRUE(EntitiesOfEnv(Side(a), 50).empty());
  // The chamfered block's filler keeps its hatch.
  MakeChamfered();
  EXPECT_EQ(CountKind(Side(a), ESkedraKind::Hatch), 1u);
  a.bSimple = 0;
  EXPECT_EQ(CountKind(Side(a), ESkedraKind::Hatch), 3u);
}

TEST_F(Rakers, SideViewIndexPastTheListDrawsTheFirstTypeAndWritesNothing)
{
  SSide a;
  a.pt = {1000, 2000};
  const std::string first = Dump(Side(a));
  a.nRaker = Catalogue().GetRakerSize();
  const CSkedra past = Side(a);
  EXPECT_EQ(Dump(past), first);
  EXPECT_FALSE(Touches(Lines(past), {0, 0}));
  for (const auto& [nRaker, nBase] : {std::pair(-1, 0), std::pair(0, -1)})
  {
    SSide missing;
    missing.nRaker = nRaker;
    missing.nBase = nBase;
    EXPECT_EQ(Side(missing).GetObjCount(), 0);
  }

  // The chamfer height is drawn, never stored; every flag combination leaves the catalogue alone.
  MakeChamfered();
  for (int bDetail : {0, 1})
    for (int bSimple : {0, 1})
      for (int bSide : {0, 1})
        ExpectDrawingLeavesDataUnchanged(m_project,
                                         [&]
                                         {
                                           SSide b;
                                           b.bDetail = bDetail;
                                           b.bSimple = bSimple;
                                           b.bSide = bSide;
                                           b.bRecordAngle = bSide;
                                           Side(b);
                                         });
}

TEST_F(Rakers, SideViewDamagedValuesNeverReachTheCanvas)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double reach : {nan, 1e12, -1.0})
  {
    SSide a;
    a.dReach = reach;
    Side(a);
  }
  // Upright: the wale, the bracket and the brace, no body.
  SSide a;
  a.dAngle = 90.0;
  const CSkedra upright = Side(a);
  EXPECT_GT(upright.GetObjCount(), 0);
  EXPECT_EQ(Leader(upright, "RAKER"), nullptr);
  Pile().m_dBlockWidth = nan;
  EXPECT_EQ(Side(SSide{}).GetObjCount(), 0);
}

// --- the plan ---------------------------------------------------------------------------------------

TEST_F(Rakers, PlanSingleDoubleAndSimpleJack)
{
  CSkedra single = NewCanvas();
  Figures().DrawRakerPlan(&single, 0, {0, 0}, {10000, 0}, 0);
  const std::vector<Segment> outline = Lines(single, {46});
  EXPECT_TRUE(HasSegment(outline, {0, 150}, {0, -150}));
  EXPECT_TRUE(HasSegment(outline, {0, 150}, {707.107, 150}));
  EXPECT_TRUE(HasSegment(outline, {0, -150}, {707.107, -150}));
  const std::vector<Segment> webs = Lines(single, {59});
  EXPECT_TRUE(HasSegment(webs, {0, 5}, {707.107, 5}));
  EXPECT_TRUE(HasSegment(webs, {0, -5}, {707.107, -5}));
  EXPECT_FALSE(EntitiesOfEnv(single, 49).empty()); // the jack figure

  // Double: one beam between 150 and 450, the other between −150 and −450, the first complete first.
  Raker().m_nRakerType = 1;
  CSkedra twin = NewCanvas();
  Figures().DrawRakerPlan(&twin, 0, {0, 0}, {10000, 0}, 0);
  const std::vector<Segment> both = Lines(twin, {46, 59});
  EXPECT_TRUE(HasSegment(both, {0, 450}, {0, 150}));
  EXPECT_TRUE(HasSegment(both, {0, -150}, {0, -450}));
  EXPECT_TRUE(HasSegment(both, {10000, 450}, {10000, 150}));
  size_t lastUpper = 0, firstLower = both.size();
  for (size_t i = 0; i < both.size(); ++i)
  {
    if (both[i].a.y > 0 && both[i].b.y > 0)
      lastUpper = i;
    if (both[i].a.y < 0 && both[i].b.y < 0 && firstLower == both.size())
      firstLower = i;
  }
  EXPECT_LT(lastUpper, firstLower);

  // The simple jack: a 300 × 600 box with both diagonals; the body goes on 600 later.
  Raker().m_nRakerType = 0;
  CSkedra box = NewCanvas();
  Figures().DrawRakerPlan(&box, 0, {0, 0}, {10000, 0}, 1);
  const std::vector<Segment> jack = Lines(box, {10});
  const CDPoint A(707.107, 150), B(707.107, -150), A2(1307.107, 150), B2(1307.107, -150);
  EXPECT_TRUE(SameSegments(jack, {{A, B}, {A, A2}, {B2, B}, {A2, B2}, {A, B2}, {A2, B}}, kTol));
  EXPECT_TRUE(HasSegment(Lines(box, {46}), A2, {10000, 150}));

  // Coincident ends collapse onto the point; no record draws nothing.
  CSkedra point = NewCanvas();
  Figures().DrawRakerPlan(&point, 0, {100, 100}, {100, 100}, 1);
  EXPECT_EQ(point.GetDroppedCount(), 0);
  CSkedra none = NewCanvas();
  Figures().DrawRakerPlan(&none, -1, {0, 0}, {100, 0}, 0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

// --- the block figures ------------------------------------------------------------------------------

TEST_F(Rakers, BlockSizesRectangularAndChamfered)
{
  Pile().m_dBlockWidth = 2.0;
  Pile().m_dBlockHeight = 1.0;
  Pile().m_dBlockLength = 4.0;
  CSkedra dom = NewCanvas();
  Figures().DrawRakerBlockJewonDo(&dom, 0, 0, 0);
  const std::vector<Segment> lines = Lines(dom);
  EXPECT_TRUE(HasSegment(lines, {0, 0}, {0, -1000}));
  EXPECT_TRUE(HasSegment(lines, {2000, -1000}, {2000, 0}));
  EXPECT_TRUE(HasSegment(lines, {2598.076, 1500}, {4598.076, 1500}));
  std::vector<std::string> texts;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Chain))
    texts.push_back(ChainStepRowTexts(*e->As<CSkChain>()));
  EXPECT_EQ(texts, (std::vector<std::string>{"0:1.000", "0:2.000", "0:4.000"}));
  // The length's chain is 3000 long, turned 30° about the bottom corner; the others are not turned.
  const std::vector<const CSkChain*> bottoms = Chains(dom, ESkedraSide::Bottom);
  ASSERT_EQ(bottoms.size(), 2u);
  EXPECT_DOUBLE_EQ(bottoms[1]->steps[0].dLength, 3000.0);
  EXPECT_EQ(bottoms[1]->steps[0].strLower, CString("L"));
  CSkedra turned = NewCanvas();
  turned.SetDirection("BOTTOM");
  turned.DimMoveTo(2000, -1000, 0, CString(), 0, 1, 0);
  turned.DimLineToExtend(3000, 0, "4.000", "L", 1, 0, 0);
  turned.Rotate(CDPoint(2000, -1000), Dir(30.0));
  EXPECT_TRUE(bottoms[1]->place == EntitiesOfKind(turned, ESkedraKind::Chain)[0]->As<CSkChain>()->place);
  EXPECT_FALSE(bottoms[0]->place == bottoms[1]->place);

  Pile().m_nBlockType = 1;
  Pile().m_dChamferWidth = 0.5;
  Pile().m_dChamferHeight = 0.3;
  CSkedra chamfer = NewCanvas();
  Figures().DrawRakerBlockJewonDo(&chamfer, 0, 0, 0);
  const std::vector<Segment> edges = Lines(chamfer);
  EXPECT_TRUE(HasSegment(edges, {2000, -300}, {1500, 0}));
  EXPECT_TRUE(HasSegment(edges, {4098.076, 1500}, {4598.076, 1200}));
  int fromChamfer = 0;
  for (const CSkedraEntity* e : EntitiesOfKind(chamfer, ESkedraKind::Chain))
    if (const CSkChain* c = e->As<CSkChain>(); (c->start - CDPoint(1500, -300)).GetLength() < kTol)
    {
      ++fromChamfer;
      EXPECT_TRUE(ChainStepRowTexts(*c) == "0:0.300" || ChainStepRowTexts(*c) == "0:0.500")
          << ChainStepRowTexts(*c);
    }
  EXPECT_EQ(fromChamfer, 2);
}

TEST_F(Rakers, BlockLoadsOnBothTypes)
{
  Pile().m_dBlockWidth = 2.0;
  Pile().m_dBlockHeight = 1.0;
  MakeChamfered();
  CSkedra chamfer = NewCanvas();
  Figures().DrawRakerBlockJewonDo(&chamfer, 0, 0, 1);
  int atChamfer = 0;
  for (const CSkLeader* l : Leaders(chamfer))
  {
    // Arrows only: no shelf, no text.
    EXPECT_EQ(l->dShelf, 0.0);
    EXPECT_TRUE(l->strUpper.IsEmpty() && l->strLower.IsEmpty());
    atChamfer += (l->p - CDPoint(1750, -150)).GetLength() < kTol;
  }
  EXPECT_EQ(Leaders(chamfer).size(), 5u); // W, Pp, Pa, Pv, Ph
  EXPECT_EQ(atChamfer, 2);
  std::vector<std::string> bottom, left;
  for (const CSkChain* c : Chains(chamfer, ESkedraSide::Bottom))
    bottom.push_back(ChainStepRowTexts(*c));
  for (const CSkChain* c : Chains(chamfer, ESkedraSide::Left))
    left.push_back(ChainStepRowTexts(*c));
  EXPECT_EQ(bottom, (std::vector<std::string>{"0:1.750 0:0.250"}));
  EXPECT_EQ(left, (std::vector<std::string>{"0:0.333", "1:0.850 0:0.150"}));
  for (const CSkedraEntity& e : AllParts(chamfer))
    if (const CSkText* t = e.As<CSkText>())
    {
      EXPECT_FALSE(t->strText.IsEmpty());
    }

  Pile().m_nBlockType = 0;
  Pile().m_pBeam->m_dH = 250;
  CSkedra rect = NewCanvas();
  Figures().DrawRakerBlockJewonDo(&rect, 0, 0, 1);
  // The raker's section on the top face, centred at (1275, 150), on the raker layer.
  const std::vector<Segment> section = Lines(rect, {46});
  ASSERT_FALSE(section.empty());
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const Segment& s : section)
    for (const CDPoint& p : {s.a, s.b})
    {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  EXPECT_NEAR((x0 + x1) / 2.0, 1275.0, kTol);
  EXPECT_NEAR((y0 + y1) / 2.0, 150.0, kTol);
  const std::vector<const CSkLeader*> arrows = Leaders(rect);
  EXPECT_EQ(std::count_if(arrows.begin(), arrows.end(),
                          [](const CSkLeader* l) { return (l->p - CDPoint(1425, 150)).GetLength() < kTol; }),
            2);
  EXPECT_EQ(ChainStepRowTexts(*Chains(rect, ESkedraSide::Bottom)[0]), "0:1.425 0:0.575");

  // Both records are needed, also for the sizes.
  for (LONG mode : {0, 1})
  {
    CSkedra none = NewCanvas();
    Figures().DrawRakerBlockJewonDo(&none, -1, 0, mode);
    Figures().DrawRakerBlockJewonDo(&none, 0, -1, mode);
    EXPECT_EQ(none.GetObjCount(), 0);
  }
}

// --- the construction sequence ----------------------------------------------------------------------

TEST_F(Rakers, SequenceLevelsAndSteps)
{
  const auto panel = [&](LONG nStep, double s = 1.0)
  {
    m_log.Clear();
    CSkedra dom = NewCanvas();
    Figures().DrawSangseRakerSigong(&dom, 0, 0, WaleId(), nStep, s, s == 1.0 ? 0 : 1);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  };
  // The excavation bottom at Yb = 556.87 (rectangular block) and 662.93 (chamfered), the berm of the
  // first step from (706.2, 2675.47).
  const CSkedra first = panel(0);
  EXPECT_TRUE(HasSegment(Lines(first, {4}), {0, 556.868}, {6000, 556.868}));
  EXPECT_TRUE(HasSegment(Lines(first, {59}), {0, 2675.468}, {706.2, 2675.468}));
  EXPECT_EQ(CountKind(first, ESkedraKind::Insert), 1u);
  EXPECT_NE(Leader(first, "1단 및 RAKER BLOCK 설치"), nullptr);
  EXPECT_EQ(TextsEqual(first, "1. RAKER BLOCK 과 RAKER 1단 설치를 위한").size(), 1u);
  EXPECT_EQ(TextsEqual(first, "   터파기/BLOCK PILE 박기").size(), 1u);
  EXPECT_TRUE(m_log.GetCalls("DrawRaker").empty());

  struct Step
  {
    LONG n;
    size_t nRakers;
    bool bProfile;
    const char* pszTitle;
  };
  for (const Step& k : {Step{1, 1, true, "2. RAKER BLOCK 및 Raker 1단 설치"},
                        Step{2, 1, true, "3. RAKER 2단 설치를 이한 터파기"},
                        Step{3, 2, false, "4. RAKER 2단 설치"}, Step{7, 1, false, nullptr}})
  {
    SCOPED_TRACE(k.n);
    const CSkedra dom = panel(k.n);
    const std::vector<CKsarFigureCall> rakers = m_log.GetCalls("DrawRaker");
    ASSERT_EQ(rakers.size(), k.nRakers);
    EXPECT_DOUBLE_EQ(rakers[0].arrNumbers[6], 45.0);
    if (k.nRakers == 2)
    {
      EXPECT_DOUBLE_EQ(rakers[1].arrNumbers[6], 22.0);
    }
    // No pile or block of its own: the hidden lines are the profile's two alone.
    EXPECT_EQ(Lines(dom, {59}).size(), k.bProfile ? 2u : 0u);
    EXPECT_EQ(Leader(dom, "1단 및 RAKER BLOCK 설치"), nullptr);
    EXPECT_EQ(Lines(dom, {45}).size(), 5u);
    const size_t nTexts = CountKind(dom, ESkedraKind::Text);
    EXPECT_EQ(nTexts, k.pszTitle ? 1u : 0u);
    if (k.pszTitle)
    {
      EXPECT_EQ(TextsEqual(dom, k.pszTitle).size(), 1u);
    }
    EXPECT_EQ(Leader(dom, "SEE DETAIL 'A'") != nullptr, k.n == 1);
    EXPECT_EQ(Leader(dom, "SEE DETAIL 'B'") != nullptr, k.n == 1);
  }

  MakeChamfered();
  EXPECT_TRUE(HasSegment(Lines(panel(0), {4}), {0, 662.934}, {6000, 662.934}));
  for (LONG missing : {-1})
  {
    CSkedra dom = NewCanvas();
    Figures().DrawSangseRakerSigong(&dom, missing, 0, WaleId(), 0, 1.0, 0);
    Figures().DrawSangseRakerSigong(&dom, 0, missing, WaleId(), 1, 1.0, 0);
    EXPECT_EQ(dom.GetObjCount(), 0);
  }
  // The grouping number stays as stored.
  Raker().m_nRakerOpt = -1;
  for (LONG nStep : {0, 1, 2, 3})
    for (double s : {1.0, 0.4})
      ExpectDrawingLeavesDataUnchanged(m_project, [&] { panel(nStep, s); });
  EXPECT_EQ(Raker().m_nRakerOpt, -1);
}

// --- the report's forms -----------------------------------------------------------------------------

TEST_F(Rakers, ReportFormsDoNotDependOnWhatWasDrawnBefore)
{
  MakeChamfered(1);
  const auto report = [&](CKsarDBDrawStd& std)
  {
    std::string out;
    for (LONG nBase : {0, 1})
    {
      CSkedra side = NewCanvas();
      std.m_pDrawDBData->DrawRaker(&side, 0, nBase, WaleId(), {0, 0}, 2000, 0, 0, 0, 1, 1, 1.0, 1, 0, 0, 0,
                                   0);
      out += Dump(side);
      for (LONG mode : {0, 1})
      {
        CSkedra block = NewCanvas();
        std.m_pDrawDBData->DrawRakerBlockJewonDo(&block, 0, nBase, mode);
        out += Dump(block);
      }
    }
    return out;
  };
  CKsarDBDrawStd fresh(nullptr, &m_project.Root(), 0, 1, 0, 1);
  const std::string expected = report(fresh);
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     for (LONG nStep : {0, 1, 2, 3})
                                     {
                                       CSkedra sheet = NewCanvas();
                                       Figures().DrawSangseRakerSigong(&sheet, 0, 1, WaleId(), nStep, 0.4, 1);
                                     }
                                     SSide a;
                                     a.nBase = 1;
                                     Side(a);
                                     EXPECT_EQ(report(m_std), expected);
                                   });
}

} // namespace
