// The earth-anchor figures: the load-bearing unit and the P.C cone in closed form, the side view's
// dispatcher with its callers' arguments, the numbers of both side-view styles, the plan, the mirror
// image of a left-pointing anchor, purity and damaged lengths; and the side frame and detail texts
// the member details share.
#include "Members/KsarDrawDBData.h"

#include "Members/Anchors/AnchorFrame.h"

#include "Entry/DetailSection.h"
#include "Entry/DetailTexts.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "PelmoOptionStd.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-6;
// The catalogue's default anchors: a single-wale (construction style) and a double-wale one.
constexpr LONG kSingle = 0;
constexpr LONG kDouble = 1;

// Lines and arcs (an arc as its two halves' chords) of every primitive outside the environments left
// out, so two figures can be compared as sets.
std::vector<Segment> Geometry(const CSkedraBase& dom, std::initializer_list<int> skipEnv = {})
{
  // The entities are copied into one list first so that the lines and the arcs below pass through
  // the same environment filter.
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : AllParts(dom))
    if (std::find(skipEnv.begin(), skipEnv.end(), e.attr.nEnvCode) == skipEnv.end())
      parts.push_back(e);
  std::vector<Segment> out = SegmentsOf(parts);
  for (const CSkedraEntity& e : parts)
    if (const CSkArc* a = e.As<CSkArc>())
    {
      // Angles are in degrees, counter-clockwise from +x, and are turned into points on the arc's
      // circle.
      const auto at = [&](double deg)
      { return a->c + CDPoint(std::cos(deg * M_PI / 180.0), std::sin(deg * M_PI / 180.0)) * a->r; };
      // The point at half the sweep is what tells two arcs with the same ends but different bulges
      // apart. A sweep of 180° from 0° gives chords through (0, r), whereas one chord would be
      // just the diameter.
      out.push_back({at(a->dStart), at(a->dStart + a->dSweep / 2.0)});
      out.push_back({at(a->dStart + a->dSweep / 2.0), at(a->dStart + a->dSweep)});
    }
  return out;
}

std::vector<Segment> Mirrored(std::vector<Segment> segments, double x)
{
  // The list was passed by value, so the caller's segments stay as they are. With x = 250 an end
  // at 240 moves to 260, and y is kept.
  for (Segment& s : segments)
  {
    s.a.x = 2 * x - s.a.x;
    s.b.x = 2 * x - s.b.x;
  }
  return segments;
}

// The first segments of a that b lacks, for the failure message.
std::string Unmatched(const std::vector<Segment>& a, const std::vector<Segment>& b)
{
  CString out;
  // Both sizes come first because the search below runs from a to b only; a segment that b has in
  // excess shows up just in these counts.
  out.Format("%d vs %d:", int(a.size()), int(b.size()));
  int shown = 0;
  for (const Segment& s : a)
  {
    // One-element lists go through the same comparison the tests use, so a segment counts as found
    // by the same rule that decides the result.
    const bool found =
        std::any_of(b.begin(), b.end(), [&](const Segment& t) { return SameSegments({s}, {t}, 1e-6); });
    // The counter moves only for unmatched segments, because the left side of the condition is
    // tested first; at most six are written out.
    if (!found && shown++ < 6)
      out.AppendFormat(" (%.3f,%.3f)-(%.3f,%.3f)", s.a.x, s.a.y, s.b.x, s.b.y);
  }
  return out.GetString();
}

// An env of −2 means no filter; any other value must equal the line's environment code.
std::vector<const CSkLine*> LinesOf(const CSkedraBase& dom, int env = -2)
{
  std::vector<const CSkLine*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>(); l && (env == -2 || e.attr.nEnvCode == env))
      out.push_back(l);
  return out;
}

// The origins of the load-bearing units: the entry line of each, 26 long across the axis, in
// environment 57.
std::vector<CDPoint> UnitOrigins(const CSkedraBase& dom)
{
  std::vector<CDPoint> out;
  // The entry line runs from 13 to −13 across the axis, so its midpoint lies on the axis.
  // Comparing its length instead of its coordinates lets the search work at any anchor angle.
  for (const CSkLine* l : LinesOf(dom, 57))
    if (std::fabs((l->p1 - l->p2).GetLength() - 26.0) < 1e-6)
      out.push_back((l->p1 + l->p2) * 0.5);
  return out;
}

int CountTexts(const CSkedraBase& dom, const CString& text)
{
  return static_cast<int>(TextsEqual(dom, text).size());
}

std::vector<CString> LeaderTexts(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>())
      out.push_back(l->strUpper);
  return out;
}

bool HasLeader(const CSkedraBase& dom, const CString& text)
{
  return FindLeader(dom, text) != nullptr;
}

double MaxX(const CSkedraBase& dom)
{
  return dom.GetExtRect().right;
}

// The side view's arguments after the head point and the index, in the order of the routine.
struct SSideArgs
{
  // The defaults are the type page's call for an anchor pointing right. Tests change single fields
  // from there, so a new default would shift the expected numbers of many of them.
  double dBond = 3400, dFree = 1260, dHead = 1000;
  int bLengthDim = 1, bRight = 1;
  double dAux = 800;
  int bDetail = 1;
  double dWall = 300;
  int bStage = 0, bScaled = 0, bLarge = 0, bKeepDimScale = 0;
  // With null the anchor's own wale is drawn; a given section replaces it in both the label and
  // the plate geometry.
  CDBMatBeam* pBeam = nullptr;
};

