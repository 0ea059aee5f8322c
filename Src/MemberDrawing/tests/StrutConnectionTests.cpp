// The strut connection details: the single-wale jack connection's dispatch and refusals, the section's
// centre point, the layout switches, the drawn bolt diameter and the stored chain texts, the scale
// property, purity and the report's figure after the page's; the wale support bracket sheet's closed
// form for rebar and angle brackets.
#include "Members/KsarDrawDBData.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Dump/SkedraDump.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "ProgramSettingMng.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-6;
const CString kWaleName = "H-300x300x10x15";
// The default "single(Jack있음)" strut type: H-300x305x15x15 with a jack.
constexpr LONG kStrut = 2;

// An empty list of environments switches the filter off, so every part is taken; otherwise a part
// counts when its environment code is in the list.
std::vector<Segment> Lines(const CSkedraBase& dom, std::initializer_list<int> envs = {})
{
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : AllParts(dom))
    if (envs.size() == 0 || std::find(envs.begin(), envs.end(), e.attr.nEnvCode) != envs.end())
      parts.push_back(e);
  return SegmentsOf(parts);
}

// Each line is compared as a one-element list, so SameSegments decides what counts as equal. The
// default tolerance of 1e-3 is wider than kTol.
bool HasSegment(const std::vector<Segment>& lines, CDPoint a, CDPoint b, double tol = 1e-3)
{
  return std::any_of(lines.begin(), lines.end(),
                     [&](const Segment& s) {
                       return SameSegments({s}, {{a, b}}, tol);
                     });
}

// The result is null when no leader has this upper text, so callers assert on it before reading.
// It points into the drawing, which must therefore be held in a variable for as long as the leader
// is used.
const CSkLeader* Leader(const CSkedraBase& dom, const CString& upper)
{
  const CSkedraEntity* e = FindLeader(dom, upper);
  return e ? e->As<CSkLeader>() : nullptr;
}

// The chains keep the order in which they are found, and the tests rely on it when they index rows
// such as top[2] or left[1]. The pointers are valid only while the drawing lives.
std::vector<const CSkChain*> Chains(const CSkedraBase& dom, ESkedraSide side)
{
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Chain))
    if (const CSkChain* c = e->As<CSkChain>(); c->eSide == side)
      out.push_back(c);
  return out;
}

std::vector<double> CircleRadii(const CSkedraBase& dom)
{
  std::vector<double> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkCircle* c = e.As<CSkCircle>())
      out.push_back(c->r);
  return out;
}

// GoogleTest builds a new fixture for each test, and with it a new project and catalogue. Tests
// can therefore change a strut or bracket and leave it changed without disturbing one another.
class StrutConnections : public ::testing::Test
{
protected:
  // The entry object takes the root of m_project, so m_project must stay declared before m_std.
  // The log is attached before any figure is drawn, which lets a test count all its calls.
  StrutConnections() : m_std(nullptr, &m_project.Root(), 0, 1, 0, 1)
  {
    m_std.m_pFigureLog = &m_log;
    m_wale = m_std.DetailSectionByName(0, kWaleName);
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBStrut& Strut(LONG n = kStrut) { return *Catalogue().GetStrut(n); }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }

  // The dimension scale of 10 is the K in the expected values below: a rise of 200 + 4·K is 240,
  // and a shelf of 20·K·s is 400 at scale 2.
  CSkedra NewCanvas()
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    return dom;
  }

  // Tests fill this by position, so the order of the fields matters: {kStrut, 0, 1.0, 0, 1}
  // switches on bShort, and a sixth value sets bInset. Fields left out keep their defaults,
  // including the wale being passed.
  struct SSingle
  {
    LONG nStrut = kStrut, nView = 0;
    double s = 1.0;
    int bCompact = 0, bShort = 0, bInset = 0;
    bool bWale = true;
  };
  CSkedra Single(const SSingle& a, CDPoint* pCentre = nullptr, CDRect* pRect = nullptr)
  {
    CSkedra dom = NewCanvas();
    // The point starts at (7, 8), a place no tested figure writes, so a test can tell an untouched
    // centre from one that was set to zero.
    CDPoint centre(7, 8);
    const CDRect rect = Figures().DrawSangseJackConnectSingleWale(
        &dom, a.nStrut, a.nView, centre, a.s, a.bCompact, a.bShort, a.bInset, a.bWale ? &m_wale : nullptr);
    if (pCentre)
      *pCentre = centre;
    if (pRect)
      *pRect = rect;
    // Every test that draws through here also checks that the canvas dropped no entity.
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std;
  CKsarFigureCallLog m_log;
  CDBMatBeam m_wale;
};