class AnchorFigures : public ::testing::Test
{
protected:
  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBAnchor& Anchor(LONG n) { return *Catalogue().GetAnchor(n); }

  // Draws one side view on a fresh canvas with dimension scale 10 and checks that no primitive was
  // dropped, so each test that calls it also tests for unusable values.
  CSkedra Side(LONG nAnchor, const SSideArgs& a, CDPoint pt = CDPoint(0, 0))
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    Figures().DrawAnchorSide(&dom, pt, nAnchor, a.dBond, a.dFree, a.dHead, a.bLengthDim, a.bRight, a.dAux,
                             a.bDetail, a.dWall, a.bStage, a.bScaled, a.bLarge, a.bKeepDimScale, a.pBeam);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  // The direction is (0, 1) from the origin, so the anchor runs along +y and its head and cone lie
  // at negative y; the expected coordinates of the plan tests depend on this.
  CSkedra Plan(LONG nAnchor, double dWaleGap, int bPlain, double dBond = 3400, double dFree = 1260,
               double dHead = 1000)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    Figures().DrawAnchorPlan(&dom, CDPoint(0, 0), CDPoint(0, 1), nAnchor, dBond, dFree, dHead, 0, dWaleGap,
                             bPlain);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }

  // The project is declared before the entry object because members are built in declaration order
  // and m_std takes the address of its root. Each test gets a new fixture, so changing an anchor's
  // angle or wale in one test does not reach the next.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

// --- the shared frame and texts ----------------------------------------------------------------------

TEST(AnchorSideFrame, LeftPointsAreTheMirrorOfRightPointsAboutTheOriginsVertical)
{
  // The origin lies off zero so that a mirror about x = 0 would fail: a right point at x = 220
  // needs its left twin at 2 × 120 − 220 = 20, with the same y.
  const CDPoint o(120, -40);
  for (const double angle : {0.0, 30.0, 60.0})
  {
    SCOPED_TRACE(angle);
    const auto right = KsarDraw::CSideFrame::Inclined(o, angle, true);
    const auto left = KsarDraw::CSideFrame::Inclined(o, angle, false);
    for (const CDPoint st : {CDPoint(0, 0), CDPoint(100, 45), CDPoint(-30, -17.5)})
    {
      const CDPoint r = right.Point(st.x, st.y);
      const CDPoint l = left.Point(st.x, st.y);
      EXPECT_NEAR(l.x, 2 * o.x - r.x, kTol);
      EXPECT_NEAR(l.y, r.y, kTol);
    }
    // The member runs below the horizontal into the ground, w is its upper normal.
    EXPECT_NEAR(right.u.y, -std::sin(angle * M_PI / 180.0), kTol);
    // Together with the zero product below this fixes w as the normal that never points down,
    // whichever way the member leans.
    EXPECT_GE(right.w.y, 0.0);
    EXPECT_NEAR(right.u.x * right.w.x + right.u.y * right.w.y, 0.0, kTol);
  }
}

TEST(DetailTexts, AngleUsesTheRingAboveAndBarMarksFollowTheGrade)
{
  // The escaped bytes are the UTF-8 form of the same ring that the next lines write directly, so a
  // source file read in the wrong encoding would show up as a difference between them.
  EXPECT_EQ(KsarDraw::AngleText(30.0), CString("30\xCB\x9A"));
  // The sign is dropped, so an anchor sloping the other way reads the same, and a negative zero
  // must not come out as "-0".
  EXPECT_EQ(KsarDraw::AngleText(-30.0), CString("30˚"));
  EXPECT_EQ(KsarDraw::AngleText(-0.0), CString("0˚"));
  EXPECT_EQ(KsarDraw::AngleText(22.5), CString("22.5˚"));
  // The first argument picks the letter, 0 for D and 1 for H, and the diameter follows without
  // decimals.
  EXPECT_EQ(KsarDraw::BarMark(0, 25.0), CString("D25"));
  EXPECT_EQ(KsarDraw::BarMark(1, 29.0), CString("H29"));
}

TEST(DetailTexts, PlateSizesKeepTheirSeparatorWithoutDecimals)
{
  using KsarDraw::kSizeTimes;
  using KsarDraw::kSizeX;
  EXPECT_EQ(KsarDraw::SizeText({300.0, 450.0, 19.0}, kSizeTimes), CString("300×450×19"));
  // Each value is rounded to a whole number: 142.6 becomes 143, and 0.4 becomes a 0 that is still
  // written, so the count of sizes in the text stays that of the list.
  EXPECT_EQ(KsarDraw::SizeText({142.6, 0.4}, kSizeX), CString("143x0"));
  EXPECT_EQ(KsarDraw::SizeText({25.0}, kSizeX), CString("25"));
  // An empty list gives an empty text and a single value has no separator, so separators stand
  // between values only.
  EXPECT_EQ(KsarDraw::SizeText({}, kSizeX), CString());
  EXPECT_EQ(KsarDraw::PlateText({250.0, 145.0, 20.0, 12.0}, kSizeX), CString("PL-250x145x20x12"));
  EXPECT_EQ(KsarDraw::PlateText({300.0, 325.0, 19.0}, kSizeTimes), CString("PL-300×325×19"));
}

// --- the load-bearing unit and the cone ---------------------------------------------------------------

TEST_F(AnchorFigures, UnitHas105LinesEndingAtItsNose)
{
  CSkedra dom;
  // The environment is set before the call because the unit does not choose one itself.
  // UnitOrigins relies on the side view doing the same with 57.
  m_std.m_option.SetEnvType(&dom, 57);
  Figures().DrawAnchorNaeha(&dom, CDPoint(0, 0), CDPoint(1, 0));
  ASSERT_EQ(dom.GetObjCount(), 105);
  for (const CSkedraEntity& e : dom.GetEntities())
    EXPECT_EQ(e.attr.nEnvCode, 57) << "the unit keeps the caller's environment";
  const CSkLine* first = dom.GetObj(0).As<CSkLine>();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->p1.y, 13.0, kTol);
  EXPECT_NEAR(first->p2.y, -13.0, kTol);
  EXPECT_NEAR(first->p1.x, 0.0, kTol);
  // The last crest of the eighth rib ends where the nose line stands.
  EXPECT_TRUE(HasLine(dom, CDPoint(272.685 - 3.268125, 25), CDPoint(272.685, 25), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(272.685, 35), CDPoint(272.685, -35), kTol));
  // The arc is the last object drawn, at index 104 of the 105; adding a primitive after it would
  // break this lookup.
  const CSkArc* nose = dom.GetObj(104).As<CSkArc>();
  ASSERT_NE(nose, nullptr);
  EXPECT_NEAR(nose->c.y, 0.0, kTol);
  // The tip and the corner at (272.685, 35) fix the arc between them: 69.5835 from the nose line
  // to the tip with a half height of 35 gives r = (69.5835² + 35²) / (2 × 69.5835), about 43.59.
  EXPECT_NEAR(nose->c.x + nose->r, 342.2685, kTol);
  EXPECT_NEAR((nose->c - CDPoint(272.685, 35)).GetLength(), nose->r, kTol);
}

TEST_F(AnchorFigures, UnitTurnsWithItsDirectionAndCollapsesForAZeroOne)
{
  CSkedra dom;
  const double a = 30.0 * M_PI / 180.0;
  Figures().DrawAnchorNaeha(&dom, CDPoint(0, 0), CDPoint(std::cos(a), std::sin(a)));
  const CSkLine* first = dom.GetObj(0).As<CSkLine>();
  ASSERT_NE(first, nullptr);
  // The upper normal of the 30° direction is (−0.5, 0.866), and 13 times that gives (−6.5,
  // 11.2583) for the end that stood at (0, 13) before the turn.
  EXPECT_NEAR(first->p1.x, -6.5, 1e-4);
  EXPECT_NEAR(first->p1.y, 11.2583, 1e-4);

  CSkedra zero;
  // A zero direction has no normal either, so the lines shrink onto the start point (5, 7). They
  // must stay finite, which the dropped count shows.
  Figures().DrawAnchorNaeha(&zero, CDPoint(5, 7), CDPoint(0, 0));
  EXPECT_EQ(zero.GetDroppedCount(), 0);
  for (const CSkLine* l : LinesOf(zero))
  {
    EXPECT_NEAR((l->p1 - CDPoint(5, 7)).GetLength(), 0.0, kTol);
    EXPECT_NEAR((l->p2 - CDPoint(5, 7)).GetLength(), 0.0, kTol);
  }
}

TEST_F(AnchorFigures, ConeSizesAreFractionsOfItsSize)
{
  // The cone stands at the origin and points along +x, so its coordinates are directly the
  // distances along and across its axis.
  const auto cone = [&](double S)
  {
    CSkedra dom;
    Figures().DrawAnchorPcCone(&dom, CDPoint(0, 0), CDPoint(1, 0), S);
    return dom;
  };
  const CSkedra c100 = cone(100);
  // Unlike the unit, the cone sets its own environment; none is set on this canvas beforehand.
  for (const CSkedraEntity& e : c100.GetEntities())
    EXPECT_EQ(e.attr.nEnvCode, 38);
  EXPECT_TRUE(HasLine(c100, CDPoint(0, 50), CDPoint(-7.5, 50), kTol)) << "plate from a = −7.5 to 0";
  EXPECT_TRUE(HasLine(c100, CDPoint(0, 50), CDPoint(0, -50), kTol));
  EXPECT_NEAR(MaxX(c100), 31.1, kTol) << "the strips reach a = 31.1";
  EXPECT_NEAR(c100.GetExtRect().left, -56.27, kTol);

  // Doubling the size doubles every distance from the origin.
  const std::vector<Segment> doubled = Geometry(cone(200));
  std::vector<Segment> scaled = Geometry(c100);
  // Scaling the coordinates is enough because the cone starts at the origin. The plate edge at
  // −7.5, for example, must be found at −15 in the cone of size 200.
  for (Segment& s : scaled)
  {
    s.a = s.a * 2.0;
    s.b = s.b * 2.0;
  }
  EXPECT_TRUE(SameSegments(scaled, doubled, kTol));
}

// --- the dispatcher and its callers ------------------------------------------------------------------

struct SCallerCase
{
  const char* name;
  SSideArgs args;
  // The parts expected of this call, for both wale styles alike.
  bool bWall, bAngle, bDims, bMarks, bNumbered, bLongLabel, bTendons;
};

class AnchorSideCallers : public AnchorFigures, public ::testing::WithParamInterface<SCallerCase>
{
};