CString Fmt0(double v)
{
  CString out;
  out.Format("%.0f", v);
  return out;
}

// Only the all-zero rectangle counts as empty, which is what the refused calls are expected to
// return. A rectangle of no width elsewhere would not pass.
bool IsEmpty(const CDRect& r)
{
  return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

// --- jack connection on single wales --------------------------------------------------------------

TEST_F(StrutConnections, RefusalsDrawNothingAndLeaveTheCentre)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Indexes run from 0 to n - 1, so n is the first one past the end; -1 covers the other side of
  // the range.
  const LONG n = Catalogue().GetStrutSize();
  struct SCase
  {
    const char* name;
    LONG nStrut, nView;
    double s;
  };
  for (const SCase& c : {SCase{"view 2", kStrut, 2, 1.0}, SCase{"index -1 section", -1, 0, 1.0},
                         SCase{"index = count plan", n, 1, 1.0}, SCase{"index = count section", n, 0, 1.0},
                         SCase{"scale 0", kStrut, 0, 0.0}, SCase{"scale NaN", kStrut, 1, nan}})
  {
    SCOPED_TRACE(c.name);
    CDPoint centre;
    CDRect rect;
    const CSkedra dom = Single({c.nStrut, c.nView, c.s}, &centre, &rect);
    EXPECT_EQ(dom.GetObjCount(), 0);
    EXPECT_TRUE(IsEmpty(rect));
    EXPECT_EQ(centre.x, 7.0);
    EXPECT_EQ(centre.y, 8.0);
  }
  // A strut without bolt 0 draws nothing either.
  Strut().m_arrBolt = COwnedObArray<CDBMatBolt>();
  CDPoint centre;
  // This is the seventh call, after the six cases above, and the log has to hold all seven
  // although none of them drew anything.
  EXPECT_EQ(Single({}, &centre).GetObjCount(), 0);
  EXPECT_EQ(centre.x, 7.0);
  // The call is recorded whatever happens.
  EXPECT_EQ(m_log.GetCalls("DrawSangseJackConnectSingleWale").size(), 7u);
}

TEST_F(StrutConnections, SectionWritesTheLeftWaleCentre)
{
  struct SCase
  {
    int bCompact, bShort;
    double s, x;
  };
  // The wale is 300 deep, so its centre lies 150 inside its outer face. With that face at -2000
  // the plain form gives -1850, and with -1400 the compact form gives -1250. The short form has it
  // at -1500, so the centre is -1350, doubled to -2700 by scale 2.
  for (const SCase& c : {SCase{0, 0, 1.0, -1850.0}, SCase{1, 0, 1.0, -1250.0}, SCase{0, 1, 2.0, -2700.0}})
  {
    CDPoint centre;
    CDRect rect;
    const CSkedra dom = Single({kStrut, 0, c.s, c.bCompact, c.bShort}, &centre, &rect);
    EXPECT_EQ(TextsEqual(dom, "BOLT,NUT").size(), c.bCompact ? 0u : 1u);
    EXPECT_NEAR(centre.x, c.x, kTol);
    EXPECT_NEAR(centre.y, 0.0, kTol);
    EXPECT_FALSE(IsEmpty(rect));
  }
  CDPoint centre(7, 8);
  Single({kStrut, 1}, &centre);
  EXPECT_EQ(centre.x, 7.0) << "the plan leaves the point";
}