TEST_P(AnchorSideCallers, DrawTheirParts)
{
  // The flags are compared as equalities, so a part that appears where the caller should not get
  // it fails just as a missing one does.
  const SCallerCase& c = GetParam();
  for (const LONG nAnchor : {kSingle, kDouble})
  {
    SCOPED_TRACE(nAnchor == kSingle ? "single wale" : "double wale");
    const CSkedra dom = Side(nAnchor, c.args);
    EXPECT_EQ(!EntitiesOfEnv(dom, 56).empty(), c.bWall) << "wall cut marks";
    EXPECT_EQ(CountTexts(dom, "30˚") == 1, c.bAngle) << "angle mark";
    EXPECT_EQ(FindChain(dom, ESkedraSide::Top, 1) != nullptr, c.bDims) << "length chain";
    // C stands for all the section marks because it is drawn at every unit count tested below,
    // while B can be left out. A mark has its letter at both ends, hence two texts.
    EXPECT_EQ(CountTexts(dom, "C") == 2, c.bMarks) << "section marks";
    EXPECT_EQ(HasLeader(dom, " ②  "), c.bNumbered) << "numbered leaders";
    EXPECT_EQ(HasLeader(dom, "ANCHOR"), c.bLongLabel) << "labels";
    EXPECT_EQ(!UnitOrigins(dom).empty(), c.bTendons) << "bond units";
  }
}

// Builds a call in the order of the routine's arguments; dAux stays at 800 and pBeam at null,
// since no case here varies them.
SSideArgs CallerArgs(double b, double f, double h, int dim, int right, int detail, double wall, int stage,
                     int scaled, int large, int keep)
{
  SSideArgs a;
  a.dBond = b, a.dFree = f, a.dHead = h, a.bLengthDim = dim, a.bRight = right, a.bDetail = detail;
  a.dWall = wall, a.bStage = stage, a.bScaled = scaled, a.bLarge = large, a.bKeepDimScale = keep;
  return a;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Callers, AnchorSideCallers, ::testing::Values(
    SCallerCase{"TypePage", CallerArgs(3400, 1260, 1000, 1, 1, 1, 300, 0, 0, 0, 0), true, true, true, true, true, false, true},
    SCallerCase{"DetailSheet", CallerArgs(3400, 1260, 1000, 1, 1, 1, 300, 0, 0, 0, 1), true, true, true, true, true, false, true},
    SCallerCase{"DetailSection", CallerArgs(3000, 2000, 1000, 0, 0, 0, 0, 0, 1, 1, 1), false, false, false, false, false, true, true},
    SCallerCase{"CrossSection", CallerArgs(5000, 4000, 800, 0, 0, 0, 0, 0, 1, 0, 0), false, false, false, false, false, true, true},
    SCallerCase{"StageSection", CallerArgs(5000, 4000, 800, 0, 0, 0, 0, 1, 0, 0, 0), false, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(AnchorFigures, DispatcherFillsZeroLengthsAndSkipsOtherArrangements)
{
  // A level anchor puts the band on horizontal lines, so the expected end points below are plain
  // sums of the lengths.
  Anchor(kDouble).m_dAngle = 0.0;
  SSideArgs zero;
  zero.dBond = zero.dFree = zero.dHead = 0.0;
  zero.bDetail = zero.bLengthDim = 0;
  SSideArgs given = zero;
  given.dBond = 3400, given.dFree = 1260, given.dHead = 1000;
  // The zero lengths must be replaced by 3400, 1260 and 1000, which makes both drawings the same
  // set of segments.
  EXPECT_TRUE(SameSegments(Geometry(Side(kDouble, zero)), Geometry(Side(kDouble, given)), kTol));

  // A tiny length is used as given: the band ends at the free length.
  SSideArgs tiny = zero;
  // Only an exact zero asks for the default: with 1e-9 the band ends at x = 1260, not at 1260 +
  // 3400 = 4660.
  tiny.dBond = 1e-9;
  tiny.dFree = 1260;
  tiny.dHead = 1000;
  EXPECT_TRUE(HasLine(Side(kDouble, tiny), CDPoint(1260 + 1e-9, 100), CDPoint(1260 + 1e-9, -100), 0.01));

  CKsarFigureCallLog log;
  // The log is a local of this test, so the entry object's pointer to it is set back to null at
  // the end.
  m_std.m_pFigureLog = &log;
  // 2 is neither the single nor the double arrangement, so the dispatcher finds no style to draw.
  Anchor(kDouble).m_nWaleType = 2;
  EXPECT_EQ(Side(kDouble, given).GetObjCount(), 0);
  // Record indices start at 0, so the size itself is the first index without a record.
  EXPECT_EQ(Side(Catalogue().GetAnchorSize(), given).GetObjCount(), 0) << "no record";
  ASSERT_EQ(log.GetCalls("DrawAnchorSide").size(), 2u) << "the call is still logged";
  m_std.m_pFigureLog = nullptr;
}

// --- civil style -------------------------------------------------------------------------------------

TEST_F(AnchorFigures, CivilUnitsAndRoundedEndAtAZeroAngle)
{
  Anchor(kDouble).m_dAngle = 0.0;
  SSideArgs a;
  a.bDetail = a.bLengthDim = 0;
  const CSkedra dom = Side(kDouble, a);
  const std::vector<CDPoint> origins = UnitOrigins(dom);
  // The first two steps between the units are 605.95 and the last is 588.45, so the positions
  // cannot be checked with one common pitch.
  const double expected[] = {2468.86, 3074.81, 3680.76, 4269.21};
  ASSERT_EQ(origins.size(), 4u);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(origins[i].x, expected[i], 0.01);
    EXPECT_NEAR(origins[i].y, 0.0, kTol);
  }
  // The rounded end reaches 4626.06, within the bond length; the band ends at La = 4660.
  double far = 0.0;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (e.attr.nEnvCode == 38 && e.As<CSkArc>())
      far = std::max(far, e.As<CSkArc>()->c.x + e.As<CSkArc>()->r);
  // This leaves about 33.94 between the rounded end and the band's end at 1260 + 3400.
  EXPECT_NEAR(far, 4626.06, 0.01);
}

TEST_F(AnchorFigures, SectionMarksFollowTheUnitCount)
{
  struct Case
  {
    const char* name;
    double dBond;
    size_t nUnits;
    bool bMarkB;
  };
  // B depends on the style as well as on the count: with three units (bond 2700) only the single
  // wale shows it, with one unit neither does, and from four units on both do.
  for (const LONG nAnchor : {kDouble, kSingle})
    for (const Case& c : {Case{"2700", 2700, 3, nAnchor == kSingle}, Case{"3400", 3400, 4, true},
                          Case{"4700", 4700, 6, true}, Case{"short bond", 1200, 1, false}})
    {
      SCOPED_TRACE(std::string(c.name) + (nAnchor == kSingle ? " single" : " double"));
      SSideArgs a;
      a.dBond = c.dBond;
      const CSkedra dom = Side(nAnchor, a);
      const std::vector<CDPoint> origins = UnitOrigins(dom);
      EXPECT_EQ(origins.size(), c.nUnits);
      EXPECT_EQ(CountTexts(dom, "C"), 2);
      EXPECT_EQ(CountTexts(dom, "A"), 2);
      EXPECT_EQ(CountTexts(dom, "B"), c.bMarkB ? 2 : 0);
    }
}

TEST_F(AnchorFigures, CivilPlateWedgeAndConeOfTheDoubleWale)
{
  SSideArgs a;
  const CSkedra dom = Side(kDouble, a);
  // At 30°, dAux 800 and H 300 the plate is Tp = 936.67 high and the wedge apex 468.33 from Ft.
  const double Tp = 800.0 * 5.0 / 6.0 + 300.0 - 30.0;
  // The wale's width and flange thickness put the plate's back face at x = −315, and following the
  // 30° slope over that distance gives Cy = 315 × tan 30° = 181.87. The plate then reaches from y
  // = 556.53 down to −286.47.
  const double B = 300.0, tf = 15.0;
  const double Xw = -(B + tf);
  const double Cy = (B + tf) * std::tan(30.0 * M_PI / 180.0);
  EXPECT_TRUE(HasLine(dom, CDPoint(Xw, Cy + 0.4 * Tp), CDPoint(Xw, Cy - 0.5 * Tp), 0.01));
  // The front face lies 30 further out than the back face, the plate's thickness, so Ft is (−345,
  // 556.53).
  const CDPoint Ft(Xw - 30.0, Cy + 0.4 * Tp);
  // The upper normal of an axis running 30° below the horizontal is (0.5, 0.866). Half of Tp
  // against it leads from Ft to about (−579.17, 150.94).
  const CDPoint w(std::sin(30.0 * M_PI / 180.0), std::cos(30.0 * M_PI / 180.0));
  EXPECT_TRUE(HasLine(dom, Ft, Ft - w * (Tp * 0.5), 0.01)) << "face piece square to the axis, 468.33 from Ft";

  Anchor(kDouble).m_dAngle = 0.0;
  const CSkedra flat = Side(kDouble, a);
  // The height has no angle in it, so the same 936.67 holds at 0°. Only Cy vanishes, which leaves
  // the plate between 374.67 and −468.33.
  const double Tp0 = Tp;
  EXPECT_TRUE(HasLine(flat, CDPoint(-B - tf - 30, 0.4 * Tp0), CDPoint(-B - tf - 30, -0.5 * Tp0), 0.01))
      << "at A = 0 the wedge face is the plate's front line";
  EXPECT_TRUE(HasLine(flat, CDPoint(-B - tf - 30, 100), CDPoint(-B - tf - 30, -100), 0.01))
      << "cone at (Ft.x, pt.y)";
}

TEST_F(AnchorFigures, CivilLabelsOfTheLengthFormAndAGivenWale)
{
  SSideArgs a;
  a.bDetail = 0;
  const CSkedra dom = Side(kDouble, a);
  // The chain texts carry a thousands separator, and the exact match would miss "1260".
  EXPECT_EQ(CountTexts(dom, "1,260"), 1);
  EXPECT_EQ(CountTexts(dom, "3,400"), 1);
  EXPECT_TRUE(HasLeader(dom, "2H-300x300x10x15"));
  EXPECT_EQ(CountTexts(dom, "FREE LENGTH"), 0);

  CDBMatBeam given = KsarDraw::DetailSectionByName(&Catalogue(), 0, "H-300x305x15x15");
  // Makes sure the section was found and is wider than the default 300; otherwise the plate would
  // stand where it did before and the check below would prove nothing.
  ASSERT_GT(given.m_dB, 300.0);
  // The call gets the address of a local, which must live until the drawing is done.
  a.pBeam = &given;
  const CSkedra withBeam = Side(kDouble, a);
  EXPECT_TRUE(HasLeader(withBeam, "2H-300x305x15x15"));
  // The plate's back face stands at the given section's width and flange.
  const double Xw = -(given.m_dB + given.m_dT2);
  // The 305 wide section with its 15 flange moves the back face from −315 to −320, and Cy grows
  // with it from 181.87 to 184.75.
  const double Cy = (given.m_dB + given.m_dT2) * std::tan(30.0 * M_PI / 180.0);
  const double Tp = 800.0 * 5.0 / 6.0 + given.m_dH - 30.0;
  EXPECT_TRUE(HasLine(withBeam, CDPoint(Xw, Cy + 0.4 * Tp), CDPoint(Xw, Cy - 0.5 * Tp), 0.01));
}

// --- construction style ------------------------------------------------------------------------------

TEST_F(AnchorFigures, ConstructionBandStrandsAndLeadAtAZeroAngle)
{
  Anchor(kSingle).m_dAngle = 0.0;
  SSideArgs a;
  const CSkedra dom = Side(kSingle, a);
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 100), CDPoint(0, -100), 0.01)) << "a 200 band";
  EXPECT_EQ(CountTexts(dom, "0˚"), 1);
  // The four lines lie in pairs 10 apart on each side of the axis and run over the free length
  // only; what follows them is checked with the lead below.
  for (const double t : {45.0, 35.0, -35.0, -45.0})
    EXPECT_TRUE(HasLine(dom, CDPoint(0, t), CDPoint(1260, t), 0.01)) << t;

  struct Case
  {
    double dBond, dLead;
    size_t nUnits;
  };
  // The longer bond has the shorter lead, 930 against 950, because a fifth unit fits in. The lead
  // lines therefore end at x = 2190 and 2210, and checking the count beside them ties the two
  // together.
  for (const Case& c : {Case{3400, 950, 4}, Case{4000, 930, 5}})
  {
    SCOPED_TRACE(c.dBond);
    SSideArgs b;
    b.dBond = c.dBond;
    const CSkedra d = Side(kSingle, b);
    EXPECT_TRUE(HasLine(d, CDPoint(1260, 45), CDPoint(1260 + c.dLead, 45), 0.01));
    EXPECT_EQ(UnitOrigins(d).size(), c.nUnits);
  }
}