TEST_F(StrutConnections, PlanWithoutJack)
{
  // The figure with the jack is checked first, because the next line changes the strut for the
  // rest of the test. It shows that the missing text below comes from the jack and not from the
  // plan view.
  EXPECT_EQ(TextsEqual(Single({kStrut, 1}), "BOLT,NUT").size(), 1u);
  Strut().m_nJackCapacityIndex = 3;
  const CSkedra dom = Single({kStrut, 1});
  EXPECT_TRUE(TextsEqual(dom, "BOLT,NUT").empty());
  const CDBMatBeam& main = *Strut().GetBeam(0);
  // The left wale's inner face is at -2000 + 300 = -1700, and the strut starts 15 before it, at
  // -1715. At the other end it stops short of the right wale's face at 1700 by the end plate's
  // thickness.
  const double xJ = -2000.0 + 300.0 - 15.0;
  const double xR = 2000.0 - 300.0 - Strut().m_pEndPlate->m_dT;
  // The strut's edges on the strut layer.
  const std::vector<Segment> lines = Lines(dom, {KsarDraw::kEnvStrut});
  EXPECT_TRUE(HasSegment(lines, {xJ, -main.m_dB / 2.0}, {xR, -main.m_dB / 2.0}));
  EXPECT_TRUE(HasSegment(lines, {xJ, main.m_dB / 2.0}, {xR, main.m_dB / 2.0}));
  const CSkLeader* name = Leader(dom, main.m_strName);
  ASSERT_NE(name, nullptr);
  // The name stands a quarter of the strut's length in from its left end. With an end plate of 20,
  // xR would be 1680, the length 3395 and the name at -866.25.
  EXPECT_NEAR(name->p.x, xR - 0.75 * (xR - xJ), kTol);
  EXPECT_NEAR(name->p.y, 0.0, kTol);
}

TEST_F(StrutConnections, StoredBoltDiameterZeroIsDrawnAsNineteenAndKept)
{
  Strut().GetBolt(0)->m_dDia = 0.0;
  const CSkedra dom = Single({kStrut, 0, 1.0, 0, 1});
  EXPECT_EQ(TextsEqual(dom, "구멍뚫기 φ19").size(), 1u);
  const std::vector<double> radii = CircleRadii(dom);
  ASSERT_FALSE(radii.empty());
  // A diameter of 19 gives a radius of 9.5, and exactly four circles must have it. The last check
  // makes sure that the substitute was used for drawing only and the stored zero was not
  // overwritten.
  EXPECT_EQ(std::count_if(radii.begin(), radii.end(), [](double r) { return std::fabs(r - 9.5) < kTol; }), 4);
  EXPECT_EQ(Strut().GetBolt(0)->m_dDia, 0.0);
}

TEST_F(StrutConnections, LayoutSwitchesOfTheSection)
{
  const CDBMatBeam& main = *Strut().GetBeam(0);
  const CString hole = "구멍뚫기 φ" + Fmt0(Strut().GetBolt(0)->m_dDia);
  {
    SCOPED_TRACE("compact");
    const CSkedra dom = Single({kStrut, 0, 1.0, 1});
    EXPECT_TRUE(TextsEqual(dom, "BOLT,NUT").empty());
    EXPECT_TRUE(TextsEqual(dom, hole).empty());
    const CSkLeader* wale = Leader(dom, kWaleName);
    ASSERT_NE(wale, nullptr);
    EXPECT_EQ(wale->style.dScale, 20.0);
    EXPECT_FALSE(TextsEqual(dom, "H - PILE").empty());
  }
  {
    SCOPED_TRACE("short");
    const CSkedra dom = Single({kStrut, 0, 1.0, 0, 1});
    EXPECT_TRUE(TextsEqual(dom, "H - PILE").empty());
    // The pile on its own layer.
    EXPECT_TRUE(HasSegment(Lines(dom, {KsarDraw::kEnvWallHPile}), {-1500, 750}, {-1500, -750}));
    // The stiffener and plate leaders at the left wale with the wale's values.
    const CSkLeader* stiffener =
        Leader(dom, "PL-270x145x" + Fmt0(Catalogue().GetPlate(Strut().m_nPlateIndex)->m_dT));
    // The text comes from H-300x300x10x15: 270 is the height less both flanges, 300 - 2 x 15, and
    // 145 is the width on one side of the web, (300 - 10) / 2. Only the thickness is read from the
    // catalogue.
    ASSERT_NE(stiffener, nullptr);
    EXPECT_LT(stiffener->p.x, 0.0);
    EXPECT_EQ(stiffener->nCode, 3);
    EXPECT_EQ(TextsEqual(dom, hole).size(), 1u);
    // Only the left wale's plates are hatched.
    int nPlates = 0;
    // The figure is centred on x = 0, so a negative x means the left wale. The count of two after
    // the loop is needed as well, since the loop alone would pass if no plate were hatched.
    for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Hatch))
    {
      const CSkHatch& hatch = *e->As<CSkHatch>();
      if (hatch.strPattern != "KHAT02")
        continue;
      ++nPlates;
      for (const CDPoint& p : hatch.loops[0])
        EXPECT_LT(p.x, 0.0);
    }
    EXPECT_EQ(nPlates, 2);
  }
  {
    SCOPED_TRACE("inset");
    const CSkedra dom = Single({kStrut, 0, 1.0, 0, 0, 1});
    const CSkLeader* wale = Leader(dom, kWaleName);
    ASSERT_NE(wale, nullptr);
    EXPECT_NEAR(wale->dRise, 200.0 + 4.0 * 10.0, kTol);
    EXPECT_TRUE(TextsEqual(dom, hole).empty());
    // The break line across the strut at the circle of 50·K about the wale's centre.
    EXPECT_FALSE(EntitiesOfEnv(dom, 56).empty());
    // The plate's text is built from the strut's width, its height less one flange, and the end
    // plate's thickness. For H-300x305x15x15 it starts with PL-305x285.
    EXPECT_NE(Leader(dom, "PL-" + Fmt0(main.m_dB) + "x" + Fmt0(main.m_dH - main.m_dT2) + "x" +
                              Fmt0(Strut().m_pEndPlate->m_dT)),
              nullptr);
  }
  {
    SCOPED_TRACE("short and inset drop the end-plate leader");
    // (The strut and the wale share a section here, so the left plate leader has the same text.)
    const auto rightPlateLeaders = [&](const CSkedraBase& dom)
    {
      const CString text = "PL-" + Fmt0(main.m_dB) + "x" + Fmt0(main.m_dH - main.m_dT2) + "x" +
                           Fmt0(Strut().m_pEndPlate->m_dT);
      int n = 0;
      // As the text alone cannot tell the two plates apart, a leader counts only if its point is
      // right of the middle and it has code 3.
      for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
        if (const CSkLeader* l = e->As<CSkLeader>(); l->strUpper == text && l->p.x > 0.0 && l->nCode == 3)
          ++n;
      return n;
    };
    EXPECT_EQ(rightPlateLeaders(Single({kStrut, 0, 1.0, 0, 1, 1})), 0);
    // The short form without the inset keeps its one leader, which shows that the zero above is
    // due to the two switches together and not to a wrong text.
    EXPECT_EQ(rightPlateLeaders(Single({kStrut, 0, 1.0, 0, 1, 0})), 1);
  }
}