TEST_F(AnchorFigures, FirstClampAtThirtyDegreesForBothStyles)
{
  for (const LONG nAnchor : {kSingle, kDouble})
  {
    SCOPED_TRACE(nAnchor);
    const CSkedra dom = Side(nAnchor, SSideArgs());
    // The first gathering arcs end 41.6 apart, so the first clamp is 1.25 × 41.6 = 52.0 long.
    int clamps = 0;
    // The strand line at 45 drops by 116.4 × sin 12° = 24.20 to 20.80, twice which is the 41.6
    // between the arcs. Comparing lengths alone makes the check independent of the anchor's slope.
    for (const CSkLine* l : LinesOf(dom, 38))
      if (std::fabs((l->p1 - l->p2).GetLength() -
                    1.25 * 2.0 * (45.0 - 116.4 * std::sin(12.0 * M_PI / 180.0))) < 1e-6)
        ++clamps;
    EXPECT_EQ(clamps, 2) << "side 1 and side 2";
  }
}

TEST_F(AnchorFigures, ConstructionStageFormAndDefaultWall)
{
  SSideArgs stage;
  stage.bLengthDim = stage.bDetail = 0;
  stage.bStage = 1;
  const CSkedra dom = Side(kSingle, stage);
  EXPECT_TRUE(UnitOrigins(dom).empty());
  EXPECT_TRUE(EntitiesOfKind(dom, ESkedraKind::Hatch).empty()) << "no wale hatch";
  EXPECT_TRUE(LeaderTexts(dom).empty());
  // The counter-check: the same flags without the stage form give exactly one hatch, so its
  // absence above comes from bStage and not from the detail being off.
  SSideArgs full;
  full.bLengthDim = full.bDetail = 0;
  EXPECT_EQ(EntitiesOfKind(Side(kSingle, full), ESkedraKind::Hatch).size(), 1u);

  SSideArgs wall;
  wall.dWall = 0.0;
  const CSkedra walled = Side(kSingle, wall);
  // The wall lines reach 3400 / 3 = 1133.33 to each side of the head point. The second one, at
  // 286, stands 14 in front of the 300 face.
  EXPECT_TRUE(HasLine(walled, CDPoint(300, 3400 / 3.0), CDPoint(300, -3400 / 3.0), 0.01))
      << "d5 = 0 draws 300";
  EXPECT_TRUE(HasLine(walled, CDPoint(286, 3400 / 3.0), CDPoint(286, -3400 / 3.0), 0.01));
}

TEST_F(AnchorFigures, ConstructionWedgeHatchEndsInsideTheTriangle)
{
  const double B = 300.0;
  const CSkedra dom = Side(kSingle, SSideArgs());
  // With cos 30° = 0.866 the corners are C1 (0, 173.21), C5 (0, −173.21) and C4 (−150, −86.60).
  const double c = std::cos(30.0 * M_PI / 180.0);
  // The triangle: C1 and C5 on the wall line, C4 = C1 − B·w.
  const CDPoint C1(0, B / (2 * c)), C5(0, -B / (2 * c));
  const CDPoint C4 = C1 - CDPoint(std::sin(30.0 * M_PI / 180.0), c) * B;
  // Twice the triangle's area, 51961.5 here; the cross products are left unhalved throughout
  // because only their sums are compared.
  const double area2 = std::fabs((C4 - C1).x * (C5 - C1).y - (C4 - C1).y * (C5 - C1).x);
  const auto inside = [&](const CDPoint& p)
  {
    const auto cross = [](CDPoint a, CDPoint b, CDPoint q)
    { return std::fabs((b - a).x * (q - a).y - (b - a).y * (q - a).x); };
    // The three triangles from p to the sides add up to the whole only if p is inside or on an
    // edge; outside, the sum is larger.
    return std::fabs(cross(C1, C4, p) + cross(C4, C5, p) + cross(C5, C1, p) - area2) < 1e-3;
  };
  // The hatch lines run at A + 100 = 130°, with both ends on the triangle's sides.
  const CDPoint d(std::cos(130.0 * M_PI / 180.0), std::sin(130.0 * M_PI / 180.0));
  int hatch = 0;
  for (const CSkLine* l : LinesOf(dom, 38))
  {
    const CDPoint v = l->p2 - l->p1;
    // The length test comes first because a zero-length line would pass as parallel to anything.
    // The cross product is compared relative to the length, so the limit is an angle, and a line
    // drawn the other way counts too.
    if (v.GetLength() > 1e-6 && std::fabs(v.x * d.y - v.y * d.x) < 1e-6 * v.GetLength() && inside(l->p1) &&
        inside(l->p2))
      ++hatch;
  }
  // Lines 17 apart across a triangle whose widest reach across the hatch direction is about B.
  EXPECT_GT(hatch, 10);
  EXPECT_LT(hatch, 40);
}

// --- plan --------------------------------------------------------------------------------------------

TEST_F(AnchorFigures, PlanBandStrandsAndCone)
{
  const double H = 300.0;
  const CSkedra dom = Plan(kSingle, 500.0, 0);
  // Seen from above, lengths along the anchor shrink by cos 30°: the band's 3400 + 1260 becomes
  // 4035.68 and the head's 1000 becomes the 866.03 behind the start. Widths across it keep their
  // size.
  const double c = std::cos(30.0 * M_PI / 180.0);
  EXPECT_TRUE(HasLine(dom, CDPoint(-100, 0), CDPoint(-100, 4660 * c), 0.01));
  EXPECT_NEAR(4660 * c, 4035.68, 0.01);
  EXPECT_TRUE(HasLine(dom, CDPoint(100, 0), CDPoint(100, 4660 * c), 0.01));
  for (const double x : {45.0, 35.0, -35.0, -45.0})
    EXPECT_TRUE(HasLine(dom, CDPoint(x, 0), CDPoint(x, -866.03), 0.01)) << x;
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 0), CDPoint(0, 4660 * c), 0.01)) << "axis";
  // A gap other than zero sets the cone at the gap plus the wale's depth, 500 + 300 = 800; half
  // the width is added only in the zero-gap case below.
  EXPECT_TRUE(HasLine(dom, CDPoint(100, -(500 + H)), CDPoint(-100, -(500 + H)), 0.01)) << "cone face";

  EXPECT_EQ(LinesOf(Plan(kSingle, 500.0, 1)).size(), 10u) << "plain: band and head extension only";

  // With d4 = 0 the cone stands H + B/2 in front of pt: 452.5 for the 300 × 305 wale.
  Anchor(kSingle).m_pWale->m_nID = KsarDraw::DetailSectionByName(&Catalogue(), 0, "H-300x305x15x15").m_nID;
  EXPECT_TRUE(HasLine(Plan(kSingle, 0.0, 0), CDPoint(100, -452.5), CDPoint(-100, -452.5), 0.01));

  // A level anchor is not shortened in plan, so the band shows its full 4660.
  Anchor(kSingle).m_dAngle = 0.0;
  EXPECT_TRUE(HasLine(Plan(kSingle, 0.0, 0), CDPoint(-100, 0), CDPoint(-100, 4660), 0.01));
  EXPECT_EQ(Plan(Catalogue().GetAnchorSize(), 0.0, 0).GetObjCount(), 0);
}

TEST_F(AnchorFigures, PlanConeStandsInFrontOfTheStartForEitherWall)
{
  // A 300 × 300 wale: an H-pile wall (d4 = 0) and a 0.5 m CIP wall whose caller moved pt 500 mm
  // (× 1000) and passes d4 = 500 put the cone at the same place in front of the anchor's start.
  const CSkedra pile = Plan(kSingle, 0.0, 0);
  CSkedra cip;
  // Called directly because Plan starts at the origin, and this case needs the moved start.
  Figures().DrawAnchorPlan(&cip, CDPoint(0, 500), CDPoint(0, 1), kSingle, 3400, 1260, 1000, 0, 500.0, 0);
  const double pileFace = -(300 + 150.0);
  EXPECT_TRUE(HasLine(pile, CDPoint(100, pileFace), CDPoint(-100, pileFace), 0.01));
  // The moved start and the gap cancel: 500 − (500 + 300) = −300 leaves just the wale's depth in
  // front of the wall line. The pile's −450 has half the wale's width on top.
  EXPECT_TRUE(HasLine(cip, CDPoint(100, 500 - 800), CDPoint(-100, 500 - 800), 0.01));
}

// --- properties --------------------------------------------------------------------------------------