TEST_F(StrutConnections, RectangleLeavesOutLabelsChainsAndTheHoleNote)
{
  CDRect rect;
  const CSkedra dom = Single({}, nullptr, &rect);
  const std::vector<CSkText> hole = TextsEqual(dom, "구멍뚫기 φ" + Fmt0(Strut().GetBolt(0)->m_dDia));
  ASSERT_EQ(hole.size(), 1u);
  // The hole note's text stands at its shelf's middle, which starts at the end view's right edge.
  EXPECT_GT(hole[0].p.x, rect.right);
  // The "H - PILE" texts are merged before the rectangle is taken.
  for (const CSkText& t : TextsEqual(dom, "H - PILE"))
    EXPECT_GE(t.p.x, rect.left - kTol);
  // The canvas's own extent covers the labels and chains too, so it must be at least as wide as
  // the returned rectangle.
  EXPECT_GT(dom.GetExtRect().right - dom.GetExtRect().left, rect.right - rect.left - kTol);
}

TEST_F(StrutConnections, PipeStrutHasNoWaleLeaderAndInsetBolts)
{
  Strut().m_bPipe = 1;
  Strut().m_pPipe->m_dDia = 318.5;
  Strut().m_pPipe->m_dThick = 6.9;
  CDPoint centre;
  const CSkedra plain = Single({}, &centre);
  // The centre written by the section is the left wale's, so a leader that ended within 1 of it
  // would be pointing at the wale.
  for (const CSkedraEntity* e : EntitiesOfKind(plain, ESkedraKind::Leader))
    EXPECT_GT((e->As<CSkLeader>()->p - centre).GetLength(), 1.0) << "a leader at the wale";
  EXPECT_NE(Leader(plain, Strut().GetBeam(0)->m_strName), nullptr);
  EXPECT_FALSE(EntitiesOfEnv(plain, 60).empty());
  EXPECT_FALSE(EntitiesOfEnv(plain, 36).empty());
  const CSkedra inset = Single({kStrut, 0, 1.0, 0, 0, 1});
  // Environment 50 is compared by count: with the same pipe strut, the inset has to add lines
  // there to those of the plain section.
  EXPECT_GT(Lines(inset, {50}).size(), Lines(plain, {50}).size());
}