TEST_F(AnchorFigures, LeftPointingAnchorIsTheMirrorOfTheRightOne)
{
  // A head point away from the origin shows that the view is mirrored about its own vertical and
  // not about x = 0.
  const CDPoint pt(250, 40);
  for (const LONG nAnchor : {kSingle, kDouble})
    for (const bool bDetail : {true, false})
    {
      SCOPED_TRACE(std::string(nAnchor == kSingle ? "single" : "double") +
                   (bDetail ? " detail" : " section"));
      SSideArgs a;
      // Detail and length chain change together and the scaled form is their opposite, so the two
      // rounds resemble the type page and a section drawing.
      a.bDetail = a.bLengthDim = bDetail ? 1 : 0;
      a.bScaled = bDetail ? 0 : 1;
      a.bRight = 1;
      const CSkedra right = Side(nAnchor, a, pt);
      a.bRight = 0;
      const CSkedra left = Side(nAnchor, a, pt);
      // Labels and leaders have their own codes and texts per side, and a break mark is a symbol that
      // reads the same either way; the rest is geometry.
      const std::vector<Segment> r = Geometry(right, {40, 56});
      // Two empty lists would count as equal, so the comparison must have something to compare.
      ASSERT_FALSE(r.empty());
      const std::vector<Segment> m = Mirrored(r, pt.x);
      const std::vector<Segment> l = Geometry(left, {40, 56});
      EXPECT_TRUE(SameSegments(m, l, 1e-6)) << Unmatched(m, l);
    }
}

TEST_F(AnchorFigures, DrawingIsPureAndIndependentOfHistory)
{
  SSideArgs a;
  const CSkedra first = Side(kDouble, a);
  for (const LONG nAnchor : {kSingle, kDouble})
    for (const int bits : {0, 1, 2, 4, 8, 16, 31})
    {
      SSideArgs b;
      // Each bit switches one option, and bit 0 also picks the side: 0 has all of them off, 31 has
      // all on, and the powers of two try each one alone. The value 16, for example, is a
      // left-pointing anchor with bLarge only.
      b.bDetail = bits & 1, b.bLengthDim = (bits >> 1) & 1, b.bStage = (bits >> 2) & 1;
      b.bScaled = (bits >> 3) & 1, b.bLarge = (bits >> 4) & 1, b.bRight = bits & 1;
      ExpectDrawingLeavesDataUnchanged(m_project, [&] { Side(nAnchor, b); });
    }
  ExpectDrawingLeavesDataUnchanged(m_project, [&] { Plan(kSingle, 0.0, 0); });
  // Another figure in between does not change the next drawing.
  Plan(kDouble, 0.0, 0);
  // A single-wale view comes last before the repeat, so anything a style leaves behind in the
  // shared entry object would show in the double-wale one.
  Side(kSingle, a);
  EXPECT_TRUE(SameSegments(Geometry(first), Geometry(Side(kDouble, a)), 1e-9));
}

TEST_F(AnchorFigures, DamagedLengthsAndAnglesDrawWithoutNonFiniteValues)
{
  // These inputs need not give a sensible figure; the requirement is that no primitive with an
  // unusable coordinate reaches the canvas.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    double dLength;
    double dAngle;
  };
  for (const Case& c : {Case{"huge", 1e12, 30}, Case{"not a number", nan, 30}, Case{"negative", -1, 30},
                        Case{"vertical anchor", 3400, 90}, Case{"angle not a number", 3400, nan}})
    for (const LONG nAnchor : {kSingle, kDouble})
    {
      SCOPED_TRACE(c.name);
      // Set in each round, since the fixture's project keeps the angle of the round before. At 90°
      // the cosine is nearly zero and the tangent huge, which strains the wedge and plate formulas
      // most.
      Anchor(nAnchor).m_dAngle = c.dAngle;
      SSideArgs a;
      a.dBond = a.dFree = c.dLength;
      Side(nAnchor, a); // the dropped count is checked there
      // The plan takes the damaged value for the head length too, while the side view above keeps
      // its 1000.
      Plan(nAnchor, 0.0, 0, c.dLength, c.dLength, c.dLength);
    }
}

TEST_F(AnchorFigures, LeadersTakeTheirOwnCodesOnEachSide)
{
  struct Case
  {
    LONG nAnchor;
    const char* text;
    // The two codes are listed separately because no single swap links them: in the double wale's
    // view the hose goes from 1 to 3, but the wale label goes from 1 to 7.
    int nRight, nLeft;
  };
  // clang-format off
  const Case cases[] = {
      {kDouble, "GROUTING HOSE", 1, 3}, {kDouble, "WALE 2H-300x300x10x15", 1, 7}, {kDouble, " ②  ", 1, 3},
      {kDouble, " ④  ", 4, 7},          {kDouble, " ③  ", 4, 7},                  {kDouble, " ①  ", 3, 1},
      {kDouble, "P.C CONE", 3, 1},      {kDouble, "⑤", 1, 3},
      {kSingle, "WALE H-300x300x10x15", 5, 7}, {kSingle, " ②  ", 1, 3}, {kSingle, " ①  ", 1, 3},
      {kSingle, " ④  ", 3, 1},                 {kSingle, " ③  ", 1, 3},
  };
  // clang-format on
  SSideArgs a;
  for (const int bRight : {1, 0})
  {
    a.bRight = bRight;
    // Both views are drawn once per side and then searched for each text; the cases name which of
    // the two they belong to.
    const CSkedra single = Side(kSingle, a);
    const CSkedra twin = Side(kDouble, a);
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(c.text) + (bRight ? " right" : " left"));
      const CSkedraEntity* e = FindLeader(c.nAnchor == kSingle ? single : twin, c.text);
      // Ends the test at a missing label, because the next line reads through the pointer.
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->As<CSkLeader>()->nCode, bRight ? c.nRight : c.nLeft);
    }
  }
}

} // namespace