TEST_F(StrutConnections, ChainTextsShowStoredLengthsAtEveryScale)
{
  const CDBMatBeam& main = *Strut().GetBeam(0);
  for (const double s : {1.0, 2.0})
  {
    SCOPED_TRACE(s);
    const CSkedra dom = Single({kStrut, 0, s});
    const std::vector<const CSkChain*> top = Chains(dom, ESkedraSide::Top);
    // The third chain on top is the overall one, in row 1 with a single step. Its text must stay
    // at the stored width while its drawn length follows the scale: 305 is written at both scales,
    // but the step is 305 long at scale 1 and 610 at scale 2.
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[2]->nRow, 1);
    ASSERT_EQ(top[2]->steps.size(), 1u);
    EXPECT_EQ(top[2]->steps[0].strUpper, CProgramSettingMng::Comma(main.m_dB));
    EXPECT_NEAR(top[2]->steps[0].dLength, main.m_dB * s, kTol);
  }
}

// Every member line at scale 2 is the line at scale 1 doubled (the jack, stiffeners and adapters too).
TEST_F(StrutConnections, MembersScaleWithTheFactor)
{
  for (const int bPipe : {0, 1})
    for (const LONG nView : {0L, 1L})
    {
      SCOPED_TRACE(testing::Message() << "pipe " << bPipe << " view " << nView);
      // The fixture is shared by the four passes of the loops, so the pipe flag is set anew each
      // time. The pipe's measures are written in the other passes too, where the flag is 0.
      Strut().m_bPipe = bPipe;
      Strut().m_pPipe->m_dDia = 318.5;
      Strut().m_pPipe->m_dThick = 6.9;
      std::vector<Segment> one = Lines(Single({kStrut, nView, 1.0}), {58, 59, 49, 60, 36});
      const std::vector<Segment> two = Lines(Single({kStrut, nView, 2.0}), {58, 59, 49, 60, 36});
      for (Segment& g : one)
      {
        // Doubling both end points is enough because the figure scales about the origin; an offset
        // that did not scale would show up as a difference.
        g.a = g.a * 2.0;
        g.b = g.b * 2.0;
      }
      // Two empty lists would compare as equal, so the test first makes sure there are lines to
      // compare.
      ASSERT_FALSE(one.empty());
      // Within 1.5: the bolt front's nut hexagon keeps a fixed 1 off the drawn diameter.
      EXPECT_TRUE(SameSegments(one, two, 1.5));
    }
}

TEST_F(StrutConnections, FiguresLeaveTheCatalogueAndProjectUnchanged)
{
  // With a stored diameter of 0 the figure has to draw with a substitute, so a substitute written
  // back into the catalogue would show up as a change.
  Strut().GetBolt(0)->m_dDia = 0.0;
  ExpectDrawingLeavesDataUnchanged(
      m_project,
      [&]
      {
        for (const LONG nView : {0L, 1L})
          for (int flags = 0; flags < 8; ++flags)
            Single({kStrut, nView, 1.0, flags & 1, (flags >> 1) & 1, (flags >> 2) & 1});
        CSkedra dom = NewCanvas();
        Figures().DrawSanseBogeoli(&dom, 0, 1.0, 0);
      });
}

TEST_F(StrutConnections, ReportFigureDoesNotDependOnWhatWasDrawnBefore)
{
  Strut().GetBolt(0)->m_dDia = 0.0;
  // The report figure is dumped before anything else is drawn, then again after two page figures
  // at scale 2 on the same entry object. Equal text means that neither the page's scale nor its
  // switches carried over.
  const std::string fresh = DumpSkedra(Single({kStrut, 0, 0.7, 1, 0, 0, false})).str();
  Single({kStrut, 0, 2.0, 0, 1, 0, false});
  Single({kStrut, 1, 2.0, 0, 0, 0, false});
  EXPECT_EQ(DumpSkedra(Single({kStrut, 0, 0.7, 1, 0, 0, false})).str(), fresh);
}

// --- jack connection on double wales -------------------------------------------------------------

TEST_F(StrutConnections, DoubleWaleStrutsByNameAndTheSectionCentre)
{
  // The default "double(Jack있음)" type with a 255 wide second section and a gap of 60.
  CKsarDBStrut& strut = Strut(3);
  strut.m_pBeamSub->m_dB = 255.0;
  strut.m_dStrutSpace = 60.0;
  // The web's line lies half the web thickness off the strut's axis, and scale 2 doubles that half
  // to the full tw.
  const double tw = strut.GetBeam(0)->m_dT1;
  const auto web = [&](const CString& name)
  {
    strut.m_strName = name;
    CSkedra dom = NewCanvas();
    CDPoint centre;
    Figures().DrawSangseJackConnectDoubleWale(&dom, 3, 1, centre, 2.0, 0, 0, 0, nullptr);
    return Lines(dom, {59});
  };
  const auto hasWebAt = [&](const std::vector<Segment>& lines, double y)
  {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Segment& g) {
                         return std::fabs(g.a.y - y) < kTol && std::fabs(g.b.y - y) < kTol && g.a.x != g.b.x;
                       });
  };
  // With the gap, the strut axes are (255 + 60) / 2 = 157.5 either side of the middle, which scale
  // 2 turns into 315.
  const std::vector<Segment> two = web("double(Jack있음)");
  EXPECT_TRUE(hasWebAt(two, -315.0 + tw));
  EXPECT_TRUE(hasWebAt(two, 315.0 + tw));
  // The same name with a capital D is not taken as the type with a gap: the axis moves to 255 / 2
  // = 127.5, drawn at 255, so the comparison of names is sensitive to case.
  const std::vector<Segment> one = web("Double(Jack있음)");
  EXPECT_TRUE(hasWebAt(one, -255.0 + tw));
  EXPECT_FALSE(hasWebAt(one, 315.0 + tw));

  CSkedra dom = NewCanvas();
  CDPoint centre;
  const CDRect rect = Figures().DrawSangseJackConnectDoubleWale(&dom, 3, 0, centre, 2.0, 0, 0, 0, nullptr);
  // The x is the single section's -1850 doubled by scale 2.
  EXPECT_NEAR(centre.x, -3700.0, kTol);
  EXPECT_NEAR(centre.y, -50.0, kTol);
  EXPECT_FALSE(IsEmpty(rect));
  // The hole note's shelf is 20·K·s long whatever the text's width, its text at the middle.
  const std::vector<CSkText> hole = TextsEqual(dom, "구멍뚫기 φ" + Fmt0(strut.GetBolt(0)->m_dDia));
  ASSERT_EQ(hole.size(), 1u);
  // Half of the shelf's 400 lies on each side of the text, and the shelf is 50 below the text's
  // point in y.
  EXPECT_TRUE(HasSegment(Lines(dom, {40}), {hole[0].p.x - 200.0, hole[0].p.y - 50.0},
                         {hole[0].p.x + 200.0, hole[0].p.y - 50.0}));
  // View 2 and a missing strut draw nothing.
  CSkedra none = NewCanvas();
  EXPECT_TRUE(IsEmpty(Figures().DrawSangseJackConnectDoubleWale(&none, 3, 2, centre, 2.0, 0, 0, 0, nullptr)));
  EXPECT_TRUE(
      IsEmpty(Figures().DrawSangseJackConnectDoubleWale(&none, -1, 0, centre, 2.0, 0, 0, 0, nullptr)));
  EXPECT_EQ(none.GetObjCount(), 0);
}

// --- wale support bracket sheet -------------------------------------------------------------------

class BracketSheet : public StrutConnections
{
protected:
  // Each call writes the four measures again but leaves the material alone. A test that wants
  // another measure has to set it on the returned reference and then draw without calling this
  // again.
  CKsarDBBogeoli& Bracket()
  {
    CKsarDBBogeoli& b = *Catalogue().GetBogeoli(0);
    b.m_dWidth = 400.0;
    b.m_dHeight = 350.0;
    b.m_dDiagPos = 100.0;
    b.m_sMemberSection = kWaleName;
    return b;
  }
  CSkedra Sheet(int bKeep = 0)
  {
    CSkedra dom = NewCanvas();
    Figures().DrawSanseBogeoli(&dom, 0, 1.0, bKeep);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
};

TEST_F(BracketSheet, RebarBracketInClosedForm)
{
  Bracket().m_nMaterial = 0;
  const CSkedra dom = Sheet();
  const std::vector<Segment> faces = Lines(dom, {4});
  // The pile is 300 deep and 720 high. The height adds up from 35 below the bracket, its 350, the
  // 300 of the wale resting on it and 35 above.
  EXPECT_TRUE(HasSegment(faces, {0, 0}, {0, 720}));
  EXPECT_TRUE(HasSegment(faces, {300, 0}, {300, 720}));
  const std::vector<Segment> flanges = Lines(dom, {5});
  EXPECT_TRUE(HasSegment(flanges, {15, 0}, {15, 720}));
  EXPECT_TRUE(HasSegment(flanges, {285, 0}, {285, 720}));
  const std::vector<const CSkChain*> bottom = Chains(dom, ESkedraSide::Bottom);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_NEAR(bottom[0]->start.x, 300.0, kTol);
  EXPECT_NEAR(bottom[0]->start.y, 0.0, kTol);
  ASSERT_EQ(bottom[0]->steps.size(), 1u);
  EXPECT_EQ(bottom[0]->steps[0].strUpper, "400");
  const std::vector<const CSkChain*> left = Chains(dom, ESkedraSide::Left);
  ASSERT_EQ(left.size(), 2u);
  // The chain starts at the bracket's foot, 35 up the pile. Its middle step is what the two outer
  // steps of 100 leave of the height: 350 - 100 - 100 = 150.
  EXPECT_NEAR(left[0]->start.y, 35.0, kTol);
  ASSERT_EQ(left[0]->steps.size(), 3u);
  EXPECT_EQ(left[0]->steps[0].strUpper, "100");
  EXPECT_EQ(left[0]->steps[1].strUpper, "150");
  EXPECT_EQ(left[0]->steps[2].strUpper, "100");
  EXPECT_EQ(left[1]->nRow, 1);
  EXPECT_EQ(left[1]->steps[0].strUpper, "350");
  // The wale in true section about (450, 535), depth along x, rests on the bracket against the pile.
  const auto box = [](const std::vector<Segment>& lines)
  {
    // The box starts inside out, so the first point replaces all four sides. Here top is the
    // smallest y and bottom the largest, which is why the wale's top is expected at 385 and its
    // bottom at 685.
    CDRect r(1e9, 1e9, -1e9, -1e9);
    for (const Segment& g : lines)
      for (const CDPoint& p : {g.a, g.b})
      {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
      }
    return r;
  };
  std::vector<Segment> right;
  // The limit of 301 leaves out the pile's own faces at 0 and 300, so that the box holds only what
  // stands to the right of the pile.
  std::copy_if(faces.begin(), faces.end(), std::back_inserter(right),
               [](const Segment& g) { return g.a.x > 301.0 || g.b.x > 301.0; });
  const CDRect wale = box(right);
  EXPECT_NEAR(wale.right, 600.0, kTol);
  EXPECT_NEAR(wale.top, 385.0, kTol);
  EXPECT_NEAR(wale.bottom, 685.0, kTol);
  // The break lines span the pile 50 beyond each face at the foot and the top.
  const CDRect cut = box(Lines(dom, {56}));
  EXPECT_NEAR(cut.left, -50.0, 1.0);
  EXPECT_NEAR(cut.right, 350.0, 1.0);
}

TEST_F(BracketSheet, AngleBracketHasNoBottomChainAndSmallHeightsGoNegative)
{
  Bracket().m_nMaterial = 1;
  EXPECT_TRUE(Chains(Sheet(1), ESkedraSide::Bottom).empty());
  // The call first puts the height back to 350 and then 150 replaces it, while the material stays
  // 1 from above. The middle step becomes 150 - 100 - 100 = -50, and both its text and its length
  // are expected to keep the minus sign.
  Bracket().m_dHeight = 150.0;
  const CSkedra dom = Sheet();
  const std::vector<const CSkChain*> left = Chains(dom, ESkedraSide::Left);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->steps[1].strUpper, CProgramSettingMng::Comma(-50.0));
  EXPECT_LT(left[0]->steps[1].dLength, 0.0);
}

TEST_F(BracketSheet, MissingBracketAndTheTableDrawNothing)
{
  CSkedra dom = NewCanvas();
  // The size is the first index past the last bracket. The three calls share one canvas, so a
  // single count of zero covers a missing bracket, a scale that is not a number and the table.
  Figures().DrawSanseBogeoli(&dom, Catalogue().GetBogeoliSize(), 1.0, 0);
  Figures().DrawSanseBogeoli(&dom, 0, std::numeric_limits<double>::quiet_NaN(), 0);
  Figures().DrawSanseBogeoliTable(&dom, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

} // namespace
